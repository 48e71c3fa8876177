#pragma once

#include "platform/scene/component.h"

class MainGame;

/// Keeps the books of who is on which floor, ten times a second, in the frame after each beat.
class ThreedSyori : public platform::Component {
public:
    /// Freezes the beat, for the length of a reset.
    static inline bool ThreadPause = false;

    // Set by the scene.
    MainGame* mainC = nullptr;

private:
    void onFrame() override;

    float ManeColliderTime = 0;
    /// The count is due.
    bool OnManaCollider12 = false;
};
