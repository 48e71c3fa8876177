/*
 * Builds the effects of the play field: flashes, flying numbers and pickups, the blue crystal, and
 * the hat and lamp of the reset animation. Flashes are made once and parked, while for numbers and
 * pickups the Effect object gets functions that turn an empty node into a finished one. Everything
 * is layered by the bands in draw_order.h. Two canvases also get a component that fades them
 * against the wall's opacity.
 */
#include <fmt/format.h>

#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/blue_suisyou_anime.h"
#include "play/effects/blue_suisyou_anime_crystal_takarabako.h"
#include "play/effects/damege_text.h"
#include "play/effects/effect.h"
#include "play/effects/flash.h"
#include "play/effects/game_camera_reset_anime.h"
#include "play/effects/guild_hat.h"
#include "play/effects/mahouno_ranmp.h"
#include "play/effects/pickups.h"
#include "scene/builders.h"
#include "scene/draw_order.h"
#include "scene/stage.h"
#include "scene/theme.h"

namespace scene {

using namespace platform;

namespace {

constexpr float kSmallFlash = 0.6f;
constexpr Color kWarpTint = Color::rgb(0xa8ecff);
constexpr Color kThrowTint = Color::rgb(0xd9a6ff);

/// The wall is a sprite and so lies behind the canvases. This lets one of them vanish and return with the world.
class FadesWithWall final : public Component {
public:
    ScreenTranslationOverRideWall* wall = nullptr;
    CanvasGroup* group = nullptr;

private:
    // The canvas is the wall's opposite: a wall at alpha 0.25 leaves it at 0.75. With the wall's
    // node inactive the canvas is fully opaque, whatever alpha the wall was left with. Neither
    // pointer is checked, so both must be set before the first late frame.
    void onLateFrame() override { group->setAlpha(wall->node().active() ? 1 - wall->sr->color().a : 1); }
};

// Returns the font's own numbered sprites, then its j series, its e series and the four unit
// letters. For `digits/Num1_` the last ones are `digits/Num1_K` to `digits/Num1_T`. Changing this
// order shifts the index of every glyph behind the change.
std::vector<const Sprite*> glyphsOf(std::string_view font) {
    std::vector<const Sprite*> glyphs = numberedSprites(font);
    for (const char* series : {"j", "e"}) {
        std::ranges::copy(numberedSprites(fmt::format("{}{}", font, series), 1), std::back_inserter(glyphs));
    }
    for (const char unit : {'K', 'M', 'B', 'T'}) glyphs.push_back(&sprite(fmt::format("{}{}", font, unit)));
    return glyphs;
}

// `Kind` needs the fields `syoukanSp` and `sr` and a method `park`. The frames are looked up by
// name, so `summon` loads the series `effects/summon_`.
template <class Kind>
Kind* addFlash(Node& parent, std::string_view frames, Color tint = kWhite, float scale = 1) {
    Node& node = parent.addChild(std::string(frames));
    node.setScale(scale);
    auto& flash = node.add<Kind>();
    flash.syoukanSp = numberedSprites(fmt::format("effects/{}_", frames));
    flash.sr = &node.add<SpriteRenderer>(nullptr, order::kFlashes);
    flash.sr->setColor(tint);
    // Parking comes last, when the flash already has its frames and its renderer.
    flash.park();
    return &flash;
}

// Slots with the same frames still get separate nodes and renderers, so one flash can play without
// disturbing another. Only tint and scale set the variants apart.
void addFlashes(Effect& effect) {
    Node& root = effect.node();
    effect.syoukanC = addFlash<Syoukan>(root, "summon");
    effect.syoukan2C = addFlash<Syoukan>(root, "summon");
    effect.syoukanYusyanoTeC = addFlash<Syoukan>(root, "summon");
    effect.syoukanMiniC = addFlash<Syoukan>(root, "summon", kWhite, kSmallFlash);
    effect.eneWapusyoukanMiniC = addFlash<Syoukan>(root, "summon", kThrowTint, kSmallFlash);
    effect.wapuC = addFlash<Wapu>(root, "warp", kWarpTint);
    effect.wapu2C = addFlash<Wapu>(root, "warp", kWarpTint);
    effect.eneWapuC = addFlash<Wapu>(root, "warp", kThrowTint);
    effect.eneWapu2C = addFlash<Wapu>(root, "warp", kThrowTint);
    effect.allAttackC = addFlash<Wapu>(root, "sweep");
}

/// For a pooled object whose sprite is chosen at each use.
template <class Flyer>
Flyer& buildFlyer(Node& node) {
    auto& flyer = node.add<Flyer>();
    flyer.sr = &node.add<SpriteRenderer>(nullptr, order::kFlights + 2);
    return flyer;
}

void addPooledEffects(Effect& effect) {
    effect.num1List = glyphsOf("digits/Num1_");
    effect.num2NList = glyphsOf("digits/Num2_");
    // These functions are stored, not called here. Each takes a bare node and returns the
    // component it has put on it.
    effect.Num1P = [](Node& node) -> DamegeText& {
        auto& number = node.add<DamegeText>();
        // Numbers draw at 920 and coins at 1001, so a coin passes in front of a number.
        number.drawOrder = order::kNumbers + 20;
        number.size = 1.25f;
        return number;
    };
    effect.GetCoinP = [](Node& node) -> GetCoin& {
        node.add<SpriteRenderer>(sprite("effects/coin"), order::kFlights + 1);
        return node.add<GetCoin>();
    };
    effect.GetItemP = buildFlyer<GetItem>;
    effect.itemSprite = &sprite("effects/item");
    effect.goldItemSprite = &sprite("effects/gold_item");
}

void addBlueCrystal(Stage& stage, Node& parent) {
    auto& reward = stage.add<BlueSuisyouAnime>(parent, "crystal reward");
    reward.GetItemCryP = buildFlyer<BlueSuisyouAnime_Crystal_Takarabako>;
    reward.crySp = &sprite("effects/crystal");
    reward.itemSp = &sprite("effects/item");
    reward.AoiSuisyouSR =
        &parent.addChild("blue crystal").add<SpriteRenderer>(sprite("effects/blue_crystal"), order::kFlights);
    // Hidden by its alpha while its node stays active, unlike the hat and the lamp below.
    reward.AoiSuisyouSR->setAlpha(0);
}

void addResetAnimation(Stage& stage, Node& parent) {
    auto& hat = stage.add<GuildHat>(parent, "guild hat");
    hat.guildHat = &sprite("effects/guild_hat");
    hat.guildHat2 = &sprite("effects/guild_hat_veteran");
    // The hat's first sprite must be set before this line, which reads it. At 1200 the hat draws
    // in front of the wall at 1100, whereas the lamp at 1000 lies behind it.
    hat.sr = &hat.node().add<SpriteRenderer>(hat.guildHat, order::kHat);
    hat.node().setActive(false);

    auto& lamp = stage.add<MahounoRanmp>(parent, "magic lamp");
    lamp.mahouRanpuSR = &lamp.node().add<SpriteRenderer>(sprite("effects/lamp"), order::kFlights);
    lamp.node().setActive(false);

    // The animation sits on the camera's own node, so the stage must already have a Camera.
    auto& reset = stage.add<GameCamera_ResetAnime>(stage.get<Camera>().node());
    stage.link(reset.mainC, reset.screenOverRideWall, reset.girudoBousiObj, reset.MahounoRanmp_);
    stage.link(lamp.mainC, lamp.view);

    // Only these two canvases fade with the wall. Each needs a CanvasGroup, whose alpha applies to
    // everything on the canvas at once.
    for (const Layer layer : {Layer::Hud, Layer::Lists}) {
        auto& fade = stage.layer(layer).add<FadesWithWall>();
        fade.group = &fade.node().add<CanvasGroup>();
        stage.link(fade.wall);
    }
}

}  // namespace

void buildEffects(Stage& stage) {
    auto& effect = stage.add<Effect>(stage.game, "effects");
    addFlashes(effect);
    addPooledEffects(effect);
    addBlueCrystal(stage, effect.node());
    addResetAnimation(stage, effect.node());
}

}  // namespace scene
