#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/delegate.h"
#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

class AndroidEscapeFunc;
class EnemyFloorManager;
class FloorMana;
class MainGame;
class MyManager;

/// Drives a frame of play: the managers in a fixed order, the per-frame event, then what other threads have posted.
class UpdateMana : public platform::Component {
public:
    using Action = platform::Delegate<>;

    static inline std::atomic<UpdateMana*> inst = nullptr;

    /// Seconds of play since the game began.
    static inline double TimeSUM = 0;
    static inline platform::WorldValues timePlayed{TimeSUM};
    static inline platform::Event<> OnUPDAction;
    /// Told true on a pause and false on a resume.
    static inline platform::Event<bool> pauseHandlers;

    /// The listeners belong to its world, and go with it.
    ~UpdateMana() override {
        OnUPDAction = {};
        pauseHandlers = {};
    }

    // Set by the scene.
    MainGame* mainGame = nullptr;
    FloorMana* floorMana = nullptr;
    EnemyFloorManager* enemyFloorMana = nullptr;
    MyManager* myMana = nullptr;
    AndroidEscapeFunc* backKey = nullptr;

    /// Runs `action` in the next frame. Ignored before the driver wakes, and while an equal action waits. Any thread
    /// may call this.
    static void AddMainThreadRunFunction(Action action);

private:
    void onWake() override;
    void onFrame() override;
    void onPause(bool paused) override { pauseHandlers(paused); }
    void onDestroy() override { inst = nullptr; }

    void runPosted();

    std::mutex postingLock_;
    std::vector<Action> posted_;
};
