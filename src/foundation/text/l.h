#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/numbers/glyph_array.h"
#include "foundation/text/text_of.h"
#include "platform/scene/component.h"

namespace platform {
class Label;
}
class BigDoubleVKR;
struct Table_localizeRtx;

/// Picks the game's language when it wakes, and turns text keys and large numbers into that language.
class L : public platform::Component {
public:
    // The language numbers.
    static constexpr int kJapanese = 0;
    static constexpr int kEnglish = 1;
    static constexpr int kSimplifiedChinese = 2;
    static constexpr int kTraditionalChinese = 3;
    static constexpr int kKorean = 4;
    static constexpr int kSpanish = 5;
    static constexpr int kIndonesian = 6;
    static constexpr int kFrench = 7;
    static constexpr int kLanguageCount = 8;

    // The sheets.
    static constexpr int kPlainSheet = 0;
    static constexpr int kRichSheet = 1;
    static constexpr int kSoldierSheet = 2;
    static constexpr int kItemSheet = 3;

    /// The codes by which the servers know the languages.
    static constexpr std::array<std::string_view, kLanguageCount> countryStrArray{"ja", "en", "zh-CN", "zh-TW",
                                                                                  "ko", "sp", "id",    "fr"};

    /// The current language number; -1 until the component wakes.
    static inline int gcountryNum = -1;
    /// The texts that every lookup reads. Without them each key shows itself.
    static inline std::shared_ptr<const Table_localizeRtx> gloc;

    // Set by the scene.
    std::shared_ptr<const Table_localizeRtx> loc;
    platform::Handle<platform::Label> de;  ///< A label for `debugOn`, if there is one.

    /// Switches the language of all later lookups. Saving the choice is up to the caller.
    void chengLang(int language);

    /// The text of `key` in the current language. A key without a row shows itself, and an empty cell the English.
    [[nodiscard]] static std::string getStr_FirstL_Rtx(std::string_view key, int sheet);
    [[nodiscard]] static std::string g(std::string_view key) { return getStr_FirstL_Rtx(key, kPlainSheet); }
    [[nodiscard]] static std::string gRtx(std::string_view key) { return getStr_FirstL_Rtx(key, kRichSheet); }
    [[nodiscard]] static std::string g_my(std::string_view key) { return getStr_FirstL_Rtx(key, kSoldierSheet); }
    [[nodiscard]] static std::string g_item(std::string_view key) { return getStr_FirstL_Rtx(key, kItemSheet); }

    /// `text` with "[0]", "[1]" and so on replaced by `values`: `L::fill(L::g("[0]階"), floor)`.
    template <typename... Values>
    [[nodiscard]] static std::string fill(std::string_view text, const Values&... values) {
        return fillPlaceholders(text, std::array<std::string, sizeof...(Values)>{textOf(values)...});
    }

    [[nodiscard]] static int getContry() { return gcountryNum; }
    [[nodiscard]] static std::string GetContryStr();

    /// A layout number for each language, given as the Japanese value and the step to each next language.
    [[nodiscard]] static float LZ(float ja, float en, float cs, float ctw, float ko, float sp, float in, float fr);

    /// A number as at most two groups of digits with their units: 1億2345万, 123M456K.
    [[nodiscard]] static std::string Tani(const BigDoubleVKR& value);
    [[nodiscard]] static std::string Tani(double value);
    /// The same for the stored triple of a big number.
    [[nodiscard]] static std::string Tani(std::span<const double> saved);
    /// The text of sprite digits; empty in any language but Japanese and English.
    [[nodiscard]] static std::string Tani(const GlyphArray& glyphs);

    /// `Tani` as sprite digits.
    [[nodiscard]] static GlyphArray TaniA(const BigDoubleVKR& value);
    /// Spells each two-letter unit with its two letter sprites.
    [[nodiscard]] static GlyphArray TaniASprit(const GlyphArray& glyphs);

    /// Set the debug label, or put a line above what it shows.
    static void debugOn(std::string_view text);
    static void debugOnAdd(std::string_view text);

private:
    void onWake() override;

    /// Picks the regional face of the font, and for simplified Chinese sets tagged plain labels in its regular weight.
    static void fontChineseFix();

    static bool isLanguage(int number) { return number >= 0 && number < kLanguageCount; }
    static std::string fillPlaceholders(std::string_view text, std::span<const std::string> values);

    static inline platform::Handle<platform::Label> sde;
};
