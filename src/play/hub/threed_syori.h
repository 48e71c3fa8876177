#pragma once

#include "platform/scene/component.h"
#include "platform/scene/world_values.h"

class MainGame;

/// Keeps the books of who is on which floor, ten times a second.
///
/// Each beat takes two frames. In the first the enemies of every floor that held units at the last count are switched
/// on, and the others off as soon as they are at rest, so that only floors where units stand cost time in a frame. In
/// the second the enemies are counted by floor, and then the units, which also raises the best floor.
class ThreedSyori : public platform::Component {
public:
    /// Freezes the beat where it is, for the length of a reset.
    static inline bool ThreadPause = false;
    static inline platform::WorldValues ofTheGame{ThreadPause};

    // Set by the scene.
    MainGame* mainC = nullptr;

private:
    void onFrame() override;

    float ManeColliderTime = 0;  ///< Seconds since the last beat.
    /// The beat's second half is due.
    bool OnManaCollider12 = false;
};
