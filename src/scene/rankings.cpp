/*
 * Builds the ranking window: tabs that choose a ranking, and a board with a bar of all players
 * beside the player's own figures. RankingWindow receives pointers to the labels, tabs and marker
 * lines, and OptionMana gets a pointer to the window, so the options have to be built first. The
 * layout rests on fixed sizes, and the board's columns are spaced to make room for what sticks out
 * of the bar.
 */
#include <fmt/format.h>

#include "online/rankings/ranking_window.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/options/option_mana.h"

namespace scene {

using namespace platform;

namespace {

constexpr Vec2 kSize{700, 1040};
constexpr float kWidth = kSize.x - Window::kPadding.left - Window::kPadding.right;
constexpr float kGap = 12;
// Three tabs and the two gaps between them fill the width.
constexpr float kTabWidth = (kWidth - 2 * kGap) / 3;
constexpr float kTabHeight = 96;
// Room for two rows of tabs: 2 * (96 + 12) + 8 = 224. A seventh tab would start a third row, at
// 216, and run into the board.
constexpr float kBoardTop = 2 * (kTabHeight + kGap) + 8;
constexpr float kBoardHeight = 600;
constexpr float kBarWidth = 56;
constexpr float kBarHeight = 520;

/// Gives the selected tab dark letters on its gold face.
class TabLetters final : public Component {
public:
    explicit TabLetters(ButtonW& tab) : tab_(tab) {}

private:
    // The selected tab is the one that is not enabled. The colour is set again on every late
    // frame, so a colour given to these letters elsewhere does not last.
    void onLateFrame() override { tab_.buttonRtx->setColor(tab_.enabled() ? kWhite : color::kPlum); }

    // The component is placed on the tab's own node, so the reference does not point outside that
    // node.
    ButtonW& tab_;
};

void addTabs(RankingWindow& window, Node& body) {
    for (int type = 0; type < RankingWindow::kTypes; ++type) {
        // Type 4 lands in column 1 of row 1, at y = 108.
        const int column = type % 3, row = type / 3;
        const float x = static_cast<float>(column) * (kTabWidth + kGap);
        const float y = static_cast<float>(row) * (kTabHeight + kGap);
        auto& tab = addButton<ButtonW>(body, fmt::format("ranking tab {}", type),
                                       Place::box(x, y, kTabWidth, kTabHeight), "ui/tab");
        tab.normal = &sprite("ui/tab");
        tab.high = &sprite("ui/tab_selected");
        // Must be set before TabLetters first runs, as that component follows this pointer without
        // a check.
        tab.buttonRtx = &addLabel(tab.node(), "text", Place::fill({10, 4, 10, 10}), text::kStrong.sized(24));
        tab.buttonRtx->setLineSpacing(-10);
        tab.node().add<TabLetters>(tab);
        // Type is captured by value because the loop variable changes and then ends; the window is
        // captured by reference and has to outlive the tab.
        tab.onClick = [&window, type] { window.BUTTON_Type(type); };
        window.typeButtons[static_cast<std::size_t>(type)] = &tab;
    }
}

/// A line across the bar with its caption to the left.
Node& addMarker(Node& bar, std::string name, std::string_view caption, Color tint) {
    // The marker is 12 wider than the bar on each side and starts at the centre of its parent.
    // Line and caption are its children, so moving this one node moves both.
    Node& marker = addRect(bar, std::move(name), Place::center({kBarWidth + 24, 6}));
    addImage(marker, "line", Place::fill(), sprite("ui/plain"), tint);
    // The caption begins 100 left of the marker and is 96 wide, which leaves 4 between them.
    addLabel(marker, "caption", Place::at(Align::Left, {-100, 0}, {96, 40}),
             text::kCaption.tinted(tint).aligned(Align::Right), caption);
    return marker;
}

/// The field of players from the best at the top to the last at the bottom, with the player's place on it.
void addBar(RankingWindow& window, Node& board) {
    constexpr float kInset = 10;
    // The field is 520 - 2 * 10 = 500 high, so a quarter is 125. The gold part keeps 375 free
    // below it, the middle keeps 125 free at both ends, and the last keeps 375 free above, so the
    // three meet without overlap.
    constexpr float kQuarter = (kBarHeight - 2 * kInset) / 4;
    Node& bar =
        addImage(board, "bar", Place::at(Align::Left, {130, 0}, {kBarWidth, kBarHeight}), sprite("ui/well")).node();
    Node& field = addRect(bar, "field", Place::fill(kInset));
    addImage(field, "best quarter", Place::fill({.bottom = 3 * kQuarter}), sprite("ui/plain"), color::kGold);
    addImage(field, "middle half", Place::fill({.top = kQuarter, .bottom = kQuarter}), sprite("ui/plain"),
             color::kSlate);
    addImage(field, "last quarter", Place::fill({.top = 3 * kQuarter}), sprite("ui/plain"), color::kDusk);

    // Both markers are made at the field's centre and not at the quarter they name; the window
    // holds their nodes so that they can be placed.
    window.line25RTF = &addMarker(field, "top 25", "25%", color::kCream);
    window.line75RTF = &addMarker(field, "top 75", "75%", color::kPale);

    // Added last, so the player's line and hero picture lie in front of the two markers. At 96
    // wide it also reaches further out than their 80.
    Node& me = addRect(field, "player", Place::center({kBarWidth + 40, 12}));
    addImage(me, "line", Place::fill(), sprite("ui/plain"), color::kCyan);
    addIcon(me, "hero", Place::at(Align::Right, {76, 0}, {72, 72}), sprite("units/hero/icon"));
    window.lineMyRTF = &me;
}

void addStanding(RankingWindow& window, Node& board) {
    // Clears the hero picture. The bar's centre is at 130 + 28 = 158, the player's line ends at
    // 206, and the picture spans 210 to 282.
    constexpr float kLeft = 300;
    window.myNumRtx = &addLabel(board, "top percentage", Place::top(96, {.left = kLeft, .top = 24, .right = 20}),
                                text::kValue.sized(64).outlined());
    window.setumeiRtx = &addLabel(board, "record", Place::top(300, {.left = kLeft, .top = 140, .right = 20}),
                                  text::kBody.sized(30).aligned(Align::Top));
    window.setumei2Rtx = &addLabel(board, "total bonus", Place::bottom(120, {.left = kLeft, .right = 20, .bottom = 24}),
                                   text::kStrong.sized(30).tinted(color::kGold));
}

}  // namespace

void buildRankings(Stage& stage) {
    const Window frame = addWindow(stage.layer(Layer::Windows), "ranking window", kSize, {0, -20});
    frame.veil.setAlpha(0);  // It stands on the options' backdrop.
    auto& window = stage.add<RankingWindow>(frame.root);
    window.titleText = &frame.title;
    // Gives the options their way to this window, which has no opening button of its own here.
    stage.get<OptionMana>()._RankingWindow = &window;

    addTabs(window, frame.body);
    Node& board = addImage(frame.body, "board", Place::top(kBoardHeight, {.top = kBoardTop}), sprite("ui/well")).node();
    addBar(window, board);
    addStanding(window, board);
    onClick(addTextButton(frame.body, "close rankings", footerButton(0, 260), Tone::Gold, "閉じる"), window,
            &RankingWindow::BUTTON_Close);
    onClick(addCloseButton(frame.panel), window, &RankingWindow::BUTTON_Close);
}

}  // namespace scene
