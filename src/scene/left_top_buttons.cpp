/*
 * Builds the column of buttons at the top left, below the banner, and fills the
 * LeftTopButtonUIMana fields that point at them. Each button starts hidden, and whatever switches
 * its node on or off later decides whether it shows. Column reads that state every late frame and
 * closes the gaps, so code that shows or hides a button need not position it. Buttons stand from
 * the top down in the order they are created.
 */
#include <algorithm>
#include <vector>

#include "online/time_ranking/time_ranking_mana.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/takarabako_bouns_button.h"

namespace scene {

using namespace platform;

namespace {

constexpr Vec2 kButtonSize{90, 92};
constexpr float kPitch = 102;

/// Keeps the buttons that show in a column without gaps: a new one appears in its place, and the others slide.
class Column final : public Component {
    // `place` starts at 0 and drops by kPitch for shown buttons alone: with the first and third of
    // three active, they head for 0 and -102, and the hidden one takes no room. The step is scaled
    // by frame time, about 11.7 units at 60 frames a second, so the speed does not depend on the
    // frame rate.
    void onLateFrame() override {
        constexpr float kSlideSpeed = 700;
        const float reach = kSlideSpeed * Clock::frameTime();
        const auto buttons = node().children();
        // Flags are matched to children by index, and resizing gives new ones false, so a button
        // added later counts as newly shown.
        wasShown_.resize(buttons.size());

        float place = 0;
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            Node& button = *buttons[index];
            if (button.active()) {
                // For a newly shown button y equals place, so the clamp returns place itself and
                // nothing slides in from an old position.
                const float y = wasShown_[index] ? button.rect().anchoredPosition().y : place;
                button.rect().setAnchoredPosition({0, std::clamp(place, y - reach, y + reach)});
                place -= kPitch;
            }
            wasShown_[index] = button.active();
        }
    }

    std::vector<bool> wasShown_;
};

TakarabakoBounsButton& addColumnButton(Node& column, std::string name, std::string_view icon) {
    Button& button =
        addBareButton(column, std::move(name), Place::at(Align::TopLeft, {0, 0}, kButtonSize), Tone::Cream);
    Node& node = button.node();
    node.setActive(false);

    auto& pictures = node.add<TakarabakoBounsButton>();
    pictures.back = button.image();
    pictures.ico = &addIcon(node, "icon", Place::center({68, 68}, {0, 3}), sprite(icon));
    return pictures;
}

/// A button for something to be collected, which wears a badge.
TakarabakoBounsButton* addGiftButton(LeftTopButtonUIMana& manager, std::string name, std::string_view icon,
                                     void (LeftTopButtonUIMana::*open)()) {
    TakarabakoBounsButton& button = addColumnButton(manager.node(), std::move(name), icon);
    const Place corner = Place::at(Align::TopRight, {12, 10}, {36, 36}).pivotedAt(Vec2{0.5f});
    button.bikkuri = &addIcon(button.node(), "badge", corner, sprite("ui/badge"));
    onClick(*button.node().get<Button>(), manager, open);
    return &button;
}

}  // namespace

void buildLeftTopButtons(Stage& stage) {
    using Manager = LeftTopButtonUIMana;
    const Place place = Place::at(Align::TopLeft, {16, -kTopBarHeight - 22}, kButtonSize);
    Node& column = addRect(belowBanner(stage), "left-top buttons", place);
    column.add<Column>();
    auto& buttons = stage.add<Manager>(column);
    stage.link(buttons.mainC);

    // From the top. Those that stay longest come first, so that they seldom move.
    buttons.buttonObj_timeLimitRanking = &addColumnButton(column, "battle", "icons/timed_battle");
    // TimeRankingMana is looked up when the deferred call runs, not while the column is being
    // built. `battle` is bound to the Button itself, so the call does not read the manager's
    // pointer again.
    stage.later([&stage, &battle = *buttons.buttonObj_timeLimitRanking->node().get<Button>()] {
        onClick(battle, stage.get<TimeRankingMana>(), &TimeRankingMana::BUTTON_housyuWindow);
    });
    buttons.buttonObj_kuesuto = &addColumnButton(column, "quest", "icons/quest");
    buttons.buttonObj_BoxRed = addGiftButton(buttons, "red chest", "icons/chest_red", &Manager::BUTTON_BoxRed);
    buttons.buttonObj_BoxGoldLV1 =
        addGiftButton(buttons, "gold chest 1", "icons/chest_gold", &Manager::BUTTON_BoxGoldLV1);
    buttons.buttonObj_BoxGoldLV2 =
        addGiftButton(buttons, "gold chest 2", "icons/chest_gold2", &Manager::BUTTON_BoxGoldLV2);
    buttons.buttonObj_BoxGreen = addGiftButton(buttons, "daily bonus", "icons/chest_green", &Manager::BUTTON_BoxGreen);
    buttons.buttonObj_HoutiKidouBonus =
        addGiftButton(buttons, "launch bonus", "icons/idle_bonus", &Manager::BUTTON_HoutiKidouBonus);
}

}  // namespace scene
