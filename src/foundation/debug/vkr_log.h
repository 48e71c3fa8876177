#pragma once

#include <fmt/format.h>
#include <ranges>
#include <string>
#include <string_view>

#include "foundation/text/text_of.h"
#include "foundation/text/vkr_str.h"
#include "platform/log.h"

/// The log's channels, and the texts of collections for log lines. A dictionary is any range of pairs.
struct VKRLog {
    /// A channel that is switched off. It takes a text, or a format and its arguments, and formats nothing.
    struct MutedChannel {
        void operator()(std::string_view) const {}

        template <typename First, typename... Rest>
        void operator()(fmt::format_string<const First&, const Rest&...>, const First&, const Rest&...) const {}
    };

    static constexpr MutedChannel AD{};
    static constexpr MutedChannel AD_OnEditorAndNoVDEBUG{};
    static constexpr MutedChannel Game{};
    static constexpr MutedChannel SystemOther{};

    // The levels of the backend's channel, which is switched off too.
    static constexpr int kProgress = -1;
    static constexpr int kError = 1;
    static void Backend(std::string_view /*text*/, int /*level*/ = kProgress) {}

    /// Channels carry no colour, so the text comes back as it is.
    [[nodiscard]] static std::string SetLogC(std::string text, std::string_view /*colour*/) { return text; }

    static void red(std::string_view text) { platform::Log::line(fmt::format("<color=red>{}</color>", text)); }

    /// "key:value" and `terminator` for every entry.
    [[nodiscard]] static std::string GetDictStr(auto&& entries, std::string_view terminator) {
        std::string text;
        for (const auto& [key, value] : entries)
            text += fmt::format("{}:{}{}", textOf(key), valueText(value), terminator);
        return text;
    }
    [[nodiscard]] static std::string GetStrDict(const auto& entries) { return GetDictStr(entries, ","); }

    /// A server's reply may begin with a byte-order mark. These leave out the entry whose key took it in.
    [[nodiscard]] static std::string GetStrDictNotBom(const auto& entries) {
        return GetDictStr(unmarked(entries), ",");
    }
    [[nodiscard]] static std::string GetStrDictNNotBom(const auto& entries, std::string_view title) {
        return fmt::format("{}\n{}", title, GetDictStr(unmarked(entries), "\n"));
    }
    [[nodiscard]] static constexpr std::string_view GetBOMStr() { return VKRStr::kByteOrderMark; }

    /// `prefix`, then "[1,2,]".
    [[nodiscard]] static std::string GetLogA(const auto& values, std::string_view prefix = {}) {
        return fmt::format("{}[{}{}]", prefix, commaSeparated(values), std::ranges::empty(values) ? "" : ",");
    }
    [[nodiscard]] static std::string GetLogList(const auto& values, std::string_view prefix = {}) {
        return GetLogA(values, prefix);
    }

    // Each of these writes one of the texts above to the log.
    static void dict(const auto& entries) { platform::Log::line(GetStrDict(entries)); }
    static void dict(const auto& entries, std::string_view title) {
        platform::Log::line(fmt::format("{} {}", title, GetStrDict(entries)));
    }
    static void dictN(const auto& entries, std::string_view title) {
        platform::Log::line(fmt::format("{}\n{}", title, GetDictStr(entries, "\n")));
    }
    static void dictNNotBom(const auto& entries, std::string_view title) {
        platform::Log::line(GetStrDictNNotBom(entries, title));
    }
    static void logA(const auto& values, std::string_view prefix = {}) { platform::Log::line(GetLogA(values, prefix)); }

private:
    template <typename T>
    static std::string valueText(const T& value) {
        if constexpr (Collection<T>) {
            return GetLogA(value);
        } else {
            return textOf(value);
        }
    }

    static auto unmarked(const auto& entries) {
        return entries |
               std::views::filter([](const auto& entry) { return entry.first.find(GetBOMStr()) == std::string::npos; });
    }
};
