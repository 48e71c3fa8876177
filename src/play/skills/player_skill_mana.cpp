/*
 * Drives the player's four timed skills from one table, which gives each its cooldown, its item
 * bonuses and the calls that switch its effect on and off. NexoStart has to come before
 * GameStartInit, which uses the hub and the notice label it finds. Timing and state live in the
 * PlayerSkillOne objects; these call back into onSkillRun and onSkillEnd, which pass the effect on
 * to the hub's managers. The callbacks hold this object's address, so it must not move once
 * GameStartInit has run.
 */
#include "play/skills/player_skill_mana.h"

#include <algorithm>
#include <array>
#include <functional>

#include "ads/native/pim_init_mana.h"
#include "foundation/text/l.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "play/economy/main_parame_mana.h"
#include "play/floors/enemy_floor_manager.h"
#include "play/hub/main_game.h"
#include "play/units/my_manager.h"
#include "progression/items/item_id.h"
#include "progression/items/kakera_parame_mane.h"
#include "progression/stats/parame_mane.h"
#include "screens/hud/top_info_ui_mana.h"
#include "screens/hud/top_ui_skill_button_one.h"
#include "screens/lists/bottom_main_list_window_mana.h"
#include "screens/lists/list_shop_content_mane.h"
#include "serverlink/time/get_time_ver2.h"

namespace {

using SkillMode = PlayerSkillOne::SkillMode;

constexpr float kRunSeconds = 30;
/// A skill that has gone this many seconds without network time has the player asked to connect.
constexpr double kNoticeDelay = 10;

struct SkillKind {
    ContentId::Id content;
    float cooldownSeconds;
    ItemId::Id runItem;
    ItemId::Id cooldownItem;
    void (*start)(MainGame& hub, const SkillParame& upgrade);
    void (*end)(MainGame& hub);
};

// The index is the skill ID, which also picks the HUD button and the saved records, so reordering
// the rows would hand a saved cooldown to another skill. An i1 of 50 gives doping and gold rain a
// factor of 1.5, but warp 0.5. `end` is also called when a cooldown finishes, long after the
// effect went off, so it must bear repeated calls.
constexpr std::array<SkillKind, PlayerSkillMana::kSkillCount> kKinds{{
    {ContentId::Doping, 600, ItemId::DopingTime, ItemId::DopingCooldown,
     [](MainGame& hub, const SkillParame& upgrade) {
         hub.myMana->skillDopingOn(1 + 0.01f * upgrade.i1, 1 + 0.01f * upgrade.i2);
     },
     [](MainGame& hub) { hub.myMana->skillDopingOff(); }},

    {ContentId::GoldRain, 900, ItemId::GoldRainTime, ItemId::GoldRainCooldown,
     [](MainGame& hub, const SkillParame& upgrade) { hub.enemyFloorMana->skillOugonkaOnFunc(1 + 0.01f * upgrade.i1); },
     [](MainGame& hub) { hub.enemyFloorMana->skillOugonkaOffFunc(); }},

    {ContentId::Warp, 1800, ItemId::WarpTime, ItemId::WarpCooldown,
     [](MainGame& hub, const SkillParame& upgrade) { hub.myMana->skillWapuOnFunc(0.01f * upgrade.i1); },
     [](MainGame& hub) { hub.myMana->skillWapuOffFunc(); }},

    {ContentId::UltimateSummon, 2700, ItemId::UltimateSummonTime, ItemId::UltimateSummonCooldown,
     [](MainGame& hub, const SkillParame& upgrade) {
         hub.myMana->skillHeroMutekiOnFunc(static_cast<int>(upgrade.i1), 1 / upgrade.i2);
         hub.myMana->ReSetHeriOKTimes();
     },
     [](MainGame& hub) {
         hub.myMana->skillHeroMutekiOffFunc();
         hub.myMana->ReSetHeriOKTimes();
     }},
}};

/// The price of the shop's skill recovery depends on the modes.
void refreshShop() {
    if (const auto* lists = BottomMainListWindowMana::inst) lists->listShopContentMane->lvUpButtonUpd();
}

}  // namespace

void PlayerSkillMana::NexoStart(MainGame& hub) {
    mainC = &hub;
    noticeText_ = TopInfoUIMana::inst->skillButtonInternetCehckRtx;
    notice_ = noticeText_->node().parent();
    notice_->setActive(false);
}

void PlayerSkillMana::GameStartInit() {
    noticeText_->setText(L::g("インターネットに接続して"));

    skills_.resize(kSkillCount);
    for (int id = 0; id < kSkillCount; ++id) {
        PlayerSkillOne& skill = skills_[id];
        skill.PlayerSkillID = id;
        skill.runTimeMax = kRunSeconds;
        skill.recoveryTimeMax = kKinds[id].cooldownSeconds;
        skill.skillRun = std::bind_front(&PlayerSkillMana::onSkillRun, this, id);
        skill.skillEnd = std::bind_front(&PlayerSkillMana::onSkillEnd, this, id);
        skill.skillButton = TopInfoUIMana::inst->skillButtonOnes[id];
        skill.skillButton->Init(id, std::bind_front(&PlayerSkillMana::SkillRun, this));
    }

    // The item factors come first because GameStart already compares the saved time with the run's
    // length: an item value of 20 makes a run 36 seconds, and a skill saved at 33 would otherwise
    // be ended. The levels come last because SettingLV, before the saved mode is loaded, would
    // take a skill for new and wipe its progress.
    UpdateItem();
    for (PlayerSkillOne& skill : skills_) skill.GameStart();
    SkillSettingCheck();
}

void PlayerSkillMana::UPD() {
    updateNotice();
    for (PlayerSkillOne& skill : skills_) skill.UPD();
}

void PlayerSkillMana::GameReset() {
    mainC->mainParaMana->appendResetTrace("h");
    SkillSettingCheck();
    mainC->mainParaMana->appendResetTrace("h");
}

void PlayerSkillMana::SkillRun(int skillID) {
    skills_.at(skillID).ON();
}

void PlayerSkillMana::UpdateItem() {
    for (PlayerSkillOne& skill : skills_) {
        const SkillKind& kind = kKinds[skill.PlayerSkillID];
        skill.Item_RunTimeMax = 1 + 0.01f * mainC->kakeraParaMana->getPara(kind.runItem);
        // A value of 25 cuts a cooldown of 600 seconds to 450.
        skill.Item_RecoveryTimeMax = 1 - 0.01f * mainC->kakeraParaMana->getPara(kind.cooldownItem);
    }
}

void PlayerSkillMana::SkillSettingCheck() {
    for (PlayerSkillOne& skill : skills_) {
        skill.SettingLV(mainC->parameMane->getSkillParame(kKinds[skill.PlayerSkillID].content).lv);
    }
}

void PlayerSkillMana::AllRecovery() {
    for (PlayerSkillOne& skill : skills_) skill.clearCooldown();
    // Needed for skills that are still running: they only change mode, which calls nothing back,
    // while a cleared cooldown refreshes the shop through onSkillEnd.
    refreshShop();
}

bool PlayerSkillMana::IsActiveSkill() const {
    return std::ranges::any_of(skills_, &PlayerSkillOne::isRunning);
}

int PlayerSkillMana::GetPossibleRecoveryTimes() const {
    return static_cast<int>(std::ranges::count_if(skills_, [](const PlayerSkillOne& skill) {
        // A run already spared its cooldown is left out, as a second recovery would change
        // nothing.
        return skill.mode() == SkillMode::実行中 || skill.mode() == SkillMode::回復中;
    }));
}

void PlayerSkillMana::onSkillRun(int skillID) const {
    const SkillKind& kind = kKinds[skillID];
    kind.start(*mainC, mainC->parameMane->getSkillParame(kind.content));
    refreshShop();
}

void PlayerSkillMana::onSkillEnd(int skillID, SkillMode previous, SkillMode next) const {
    kKinds[skillID].end(*mainC);
    refreshShop();

    // The mode has changed before this call, so the skill itself no longer counts as busy. When
    // AllRecovery clears three cooldowns and nothing is running, just the last one passes this
    // test.
    if (previous == SkillMode::回復中 && next == SkillMode::待機中 && !isAnyBusy()) {
        PimInitMana::NativeADAction(PimInitMana::NativeADActionType::OtherAdStartOn);
    }
}

bool PlayerSkillMana::isAnyBusy() const {
    return std::ranges::any_of(skills_, &PlayerSkillOne::isBusy);
}

void PlayerSkillMana::updateNotice() {
    const auto hasWaited = [](const PlayerSkillOne& skill) {
        return skill.isBusy() && skill.runningTime() >= kNoticeDelay;
    };
    // Once shown, the notice stays while any skill is busy, even one only 3 seconds in, so it
    // doesn't vanish when the skill that raised it finishes. Network time hides it at once.
    const bool wanted = notice_->active() ? isAnyBusy() : std::ranges::any_of(skills_, hasWaited);
    notice_->setActive(wanted && !GetTIMEVer2::IsGetNetSuccess());
}
