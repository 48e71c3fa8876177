#pragma once

#include <string_view>

/// Tests for and removes stored values.
struct VaultSousa {
    [[nodiscard]] static bool FileCheck(std::string_view key);
    static void Delete(std::string_view key);
};
