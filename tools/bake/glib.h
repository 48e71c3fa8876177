#pragma once

#include <glib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace bake {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Turns the error that a GLib call has left into an exception that names the file.
inline void throwIfSet(GError* error, const std::filesystem::path& file) {
    const Owned<GError, g_error_free> owned(error);
    if (owned) throw std::runtime_error(file.string() + ": " + owned->message);
}

[[nodiscard]] inline std::string readFile(const std::filesystem::path& file) {
    gchar* bytes = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    g_file_get_contents(file.c_str(), &bytes, &size, &error);
    throwIfSet(error, file);
    const Owned<gchar, g_free> owned(bytes);
    return {bytes, size};
}

}  // namespace bake
