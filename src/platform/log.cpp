#include "platform/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "platform/scene/world_values.h"

namespace platform {
namespace {

bool logEnabled = true;
int exceptions = 0;
/// A game may turn the log off for its run.
const WorldValues ofTheGame{logEnabled};

/// The game colours some of its lines for a console that shows rich text; a terminal shows the words alone.
std::string withoutColours(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const std::size_t end = rest.find('>');
        if ((rest.starts_with("<color=") || rest.starts_with("</color>")) && end != std::string_view::npos) {
            at += end + 1;
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

/// Unlike fmt::print, this does not throw when nobody reads stderr any more.
void write(std::string_view prefix, std::string_view text) {
    std::fputs(fmt::format("{}{}\n", prefix, withoutColours(text)).c_str(), stderr);
}

}  // namespace

void Log::line(std::string_view text) {
    if (logEnabled) write("", text);
}

void Log::error(std::string_view text) {
    if (logEnabled) write("error: ", text);
}

void Log::setEnabled(bool enabled) {
    logEnabled = enabled;
}

bool Log::enabled() {
    return logEnabled;
}

void Log::exception(const std::exception_ptr& thrown) {
    ++exceptions;
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& known) {
        write("exception: ", known.what());
    } catch (...) {
        write("exception: ", "of an unknown type");
    }
}

int Log::exceptionCount() {
    return exceptions;
}

}  // namespace platform
