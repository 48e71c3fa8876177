#include "platform/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace platform {
namespace {

bool logEnabled = true;
int exceptions = 0;

/// Unlike fmt::print, this does not throw when nobody reads stderr any more.
void write(std::string_view prefix, std::string_view text) {
    std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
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
