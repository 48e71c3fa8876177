/*
 * Builds the HUD's canvas: the top bar with coins, counters, skill buttons and the options button,
 * plus a notice and a warning that start hidden. The bar's labels are split between TopInfoUIMana,
 * which gets the captions, and TopInfoUITextMana, which gets the values. MainGame and UITouchCheck
 * must be on the stage beforehand, because the builder hands the first its HUD and canvas and the
 * second its touch areas.
 */
#include <fmt/format.h>

#include <array>

#include "foundation/screen/safe_area_ui_adjust.h"
#include "play/hub/main_game.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "screens/hud/main_game_ui.h"
#include "screens/hud/top_info_ui_mana.h"
#include "screens/hud/top_info_ui_text_mana.h"
#include "screens/hud/top_ui_skill_button_one.h"
#include "screens/options/option_mana.h"
#include "screens/widgets/ui_touch_check.h"

namespace scene {

using namespace platform;

namespace {

constexpr float kBarHeight = kTopBarHeight;
/// How far up the band behind the banner reaches past the top bar, in case the banner comes taller.
constexpr float kBannerReach = 400;

// Four counters from 12 on end at 12 + 4 * 98 = 404, just before the skill buttons at 414.
// Widening a counter means moving the buttons.
constexpr float kCounterWidth = 98;
constexpr float kSkillsLeft = 414;
// Buttons 74 wide leave a gap of 5. The fourth starts at 414 + 3 * 79 = 651 and ends at 725.
constexpr float kSkillPitch = 79;
constexpr Vec2 kSkillSize{74, 80};
constexpr float kSkillTop = (kBarHeight - kSkillSize.y) / 2;

struct Counter {
    Label* caption;
    Label* value;
};

// Columns count from 0, so column 3 starts at 12 + 98 * 3 = 306. The value shows 0 until it is
// first set, while the caption starts without text.
Counter addCounter(Node& bar, std::string name, int column) {
    const float left = 12 + kCounterWidth * static_cast<float>(column);
    Node& cell = addRect(bar, name + " counter", Place::box(left, 62, kCounterWidth, 58));
    const Style caption = text::kStrong.sized(20).tinted(color::kMist).oneLine();
    // The name is moved only in the second entry, after its last other use above. Entries in
    // braces are evaluated from left to right.
    return {&addLabel(cell, "caption", Place::top(26, {.left = 2, .right = 2}), caption),
            &addLabel(cell, std::move(name), Place::bottom(34), text::kStrong.oneLine(), "0")};
}

void addCounters(TopInfoUIMana& bar, TopInfoUITextMana& values) {
    Node& node = bar.node();
    addIcon(node, "coin", Place::box(18, 14, 42, 42), sprite("icons/coin"));
    const Style coins = text::kValue.sized(44).aligned(Align::Left);
    // The coin text starts at 68 and is 414 - 76 = 338 wide, so it ends 8 short of the skill
    // buttons.
    values.CoinText = &addLabel(node, "coins", Place::box(68, 4, kSkillsLeft - 76, 58), coins, "0");

    const Counter floor = addCounter(node, "top floor", 0);
    const Counter sealed = addCounter(node, "sealed", 1);
    const Counter heroes = addCounter(node, "heroes", 2);
    const Counter soldiers = addCounter(node, "soldiers", 3);
    bar.bestFloorSetumei_RtxText = floor.caption;
    bar.huinSetumei_Rtx = sealed.caption;
    bar.heroTimesSetumei_Rtx = heroes.caption;
    bar.soldierTimesSetumei_Rtx = soldiers.caption;
    values.BestFloorText = floor.value;
    values.HuinTimesText = sealed.value;
    values.HeroTimesText = heroes.value;
    values.SoldierTimesText = soldiers.value;
}

// `id` picks the place, the tone and the icon alike. There are four tones, and `at` throws for an
// `id` of 4 or more, so a fifth skill needs a fifth tone first.
TopUI_SkillButtonOne& addSkillButton(Node& bar, std::size_t id) {
    constexpr std::array kTones{Tone::Blue, Tone::Red, Tone::Violet, Tone::Green};
    const Place place =
        Place::box(kSkillsLeft + kSkillPitch * static_cast<float>(id), kSkillTop, kSkillSize.x, kSkillSize.y);
    ButtonW& button = addBareButton(bar, fmt::format("skill {}", id), place, kTones.at(id));

    auto& skill = button.node().add<TopUI_SkillButtonOne>();
    skill.buttonW = &button;
    skill.icoImage =
        &addIcon(button.node(), "icon", Place::center({58, 58}, {0, 3}), sprite(fmt::format("icons/skill{}", id)));
    skill.timeText = &addLabel(button.node(), "time", Place::bottom(34, {.left = -2, .right = -2, .bottom = -10}),
                               text::kStrong.sized(26).oneLine().outlined(6));
    onClick(button, skill, &TopUI_SkillButtonOne::BUTTON_Click);
    return skill;
}

/// Hangs under the skill buttons, hidden at first.
Label& addNetworkNotice(Node& bar) {
    const Place place = Place::at(Align::TopRight, {-10, -kBarHeight - 8}, {380, 72});
    Node& notice = addImage(bar, "network notice", place, sprite("ui/plain"), color::kNight.withAlpha(0.85f)).node();
    // The whole notice is inactive, not just its text. Whoever sets the returned label must also
    // activate the node around it, or nothing shows.
    notice.setActive(false);
    return addLabel(notice, "text", Place::fill({12, 4, 12, 4}), text::kNote.tinted(color::kCream));
}

void addOptionsButton(Stage& stage, Node& bar) {
    Node& area = addHitArea(bar, "options", Place::right(72)).node();
    addIcon(area, "icon", Place::center({52, 52}), sprite("ui/menu"));
    auto& button = area.add<Button>();
    // OptionMana is looked up inside the callback, so this builder does not ask for it while the
    // bar is being made.
    stage.later([&] { onClick(button, stage.get<OptionMana>(), &OptionMana::BUTTON_OptionOpen); });
}

TopInfoUIMana& addTopBar(Stage& stage, Node& panel) {
    // No tap on the banner or the bar summons a hero behind them.
    Node& top = addHitArea(panel, "top", Place::top(kHudBottom, {.top = -kBannerBand})).node();
    // The band starts 400 above `top` and still ends at the bar's upper edge, since its height
    // grows by the same 400. A taller banner pushes the panel down, and the band then covers the
    // space above it.
    addImage(top, "banner band", Place::top(kBannerBand + kBannerReach, {.top = -kBannerReach}), color::kNight);
    Node& node = addImage(top, "top bar", Place::bottom(kBarHeight), color::kPlum.withAlpha(0.94f)).node();
    addImage(node, "edge", Place::bottom(3, {.bottom = -3}), color::kNight.withAlpha(0.55f));

    auto& bar = stage.add<TopInfoUIMana>(node);
    auto& values = stage.add<TopInfoUITextMana>(node);
    stage.link(bar.mainUIC, bar.topInfoUITextMana, values.mainC);
    stage.link(values.enemyFloorMane);
    // Covers the coins and the counters and stops where the skill buttons begin.
    bar.topJumpDoubleClickLineRTF = &addHitArea(node, "top jump", Place::left(kSkillsLeft)).node();

    addCounters(bar, values);
    for (std::size_t id = 0; id < bar.skillButtonOnes.size(); ++id) bar.skillButtonOnes[id] = &addSkillButton(node, id);
    bar.skillButtonInternetCehckRtx = &addNetworkNotice(node);
    addOptionsButton(stage, node);

    auto& areas = stage.get<UITouchCheck>();
    // Despite the field's name, this is the whole top area with banner band, counters and options
    // button. The debug panel is later attached to this node too.
    areas.SKillButtons = top;
    areas.TopJump = *bar.topJumpDoubleClickLineRTF;
    return bar;
}

Label& addWarning(Node& canvas) {
    const Style style = text::kStrong.sized(34).tinted(color::kCream).outlined(5);
    Label& warning = addLabel(canvas, "warning", Place::center({740, 100}, {0, 60}), style);
    // Only the label is disabled and its node stays active, so enabling the label is enough to
    // show it.
    warning.setEnabled(false);
    return warning;
}

}  // namespace

void buildHud(Stage& stage) {
    Node& canvas = stage.layer(Layer::Hud);
    auto& hud = stage.add<MainGameUI>(canvas);
    stage.link(hud.mainC, hud.leftTopButtonUIMana, hud.topInfoUITextMana, hud.bottomMainListWindowMana,
               hud.mainBottomUIMana);
    // Keeps the top of the HUD clear of the banner, however tall the network makes it.
    Node& panel = addRect(canvas, "below banner", Place::fill({.top = kBannerBand}));
    panel.add<SafeAreaUIAdjust>().isSafeAreaAndAdsRect = true;
    hud._TopInfoUIMana = &addTopBar(stage, panel);
    hud.keikokuText = &addWarning(canvas);

    // The link runs both ways: the hub gets the HUD and the canvas it stands on.
    auto& hub = stage.get<MainGame>();
    hub.mainGameUIC = &hud;
    hub.mainUIRT = &canvas;
}

// Finds the node by the name given in buildHud, so the two strings must stay the same. The result
// is dereferenced unchecked, which makes this valid only after buildHud has run.
Node& belowBanner(const Stage& stage) {
    return *stage.layer(Layer::Hud).find("below banner");
}

}  // namespace scene
