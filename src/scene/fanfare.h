#pragma once

#include <string_view>

#include "scene/theme.h"

// What makes a reward look like one. All of it plays anew whenever its node is shown.
namespace scene {

/// Turning rays, a glow and twinkling sparkles, as large as `place`. What is added to the node stands in the light.
platform::Node& addShine(platform::Node& parent, const platform::Place& place, platform::Color tint = color::kGold);

/// Lets `node` burst out of nothing, `delay` seconds after it is shown.
void burstsIn(platform::Node& node, float delay = 0);

/// An open chest in its shine.
platform::Image& addShiningChest(platform::Node& parent, platform::Vec2 offset, std::string_view picture);
/// The same, standing on top of a window.
platform::Image& addShiningChest(const Window& window, std::string_view picture);

}  // namespace scene
