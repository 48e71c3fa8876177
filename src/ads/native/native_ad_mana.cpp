/*
 * Drives the native-ad panel from the server's settings, the frame clock and the game's moments.
 * Once the settings and the first version are known, decide may start the rotation by loading an
 * ad. A show then begins from the timer or a game moment, ends from onFrame, and its end loads the
 * next ad. updateTime2 is restarted at both ends, so it measures the current show or the pause
 * since the last one.
 */
#include "ads/native/native_ad_mana.h"

#include <algorithm>

#include "ads/native/native_ad_loader.h"
#include "ads/native/native_ad_view.h"
#include "ads/native/pim_ad_native_view_ex.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time/clock.h"
#include "save/records/data_v_iro81_wrapper.h"
#include "save/verasion_mana.h"

namespace {

/// Players who began with an older version see the panel at once.
constexpr int kAlwaysFromFirstVersion = 147;
/// Before the first show, one is tried this often, in seconds.
constexpr float kFirstShowPeriod = 90;
/// After a list closes, a show starts once the last has been over this long, in seconds.
constexpr float kLeastPause = 4;
/// A show that has been up this long pulses when a list closes, in seconds.
constexpr float kPulseAfter = 6;
/// The panel waits for a player who has climbed this far in some run.
constexpr int kLeastFloor = 7;

}  // namespace

void PimInitMana::SetServerInfo(int playTimes, int pimAndroid, float plusTime) {
    if (inst && inst->_NativeAdPim) inst->_NativeAdPim->SetServerInfo(playTimes, pimAndroid, plusTime);
}

void PimInitMana::NativeADAction(NativeADActionType type) {
    if (inst && inst->_NativeAdPim) inst->_NativeAdPim->GameAction(type);
}

// The tests run in order and the first match wins. Shows 1 and 2 last 19 seconds, show 9 lasts 29,
// show 23 lasts 34 and show 8 lasts 59; show 207 divides by both 9 and 23 and gets 29.
float NativeAdMana::BaseShowSeconds(int n) {
    if (n <= 2) return 19;
    if (n <= 5) return 24;
    if (n % 9 == 0) return 29;
    if (n % 23 == 0) return 34;
    if (n == 7) return 19;
    return 59;
}

void NativeAdMana::SetServerInfo(int playTimes, int pimAndroid, float plusTime) {
    if (!matomeOn) return;
    netInfoNativeOkNum = playTimes;
    // The code packs two numbers: 3250 gives template rule 250 and a run length of 3.
    netPimAndroid = pimAndroid % 1000;
    // Rules from 300 up alternate like those from 200, but start with template 1, since the first
    // draw flips this 0. From 200 to 299 the initial -1 flips to 0.
    if (netPimAndroid >= 300) parentNA = 0;
    netPimAndroidRenzokuTimes = pimAndroid / 1000;
    if (playTimes != 0) initOk = 1;
    netplusTime = plusTime;
}

void NativeAdMana::GameAction(PimInitMana::NativeADActionType type) {
    using enum PimInitMana::NativeADActionType;
    switch (type) {
        case ListClose: return OpenIfAction();
        case OptionOpen: optionsOpen = true; return tempAdOff();
        case OptionClose: optionsOpen = false; return tempAdOn();
        case OtherAdStartOn: return adStartOn();
    }
}

void NativeAdMana::onWake() {
    viweEx->node().setActive(false);
    if (!nativeAdView) platform::Log::line("未アタッチエラー");
    if (!matomeOn) setEnabled(false);
}

void NativeAdMana::onFrame() {
    if (!matomeOn || !VerasionMana::inst) return;
    const float frameTime = platform::Clock::frameTime();
    updateTime += frameTime;
    updateTime2 += frameTime;
    if (adStartOffOn == 1) actionTime += frameTime;

    if (initOk == 1 && VerasionMana::inst->firstVarInt != 0) decide();
    if (adStartOffOn == 1 && updateTime2 > mihyouziTime) adStartOff();
    if (adStartOnTimes == 0 && IsRunning()) {
        adStartOnTimes0Time += frameTime;
        if (adStartOnTimes0Time >= kFirstShowPeriod) {
            adStartOn();
            adStartOnTimes0Time = 0;
        }
    }
}

void NativeAdMana::decide() {
    // Any one of three is enough: a late enough first version, enough launches, or a server count
    // of 1.
    if (VerasionMana::inst->firstVarInt >= kAlwaysFromFirstVersion ||
        DataVIro81Wrapper::kidouTimes() >= netInfoNativeOkNum || netInfoNativeOkNum == 1) {
        nativeOKInGameInfo = 1;
        makeInstPimAdNaitiveObj();
    }
    // Set even when the answer was no, so the question is settled until the server sends a nonzero
    // count again.
    initOk = 2;
}

// Keeps one template for a run of loads, then chooses anew. Rule 130 picks template 0 with a 30
// percent chance; rule 250 with run length 3 gives 0, 0, 0, 1, 1, 1. A run length of 0 or 1
// chooses at each load.
int NativeAdMana::drawTemplate() {
    int drawn = parentNA;
    if (renzokuTimesNA == 0 || renzokuTimesNA >= netPimAndroidRenzokuTimes) {
        renzokuTimesNA = 0;
        if (netPimAndroid < 200) {
            drawn = platform::Random::range(0.0f, 100.0f) < static_cast<float>(netPimAndroid - 100) ? 0 : 1;
        } else {
            drawn = parentNA == 0 ? 1 : 0;
        }
    }
    ++renzokuTimesNA;
    // Rules 1 and 2 fix the template, whatever was drawn above.
    if (netPimAndroid == 2) return 1;
    if (netPimAndroid == 1) return 0;
    return drawn;
}

void NativeAdMana::makeInstPimAdNaitiveObj() {
    if (!matomeOn) return;
    if (instPimAdNaitiveObj) instPimAdNaitiveObj->destroy();
    parentNA = drawTemplate();
    NativeAdLoader& loader =
        node().instantiate("PimAdNative", parentNA == 0 ? pimAdNativeObj_pim : pimAdNativeObj_apbn);
    instPimAdNaitiveObj = loader.node();
    currentPimAdNative = &loader;
    loader.Load();
}

void NativeAdMana::adStartOn() {
    if (!matomeOn || adStartOffOn == 1) return;
    // Once the player has reached the floor the value is kept, so the records are not read again.
    if (floorSeigen < kLeastFloor) {
        floorSeigen = DataVIro81Wrapper::bestFloorOrBestFloorSum();
        if (floorSeigen < kLeastFloor) return;
    }
    if (!nativeAdView || !nativeAdView->IsLoaded()) return;

    nativeAdView->Render();
    viweEx->setChangeAOn();
    if (optionsOpen) viweEx->tempOff();  // It waits behind the options, as a show that was up when they opened.
    updateTime2 = 0;
    actionTime = 0;
    adStartOffOn = 1;
    // The count rises before the lookup, so the first show is number 1: with 5 extra seconds it
    // lasts 19 + 5 = 24.
    mihyouziTime = BaseShowSeconds(++adStartOnTimes) + netplusTime;
}

void NativeAdMana::adStartOff() {
    // The next load waits for the end of the fade-out.
    viweEx->setChangeAOff([this] { makeInstPimAdNaitiveObj(); });
    adStartOffOn = 0;
    updateTime2 = 0;
}

void NativeAdMana::OpenIfAction() {
    if (!IsRunning()) return;
    // With no show up, updateTime2 is the pause since the last one. During a show, actionTime
    // spaces the pulses: after a pulse at 7 seconds, a list closed at 10 gives none.
    if (adStartOffOn == 0) {
        if (updateTime2 > kLeastPause) adStartOn();
    } else if (actionTime > kPulseAfter) {
        viweEx->action();
        actionTime = 0;
    }
}

void NativeAdMana::tempAdOff() {
    if (matomeOn && IsRunning()) viweEx->tempOff();
}

void NativeAdMana::tempAdOn() {
    if (matomeOn && loadOkTimes >= 1 && IsRunning()) viweEx->tempOn();
}
