#pragma once

namespace platform {
class World;
}

namespace scene {

/// Reads the tables and texts, and sees that the art and the fonts are there. Throws platform::StartupError.
void checkData();

/// Builds the game's one scene in `world`, and wakes it.
void load(platform::World& world);

}  // namespace scene
