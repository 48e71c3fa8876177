/*
 * Builds the timed battle's part of the scene: a countdown in the HUD, the entry window with its
 * two battle cards, the reward window, and three components that share the "timed battle" node.
 * buildTimeRanking adds those components first, because the timer and the windows made afterwards
 * are stored in TimeRankingMana's fields. The window builders create widgets, put their addresses
 * into the window component and bind buttons to its methods. The reward window's join button is
 * bound last, since its handler belongs to TimeRankingMana and not to the window.
 */
#include "online/time_ranking/time_ranking_mana.h"
#include "online/time_ranking/time_ranking_network_mana.h"
#include "online/time_ranking/time_ranking_result_mana.h"
#include "online/time_ranking/time_ranking_window_housyu.h"
#include "online/time_ranking/time_ranking_window_select.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace scene {

using namespace platform;

namespace {

using Select = TimeRankingWindow_select;
using Rewards = TimeRankingWindow_housyu;

// Shared by both columns of the reward table. A percentile and its reward are lines of two
// separate labels, so they stay level only while the spacing is the same.
constexpr float kTableLineSpacing = 8;
/// Half the reward window's body, for each of its two figures.
constexpr float kHalfWidth = 328;
constexpr Style kRule = text::kNote.sized(21).aligned(Align::TopLeft);

/// The seconds left, under the top bar on the right, where no button lies.
Label& addTimer(Node& hud) {
    // The well hangs 14 below the top bar and 14 in from the right edge. Inside it the icon takes
    // 6 to 62 (6 + 56), which is why the label's left margin is 62.
    const Place place = Place::at(Align::TopRight, {-14, -kTopBarHeight - 14}, {190, 92});
    Node& panel = addImage(hud, "battle timer", place, sprite("ui/well")).node();
    addIcon(panel, "icon", Place::at(Align::Left, {6, 0}, {56, 56}), sprite("icons/timed_battle"));
    return addLabel(panel, "battle time", Place::fill({.left = 62, .top = 4, .right = 8, .bottom = 4}),
                    text::kValue.sized(34).outlined(4));
}

/// Where one battle's card puts its widgets in the window, and what its buttons do.
struct CardFields {
    // Pointers to members name a slot in Select rather than a widget; addCard fills the slot
    // through window.*, so one builder serves both cards. The list is positional, and title and
    // best share a type, as do the two buttons and the two handlers: a swapped pair would compile
    // and cross the widgets.
    Label* Select::*title;
    Label* Select::*best;
    ButtonW* Select::*start;
    ButtonW* Select::*rewards;
    void (Select::*onStart)();
    void (Select::*onRewards)();
};

/// One battle's card: its length and best result above, and its two buttons below. Returns its well.
Node& addCard(Select& window, Node& body, const std::string& name, float top, const CardFields& fields) {
    // Everything inside is placed against the well, so top alone moves a card. The first, at 344,
    // ends at 540, and the second starts 12 lower at 552.
    Node& well = addImage(body, name, Place::top(196, {.top = top}), sprite("ui/well")).node();
    window.*fields.title =
        &addLabel(well, "length", Place::top(44, {.left = 18, .top = 12, .right = 18}), text::kStrong.sized(30));
    window.*fields.best =
        &addLabel(well, "best", Place::top(36, {.left = 18, .top = 58, .right = 18}), text::kValue.sized(26));
    // Offset 118 to either side and 220 wide, the two buttons leave a gap of 2 x 118 - 220 = 16.
    ButtonW& start =
        addTextButton(well, "join " + name, Place::at(Align::Bottom, {-118, 16}, {220, kButtonHeight}), Tone::Gold);
    ButtonW& rewards =
        addTextButton(well, "rewards " + name, Place::at(Align::Bottom, {118, 16}, {220, kButtonHeight}), Tone::Blue);
    window.*fields.start = &start;
    window.*fields.rewards = &rewards;
    onClick(start, window, fields.onStart);
    onClick(rewards, window, fields.onRewards);
    return well;
}

Select& addSelectWindow(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "battle entry", {700, 950}, {0, -40});
    auto& window = stage.add<Select>(frame.root);
    stage.link(window.mana);
    // The pointer outlives frame, which is a local: title is a reference member, so this is the
    // address of the label in the scene and not of something inside frame.
    window.titleText = &frame.title;

    window.leagueText = &addLabel(frame.body, "league", Place::top(48), text::kValue.sized(36));
    Node& rules = addImage(frame.body, "rules", Place::top(200, {.top = 56}), sprite("ui/well")).node();
    window.setumeiText = &addLabel(rules, "rules text", Place::fill({16, 12, 16, 12}), kRule.spaced(8));
    window.sankaSetumei1Text =
        &addLabel(frame.body, "choose", Place::top(40, {.top = 266}), text::kBody.sized(26).tinted(color::kCream));
    window.sankaSetumei2Text = &addLabel(frame.body, "one battle a day", Place::top(40, {.top = 302}), text::kNote);

    // The 10 card goes with the 1M handlers and the 20 card with the 2M ones; the numbers differ
    // but the pairs belong together.
    addCard(window, frame.body, "10", 344,
            {&Select::seigen10Title, &Select::seigen10Setumei, &Select::seigen10SankaButton,
             &Select::seigen10HousyuButton, &Select::BUTTON_start1MRanking, &Select::BUTTON_housyu1MRanking});
    Node& twenty =
        addCard(window, frame.body, "20", 552,
                {&Select::seigen20Title, &Select::seigen20Setumei, &Select::seigen20SankaButton,
                 &Select::seigen20HousyuButton, &Select::BUTTON_start2MRanking, &Select::BUTTON_housyu2MRanking});
    // The longer battle is announced, not offered: its notice stands where its buttons would, below its best line.
    for (ButtonW* button : {window.seigen20SankaButton, window.seigen20HousyuButton}) {
        // Both flags are cleared, so offering this battle takes setInteractable and setActive
        // alike, besides removing the overlay below.
        button->setInteractable(false);
        button->node().setActive(false);
    }
    // Added after the card's own widgets, so it is drawn over them and dims the length and best
    // lines. The notice starts at 100, under the best line, which ends at 58 + 36 = 94.
    Node& soon = addImage(twenty, "not yet", Place::fill(), color::kNight.withAlpha(0.7f)).node();
    window.seigen20Mizissou = &addLabel(
        soon, "not yet text", Place::fill({.left = 12, .top = 100, .right = 12, .bottom = 8}), text::kStrong.sized(28));

    onClick(addCloseButton(frame.panel), window, &Select::BUTTON_close);
    onClick(addTextButton(frame.body, "close entry", footerButton(0, 260), Tone::Slate, "閉じる"), window,
            &Select::BUTTON_close);
    return window;
}

/// A caption whose value hangs below it, so that both hide together.
Label& addCaptioned(Node& well, std::string name, float x, Label*& value) {
    // The value is a child of the caption, so its box counts from there: 18 + 48 puts it at 66 in
    // the well, ending at 150. The caption's name has to be put together first, because the next
    // statement moves name away.
    Label& caption = addLabel(well, name + " caption", Place::box(x, 18, kHalfWidth, 36), text::kCaption);
    value = &addLabel(caption.node(), std::move(name), Place::box(0, 48, kHalfWidth, 84), text::kValue.sized(56));
    return caption;
}

Rewards& addRewardWindow(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "battle rewards", {720, 1040}, {0, -40});
    auto& window = stage.add<Rewards>(frame.root);
    stage.link(window.mana);
    window.titleText = &frame.title;

    Node& today = addImage(frame.body, "today", Place::top(200), sprite("ui/well")).node();
    window.bestFloorTitleText = &addCaptioned(today, "battle floor", 0, window.bestFloorText);
    window.zyuniTitleText = &addCaptioned(today, "battle percentile", kHalfWidth, window.zyuniText);
    window.tyuui1 = &addLabel(today, "note", Place::bottom(30, {.bottom = 6}), text::kNote);
    // Fills the same well as the two figures, so it would lie across them if shown together with
    // them.
    window.tyuui2 = &addLabel(today, "no record", Place::fill(16), text::kBody.sized(27).tinted(color::kCream));
    window.tyuui3 = &addLabel(frame.body, "not sent", Place::top(64, {.top = 206}), text::kNote.tinted(color::kRed));

    window.housyuItiranTitleText =
        &addLabel(frame.body, "reward title", Place::top(44, {.top = 274}), text::kStrong.sized(30));
    Node& table = addImage(frame.body, "reward table", Place::top(352, {.top = 322}), sprite("ui/well")).node();
    // The list copies the pointers, so the two captions from addCaptioned must be set by now;
    // assigning those fields later would not reach it.
    window.labelTextList = {window.bestFloorTitleText, window.zyuniTitleText,
                            &addLabel(table, "percentile heading", Place::box(20, 18, 200, 36), text::kCaption),
                            &addLabel(table, "reward heading", Place::box(240, 18, 396, 36), text::kCaption)};
    const auto addColumn = [&table](std::string name, const Place& place, Style style) {
        Label& column = addLabel(table, std::move(name), place, style.sized(25).oneLine());
        // With auto-sizing on, a column with longer text could shrink on its own, and its rows
        // would drift away from those beside them.
        column.disableAutoSize();
        column.setLineSpacing(kTableLineSpacing);
        return &column;
    };
    window.zyuniListRtx = addColumn("percentiles", Place::box(20, 56, 200, 296), text::kValue.aligned(Align::Top));
    window.housyuListRtx = addColumn("rewards", Place::box(240, 56, 396, 296), text::kStrong.aligned(Align::Top));

    window.tyuuiSetumeiText =
        &addLabel(frame.body, "rules", Place::top(170, {.left = 8, .top = 684, .right = 8}), kRule.spaced(6));

    ButtonW& close = addTextButton(frame.body, "close rewards", footerButton(-142, 272), Tone::Slate, "閉じる");
    onClick(close, window, &Rewards::BUTTON_close);
    // Gets its handler in buildTimeRanking, because the method it calls is on TimeRankingMana,
    // which this function is not given.
    window.sankaButton = &addTextButton(frame.body, "join battle", footerButton(142, 272), Tone::Gold, "参加");
    onClick(addCloseButton(frame.panel), window, &Rewards::BUTTON_close);
    return window;
}

}  // namespace

void buildTimeRanking(Stage& stage) {
    Node& node = stage.game.addChild("timed battle");
    auto& battle = stage.add<TimeRankingMana>(node);
    auto& network = stage.add<TimeRankingNetworkMana>(node);
    auto& result = stage.add<TimeRankingResultMana>(node);
    stage.link(battle.timeRankingNetworkMana, battle.timeRankingResultMana, network.mana, result.mana);

    battle.timeDisplayText = &addTimer(belowBanner(stage));
    battle.selectWindow = &addSelectWindow(stage);
    battle.housyuWindow = &addRewardWindow(stage);
    // Reads the button through housyuWindow, so the reward window must have been built and stored
    // before this line.
    onClick(*battle.housyuWindow->sankaButton, battle, &TimeRankingMana::BUTTON_selectWindow);
}

}  // namespace scene
