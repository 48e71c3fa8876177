#pragma once

#include "platform/scene/world_values.h"

/// Uploads the five floor times, which the server ranks the player by.
struct FloorTimeSendServerMana {
    /// Seconds of real time between uploads.
    static constexpr double kSpacing = 60;

    /// Real time of the last upload; the first of a run is never held back.
    static inline double parentSendTime = -100;
    static inline platform::WorldValues ofTheGame{parentSendTime};

    /// Sends all five times, unless the MID is unknown or the last upload was too recent. A failure is not repeated:
    /// the next new record carries every time again.
    static void Send();
};
