#pragma once

// The shape of the tower.

inline constexpr int kFloorCount = 2505;
/// In world units. Floor 0 has its ground at y = 0.
inline constexpr float kFloorHeight = 128;

/// The way to a floor's stairs: +1, to the right, on odd floors and -1 on even ones.
[[nodiscard]] constexpr int directionOn(int floor) {
    return floor % 2 != 0 ? 1 : -1;
}

/// Every fifth floor, as the player counts them, has a brighter wall and its family's boss.
[[nodiscard]] constexpr bool isBossFloor(int floor) {
    return (floor + 1) % 5 == 0;
}
