#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One option, such as "--data", or a positional argument when the name has no dashes.
struct CommandLineOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::optional<std::string>& value;
};

/// Fills in the values that were given; of a repeated option the last counts. Answers the exit status instead when
/// the program should end at once, having printed its help or what is wrong.
[[nodiscard]] std::optional<int> parseCommandLine(int argc, const char* const* argv, const std::string& description,
                                                  const std::vector<CommandLineOption>& options);

}  // namespace platform
