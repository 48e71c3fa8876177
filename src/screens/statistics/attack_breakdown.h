#pragma once

#include <string>

class KakeraParameMane;

/// Works out, for the player to read, how the items add up to the soldiers' attack bonus.
[[nodiscard]] std::string attackBreakdown(KakeraParameMane& items);
