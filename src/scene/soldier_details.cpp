/*
 * Builds the hidden window that shows one soldier's picture, level, figures and skills.
 * buildSoldierDetails makes the frame, puts the SoldierDetailWindow component on its root, and has
 * addStatus and addSkills create the labels and hand their addresses to that component. The
 * builders mostly set places and styles; the component gets pointers to the labels it can fill
 * later. Skill cells are not built here: the component receives a function that makes one whenever
 * it is called.
 */
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/lists/soldier_detail_window.h"
#include "screens/widgets/info_item.h"

namespace scene {

using namespace platform;

namespace {

constexpr Vec2 kWindowSize{700, 680};
// With side paddings of 32 this is 700 - 32 - 32 = 636. The lengths below are measured within the
// body, not the whole window.
constexpr float kBodyWidth = kWindowSize.x - Window::kPadding.left - Window::kPadding.right;

constexpr Style kHeading = text::kValue.sized(26).aligned(Align::Left);
constexpr Style kCaption = text::kNote.sized(24).aligned(Align::Left).oneLine();
constexpr Style kFigure = text::kStrong.sized(30).aligned(Align::Right).oneLine();

/// A caption and a value, with room for the value's formula below them.
struct StatLine {
    // The labels belong to their nodes, so this bundle of references may be dropped once the
    // addresses have been copied out.
    Label& caption;
    Label& value;
    Label& formula;
};

StatLine addStatLine(Node& well, const std::string& name, int line) {
    // Lines are 78 apart, so they start at 14, 92 and 170. The value takes 40 and the formula the
    // next 28, which leaves 10 before the next line; the rule is drawn in the middle of that gap.
    const float y = 14 + 78 * static_cast<float>(line);

    if (line > 0) addImage(well, "rule", Place::top(2, {.left = 20, .top = y - 5, .right = 20}), color::kDusk);
    return {addLabel(well, name + " caption", Place::box(20, y, 150, 40), kCaption),
            addLabel(well, name, Place::top(40, {.left = 170, .top = y, .right = 20}), kFigure),
            addLabel(well, name + " formula", Place::top(28, {.left = 20, .top = y + 40, .right = 20}),
                     kCaption.sized(22).tinted(color::kCyan).aligned(Align::Right))};
}

void addStatus(SoldierDetailWindow& details, Node& body) {
    details.textLStatus = &addLabel(body, "status", Place::box(4, 4, kBodyWidth, 40), kHeading);

    Node& frame = addImage(body, "frame", Place::box(0, 50, 164, 164), sprite("ui/icon_frame")).node();
    details.icoImage = &addIcon(frame, "icon", Place::fill(16), sprite("icons/notice"));
    Node& level = addImage(body, "level well", Place::box(0, 222, 164, 54), sprite("ui/well")).node();
    addLabel(level, "lv", Place::left(40, {.left = 16}), kHeading.sized(22), "LV");
    details.textLV = &addLabel(level, "level", Place::fill({.left = 52, .right = 16}), kFigure.tinted(color::kGold));

    // The well begins 14 to the right of the 164 wide icon column, and ends at 50 + 226 = 276,
    // level with the level well at 222 + 54.
    Node& well = addImage(body, "stats", Place::box(178, 50, kBodyWidth - 178, 226), sprite("ui/well")).node();
    const StatLine hp = addStatLine(well, "hp", 0);
    const StatLine attack = addStatLine(well, "attack", 1);
    const StatLine speed = addStatLine(well, "speed", 2);
    // This caption is fixed here and not handed to the window, unlike the captions of attack and
    // speed.
    hp.caption.setText("HP");
    details.textHP = &hp.value;
    details.textKHP = &hp.formula;
    details.textTATK = &attack.caption;
    details.textATK = &attack.value;
    details.textKATK = &attack.formula;
    details.textTSPEED = &speed.caption;
    details.textSPEED = &speed.value;
}

InfoItem& buildSkillCell(Node& node, SoldierDetailWindow& details) {
    // The cell is 8 smaller than the pitch, which leaves a gap of 8 between cells set one pitch
    // apart.
    Place::at(Align::Left, {0, 0}, Vec2{SoldierDetailWindow::kSkillCellPitch - 8}).applyTo(node);
    Button& button = addIconButton(node, "soldier skill", Place::fill(), Tone::Slate, "ui/lock");
    // The handler takes no argument, so every cell makes the same call and does not say which
    // skill was tapped.
    onClick(button, details, &SoldierDetailWindow::BUTTON_SkillOpen);

    auto& cell = node.add<InfoItem>();
    // The child is found by the name that addIconButton gives it; renaming it there breaks this
    // lookup. The lock is only the first picture.
    cell.ico = button.node().find("icon")->get<Image>();
    cell.lv = &addLabel(node, "level", Place::bottom(24), text::kStrong.sized(20).outlined());
    return cell;
}

void addSkills(SoldierDetailWindow& details, Node& body) {
    details.textLSSkile = &addLabel(body, "skills", Place::box(4, 290, kBodyWidth, 40), kHeading);
    Node& well = addImage(body, "skill well", Place::box(0, 334, kBodyWidth, 172), sprite("ui/well")).node();
    details.skillCells = &addRect(well, "cells", Place::top(72, {.left = 18, .top = 18, .right = 18}));
    // Called after this builder has returned, so it captures the component, which lives on the
    // window's root, and no local value.
    details.soldierSkillButtonP = [&details](Node& node) -> InfoItem& { return buildSkillCell(node, details); };
    details.textSolSkillSetumei = &addLabel(well, "note", Place::bottom(64, {.left = 20, .right = 20, .bottom = 12}),
                                            text::kNote.aligned(Align::Left));
}

}  // namespace

void buildSoldierDetails(Stage& stage) {
    const Window window = addWindow(stage.layer(Layer::Windows), "soldier details", kWindowSize);
    // The component sits on the root, which addWindow leaves inactive until the window is opened.
    auto& details = stage.add<SoldierDetailWindow>(window.root);
    stage.link(details.parameMane, details.heroGraMane, details.soldierSkillMana);
    details.textName = &window.title;
    addStatus(details, window.body);
    addSkills(details, window.body);
    onClick(addTextButton(window.body, "close", footerButton(0), Tone::Slate, "閉じる"), details,
            &SoldierDetailWindow::BUTTON_close);
}

}  // namespace scene
