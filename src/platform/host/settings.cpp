/*
 * Keeps one table of settings in memory, filled from the default file at the first access. Nested
 * TOML tables are flattened into dotted names, and each value becomes a text, a switch or a
 * double. The defaults fix which names exist and which type each has: overrides go through set(),
 * which can replace a value but neither add a name nor change a type.
 */
#include "platform/host/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <map>

#include "platform/host/assets.h"

namespace platform {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

// Calls itself for inner tables with a longer prefix: `game` under `[servers]` becomes
// "servers.game". An empty table leaves no trace.
void flatten(const toml::table& table, const std::string& prefix, Values& values) {
    for (const auto& [key, node] : table) {
        const std::string name = prefix + std::string(key.str());
        if (const toml::table* inner = node.as_table()) {
            flatten(*inner, name + ".", values);
        } else if (node.is_string()) {
            values[name] = node.value_or(std::string());
        } else if (node.is_boolean()) {
            values[name] = node.value_or(false);
        } else if (node.is_number()) {
            // Whole numbers become doubles too, so 3 and 3.0 in a file give the same type.
            values[name] = node.value_or(0.0);
        } else {
            throw StartupError(fmt::format("the setting {} is not a text, a switch or a number", name));
        }
    }
}

Values read(const std::filesystem::path& file) {
    try {
        Values values;
        flatten(toml::parse(readDataFile(file)), "", values);
        return values;
    } catch (const toml::parse_error& error) {
        // The text is parsed from memory, so the parser does not know the file's name and it is
        // added here.
        throw StartupError(
            fmt::format("{}, line {}: {}", file.string(), error.source().begin.line, error.description()));
    }
}

Settings::Value& find(std::string_view name) {
    // Loaded once, at the first lookup. If loading throws, the next lookup tries again.
    static Values values = read(assetPath("settings.toml"));
    const auto found = values.find(name);
    if (found == values.end()) throw StartupError(fmt::format("there is no setting named {}", name));
    return found->second;
}

}  // namespace

const std::string& Settings::text(std::string_view name) {
    // The reference stays valid because entries are never removed, but a later set() changes the
    // text behind it. Asking for the wrong type throws std::bad_variant_access, not StartupError.
    return std::get<std::string>(find(name));
}

bool Settings::flag(std::string_view name) {
    return std::get<bool>(find(name));
}

double Settings::number(std::string_view name) {
    return std::get<double>(find(name));
}

void Settings::overrideFrom(const std::filesystem::path& file) {
    // The whole file is read and parsed before the first setting changes.
    for (auto& [name, value] : read(file)) set(name, std::move(value));
}

void Settings::set(std::string_view name, Value value) {
    Value& setting = find(name);
    if (setting.index() != value.index()) throw StartupError(fmt::format("the setting {} has the wrong type", name));
    setting = std::move(value);
}

}  // namespace platform
