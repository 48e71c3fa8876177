/*
 * Tells whether a rewarded video is ready and plays one from either of two networks. Show stores
 * the caller's callbacks, draws which network goes first and has the volume lowered;
 * Show_AfterFeadVolume then picks a loaded network, whose events come back through the Callback_
 * functions and reach End, which reports one outcome. The state belongs to the class, so a second
 * Show before the first has ended replaces its callbacks.
 */
#include "ads/ads_mana_movie_reward_tool.h"

#include <algorithm>
#include <utility>

#include "ads/front/ads_mana.h"
#include "ads/networks/orla_init_mana.h"
#include "ads/networks/reward_orla.h"
#include "ads/networks/reward_zeb.h"
#include "ads/networks/zeb_init_mana.h"
#include "foundation/audio/audio_mana.h"
#include "platform/random.h"
#include "platform/time/clock.h"

namespace {

/// Between real checks of the networks, in seconds of real time.
constexpr double kReadyCachePeriod = 5;

RewardOrla* orla() {
    return AdsMana::inst ? AdsMana::inst->_OrlaInitMana->_RewardOrla : nullptr;
}

RewardZEB* zeb() {
    return AdsMana::inst ? AdsMana::inst->_ZEBInitMana->_RewardZEB : nullptr;
}

}  // namespace

bool AdsMana_MovieRewardTool::IsReady(bool ifNullToLoadStart) {
    const double now = platform::Clock::realTime();
    // Within the period the cached answer returns before any load is requested, even when
    // ifNullToLoadStart is set.
    if (now - ReadyCheckTime < kReadyCachePeriod) return ReadyTemp;
    ReadyCheckTime = now;

    const bool a = IsLoaded_ORLA(false);
    const bool b = IsLoaded_ZEB(false);
    ReadyTemp = a || b;
    if (ifNullToLoadStart) {
        // A network that holds a video ignores the load, so each asks for the one that it lacks.
        if (!ReadyTemp || b) Load_ORLA();
        if (!ReadyTemp || a) Load_ZEB();
    }
    return ReadyTemp;
}

void AdsMana_MovieRewardTool::Show(Callback onStart, Callback onFailedOrNoPlay, Callback onCloseRewardOK,
                                   Callback onCloseRewardNO) {
    // ReadyCheckTime is left alone, so IsReady answers false until the current period runs out.
    ReadyTemp = false;
    Callback_MovieEnd_PlayStart = std::move(onStart);
    Callback_MovieEnd_PlayFailedOrNoPlay = std::move(onFailedOrNoPlay);
    Callback_MovieEnd_CloseRewardOK = std::move(onCloseRewardOK);
    Callback_MovieEnd_CloseRewardNO = std::move(onCloseRewardNO);
    SetRandamPriorityADType(false);
    isCallback_PlayCompOrRewardOK = false;

    if (!IsLoaded_ORLA(false) && !IsLoaded_ZEB(false)) {
        // The volume is still up here, so this skips Callback_PlayFailed, which would raise it.
        End(Callback_MovieEnd_PlayFailedOrNoPlay);
        return;
    }
    if (AudioMana::inst) {
        AudioMana::inst->FeadVolume0(Show_AfterFeadVolume);
    } else {
        Show_AfterFeadVolume();
    }
}

void AdsMana_MovieRewardTool::SetServerInfo(int tdougaZEB, int tdougaOrla) {
    Server_ZEB = static_cast<float>(std::max(tdougaZEB, 0));
    Server_ORLA = static_cast<float>(std::max(tdougaOrla, 0));
}

void AdsMana_MovieRewardTool::SetRandamPriorityADType(bool fixedWeight) {
    // A network's weight shrinks with each win in a row and recovers once the other wins; dividing
    // by 1.75 makes ORLA's shrink more slowly. With both server values at 50 and no wins, x and y
    // are 10, an even draw. After one ZEB win x is 50 / 6, about 8.3, and ZEB's chance drops to
    // about 45%.
    const float x = Server_ZEB / (WeightCount_ZEB + 5);
    const float y = Server_ORLA / (WeightCount_ORLA / 1.75f + 5);
    const float r = platform::Random::range(0.0f, x + y);
    if (r < x) {
        priorityType = MovieType::zeb_orla;
        if (!fixedWeight) {
            WeightCount_ZEB += 1;
            WeightCount_ORLA = 0;
        }
    } else {
        priorityType = MovieType::orla_zeb;
        if (!fixedWeight) {
            WeightCount_ZEB = 0;
            WeightCount_ORLA += 1;
        }
    }
}

void AdsMana_MovieRewardTool::RewardLoad() {
    priorityType == MovieType::zeb_orla ? Load_ZEB() : Load_ORLA();
}

bool AdsMana_MovieRewardTool::IsLoaded_ORLA(bool ifNullToLoadStart) {
    RewardOrla* network = orla();
    // A non-null network implies that AdsMana::inst exists, so the null test must come first.
    return network && !AdsMana::inst->Disabled_OrlaReward && network->IsLoaded(ifNullToLoadStart);
}

bool AdsMana_MovieRewardTool::IsLoaded_ZEB(bool ifNullToLoadStart) {
    RewardZEB* network = zeb();
    return network && !AdsMana::inst->Disabled_ZEB && network->IsLoaded(ifNullToLoadStart);
}

void AdsMana_MovieRewardTool::Load_ORLA() {
    if (RewardOrla* network = orla()) network->CreateAndLoadRewardedAd();
}

void AdsMana_MovieRewardTool::Load_ZEB() {
    if (RewardZEB* network = zeb()) network->Load();
}

void AdsMana_MovieRewardTool::Reward_ORLA() {
    // Reached only after IsLoaded_ORLA returned true, so orla() is not null.
    orla()->Show({}, Callback_PlayStart, Callback_PlayCompOrRewardOK, Callback_Close, Callback_PlayFailed);
}

void AdsMana_MovieRewardTool::Reward_ZEB() {
    zeb()->Show({}, Callback_PlayStart, Callback_PlayCompOrRewardOK, Callback_Close, Callback_PlayFailed);
}

void AdsMana_MovieRewardTool::Show_AfterFeadVolume() {
    // Asked again, since a video may have gone while the volume was falling.
    const bool a = IsLoaded_ORLA(false);
    const bool b = IsLoaded_ZEB(false);
    if (Callback_MovieEnd_PlayStart) Callback_MovieEnd_PlayStart();
    // The second choice plays only when the first has nothing: under zeb_orla, ORLA needs a true
    // and b false.
    if (priorityType == MovieType::orla_zeb ? a : !b && a) {
        Reward_ORLA();
    } else if (b) {
        Reward_ZEB();
    } else {
        Callback_PlayFailed();
    }
}

// The outcome is taken by value because callers pass one of the members cleared here. Clearing
// comes before the call, so that an outcome which starts another Show keeps its new callbacks.
void AdsMana_MovieRewardTool::End(Callback outcome) {
    Callback_MovieEnd_PlayStart = {};
    Callback_MovieEnd_PlayFailedOrNoPlay = {};
    Callback_MovieEnd_CloseRewardOK = {};
    Callback_MovieEnd_CloseRewardNO = {};
    if (outcome) outcome();
}

void AdsMana_MovieRewardTool::Callback_PlayStart() {
    isCallback_PlayCompOrRewardOK = false;
}

void AdsMana_MovieRewardTool::Callback_PlayCompOrRewardOK() {
    isCallback_PlayCompOrRewardOK = true;
}

void AdsMana_MovieRewardTool::Callback_Close() {
    if (AudioMana::inst) AudioMana::inst->FeadVolume1();
    // The reward counts only if Callback_PlayCompOrRewardOK came before the close.
    End(isCallback_PlayCompOrRewardOK ? Callback_MovieEnd_CloseRewardOK : Callback_MovieEnd_CloseRewardNO);
}

void AdsMana_MovieRewardTool::Callback_PlayFailed() {
    isCallback_PlayCompOrRewardOK = false;
    if (AudioMana::inst) AudioMana::inst->FeadVolume1();
    End(Callback_MovieEnd_PlayFailedOrNoPlay);
}
