/*
 * Triggers effects by direct calls and checks which sprites they leave visible in the world. The
 * common measure is shown(), which reads sprites from left to right by their names, so that a
 * number on screen can be compared digit by digit. Waits between a call and a check let the
 * running game play the effects out, which shows when they end and how their sprites are used
 * again.
 */
#include "play/effects/effect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/numbers/big_double_vkr.h"
#include "foundation/text/l.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/blue_suisyou_anime.h"
#include "play/effects/flash.h"
#include "support/running_game.h"

using platform::SpriteRenderer;
using platform::Vec2;

namespace {

class Effects : public RunningGame {
protected:
    Effect& startedEffects() {
        start();
        return find<Effect>();
    }

    /// The rest of the name of each sprite in the world whose name begins with `prefix`, from left to right.
    static std::vector<std::string> shown(std::string_view prefix) {
        // Sprites outside this rectangle are not seen, so an effect under test has to be placed
        // within it.
        const auto all = SpriteRenderer::within({-900, -900, 1800, 3000});
        std::vector sprites(all.begin(), all.end());
        std::ranges::sort(sprites, {}, [](auto* sprite) { return sprite->node().position().x; });

        std::vector<std::string> names;
        for (const SpriteRenderer* sprite : sprites) {
            const std::string& name = sprite->sprite()->name;
            // The alpha test leaves out sprites that are still in the scene but fully faded.
            // Matching from the start of the name keeps effects/gold_item apart from effects/item.
            if (name.starts_with(prefix) && sprite->color().a > 0) names.push_back(name.substr(prefix.size()));
        }
        return names;
    }

    using Names = std::vector<std::string>;
};

TEST_F(Effects, WritesANumberWithTheUnitsOfTheLanguageInForce) {
    Effect& effect = startedEffects();
    // With K as the unit, 12345 splits after the thousands into 12 K 345. In Japanese it splits
    // after the ten thousands into 1 j1 2345, and the change of language holds for the very next
    // number.
    effect.OnDamegeText(BigDoubleVKR(12345), {0, 60}, Effect::NumberKind::DamageDealt);
    EXPECT_EQ(shown("digits/Num1_"), (Names{"1", "2", "K", "3", "4", "5"}));

    run("wait 0.6");
    EXPECT_EQ(shown("digits/"), Names{});

    find<L>().chengLang(L::kJapanese);
    effect.OnDamegeText(BigDoubleVKR(12345), {0, 60}, Effect::NumberKind::Coins);
    EXPECT_EQ(shown("digits/Num2_"), (Names{"1", "j1", "2", "3", "4", "5"}));
}

TEST_F(Effects, ACrowdedSpotLeavesRoomForNumbersElsewhere) {
    Effect& effect = startedEffects();
    // No frame passes between these calls, so nothing has faded when the sprites are counted. Of
    // eight numbers at one spot five show, yet one placed higher up still appears, and coin
    // numbers get four places at the crowded spot.
    for (int i = 0; i < 8; ++i) effect.OnDamegeText(BigDoubleVKR(1), {0, 40}, Effect::NumberKind::DamageDealt);
    EXPECT_EQ(shown("digits/Num1_1").size(), 5u);

    effect.OnDamegeText(BigDoubleVKR(2), {0, 300}, Effect::NumberKind::DamageDealt);
    EXPECT_EQ(shown("digits/Num1_2").size(), 1u);

    for (int i = 0; i < 8; ++i) effect.OnDamegeText(BigDoubleVKR(3), {0, 40}, Effect::NumberKind::Coins);
    EXPECT_EQ(shown("digits/Num2_3").size(), 4u);
}

TEST_F(Effects, ABusyFloorGetsASummonFlashOfItsOwn) {
    Effect& effect = startedEffects();
    effect.OnSyoukan({10, 384});
    // A flash stands 16 above the point it is given, so 384 becomes 400. After two summons a
    // single flash is visible, on syoukan2C; the third summon uses syoukanC, and both then run
    // side by side and end within 0.4 seconds.
    effect.OnSyoukan({20, 384});
    EXPECT_EQ(Vec2{effect.syoukan2C->node().position()}, Vec2(20, 400));
    EXPECT_EQ(shown("effects/summon_").size(), 1u);

    effect.OnSyoukan({30, 384});
    EXPECT_EQ(Vec2{effect.syoukanC->node().position()}, Vec2(30, 400));

    run("wait 0.2");
    EXPECT_EQ(shown("effects/summon_"), (Names{"6", "6"}));
    run("wait 0.2");
    EXPECT_EQ(shown("effects/summon_"), Names{});
}

TEST_F(Effects, AChestEnemySpillsFewerCoinsOnceManyHaveFlown) {
    Effect& effect = startedEffects();
    effect.OnGetCoin({0, 40}, BigDoubleVKR(9), true);
    EXPECT_EQ(shown("effects/coin").size(), 8u);

    effect.OnKyuukyokuGetCoin();
    effect.OnKyuukyokuGetCoin();
    EXPECT_EQ(shown("effects/coin").size(), 35u);

    // The wait lets the earlier coins go, so the three counted next are all new, against eight
    // from the same call at the start.
    run("wait 1.5");
    effect.OnGetCoin({0, 40}, BigDoubleVKR(9), true);
    EXPECT_EQ(shown("effects/coin").size(), 3u);
}

TEST_F(Effects, AReusedChestShowsItsNewKind) {
    Effect& effect = startedEffects();
    effect.OnGetGoldItem({0, 40}, 0);
    // The gold chest has to finish first so that its object is free to be used again; the next
    // chest must then replace the gold picture.
    run("wait 1.5");
    effect.OnGetItem({0, 40}, 2);
    EXPECT_EQ(shown("effects/item").size(), 2u);
    EXPECT_EQ(shown("effects/gold_item"), Names{});
}

TEST_F(Effects, TheBlueCrystalBurstsIntoItsRewardAndLeavesNothing) {
    start();
    // The two arguments are the crystals and the items of the reward: five and two of them are in
    // sight after 0.8 seconds.
    find<BlueSuisyouAnime>().AnimeOn(5, 2);
    run("wait 0.8");
    EXPECT_EQ(shown("effects/blue_crystal").size(), 1u);
    EXPECT_EQ(shown("effects/crystal").size(), 5u);
    EXPECT_EQ(shown("effects/item").size(), 2u);

    run("wait 0.8");
    for (const char* name : {"effects/blue_crystal", "effects/crystal", "effects/item"})
        EXPECT_EQ(shown(name), Names{});
}

}  // namespace
