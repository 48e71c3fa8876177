#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/text_of.h"

/// Operations on lists, counters and comma-separated texts.
struct OtherExtension {
    /// Adds to element `id`, first growing the list with zeros to reach it.
    static void Add_ForceID_Fill0(std::vector<int>& list, int id, int plus) { reach(list, id) += plus; }

    /// Stores element `id`, first growing the list with empty values to reach it.
    template <typename T>
    static void Set_ForceID(std::vector<T>& list, int id, T value) {
        reach(list, id) = std::move(value);
    }

    /// Adds to the counter of `key`, which starts at 0.
    static void AddOrPlus(auto& counters, int key, int plus) { counters[key] += plus; }

    /// The first of `texts` that contains `part`.
    [[nodiscard]] static std::optional<std::string_view> findStr_Dlay(const auto& texts, std::string_view part) {
        for (const std::string_view text : texts) {
            if (text.find(part) != std::string_view::npos) return text;
        }
        return std::nullopt;
    }
    [[nodiscard]] static bool FindStr(const auto& texts, std::string_view part) {
        return findStr_Dlay(texts, part).has_value();
    }

    /// An owning copy of any array or view.
    [[nodiscard]] static auto DeepCopy(const auto& values) { return std::vector(std::begin(values), std::end(values)); }

    /// The values with commas between them.
    [[nodiscard]] static std::string ChengeTA_String(const auto& values) { return commaSeparated(values); }

    /// The reverse of `ChengeTA_String`, for whole numbers (`int`) or any (`double`). None unless every piece is one.
    template <typename T = int>
    [[nodiscard]] static std::optional<std::vector<T>> ChengeString_TA(std::string_view text);

private:
    template <typename T>
    static T& reach(std::vector<T>& list, int id) {
        if (id >= std::ssize(list)) list.resize(id + 1);
        return list.at(id);
    }
};
