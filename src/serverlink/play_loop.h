#pragma once

#include "platform/delegate.h"

/// The game's frame driver and hub, as the server link needs them.
class PlayLoop {
public:
    /// Set by the scene.
    static inline PlayLoop* inst = nullptr;

    virtual ~PlayLoop() {
        if (inst == this) inst = nullptr;
    }

    /// The frame times that the driver has added up.
    [[nodiscard]] virtual float TimeSUM() const = 0;
    /// Whether play has started.
    [[nodiscard]] virtual bool gameStartOn() const = 0;
    /// Adds a listener to the driver's per-frame event, for the rest of the run.
    virtual void addUPDAction(platform::Delegate<> listener) = 0;
};
