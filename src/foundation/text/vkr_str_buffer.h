#pragma once

/// The names of the nodes of all enemies and of all the player's units.
struct VKRStrBuffer {
    static constexpr const char* enemy = "enemy";
    static constexpr const char* my = "my";
};
