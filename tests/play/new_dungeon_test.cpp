/*
 * Checks what a reset of the run clears, what it keeps and what it adds to the lasting totals.
 * Most tests call start2GameReset directly; the one about the timed battle goes through the
 * questions that SkillReset puts to the player. During a reset the economy gathers a trace of
 * letters in errorCheckStr169, and ResetReporter::isNormal judges whether the steps ran as
 * expected. An abnormal trace is stored in a dictionary once the server has asked for reports.
 */
#include <cmath>

#include "foundation/audio/audio_mana.h"
#include "play/economy/main_parame_mana.h"
#include "play/hub/main_game.h"
#include "play/hub/threed_syori.h"
#include "progression/items/item_func_extends.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "save/vault/vault_load.h"
#include "screens/main_windows/window_ui_mana.h"
#include "support/running_game.h"

namespace {

using Saved = DataVIro81Wrapper;

class NewDungeon : public RunningGame {
protected:
    NewDungeon() {
        // Written before play starts, so that the game loads it. The 40 is there to be reset to 1,
        // and the seventh entry means that skill 0 has been bought and can be run.
        run("put heroSkillLV int[] [40,0,0,0,0,0,1,0,0,0,0,0,0]");
        start();
    }

    MainParameMana& economy() { return find<MainParameMana>(); }

    // Answers the first question only. From the second reset on another one follows, so the reset
    // may not have happened yet when this returns.
    void confirmReset() {
        economy().SkillReset();
        run("wait 0.1\n tap \"Yes\"");
    }

    static auto reportedTraces() { return VaultLoad::LoadDict<std::string, int>("irana/errorCheck169dict"); }
};

TEST_F(NewDungeon, StartsTheRunAgainAndKeepsItemsAndCrystals) {
    // Gives the run one of everything a reset has to deal with: an item, crystals, coins, a
    // running skill, a best floor, a pending launch bonus and an open coin offer.
    auto& hub = find<MainGame>();
    hub.kakeraParaMana->LVUPITEM_GetItem(ItemId::StartingCoins);
    economy().addCrP(7);
    const int crystals = Saved::crystalBfo25();
    economy().addCoinP(BigDoubleVKR(1e20));
    hub._PlayerSkillMana.SkillRun(0);
    ASSERT_TRUE(hub._PlayerSkillMana.IsActiveSkill());
    Saved::setBestFloor(90);
    DataVIro81::inst().kidouBonusCoin.set(500);
    hub.windowUIMana->houtiCoinKakutokuWindow(BigDoubleVKR(999));

    economy().start2GameReset();

    EXPECT_TRUE(ResetReporter::isNormal(economy().errorCheckStr169)) << economy().errorCheckStr169;
    EXPECT_FALSE(ThreedSyori::ThreadPause);
    EXPECT_FALSE(hub._PlayerSkillMana.IsActiveSkill());
    EXPECT_EQ(DataVIro81::inst().kidouBonusCoin, 0);
    // The run's own coin total returns to zero, while its 1e20 lives on in the lasting sum. Play
    // time and best floor are split in the same way below.
    EXPECT_EQ(DataVIro7::inst().coinRuikeiExp, 0);
    EXPECT_EQ(DataVIro7::inst().coinRuikeiSumExp, 1e20);
    EXPECT_EQ(Saved::resetTimes(), 1);
    EXPECT_EQ(Saved::playTime(), 0);
    EXPECT_GT(Saved::playTimeSum(), 1);
    EXPECT_LE(Saved::bestFloor(), 1);
    EXPECT_EQ(Saved::bestFloorSum(), 90);
    EXPECT_EQ(Saved::crystalBfo25(), crystals);
    EXPECT_EQ(ItemFuncExtends::getItemLV(ItemId::StartingCoins), 1);
    // The item levels are recorded under the number of the reset, which is 1 for the first.
    EXPECT_TRUE(DataVIroIranai::Inst().ZukanResetTimes_ItemLV.contains(1));
    run("expect viroD7?tag=heroSkillLV [1,0,0,0,0,0,0,0,0,0,0,0,0]\n expect viroD7?tag=idleCoinExp [0,0,0]");
    // The backup must hold the new run as well, or restoring it would bring back the old skill
    // levels.
    run("expect " + VaultVarIro::getBackUpName(DataVIro7::fileNum) + "?tag=heroSkillLV [1,0,0,0,0,0,0,0,0,0,0,0,0]");

    // The offer of 999 coins that was open before the reset must not return. The new run then owns
    // just what the StartingCoins item grants, rounded down.
    run("wait 6\n expect-no \"Coins earned\"");
    EXPECT_EQ(DataVIro7::inst().coinExp, std::floor(hub.kakeraParaMana->getPara(ItemId::StartingCoins)));
}

TEST_F(NewDungeon, HasANormalTraceWithStartingSoldiersToo) {
    // These items make the reset hand out soldiers, and the trace must still count as normal with
    // that work included.
    for (const int item : {ItemId::StartingKinds, ItemId::StartingLevels, ItemId::StartingLevels2}) {
        find<KakeraParameMane>().LVUPITEM_GetItem(item);
    }
    economy().start2GameReset();
    EXPECT_TRUE(ResetReporter::isNormal(economy().errorCheckStr169)) << economy().errorCheckStr169;
    EXPECT_GT(DataVIro7::inst().lvMy.front(), 0);
}

TEST_F(NewDungeon, OffersTheTimedBattleFromTheSecondResetButOnlyAboveFloor170) {
    economy().SkillReset();
    // Going back at the question cancels the reset, so the count stays at zero.
    run("wait 0.1\n back");
    EXPECT_EQ(Saved::resetTimes(), 0);

    confirmReset();
    EXPECT_EQ(Saved::resetTimes(), 1);
    run("wait 8");

    confirmReset();
    // This time "Yes" does not reset at once: the timed battle is on screen and the count is still
    // 1. "Not now" lets the reset go through.
    run("tap \"Yes\"\n expect \"timed battle\"");
    EXPECT_EQ(Saved::resetTimes(), 1);
    run("tap \"Not now\"");
    EXPECT_EQ(Saved::resetTimes(), 2);
}

TEST_F(NewDungeon, ReportsOnlyAnUnexpectedTraceAndOnlyWhenTheServerAsks) {
    AudioMana::listener = nullptr;  // The sound's step leaves no letters.
    economy().start2GameReset();
    EXPECT_TRUE(reportedTraces().empty());

    // The request is switched on and off again before the reset. The trace is reported all the
    // same, so a later 0 does not withdraw a request already made.
    economy().setErrorBugHoukokuServer(1);
    economy().setErrorBugHoukokuServer(0);
    economy().start2GameReset();
    EXPECT_TRUE(reportedTraces().contains(economy().errorCheckStr169));

    // With the listener back the trace is normal again, so the dictionary keeps its single entry.
    AudioMana::listener = &economy();
    economy().start2GameReset();
    EXPECT_EQ(reportedTraces().size(), 1u);
}

}  // namespace
