#pragma once

#include <string>

#include "scene/theme.h"

class ListHeroContentMane;
class ListSoldierContentMane;
class UIScrollContent;

// The rows of the four lists. Each function builds on an empty node.
namespace scene {

inline constexpr float kRowWidth = 776;
inline constexpr float kShortRow = 132;
inline constexpr float kTallRow = 146;

UIScrollContent& buildHeroRow(platform::Node& node, ListHeroContentMane& list);
UIScrollContent& buildSoldierRow(platform::Node& node, ListSoldierContentMane& list);
UIScrollContent& buildItemRow(platform::Node& node);
UIScrollContent& buildShopRow(platform::Node& node);

}  // namespace scene
