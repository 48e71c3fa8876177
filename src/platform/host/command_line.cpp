/*
 * Builds a CLI11 parser from the caller's option list and lets it write the given values straight
 * into the caller's variables.
 */
#include "platform/host/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace platform {

std::optional<int> parseCommandLine(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<CommandLineOption>& options) {
    CLI::App parser(description);
    for (const CommandLineOption& option : options) {
        // `value` is a reference, so it can be assigned even though the option itself is const.
        const auto store = [&option](const std::string& given) { option.value = given; };
        CLI::Option* added = parser.add_option_function<std::string>(option.name, store, option.help);
        added->type_name(option.valueName);
        // Without this CLI11 reports a repeated option as an error.
        if (option.name.starts_with('-')) added->take_last();
    }
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }
}

}  // namespace platform
