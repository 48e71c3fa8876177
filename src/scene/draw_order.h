#pragma once

/// The bands in which the world's sprites are drawn, from back to front. Each has room for a hundred steps.
namespace scene::order {

inline constexpr int kSky = 0;
inline constexpr int kMountains = 100;
inline constexpr int kClouds = 200;
inline constexpr int kFog = 300;
inline constexpr int kFloors = 400;
inline constexpr int kSigns = 500;
inline constexpr int kEnemies = 600;
inline constexpr int kUnits = 700;
inline constexpr int kFlashes = 800;
inline constexpr int kNumbers = 900;
inline constexpr int kFlights = 1000;
inline constexpr int kWall = 1100;
inline constexpr int kHat = 1200;

}  // namespace scene::order
