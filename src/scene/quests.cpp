/*
 * Builds the quest window and ties it to KuesutoMana, the HUD button that opens it, and the hub
 * and save components that refer to quests. The window is put together from top to bottom by four
 * helpers, each of which fills its own fields of KuestWindow. Goal rows are not built here: the
 * window receives addRow as a function and a parent to put rows under. KuesutoMana reuses the
 * window's two pictures, so the window has to be complete before they are copied.
 */
#include "play/hub/main_game.h"
#include "play/hub/main_tuch_check.h"
#include "play/quests/kuest_housyu_block.h"
#include "play/quests/kuest_window.h"
#include "play/quests/kuesuto_mana.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/hud/left_top_button_ui_mana.h"
#include "screens/hud/takarabako_bouns_button.h"

namespace scene {

using namespace platform;

namespace {

constexpr Vec2 kWindowSize{680, 980};
constexpr float kWidth = kWindowSize.x - Window::kPadding.left - Window::kPadding.right;
// The row is 6 shorter than the pitch, which leaves a gap of 6 between rows set one pitch apart.
constexpr float kRowHeight = KuestWindow::kRowPitch - 6;

// Turns an existing node into a goal row, so the caller owns the choice of node and its parent.
// The columns are fixed: floor text from 14 to 174, icon well from 184 to 262, reward text from
// 276.
KuestHousyuBlock& addRow(Node& node) {
    Place::top(kRowHeight).applyTo(node);
    auto& row = node.add<KuestHousyuBlock>();
    row.mainImage = &node.add<Image>(sprite("ui/row"));
    row.Kai = &addLabel(node, "floor", Place::left(160, {.left = 14, .bottom = 4}), text::kValue.sized(30));
    row.housyu = &addLabel(node, "reward", Place::fill({.left = 276, .top = 4, .right = 14, .bottom = 8}),
                           text::kBody.sized(26).aligned(Align::Left).oneLine());

    Node& well = addImage(node, "icons", Place::box(184, 9, 78, 64), sprite("ui/well")).node();
    // Returns the icon's node and not the image, so the row can switch each reward picture on or
    // off by itself.
    const auto addReward = [&well](std::string_view picture, float size, Vec2 offset) {
        return &addIcon(well, "icon", Place::center({size, size}, offset), sprite(picture)).node();
    };
    // The small pair is meant to be seen together: across the well the chest spans -10 to 34 and
    // the crystal -34 to 2 from the centre. They overlap by 12 and take 68 of the 78 available.
    // The crystal is added second, so it lies in front.
    row.ico[KuestHousyuBlock::kSmallChest] = addReward("icons/chest_red", 44, {12, -6});
    row.ico[KuestHousyuBlock::kSmallCrystal] = addReward("icons/crystal", 36, {-16, 10});
    // The two large pictures share the centre with each other and with the small pair, so showing
    // them all would pile them up.
    row.ico[KuestHousyuBlock::kCrystal] = addReward("icons/crystal", 48, {0, 0});
    row.ico[KuestHousyuBlock::kChest] = addReward("icons/chest_red", 54, {0, 0});
    return row;
}

void addBriefing(KuestWindow& window, Node& body) {
    Node& frame = addImage(body, "picture", Place::box(0, 4, 124, 124), sprite("ui/icon_frame")).node();
    // Both pictures must be set before mainICO is made, because the icon starts out with sp1.
    window.sp1 = &sprite("icons/quest");
    window.sp2 = &sprite("icons/quest_veteran");
    window.mainICO = &addIcon(frame, "icon", Place::fill(12), *window.sp1);
    window.setumeiText =
        &addLabel(body, "briefing", Place::top(132, {.left = 144}), text::kBody.sized(26).aligned(Align::Left));
}

void addProgress(KuestWindow& window, Node& body) {
    constexpr float kGap = 12;
    // Two wells and the gap between them fill the width exactly; the second starts at kWellWidth +
    // kGap.
    constexpr float kWellWidth = (kWidth - kGap) / 2;
    const Figure floor = addFigure(body, "quest floor", Place::box(0, 146, kWellWidth, 108));
    const Figure time = addFigure(body, "time left", Place::box(kWellWidth + kGap, 146, kWellWidth, 108));
    window.topFloorLabelText = &floor.caption;
    window.numFloorText = &floor.value;
    window.LeftTimeLabelText = &time.caption;
    window.numTimeText = &time.value;
}

void addGoals(KuestWindow& window, Node& body) {
    window.rewardLabelText = &addLabel(body, "rewards", Place::top(40, {.left = 8, .top = 270}),
                                       text::kCaption.sized(26).aligned(Align::Left));
    // The parent is as high as kRowCount rows at the full pitch, so changing either constant in
    // KuestWindow resizes this area, while the totals below stay fixed to the bottom.
    window.rowParent =
        &addRect(body, "goals", Place::top(KuestWindow::kRowCount * KuestWindow::kRowPitch, {.top = 314}));
    // Stored as a function, so its signature has to match what KuestWindow declares for this
    // field.
    window.kuestHousyuBlockP = addRow;
}

void addTotals(KuestWindow& window, Node& body) {
    Node& well = addImage(body, "totals", Place::bottom(100, {.bottom = 6}), sprite("ui/well")).node();
    window.sumGetLabelText =
        &addLabel(well, "caption", Place::left(220, {.left = 24}), text::kStrong.aligned(Align::Left));
    // The number starts 66 after the icon's left edge, that is 58 for the icon and 8 of space. For
    // crystals the icon runs from 262 to 320 and the number from 328 to 428, just short of the
    // chests at 436.
    const auto addTotal = [&well](std::string name, float left, std::string_view icon) {
        addIcon(well, "icon", Place::at(Align::Left, {left, 0}, {58, 58}), sprite(icon));
        return &addLabel(well, std::move(name), Place::left(100, {.left = left + 66}),
                         text::kValue.sized(38).aligned(Align::Left));
    };
    // The order matters: index 0 is crystals and index 1 is chests.
    window.getNum = {addTotal("crystals earned", 262, "icons/crystal"),
                     addTotal("chests earned", 436, "icons/chest_red")};
}

KuestWindow& addQuestWindow(Node& layer) {
    const Window frame = addWindow(layer, "quest window", kWindowSize, {0, -30});
    auto& window = frame.root.add<KuestWindow>();
    window.winTitleText = &frame.title;
    addBriefing(window, frame.body);
    addProgress(window, frame.body);
    addGoals(window, frame.body);
    addTotals(window, frame.body);
    onClick(addCloseButton(frame.panel), window, &KuestWindow::BUTTON_Close);
    return window;
}

}  // namespace

void buildQuests(Stage& stage) {
    auto& quests = stage.add<KuesutoMana>(stage.game, "quests");
    // MainGame and MainTuchCheck are fetched here so that their own fields can be linked; both
    // have to be on the stage already.
    stage.link(quests.mainC, stage.get<MainGame>().kuestMana, stage.get<MainTuchCheck>().kuestMana);
    stage.get<SaveDataVIroMana>().kuesutoMana = &quests;

    quests.kuestWindowC = &addQuestWindow(stage.layer(Layer::Windows));
    quests.sr1 = quests.kuestWindowC->sp1;
    quests.sr2 = quests.kuestWindowC->sp2;
    // The HUD's button has to exist by now, since the pointer is followed on the next line. That
    // is why the builder of the top left buttons runs before this one. The image's node must also
    // carry a Button.
    quests.kuesutoButtonIcoImage = stage.get<LeftTopButtonUIMana>().buttonObj_kuesuto;
    onClick(*quests.kuesutoButtonIcoImage->node().get<Button>(), quests, &KuesutoMana::BUTTON_OpenKuestWindow);
}

}  // namespace scene
