#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Mails the trace of a reset that went an unexpected way to the makers, once for each distinct trace.
class ResetReporter {
public:
    /// Whether every step of the reset ran, and in order.
    [[nodiscard]] static bool isNormal(std::string_view trace);

    /// `completed` is false when a step threw, and so no backups were written.
    void check(const std::string& trace, std::string_view dropTableTrace, bool completed);

private:
    /// False when the trace has been reported before.
    bool remember(const std::string& trace);

    /// Loaded on first need.
    std::optional<std::map<std::string, int>> errorCheckCount;
};
