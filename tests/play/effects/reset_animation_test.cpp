/*
 * Checks what plays when the player resets to a new dungeon: the wall over the screen, the lamp
 * that drops chests and the hat that comes before a quest. The lamp's draws are first sampled
 * alone through its static functions. The other tests run the game, start a reset through
 * resetFrom, and wait for chosen moments to see which things are active and how many chests are
 * owed.
 */
#include <set>

#include "foundation/screen/screen_translation_over_ride_wall.h"
#include "platform/render/sprite_renderer.h"
#include "play/economy/main_parame_mana.h"
#include "play/effects/game_camera_reset_anime.h"
#include "play/effects/guild_hat.h"
#include "play/effects/mahouno_ranmp.h"
#include "play/quests/kuesuto_mana.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "support/running_game.h"

namespace {

using Numbers = std::set<int>;

// Collects the distinct results of 500 draws. Comparing them with an exact set shows that nothing
// else turns up and also that each value does, so every expected value must be likely enough to
// occur in 500 tries.
Numbers outcomesOf(auto draw) {
    Numbers outcomes;
    for (int i = 0; i < 500; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST(MagicLamp, GivesOneToNineChestsAndTwoAtLeastAboveFloor200) {
    EXPECT_EQ(outcomesOf([] { return MahounoRanmp::drawChestCount(200, 2); }), Numbers{1});
    // One floor above 200 the minimum of two takes effect, although the second argument is the
    // same.
    EXPECT_EQ(outcomesOf([] { return MahounoRanmp::drawChestCount(201, 2); }), Numbers{2});
    EXPECT_EQ(outcomesOf([] { return MahounoRanmp::drawChestCount(500, 100); }), (Numbers{2, 3, 4}));
    EXPECT_EQ(outcomesOf([] { return MahounoRanmp::drawChestCount(2250, 300); }), Numbers{9});
}

TEST(MagicLamp, TakesItsChestsFromBossFloorsBelowTheBest) {
    EXPECT_EQ(outcomesOf([] { return MahounoRanmp::drawChestFloor(100); }), Numbers{99});
    // Floors count from 0, so a best floor of 130 is index 129, which is itself left out.
    EXPECT_EQ(outcomesOf([] { return MahounoRanmp::drawChestFloor(130); }), (Numbers{99, 109, 119}));
}

class ResetAnimation : public RunningGame {
protected:
    void resetFrom(int bestFloor, int ownedItem) {
        start();
        // The item and the best floor must be in place before the reset starts, since they decide
        // which animation follows the wall.
        find<KakeraParameMane>().LVUPITEM_GetItem(ownedItem);
        DataVIro81Wrapper::setBestFloor(bestFloor);
        find<MainParameMana>().start2GameReset();
    }

    template <class Thing>
    bool shows() {
        return find<Thing>().node().active();
    }
};

TEST_F(ResetAnimation, TheWallClearsAndThenTheLampPaysOnce) {
    resetFrom(100, ItemId::MagicLamp);
    run("wait 0.5");
    EXPECT_EQ(find<ScreenTranslationOverRideWall>().sr->color(), platform::kWhite);
    EXPECT_FALSE(shows<GuildHat>());

    run("wait 4");
    EXPECT_FALSE(shows<ScreenTranslationOverRideWall>());
    EXPECT_TRUE(shows<MahounoRanmp>());
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), 0);

    // The lamp's own table value decides how many chests it drops; each takes a fifth of a second.
    const float percent = find<KakeraParameMane>().getPara(ItemId::MagicLamp);
    // Six seconds are ample: even nine chests at a fifth of a second each take 1.8.
    run("wait 6");
    EXPECT_FALSE(shows<MahounoRanmp>());
    const int chests = ItemFuncExtends::getNotGetItemTimes();
    // The count is random, so it is checked against the values that the same inputs can give.
    EXPECT_TRUE(outcomesOf([&] { return MahounoRanmp::drawChestCount(100, percent); }).contains(chests)) << chests;

    // A longer wait must not bring a second payment.
    run("wait 4");
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), chests);
}

TEST_F(ResetAnimation, TheLampStaysAwayBelowFloor100) {
    resetFrom(99, ItemId::MagicLamp);
    // Seven seconds lie well past the 4.5 at which the lamp is in sight after a reset from floor
    // 100.
    run("wait 7");
    EXPECT_EQ(ItemFuncExtends::getNotGetItemTimes(), 0);
}

TEST_F(ResetAnimation, TheHatLandsBeforeTheQuestIsAnnounced) {
    resetFrom(100, ItemId::QuestChance);
    run("wait 6.3");
    EXPECT_TRUE(shows<GuildHat>());
    // The hat has landed once its height equals that of the reset camera, while the wall still
    // stands behind it.
    EXPECT_EQ(find<GuildHat>().node().position().y, find<GameCamera_ResetAnime>().node().position().y);
    EXPECT_EQ(find<ScreenTranslationOverRideWall>().sr->color(), platform::kWhite);

    run("wait 1.3\n back\n wait 0.1");
    EXPECT_FALSE(shows<GuildHat>());
    EXPECT_FALSE(shows<ScreenTranslationOverRideWall>());
    EXPECT_EQ(find<KuesutoMana>().kuesutoOn, KuesutoMana::Running::Normal);
}

}  // namespace
