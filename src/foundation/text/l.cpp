/*
 * Looks keys up in the shared sheets for the current language, fills numbered placeholders and
 * picks per-language layout values. A lookup falls back from the current language to English and
 * then to the key itself, and reports the text it fell back to.
 */
#include "foundation/text/l.h"

#include <numeric>

#include "foundation/text/table_localize_rtx.h"
#include "platform/text/missing.h"

std::string L::getStr_FirstL_Rtx(std::string_view key, int sheet) {
    if (key.empty()) return {};

    const bool hasSheet = gloc && sheet >= 0 && sheet < std::ssize(gloc->sheets);
    const auto* row = hasSheet ? gloc->sheets[sheet].find(key) : nullptr;
    if (row && !row->in(gcountryNum).empty()) return row->in(gcountryNum);

    const std::string_view standIn = row && !row->en.empty() ? row->en : key;
    platform::reportMissingText(standIn);
    return std::string(standIn);
}

std::string L::fillPlaceholders(std::string_view text, std::span<const std::string> values) {
    // One pass, so that a value which itself looks like a placeholder (a player's name) stays as it is.
    std::string filled;
    filled.reserve(text.size());
    while (!text.empty()) {
        // A placeholder is one digit in brackets: "[0]階" with "12" gives "12階". One without a
        // value is copied as it stands, and so is "[10]".
        const int index = text.size() >= 3 && text[0] == '[' && text[2] == ']' ? text[1] - '0' : -1;
        if (index >= 0 && index < std::ssize(values)) {
            filled += values[index];
            text.remove_prefix(3);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

std::string L::GetContryStr() {
    return std::string(countryStrArray[isLanguage(gcountryNum) ? gcountryNum : kEnglish]);
}

float L::LZ(float ja, float en, float cs, float ctw, float ko, float sp, float in, float fr) {
    const std::array steps{ja, en, cs, ctw, ko, sp, in, fr};
    // An unknown language adds up all the steps. With ja 10, en 2 and cs -1, simplified Chinese
    // gets 11.
    const int last = isLanguage(gcountryNum) ? gcountryNum : kFrench;
    return std::accumulate(steps.begin(), steps.begin() + last + 1, 0.0f);
}
