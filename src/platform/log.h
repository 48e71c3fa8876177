#pragma once

#include <exception>
#include <string_view>

namespace platform {

/// The engine's log, on stderr.
struct Log {
    static void line(std::string_view text);
    static void error(std::string_view text);

    static void setEnabled(bool enabled);
    [[nodiscard]] static bool enabled();

    /// Reports and counts an exception that ended a callback, whether or not the log is on.
    static void exception(const std::exception_ptr& thrown);
    [[nodiscard]] static int exceptionCount();
};

/// Runs a callback so that an exception ends only that callback.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::exception(std::current_exception());
    }
}

}  // namespace platform
