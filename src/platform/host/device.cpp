/*
 * Answers the game's questions about its device from the Linux machine below: the locale string,
 * the C library's time and system calls, and the file system. Language, free storage and links
 * depend on static fields that the host sets, so those must be filled in before the game asks. The
 * other answers are read afresh at each call, and nothing is cached here.
 */
#include "platform/host/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

#include "platform/time/clock.h"

namespace platform {
namespace {

constexpr float kBytesPerMegabyte = 1024 * 1024;

// Chinese is missing because its code alone does not settle the script; chineseOf() decides that.
constexpr auto kLanguages = std::to_array<std::pair<std::string_view, SystemLanguage>>({
    {"ja", SystemLanguage::Japanese},
    {"en", SystemLanguage::English},
    {"ko", SystemLanguage::Korean},
    {"es", SystemLanguage::Spanish},
    {"id", SystemLanguage::Indonesian},
    {"fr", SystemLanguage::French},
});

// A script mark outranks the region: "zh_TW.UTF-8" is traditional, but "zh_Hans_HK" is simplified.
// With no mark at all, as in "zh", the answer is simplified.
SystemLanguage chineseOf(std::string_view locale) {
    const auto has = [locale](std::string_view mark) { return locale.find(mark) != std::string_view::npos; };
    const bool traditional = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

utsname system() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string_view nameOf(SystemLanguage language) {
    // Indexed by the enum's value, so the order must follow SystemLanguage, with "Unknown"
    // standing for Other.
    constexpr std::string_view kNames[] = {"Japanese",           "English", "ChineseSimplified",
                                           "ChineseTraditional", "Korean",  "Spanish",
                                           "Indonesian",         "French",  "Unknown"};
    return kNames[static_cast<int>(language)];
}

SystemLanguage Device::language() {
    // Cuts "ja_JP.UTF-8" down to "ja". A locale with none of these marks, such as "C", stays whole
    // and ends as Other.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") return chineseOf(locale);
    for (const auto& [known, language] : kLanguages) {
        if (code == known) return language;
    }
    return SystemLanguage::Other;
}

int Device::utcOffset() {
    const auto now = static_cast<std::time_t>(Clock::utc());
    std::tm local{};
    // tm_gmtoff includes daylight saving time; at nine hours ahead of UTC the result is 32400.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string Device::name() {
    return "Linux desktop";
}

std::string Device::model() {
    return fmt::format("PC {}", system().machine);
}

std::string Device::operatingSystem() {
    return fmt::format("{} {}", system().sysname, system().release);
}

int Device::memoryMegabytes() {
    return static_cast<int>(static_cast<float>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte);
}

std::optional<float> Device::freeStorageMegabytes() {
    std::error_code error;
    // The overload with an error code does not throw for a missing folder, so the caller gets
    // nullopt instead.
    const std::filesystem::space_info space = std::filesystem::space(dataFolder, error);
    if (error) return std::nullopt;
    return static_cast<float>(space.available) / kBytesPerMegabyte;
}

bool Device::openUrl(std::string_view url) {
    if (!isWebLink(url)) return false;
    // True means that the link was acceptable, not that a page opened: without a browser callback
    // nothing happens.
    if (browser) browser(std::string(url));
    return true;
}

bool Device::isWebLink(std::string_view url) {
    // Takes the character as unsigned, since bytes of UTF-8 text above 0x7f would be negative in a
    // signed char and fail the comparison with a space.
    const auto printable = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::all_of(url, printable);
}

}  // namespace platform
