#pragma once

#include "foundation/numbers/big_double_vkr.h"
#include "play/floors/enemy_floor_manager.h"

// The worst case of the frame benchmarks: every floor is open and none sealed, and 3,400 invincible heroes stand all
// over the tower.

namespace crowd {

inline constexpr int kUnits = 3400;
inline constexpr int kFloors = EnemyFloorManager::zissouFloor_okFloor;

/// Before the title is tapped.
void openTower();
/// Tops the crowd up to its size, with `attack`. Once a second keeps it full.
void refill(const BigDoubleVKR& attack);
/// So strong that the heroes kill whatever they meet: coins, drops and new enemies never stop.
[[nodiscard]] BigDoubleVKR deadly();

}  // namespace crowd
