/*
 * Ends a run and starts the next one. SkillReset asks the player, skill1Reset_Ranking may put the
 * offer of the timed battle in between, and each path that goes on leads to start2GameReset. That
 * rolls the counters, resets the managers, saves, and makes the backups, in this order. Along the
 * way letters are added to errorCheckStr169, which ResetReporter compares with the known traces,
 * so moving or adding a traced step changes what counts as normal.
 */
#include "foundation/audio/audio_mana.h"
#include "foundation/debug/debug_log.h"
#include "foundation/text/l.h"
#include "foundation/text/text_of.h"
#include "online/time_ranking/time_ranking_mana.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "play/economy/main_parame_mana.h"
#include "play/effects/game_camera_reset_anime.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/hub/threed_syori.h"
#include "play/units/my.h"
#include "play/units/my_manager.h"
#include "progression/items/item_gaibu_power_up_mana.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "save/records/data_v_iro13.h"
#include "save/records/data_v_iro7.h"
#include "save/records/data_v_iro73.h"
#include "save/records/data_v_iro81.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/records/data_v_iro_iranai.h"
#include "screens/hud/main_game_ui.h"
#include "screens/main_windows/window_ui_mana.h"
#include "screens/messages/overload_window_mana.h"
#include "screens/widgets/button_w.h"
#include "serverlink/info/app_upd_app_new_mess.h"

namespace {

using Saved = DataVIro81Wrapper;

constexpr std::string_view kTitleKey = "新しいダンジョンに移動する";
/// The timed battle is for those who have once been this high.
constexpr int kBattleFloor = 170;
constexpr float kBarredAlpha = 0.3f;

/// Whether `step` ran to its end. A reset goes on after a step that has thrown.
bool attempt(auto&& step) {
    // Set only after step returns, so a throw inside it leaves the result false.
    bool completed = false;
    platform::guarded([&] {
        step();
        completed = true;
    });
    return completed;
}

}  // namespace

void MainParameMana::SkillReset() {
    DebugLog::Other("skillReset");
    // When this check returns true, the question is not asked and the run goes on.
    if (AppUpd_AppNew_Mess::inst->CheckAppUPD()) return;

    CommonPopWindow& question = OverloadWindowMana::inst->ComMesageButton2_EscapeButton2(
        L::g(kTitleKey), L::g("装備アイテムとクリスタルを引き継ぎ"), L::g("はい"), L::g("閉じる"),
        [this] { SkillResetOK(); });
    question.SetWH(570, 430);
    question.SetTextAutoMax(24);
}

void MainParameMana::skill1Reset_Ranking() {
    if (KakeraParameMane::GetCheckCheat()) return;
    // On the first reset resetTimes is still 0, so the player goes straight to the new dungeon
    // without an offer.
    if (!mayOfferBattle()) return start2GameReset();

    CommonPopWindow& offer = OverloadWindowMana::inst->ComMesageButton2_EscapeButton2(
        L::g(kTitleKey), L::g("時間制限バトルに参加しますか") + "\n" + L::g("170階以上必要です"), L::g("はい"),
        L::g("参加しない"), [this] { start2RankingSelect(); }, [this] { start2GameReset(); });
    // A player whose best floor is 169 still sees the offer and its condition, but with the yes
    // button dimmed and disabled; declining starts the new dungeon all the same.
    if (!canJoinBattle()) {
        offer.button1->setInteractable(false);
        offer.button1->image()->setAlpha(kBarredAlpha);
    }
}

bool MainParameMana::mayOfferBattle() const {
    return Saved::resetTimes() > 0 && !isBattleCounting();
}

bool MainParameMana::canJoinBattle() const {
    return mayOfferBattle() && Saved::bestFloorOrBestFloorSum() >= kBattleFloor;
}

bool MainParameMana::isNewDungeonOpen() const {
    const SkillParame content = mainC->parameMane->getSkillParame(ContentId::AnotherWorld);
    return ParameMane::isOnOffer(content) && coinIsUP(content.coinNextCost);
}

void MainParameMana::start2RankingSelect() {
    DebugLog::Other("startRankingSelect");
    // The reset is handed over as a callback, so the run does not end here but when the ranking
    // window calls it.
    timeRankingMana->openRankingWindow_newDungeon([this] { start2GameReset(); });
}

void MainParameMana::start2GameReset() {
    DebugLog::Other("startGameReset");
    ThreedSyori::ThreadPause = true;
    mainC->windowUIMana->houtiCoinWindowKyouseiClose();

    resetAnime->StartResetAnime();
    resetAnime->StartResetAnime_CheckGirudoBousi();
    resetAnime->StartResetAnime_CheckMahouRanpu();
    // Runs before the managers are reset and before the save, so that the new run's record already
    // holds the rolled totals and the starting coins.
    gameReset();

    // Assigned, not appended: this drops the letters left by earlier full saves, so the trace
    // covers this reset alone.
    errorCheckStr169 = "Y";
    ItemGaibuPowerUPMana& boosts = KakeraParameMane::GetItemGaibuPowerUPMana();
    // Has its own attempt, so a failure here is handled by GameResetError and the managers are
    // still reset.
    if (!attempt([&] { boosts.GameReset(); })) boosts.GameResetError();

    // Both calls share one attempt: if a manager throws, the rest are skipped and so is the save
    // of the new run.
    const bool completed = attempt([this] {
        resetManagers();
        saveNewRun();
    });
    // A run that is only half reset must not replace the backups.
    if (completed) {
        DataVIro7::inst().BackUpSAVE();
        DataVIro73::inst().BackUpSAVE();
        DataVIro81::inst().BackUpSAVE();
    }
    // Reached after a failed attempt too, so the pause does not outlast the reset.
    ThreedSyori::ThreadPause = false;

    if (errorBugHoukokuON) reporter_.check(errorCheckStr169, errorCheckStr174, completed);
}

void MainParameMana::gameReset() {
    DataVIro7& run = DataVIro7::inst();
    // Sets the purse directly instead of through addCoinP, so starting coins do not count as
    // earned.
    run.coinExp.set(mainC->kakeraParaMana->getPara(ItemId::StartingCoins)).floor();
    showPurse();
    // The sum must take in the run's coins before they are cleared: with 900 in the total and 100
    // from this run it becomes 1000, while the reverse order would lose the 100. The play time
    // below follows the same rule.
    run.coinRuikeiSumExp = coinsEverEarned();
    run.coinRuikeiExp = {};

    Saved::setPlayTimeSum(Saved::playTimePlusSum());
    Saved::setPlayTime(0);
    Saved::setResetTimes(Saved::resetTimes() + 1);
    Saved::setGameResetVarInt(currentVarInt);
}

void MainParameMana::resetManagers() {
    mainC->parameMane->gameReset();
    mainC->myMana->gameReset();
    mainC->enemyFloorMana->gameReset();
    mainC->_PlayerSkillMana.GameReset();
    mainC->gameReset();
    // Marks that the manager resets above have all returned; a trace without this letter points to
    // one of them or to an earlier step.
    appendResetTrace("X");
    mainC->parameMane->myLvUpItem25_47Senyou();
    mainC->mainGameUIC->gameReset();
    AudioMana::inst->gameReset();
    My::gameReset();
}

void MainParameMana::saveNewRun() {
    appendResetTrace("W");
    mainC->allSave();
    appendResetTrace("V");
    DataVIro13::inst().SAVE();
    appendResetTrace("U");
    ItemListSave();
    appendResetTrace("12T");
}

void MainParameMana::ItemListSave() const {
    const DataVIro73& items = DataVIro73::inst();
    // With no items, the collection list from before is kept instead of being replaced by an empty
    // one.
    if (items.itemID.empty()) return;

    DataVIroIranai& collection = DataVIroIranai::Inst();
    collection.ZukanItemIDList = items.itemID;
    // During a reset gameReset has already raised resetTimes, so ending the first run files its
    // entry under 1. An entry that exists for that number is left unchanged.
    collection.ZukanResetTimes_ItemLV.try_emplace(Saved::resetTimes(), commaSeparated(items.itemLV));
    collection.SAVE();
}

void MainParameMana::setErrorBugHoukokuServer(int value) {
    // Only switches reporting on; a later 0 does not switch it off again.
    if (value == 1) errorBugHoukokuON = true;
}
