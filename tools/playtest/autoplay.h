#pragma once

#include "platform/codec/json.h"

namespace playtest {

class Playtest;

/// Plays `seconds` of game time as a sensible player would, and answers what it did: it taps the top floor three
/// times a second, buys the level that adds the most strength per coin, uses the skills, opens the chests, closes the
/// windows and begins a new dungeon when the climb stalls. It gets no gifts and watches no videos.
void playSensibly(Playtest& test, double seconds, platform::Json& answer);

}  // namespace playtest
