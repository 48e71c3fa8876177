/*
 * Builds the bonus calendar window and a shining open chest, and gives both to LoginBonusMana. The
 * calendar's frame, texts and buttons are made at once, but its day cells are not: the window
 * receives an empty parent node and addDay as the function that turns a node into a cell. A cell's
 * pictures and labels are then reached through the DayPanel's pointers.
 */
#include "scene/builders.h"
#include "scene/fanfare.h"
#include "scene/stage.h"
#include "screens/login_bonus/login_bonus_mana.h"
#include "screens/login_bonus/loguin_bonus_plus_day_panal_one.h"
#include "screens/login_bonus/loguin_bonus_plus_window.h"

namespace scene {

using namespace platform;

namespace {

using DayPanel = LoguinBonusPlusDayPanalOne;

// The pitch less 8 leaves a gap of 8 between neighbours; addDay starts the cell 4 to the right, so
// the gap is split between its two sides.
constexpr Vec2 kCellSize = {LoguinBonusPlusWindow::kPitch.x - 8, LoguinBonusPlusWindow::kPitch.y - 8};
constexpr Vec2 kWindowSize{LoguinBonusPlusWindow::kColumns * LoguinBonusPlusWindow::kPitch.x + 64, 800};
constexpr std::string_view kOpenChest = "icons/chest_green_open";

void addReward(DayPanel& day, DayPanel::Slot slot, float x, float size, float textSize) {
    Image& icon = addIcon(day.node(), "reward", Place::center({size, size}, {x, -2}), sprite("icons/crystal"));
    // Icon and count go under the same index. The count is a child of the icon, so hiding or
    // moving the icon takes the count along.
    day.icoImageA[slot] = &icon;
    day.kazuTextA[slot] = &addLabel(icon.node(), "count", Place::center({size + 14, 38}, {0, -42}),
                                    text::kValue.sized(textSize).tinted(color::kPlum));
}

DayPanel& addDay(Node& node) {
    Place::box(4, 0, kCellSize.x, kCellSize.y).applyTo(node);
    auto& day = node.add<DayPanel>();
    day.plainSp = &sprite("ui/calendar_cell");
    day.todaySp = &sprite("ui/calendar_cell_today");
    day.redSp = &sprite("icons/chest_red");
    day.goldSp = &sprite("icons/chest_gold2");
    day.backUIImage = &node.add<Image>(day.plainSp);
    day.backUIImage->setColor(Color::rgb(0xe9e4f2));
    day.dayText = &addLabel(node, "day", Place::top(36, {.left = 8, .top = 1, .right = 8}), text::kTitle.sized(22));

    // Every cell gets all three slots, though they overlap: crystals alone stand in the middle,
    // from -27 to 27, while the pair spans -51 to -7 and 0 to 54. The lone slot and the pair are
    // therefore alternatives.
    addReward(day, DayPanel::kCrystalsAlone, 0, 54, 26);
    addReward(day, DayPanel::kCrystals, -29, 44, 23);
    addReward(day, DayPanel::kChests, 27, 54, 23);

    // Added after the rewards so that it lies over them; the one CanvasGroup fades shade and stamp
    // together.
    Node& cover = addRect(node, "cover");
    addImage(cover, "shade", Place::fill(), sprite("ui/calendar_cell_cover"), kWhite.withAlpha(0.5f));
    addIcon(cover, "stamp", Place::center({88, 88}, {0, -16}), sprite("ui/stamp"));
    day.overUIImage = &cover.add<CanvasGroup>();
    return day;
}

LoguinBonusPlusWindow& addCalendar(Node& layer) {
    const Window frame = addWindow(layer, "bonus calendar", kWindowSize, {0, -90});
    addShiningChest(frame, kOpenChest);
    auto& window = frame.root.add<LoguinBonusPlusWindow>();
    window.titleText = &frame.title;

    Node& well = addImage(frame.body, "well", Place::top(116, {.left = 4, .right = 4}), sprite("ui/well")).node();
    window.setumeiText = &addLabel(well, "received", Place::fill(8), text::kValue.sized(33));
    window.panelParent = &addRect(frame.body, "days", Place::fill({.top = 146}));
    window.panelOneP = addDay;
    window.updateTimeText = &addLabel(frame.body, "renewal", Place::bottom(32, {.bottom = 90}), text::kNote);

    onClick(addTextButton(frame.body, "close calendar", footerButton(0, 260), Tone::Gold, "閉じる"), window,
            &LoguinBonusPlusWindow::BUTTON_Close);
    const Place corner = Place::at(Align::BottomRight, {-4, 0}, {kButtonHeight, kButtonHeight});
    // Assigned directly, because this handler needs no window object, unlike BUTTON_Close.
    addIconButton(frame.body, "calendar help", corner, Tone::Blue, "ui/info").onClick =
        LoguinBonusPlusWindow::BUTTON_Setume;
    return window;
}

}  // namespace

void buildLoginBonus(Stage& stage) {
    auto& bonus = stage.add<LoginBonusMana>(stage.game, "login bonus");
    stage.link(bonus.mainC);
    bonus.loguinBonusPlusWindow = &addCalendar(stage.layer(Layer::Windows));

    bonus.openChest = &addRect(stage.layer(Layer::Windows), "open chest");
    bonus.openChest->setActive(false);
    addShiningChest(*bonus.openChest, {0, 280}, kOpenChest);
}

}  // namespace scene
