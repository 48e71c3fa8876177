#pragma once

#include <chrono>
#include <string>

#include "platform/scene/world_values.h"

/// The player id, made on the device at the first launch and never changed.
struct PlayerIDMana {
    /// The id as last read; -1 makes `GetID` read the record again, as it must after a restore.
    static inline double tPlayerID = -1;
    static inline platform::WorldValues ofTheGame{tPlayerID};

    /// The second of its making, followed by six random digits.
    [[nodiscard]] static double GetID();
    /// The id that the options show, made from the MID; empty until that has been issued.
    [[nodiscard]] static std::string GetOutID();
    /// A number from 1 to 99 that ties the data of older saves to this player.
    [[nodiscard]] static int GetSaveCheckID();
    /// Whole seconds since 2012, or since 1970 for an earlier time.
    [[nodiscard]] static double IDtoUnixTime(std::chrono::sys_seconds time);
};
