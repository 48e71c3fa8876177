#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The values of data/settings.toml, by dotted name such as "servers.game". Asking for one that it lacks throws.
struct Settings {
    using Value = std::variant<std::string, bool, double>;

    [[nodiscard]] static const std::string& text(std::string_view name);
    [[nodiscard]] static bool flag(std::string_view name);
    [[nodiscard]] static double number(std::string_view name);

    /// Lays a file over the defaults. Throws StartupError for bad TOML, an unknown name or a wrong type.
    static void overrideFrom(const std::filesystem::path& file);
    static void set(std::string_view name, Value value);
};

}  // namespace platform
