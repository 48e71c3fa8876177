#pragma once

#include <span>

struct SkillParame;

/// Gives a content its texts and row colour in the current language. It stays a mystery until `savedLevels` show the
/// purchase that reveals it.
void describeContent(SkillParame& content, std::span<const int> savedLevels);
