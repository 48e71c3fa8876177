#pragma once

#include "ads/native/pim_init_mana.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/node.h"

class NativeAdLoader;
class NativeAdView;
class PimAdNativeViewEx;

/// The native-ad rotation: which template loads next, when a show starts and how long it lasts.
class NativeAdMana : public platform::Component {
public:
    /// The seconds that show `n` (from 1) lasts, before the server's extra seconds.
    [[nodiscard]] static float BaseShowSeconds(int n);

    // Set by the scene.
    platform::Prefab<NativeAdLoader> pimAdNativeObj_pim, pimAdNativeObj_apbn;
    PimAdNativeViewEx* viweEx = nullptr;
    NativeAdView* nativeAdView = nullptr;

    bool matomeOn = true;

    void SetServerInfo(int playTimes, int pimAndroid, float plusTime);
    void GameAction(PimInitMana::NativeADActionType type);

    // The network's notices.
    void loadTuuti() { ++loadOkTimes; }
    void loadSippaiTuuti() {}
    void adshown() {}

    [[nodiscard]] bool IsRunning() const { return nativeOKInGameInfo == 1; }
    /// The template of the current load: 0 or 1, or -1 before the first.
    [[nodiscard]] int CurrentTemplate() const { return parentNA; }

    /// Loads the next ad, in the template that the server's code chooses.
    void makeInstPimAdNaitiveObj();
    void adStartOn();
    void adStartOff();

private:
    void onWake() override;
    void onFrame() override;

    void decide();
    [[nodiscard]] int drawTemplate();
    void OpenIfAction();
    void tempAdOff();
    void tempAdOn();

    platform::Handle<platform::Node> instPimAdNaitiveObj;
    NativeAdLoader* currentPimAdNative = nullptr;

    float updateTime = 0, updateTime2 = 0;
    float mihyouziTime = 59;
    float actionTime = 0;
    int initOk = 0;
    int nativeOKInGameInfo = 0;
    int netInfoNativeOkNum = 0;
    int netPimAndroid = 0;
    int netPimAndroidRenzokuTimes = 0;
    int renzokuTimesNA = 0;
    int parentNA = -1;
    float netplusTime = 0;
    int adStartOffOn = 0;
    float adStartOnTimes0Time = 0;
    int adStartOnTimes = 0;
    int floorSeigen = 0;
    int loadOkTimes = 0;
    bool optionsOpen = false;
};
