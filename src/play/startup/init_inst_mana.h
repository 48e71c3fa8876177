#pragma once

#include "platform/scene/component.h"

class AllLoadingScreen;
class DebugMana;
class LoadBackCanvas;
class MainGame;
class SelectOneWindow_HousyuKakutokuWindow;
class StaticMana;

/// Publishes the singletons that are needed before their own nodes wake. It sits on the node named "InitMana".
class InitInstMana : public platform::Component {
public:
    // Set by the scene.
    LoadBackCanvas* loadBackCanvas = nullptr;
    DebugMana* debugMana = nullptr;
    StaticMana* staticMana = nullptr;
    AllLoadingScreen* allLoadingScreen = nullptr;
    SelectOneWindow_HousyuKakutokuWindow* selectOneWindow_HousyuKakutokuWindow = nullptr;
    MainGame* mainGame = nullptr;

    /// What it published goes with the scene, so a scene built later publishes its own.
    ~InitInstMana() override { isInit = false; }

    /// For whoever may wake earlier than this component does.
    static void StaticInit();

private:
    void onWake() override { publish(); }

    void publish();

    static inline bool isInit = false;
};
