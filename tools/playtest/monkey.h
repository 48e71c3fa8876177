#pragma once

namespace playtest {

class Playtest;

/// Taps, holds, drags, types, goes back and minimises at random for `seconds` of game time. It never quits the game.
void playAtRandom(Playtest& test, double seconds);

}  // namespace playtest
