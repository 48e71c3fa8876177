#pragma once

namespace platform {
class World;
}

namespace scene {

/// Starts reading, on threads of their own, the pictures that the title's first frame shows, so that they are read by
/// the time the window has opened.
void readTitleArt();

/// Reads the tables and texts, and sees that the art and the fonts are there. Throws platform::StartupError.
void checkData();

/// Builds the game's one scene in `world`, and wakes it.
void load(platform::World& world);

}  // namespace scene
