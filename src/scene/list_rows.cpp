/*
 * Builds the rows that the lists' scrollers show, with one build function for each kind of row.
 * Each starts with addRow, which lays out the card and icon, then adds a content component to the
 * card, fills its pointers with the labels and buttons made by the helpers, and hangs it on the
 * row's UIScrollContent. Positions that depend on a text's width or height are worked out again
 * every late frame by TextFollower callbacks, so setting a label's text is enough to move its
 * neighbours.
 */
#include "scene/list_rows.h"

#include <functional>

#include "screens/lists/list_hero_content_mane.h"
#include "screens/lists/list_kakera_content_mane.h"
#include "screens/lists/list_shop_content_mane.h"
#include "screens/lists/list_soldier_content_mane.h"
#include "screens/lists/soldier_list_content_on_off.h"
#include "screens/lists/ui_scroll.h"
#include "screens/lists/ui_scroll_content.h"
#include "screens/widgets/button_script.h"

namespace scene {

using namespace platform;

namespace {

// From left to right: the icon, the texts, the button.
constexpr float kMargin = 10;
constexpr float kIconSize = 104;
constexpr float kTextX = 126;
constexpr float kTextWidth = 432;
// The columns of a 776 wide row: the icon spans 10 to 114, the texts 126 to 558, and the button
// 568 to 766, which leaves 10 at the right edge.
constexpr float kTextRight = kTextX + kTextWidth;
constexpr float kButtonWidth = 198;

constexpr float kNameY = 7;
constexpr float kNameHeight = 36;
constexpr float kLevelWidth = 112;
constexpr float kLine = 25;

constexpr Style kName = text::kStrong.sized(28).aligned(Align::Left).oneLine();
constexpr Style kCaption = text::kNote.sized(20).aligned(Align::Left).oneLine();
constexpr Style kFigure = text::kStrong.sized(24).aligned(Align::Left).oneLine();
constexpr Style kEffect = kFigure.sized(21);
constexpr Style kDescription = text::kNote.sized(21).tinted(Color::rgb(0xdedaee)).aligned(Align::TopLeft).spaced(-10);

/// Keeps something in step with the width of its label's text.
class TextFollower final : public Component {
public:
    TextFollower(const Label& label, std::function<void(float width)> follow)
        : label_(label), follow_(std::move(follow)) {}

private:
    // The width is capped at the label's own area, since a text too long for it may prefer more.
    // This runs every frame, whether or not the text changed, so a callback must set positions
    // outright and never add to the present ones.
    void onLateFrame() override { follow_(std::min(label_.preferredWidth(), label_.area().width)); }

    const Label& label_;
    std::function<void(float)> follow_;
};

void followText(Label& label, std::function<void(float width)> follow) {
    label.node().add<TextFollower>(label, std::move(follow));
}

/// Stands on its left edge, so that it can be squeezed, moved or resized from there.
Place fromLeft(float x, float y, float width, float height) {
    return Place::box(x, y, width, height).pivotedAt({0, 0.5f});
}

void setLeft(Node& node, float x) {
    node.rect().setAnchoredPosition({x, node.rect().anchoredPosition().y});
}

// Here `y` counts downward from the top, like the y of Place::box, while anchored positions count
// upward, hence the minus. It moves the pivot, so it means the middle only for nodes pivoted at
// half their height.
void setMiddle(Node& node, float y) {
    node.rect().setAnchoredPosition({node.rect().anchoredPosition().x, -y});
}

void setWidth(Node& node, float width) {
    node.rect().setSizeDelta({width, node.rect().sizeDelta().y});
}

/// What every row has.
struct Row {
    UIScrollContent& content;
    Node& card;
    Image& plate;  ///< Behind the icon.
    Image& icon;
};

Row addRow(Node& node, float height, std::string_view plateSprite = "ui/icon_frame") {
    // The list holds the first row's origin this far below its top.
    const float top = -UIScroll::kTopY;
    Place::center({kRowWidth, height}).applyTo(node);
    // The offset puts the card's upper edge at `top` whatever its height: a short row's centre
    // lies 66 below it, a tall one's 73.
    Node& card =
        addPanel(node, "card", Place::center({kRowWidth, height}, {0, top - height / 2}), sprite("ui/row")).node();
    auto& content = node.add<UIScrollContent>();
    content.buttonScript1 = &card.add<ButtonScriptUpDownExit>();

    const Place platePlace = Place::at(Align::Left, {kMargin, 1}, {kIconSize, kIconSize});
    Image& plate = addImage(card, "plate", platePlace, sprite(plateSprite));
    return {content, card, plate, addIcon(plate.node(), "icon", Place::fill(8), sprite("icons/notice"))};
}

/// A wash over the row, through which the theme's violet still shows.
Image& addTint(Node& card) {
    Image& tint = addImage(card, "tint", Place::fill(), sprite("ui/row_white"));
    // The faintness sits in the group and not in the image's colour, so recolouring the tint
    // leaves it as faint as before.
    tint.node().add<CanvasGroup>().setAlpha(0.19f);
    // The plate is already on the card by now; without this the tint would be drawn over the icon.
    tint.node().setSiblingIndex(0);
    return tint;
}

Label& addLevel(Node& card) {
    const Style style = text::kValue.sized(25).aligned(Align::Right);
    Label& level = addLabel(card, "level", Place::box(kTextRight - 82, kNameY, 82, kNameHeight), style);
    Node& prefix = addLabel(card, "lv", fromLeft(0, kNameY + 2, 30, kNameHeight), style.sized(20), "LV").node();
    // The number is right-aligned, so its left edge moves with its length. For a width of 40 the
    // prefix goes to 558 - 40 - 35 = 483, and its 30 wide box ends 5 before the digits.
    followText(level, [&prefix](float width) { setLeft(prefix, kTextRight - width - 35); });
    return level;
}

/// A caption over a value, over what the next level adds.
struct Stat {
    Label& caption;
    Label& value;
    Label& preview;
};

Stat addStat(Node& parent, const std::string& name, float x, float y, float width) {
    Label& caption = addLabel(parent, name + " caption", fromLeft(kTextX + x, y, width, 22), kCaption.sized(19));
    Label& figure = addLabel(parent, name, fromLeft(kTextX + x, y + 20, width, 28), kFigure);
    // Late numbers run to a dozen characters, some of them wide.
    figure.setAutoSize(14, kFigure.size);
    return {caption, figure,
            addLabel(parent, name + " preview", fromLeft(kTextX + x, y + 45, width, 22), kEffect.sized(19))};
}

// A bundle of references for handing the parts back. Callers copy the addresses into their content
// component, so the bundle itself can be dropped.
struct PriceButton {
    Button& button;
    ButtonScriptUpDownClick& script;
    Label& title;
    Label& cost;
    Image& currency;
};

PriceButton addPriceButton(Node& parent, std::string name, const Place& place, std::string_view currency) {
    Button& button = addBareButton(parent, std::move(name), place, Tone::Cream);
    // The face is 62 high and carries the title, 30 high, over the cost. With no cost the title
    // drops by 16, which takes its middle from 15 to 31, the middle of the face.
    Node& face = addRect(button.node(), "face", Place::center({kButtonWidth, 62}, {0, 3}));
    const Style style = buttonStyle(Tone::Cream).oneLine();
    Label& title = addLabel(face, "title", Place::top(30, {.left = 12, .right = 12}), style.sized(24));
    Label& cost = addLabel(face, "cost", Place::box(40, 30, 134, 32), style.sized(26).aligned(Align::Right));
    // A title without a price has the button to itself.
    followText(cost, [&title](float width) { title.node().rect().setAnchoredPosition({0, width > 0 ? 0 : -16}); });
    return {button, button.node().add<ButtonScriptUpDownClick>(), title, cost,
            addIcon(face, "currency", Place::box(10, 32, 28, 28), sprite(currency))};
}

/// The strip at a row's right end, with its origin `y` above the row's middle.
Node& addButtonStrip(Node& card, float y) {
    return addRect(card, "buttons", Place::at(Align::Right, {-kMargin, y}, {kButtonWidth, 0}).pivotedAt({0.5f, 0.5f}));
}

// `pivotY` picks what stays put when the button's height changes: at 0 its bottom edge, at 0.5 its
// middle.
void addLevelUpButton(LevelUpContent& part, Node& strip, float pivotY) {
    const Place place = Place::center({kButtonWidth, 100}).pivotedAt({0.5f, pivotY});
    const PriceButton main = addPriceButton(strip, "level up", place, "icons/coin");
    part.buttonLVUP = &main.button;
    part.buttonCLVUP = &main.script;
    part.textLvUpTitle = &main.title;
    part.textCost = &main.cost;
    part.lvupCoinImageIcon = &main.currency;
    part.bikkuriIcon =
        &addIcon(main.button.node(), "badge", Place::at(Align::TopRight, {10, 10}, {34, 34}), sprite("ui/badge"));
}

void addBulkButtons(LevelUpContent& part, Node& parent) {
    // Each of the pair is 198 / 2 - 1 = 98 wide. The small one's right edge is at -10 - 198 + 98 =
    // -110 and the large one's at -10, so together they fill the main button's width with a gap of
    // 2.
    constexpr Vec2 kSize{kButtonWidth / 2 - 1, 48};
    const auto add = [&](std::string name, float x, Button*& button, ButtonScriptUpDownClick*& script, Label*& label) {
        button = &addBareButton(parent, std::move(name), Place::at(Align::BottomRight, {x, 5}, kSize), Tone::Gold);
        script = &button->node().add<ButtonScriptUpDownClick>();
        label = &addLabel(button->node(), "text", Place::fill({.left = 8, .right = 8, .bottom = 7}),
                          buttonStyle(Tone::Gold).sized(23).oneLine());
    };
    add("bulk small", -kMargin - kButtonWidth + kSize.x, part.buttonLVUP10, part.buttonCLVUP10, part.textLVUP10);
    add("bulk large", -kMargin, part.buttonLVUP100, part.buttonCLVUP100, part.textLVUP100);
}

// Binds what hero and soldier rows share. The captions for attack and speed are left to the
// callers, whose content types keep them under different names.
void bindStats(LevelUpContent& part, const Stat& hp, const Stat& attack, const Stat& speed) {
    hp.caption.setText("HP");
    part.textHP = &hp.value;
    part.textPHP = &hp.preview;
    part.textATK = &attack.value;
    part.textPATK = &attack.preview;
    part.textSPEED = &speed.value;
    part.textPSPEED = &speed.preview;
}

// The stats, the upgrade texts and the seal option have separate nodes on the same card, and the
// part keeps a pointer to each node, so a whole group can be shown or hidden at once.
void addHeroPart(HeroListContent& part, Node& card) {
    Node& hero = addRect(card, "hero");
    part.hero = &hero;
    const Stat hp = addStat(hero, "hp", 0, 58, 150);
    const Stat attack = addStat(hero, "attack", 160, 58, 150);
    const Stat speed = addStat(hero, "speed", 320, 58, 112);
    bindStats(part, hp, attack, speed);
    part.textLabelATK = &attack.caption;
    part.textLabelSPEED = &speed.caption;
    addBulkButtons(part, hero);
}

void addUpgradePart(HeroListContent& part, Node& card) {
    constexpr float kDescriptionY = 41;
    constexpr float kEffectY = 91;
    constexpr float kConditionY = kEffectY + kLine - 2;
    Node& skill = addRect(card, "upgrade");
    part.skill = &skill;
    // It starts with no height and hangs from its top edge, so the size set further down lets it
    // grow downward from kDescriptionY.
    part.textSetumei = &addLabel(skill, "description",
                                 Place::box(kTextX, kDescriptionY, kTextWidth, 0).pivotedAt({0.5f, 1}), kDescription);

    part.textGenzai = &addLabel(skill, "effect caption", fromLeft(kTextX, kEffectY, 110, kLine), kCaption.sized(19));
    part.textAtai = &addLabel(skill, "effect", fromLeft(kTextX, kEffectY, kTextWidth, kLine), kEffect);
    // The effect follows its caption and gives up as much width as it moves: a caption 60 wide
    // puts it at 126 + 70 = 196 with 432 - 70 = 362 left, so its right end stays at 558.
    followText(*part.textGenzai, [&effect = part.textAtai->node()](float width) {
        setLeft(effect, kTextX + width + 10);
        setWidth(effect, kTextWidth - width - 10);
    });

    part.textZyouken = &addLabel(skill, "condition", fromLeft(kTextX, kConditionY, kTextWidth, kLine - 2),
                                 kCaption.tinted(color::kCream));
    part.kasenImage = &addImage(skill, "underline", fromLeft(kTextX, kConditionY + kLine - 2, 0, 1.5f),
                                color::kMist.withAlpha(0.35f));
    // Hung on the condition, but it reads the effect's text too on every frame, so either may
    // change alone. An empty condition has width 0, which shrinks the underline to nothing and
    // lowers the effect by 13.
    followText(*part.textZyouken, [&part](float width) {
        setWidth(part.kasenImage->node(), width);
        // The lines stack up from the bottom, and the description has what they leave.
        const float effectY = kEffectY + (width > 0 ? 0 : 13);
        setMiddle(part.textGenzai->node(), effectY + kLine / 2);
        setMiddle(part.textAtai->node(), effectY + kLine / 2);
        // An empty effect frees its line as well. The description gets 91 + 2 - 41 = 52 with both
        // lines, 104 + 2 - 41 = 65 with an effect alone, 91 + 28 - 41 = 78 with a condition alone,
        // and 104 + 28 - 41 = 91 with neither.
        const float bottom = effectY + (part.textAtai->text().empty() ? kLine + 3 : 2);
        part.textSetumei->node().rect().setSizeDelta({kTextWidth, bottom - kDescriptionY});
    });
}

void addSealOption(HeroListContent& part, Node& card, ListHeroContentMane& list) {
    part.option = &addRect(card, "option");
    part.optionButton = &addBareButton(*part.option, "auto seal", Place::box(kTextRight - 62, 82, 62, 56), Tone::Blue);
    part.optionImage = &addIcon(part.optionButton->node(), "gear", Place::center({36, 36}, {0, 3}), sprite("ui/gear"));
    onClick(*part.optionButton, list, &ListHeroContentMane::onZitouHuinOption);
}

// The touch area for the details covers the top of the text column, short of the level: 432 - 112
// = 320 wide and 49 high. The name may take 320 - 28 - 10 = 282 of it, so even the longest leaves
// room for the info icon.
void addNamePlate(SoldierListContent& part, Node& card) {
    constexpr float kWidth = kTextWidth - kLevelWidth;
    constexpr float kInfoSize = 28;
    Node& plate = addHitArea(card, "details", Place::box(kTextX, 0, kWidth, kNameY + kNameHeight + 6)).node();
    part.nameBackButton = &plate.add<ButtonW>();
    part.nameBackButton->pressedShift = {0, -2};
    onClick(*part.nameBackButton, part, &SoldierListContent::BUTTON_Detail);
    part.textName = &addLabel(plate, "name", Place::box(0, kNameY, kWidth - kInfoSize - 10, kNameHeight), kName);

    Image& info = addIcon(plate, "info", fromLeft(0, kNameY + 4, kInfoSize, kInfoSize), sprite("ui/info"));
    // Checked every frame, so the icon goes away when the button stops being interactable, with no
    // call from the code that turns it off.
    followText(*part.textName, [&info, &part](float width) {
        setLeft(info.node(), width + 10);
        info.setVisible(part.nameBackButton->interactable());
    });
}

/// The icon is the kind's switch, and its spawn gauge lies along the icon's foot.
void addSpawnSwitch(SoldierListContent& part, const Row& row) {
    auto& onOff = row.card.add<SoldierListContent_OnOff>();
    part.SLCOnOff = &onOff;
    onOff.contentIm = &addTint(row.card);

    Node& plate = row.plate.node();
    onOff.pausedShade = &addImage(plate, "shade", Place::fill(2), sprite("ui/plain"), color::kVeil).node();
    onOff.gaugeBack = &addImage(plate, "gauge back", Place::bottom(14, {.left = 6, .right = 6, .bottom = 4}),
                                sprite("ui/gauge_fill"));
    // Pivoted on its left edge, so that scaling or narrowing it empties the gauge from the right.
    onOff.gauge = &addImage(onOff.gaugeBack->node(), "gauge", Place::fill({4, 3, 4, 3}).pivotedAt({0, 0.5f}), kWhite);
    part.contentListGauge = &onOff.gauge->node();

    // A clear panel that reaches 10 past the plate on all sides, and so to the card's left edge,
    // gives a larger target than the icon. It comes after the shade and the gauge, so the knob is
    // drawn over both.
    onOff.haniScrIm = &addPanel(plate, "switch", Place::fill(-kMargin), kClear);
    Node& area = onOff.haniScrIm->node();
    onOff.button = &area.add<Button>();
    part.buttonCOnOff = &area.add<ButtonScriptUpDownClick>();
    Node& knob = addImage(area, "knob", Place::box(3, 3, 40, 40), sprite("ui/plain"), color::kPlum).node();
    onOff.onoffIm = &addImage(knob, "box", Place::fill(3), sprite("ui/plain"), kWhite.withAlpha(0.22f));
    // Cross and check share the knob's place and would overlap if both were visible.
    onOff.batuIm = &addIcon(knob, "cross", Place::fill(6), sprite("ui/close"));
    onOff.checkIm = &addIcon(knob, "check", Place::fill(4), sprite("ui/check"));
}

}  // namespace

UIScrollContent& buildHeroRow(Node& node, ListHeroContentMane& list) {
    const Row row = addRow(node, kTallRow, "ui/row_white");
    auto& part = row.card.add<HeroListContent>();
    part.contentImage = &addTint(row.card);
    part.imageBack = &row.plate;
    part.imageIcon = &row.icon;
    part.textName = &addLabel(row.card, "name", Place::box(kTextX, kNameY, kTextWidth - 90, kNameHeight), kName);
    part.textLV = &addLevel(row.card);
    addHeroPart(part, row.card);
    addUpgradePart(part, row.card);
    addSealOption(part, row.card, list);
    addLevelUpButton(part, addButtonStrip(row.card, -11), 0);
    row.content.heroListContent = &part;
    return row.content;
}

UIScrollContent& buildSoldierRow(Node& node, ListSoldierContentMane& list) {
    const Row row = addRow(node, kShortRow);
    auto& part = row.card.add<SoldierListContent>();
    part.listSoldierContentMane = &list;
    part.imageIcon = &row.icon;
    addNamePlate(part, row.card);
    part.textLV = &addLevel(row.card);
    addSpawnSwitch(part, row);

    const Stat hp = addStat(row.card, "hp", 0, 52, 113);
    const Stat attack = addStat(row.card, "attack", 126, 52, 113);
    const Stat speed = addStat(row.card, "speed", 252, 52, 90);
    const Stat interval = addStat(row.card, "interval", 346, 52, 88);
    bindStats(part, hp, attack, speed);
    part.textAddTime = &interval.value;
    part.textPAddTime = &interval.preview;
    part.textTitleATK = &attack.caption;
    part.textTitleSPEED = &speed.caption;
    part.textTitleAddTime = &interval.caption;

    addBulkButtons(part, row.card);
    // With its middle 66 - 29 = 37 below the card's top, the button's face ends at 65, clear of
    // the bulk buttons, which start at 132 - 5 - 48 = 79.
    addLevelUpButton(part, addButtonStrip(row.card, 29), 0.5f);
    row.content.soldierListContent = &part;
    return row.content;
}

UIScrollContent& buildItemRow(Node& node) {
    constexpr float kWidth = kRowWidth - kTextX - 2 * kMargin;
    const Row row = addRow(node, kShortRow);
    auto& part = row.card.add<KakeraListContent>();
    part.imageIcon = &row.icon;
    part.textName = &addLabel(row.card, "name", Place::box(kTextX, kNameY + 4, kWidth, kNameHeight), kName);
    part.textSetumei = &addLabel(row.card, "description", Place::box(kTextX, 46, kWidth, 76),
                                 kDescription.sized(24).aligned(Align::Left).spaced(0));
    row.content.itemListContent = &part;
    return row.content;
}

UIScrollContent& buildShopRow(Node& node) {
    constexpr float kTextHeight = 97;
    const Row row = addRow(node, kTallRow);
    auto& part = row.card.add<ShopListContent>();
    part.imageIcon = &row.icon;
    part.textTitleNameRtx = &addLabel(row.card, "name", Place::box(kTextX, kNameY, kTextWidth, kNameHeight), kName);
    part.textSetumei =
        &addLabel(row.card, "description", Place::box(kTextX, 0, kTextWidth, kTextHeight), kDescription.sized(22));
    // The name and a short description stand together in the middle.
    followText(*part.textSetumei, [&part](float) {
        // The description is drawn from the top of its box, so the pair is centred by moving both
        // down by half the unused height. A description 40 high gives a top of 7 + 28.5 - 2 =
        // 33.5, and the text ends at 33.5 + 36 + 40 = 109.5, which leaves 36.5 below it. The max
        // stops an overlong description from pushing the name upward.
        const float top = kNameY + std::max(kTextHeight - part.textSetumei->preferredHeight(), 0.f) / 2 - 2;
        setMiddle(part.textTitleNameRtx->node(), top + kNameHeight / 2);
        setMiddle(part.textSetumei->node(), top + kNameHeight + kTextHeight / 2);
    });

    const PriceButton buy =
        addPriceButton(addButtonStrip(row.card, 0), "buy", Place::center({kButtonWidth, 100}), "icons/crystal");
    part.buttonLVUP = &buy.button;
    part.buttonCLVUP = &buy.script;
    part.textLvUpTitle = &buy.title;
    part.textCost = &buy.cost;
    part.buttonIcon = &buy.currency;
    row.content.shopListContent = &part;
    return row.content;
}

}  // namespace scene
