#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "save/save_data_v_iro_mana.h"

class AndroidEscapeFunc;
class CloudSaveLoadMana;
class FisrtStartSceenCamera;
class MainGame;
class SarberInfo;

namespace platform {
struct InputState;
}

/// Takes the app from launch through the staged initialisation and the title's tap to the game.
class FirstLoad : public platform::Component, public StartUpSequence {
public:
    enum class Mode {
        AwaitingFirstInit = 0,
        AwaitingSecondInit = 1,
        Settling = 5,
        AwaitingTap = 6,
        FadingOut = 7,
        Started = 8,
    };

    // Set by the scene.
    platform::Node* game = nullptr;
    platform::Node* ads = nullptr;
    platform::Handle<platform::Node> loadCanmpas;  ///< The title's canvas.
    platform::Handle<platform::Node> StartLoadImage;
    MainGame* mainC = nullptr;
    SarberInfo* sarverInfo = nullptr;
    FisrtStartSceenCamera* fisrtStartSceenCamera = nullptr;
    CloudSaveLoadMana* cloudSaveLoadMana = nullptr;
    SaveDataVIroMana* saveDataVIroMana = nullptr;
    AndroidEscapeFunc* _AndroidEscapeFunc = nullptr;

    [[nodiscard]] Mode mode() const { return mode_; }

    void publishSingletons() override;
    [[nodiscard]] bool isSecondInitDone() const override { return firstInit2Init; }

private:
    enum class Tap { Idle, Pressed, Complete };

    void onWake() override;
    void onFrame() override;

    void enter(Mode next);
    void firstInit() const;
    void secondInit();

    [[nodiscard]] bool isTapBlocked() const;
    void readTap(const platform::InputState& input);
    void followPointer(bool pressed, bool released, bool overWidget);
    void fadeOut();
    /// Switches the game on, and destroys the title with this component.
    void startGame();

    Mode mode_ = Mode::AwaitingFirstInit;
    float time = 0;  ///< Seconds in this mode.
    bool infoLoaded = false;
    bool firstInit2Init = false;
    Tap mouseDownnum = Tap::Idle;
};
