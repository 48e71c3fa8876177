/*
 * Checks the counters, skill buttons, warnings and bars on the main screen. The CoinRoll tests
 * call the rolling step directly, while the Hud tests start a whole game and reach its managers
 * through find() and inst. Displays that change over time are given it by the "wait" commands.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/util/vkr_color.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "screens/hud/main_game_ui.h"
#include "screens/hud/top_info_ui_text_mana.h"
#include "screens/hud/top_ui_skill_button_one.h"
#include "screens/widgets/button_w.h"
#include "support/running_game.h"

using SkillMode = PlayerSkillOne::SkillMode;

namespace {

TEST(CoinRoll, ClosesMostOfTheGapEachStepAndStopsOnTheTarget) {
    for (const double start : {0.0, 2000.0}) {
        BigDoubleVKR shown(start);
        // Each step leaves 30 percent of the gap, less one more coin: 1000 becomes 299, then 88.7,
        // and so on. From 1.0049 the next step would overshoot, so it lands on the target. The
        // second start approaches from above with the same gaps.
        for (const double gap : {299.0, 88.7, 25.61, 6.683, 1.0049, 0.0}) {
            shown = TopInfoUITextMana::rolled(shown, BigDoubleVKR(1000));
            EXPECT_NEAR(shown.getDouble(), start == 0 ? 1000 - gap : 1000 + gap, 1e-9);
        }
    }
}

TEST(CoinRoll, ArrivesWhereOneCoinIsLostInTheRounding) {
    // Beyond the range of a double. Adding or taking one coin no longer changes such a number, so
    // the roll needs another way to finish; the cap of 1000 steps turns an endless roll into a
    // failure.
    const BigDoubleVKR huge = BigDoubleVKR(1.234567e200).kakeru(1e200);
    for (auto [shown, target] : {std::pair{BigDoubleVKR(), huge}, {huge.getKakeru(3), huge}, {huge, BigDoubleVKR(5)}}) {
        for (int step = 0; step < 1000 && shown != target; ++step) shown = TopInfoUITextMana::rolled(shown, target);
        EXPECT_EQ(shown, target) << shown.gettrace() << " for " << target.gettrace();
    }
}

class Hud : public RunningGame {
protected:
    Hud() { start(); }

    TopInfoUITextMana& counters() { return find<TopInfoUITextMana>(); }
};

TEST_F(Hud, TheCoinCounterFollowsThePurse) {
    find<MainParameMana>().addCoinP(BigDoubleVKR(900));
    run("wait 0.5");
    EXPECT_EQ(counters().CoinText->text(), "900");
    // Changes the record directly, without going through the economy, and downwards: the display
    // has to follow the stored amount itself.
    DataVIro7::inst().coinExp.set(25);
    run("wait 0.5");
    EXPECT_EQ(counters().CoinText->text(), "25");
}

TEST_F(Hud, CrystalsGainedOrSpentMoveTheStrengthThatTheyCap) {
    auto& items = find<KakeraParameMane>();
    // These two items tie attack and HP to the crystals held.
    items.LVUPITEM_GetItem(ItemId::CrystalAttack);
    items.LVUPITEM_GetItem(ItemId::CrystalHp);
    auto& levels = find<ParameMane>();
    const dataMyPrame uncapped = levels.GetHeroLVStat();
    const auto stats = [&levels] { return std::pair{levels.GetHeroLVStat().hp, levels.GetHeroLVStat().atk}; };
    const auto recomputed = [&] {
        levels.UpdateMyAndHeroPrameStat(levels.mySyuTimesMax);
        return stats();
    };

    auto& economy = find<MainParameMana>();
    economy.addCrP(60);
    // Taken before recomputed() runs, so a full update cannot hide strength that addCrP() left
    // stale.
    const auto gained = stats();
    EXPECT_GT(gained.first, uncapped.hp);
    EXPECT_GT(gained.second, uncapped.atk);
    EXPECT_EQ(gained, recomputed());

    economy.addCrP(-60);
    EXPECT_EQ(stats(), std::pair(uncapped.hp, uncapped.atk));
}

TEST_F(Hud, TheHeroCountIsRedAtItsLimit) {
    const platform::Label& label = *counters().HeroTimesText;
    counters().SetHeroTimes(10, 10);
    EXPECT_EQ(label.color(), VKRColor::cFF2D54FF);
    // Dropping below the limit must also take the red away again.
    counters().SetHeroTimes(9, 10);
    EXPECT_EQ(label.color(), VKRColor::c1111);
    EXPECT_EQ(label.text(), "9/10");
}

TEST_F(Hud, EveryFifthFloorFrom50AsksForASave) {
    DataVIro81& record = DataVIro81::inst();
    // 45 is a multiple of five but below 50, and 56 is above 50 but no multiple.
    for (const auto& [floor, asks] : {std::pair{45, false}, {50, true}, {55, true}, {56, false}}) {
        // Clears the request left by the previous floor, which would otherwise count for this one.
        record.SAVE();
        counters().SetBestFloor(floor);
        EXPECT_EQ(record.isSavePending(), asks) << floor;
    }
}

TEST_F(Hud, OnlyANewSealCountShowsTheBestFloorAgain) {
    counters().SetHuinTimes(3);
    counters().SetBestFloor(77);
    // Neither the same count again nor -1 may refresh the display, so the 77 stays. A new count
    // replaces it.
    counters().SetHuinTimes(3);
    counters().SetHuinTimes(-1);
    EXPECT_EQ(counters().GetVisibleTextBestFloor(), 77);
    counters().SetHuinTimes(4);
    EXPECT_NE(counters().GetVisibleTextBestFloor(), 77);
}

TEST_F(Hud, ASkillButtonActsOnlyWhenReady) {
    auto& button = find<TopUI_SkillButtonOne>();
    std::vector<int> runs;
    button.Init(2, [&runs](int id) { runs.push_back(id); });
    for (const SkillMode mode : {SkillMode::未取得, SkillMode::実行中, SkillMode::回復中, SkillMode::待機中}) {
        // 125.7 s shows as 2:5, that is 2 minutes and 5 seconds, with the fraction cut and no
        // leading zero. All four modes are clicked, yet only one click may reach the callback.
        button.UPD(mode, 125.7f);
        button.BUTTON_Click();
        EXPECT_EQ(button.timeText->text(), mode == SkillMode::実行中 || mode == SkillMode::回復中 ? "2:5" : "");
    }
    EXPECT_THAT(runs, testing::ElementsAre(2));
}

TEST_F(Hud, AWarningRisesAndFadesAndASecondStartsAfresh) {
    MainGameUI& hud = *MainGameUI::inst;
    const auto height = [&hud] { return hud.keikokuText->node().localPosition().y; };
    hud.setKeikoku("first");
    const float rest = height();
    run("wait 1.2\n expect \"first\"");
    EXPECT_GT(height(), rest + 40);
    EXPECT_LT(hud.keikokuText->color().a, 0.7f);

    hud.setKeikoku("second");
    EXPECT_EQ(height(), rest);
    EXPECT_EQ(hud.keikokuText->color().a, 1);
    // The second warning is due to go between 1.2 and 1.6 s after its own start. Had it kept the
    // first one's clock, it would already be 2.4 s old at the first check.
    run("wait 1.2\n expect \"second\"\n wait 0.4\n expect-no \"second\"");
}

TEST_F(Hud, TheBarsTakeTheirTapsFromTheField) {
    for (const auto& [y, reachesField] : {std::pair{30, false}, {110, false}, {920, false}, {400, true}}) {
        // The press is held while mouseDown is read, and released before the next row so that it
        // cannot carry over.
        run(fmt::format("press 270 {}\n wait 0.05", y));
        EXPECT_EQ(MainGame::inst->mouseDown, reachesField) << y;
        run("release\n wait 0.05");
    }
}

}  // namespace
