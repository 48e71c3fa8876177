#pragma once

#include "platform/scene/component.h"

class MainGame;

/// Keeps the books of who is on which floor, ten times a second, in the frame after each beat.
///
/// The enemies need no share of the beat: each one switches itself off once it is at rest, and a hit or the seal
/// switches it on again, so that a floor full of units costs no more than an empty one until a blow lands.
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
