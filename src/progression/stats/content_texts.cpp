/*
 * Turns a content's id and values into the texts of its row. A table indexed by the id holds
 * lookup keys rather than finished words, so each call translates anew. The values and the
 * threshold of the condition must already be in the record, because they are filled into the texts
 * here. A content that is still hidden leaves with a placeholder name, its row colour and no other
 * text.
 */
#include "progression/stats/content_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text/l.h"
#include "foundation/text/vkr_str.h"
#include "progression/stats/skill_parame.h"

namespace {

constexpr int kSkillBackColor = 2;

constexpr std::string_view kNeedsFloor = "最上階が[0]以上";
constexpr std::string_view kNeedsHeroLevel = "勇者が[0]LV以上";

/// A piece of a text: a key to look up, and what follows it in every language.
struct Phrase {
    std::string_view key;
    std::string_view tail;

    // An empty key is not looked up and leaves the tail alone, as in the HP part of the power-up.
    [[nodiscard]] std::string text() const { return (key.empty() ? "" : L::g(key)) + std::string(tail); }
};

struct Purchase {
    int contentID;
    // The level that must be reached: 1 means bought once, while the automatic seal asks for level
    // 5 of `Seal`.
    int lv = 1;
};

struct ContentTexts {
    std::string_view name;
    Phrase description;
    Phrase firstValue;
    Phrase secondValue;
    // Empty for contents without a condition. Their `zyoukeni1` has to be 0, or there would be no
    // sentence to fill.
    std::string_view condition;
    std::optional<Purchase> revealedBy;
    int backColor = 0;
};

// The position is the content id, so entries cannot be moved or inserted without changing the ids
// in step. The size is fixed as well: with one entry too few this still compiles and leaves a
// blank one at the end.
constexpr std::array<ContentTexts, 13> kTexts{{
    {.name = "勇者"},
    {.name = "召喚", .description = {"同時に", "\n"}, .firstValue = {"勇者の数", " : [0]"}},
    {.name = "モンスター封印",
     .description = {"封印した"},
     .firstValue = {"階数", " : [0]"},
     .condition = kNeedsFloor,
     .revealedBy = Purchase{ContentId::Summon}},
    {.name = "勇者バーサーカー",
     .description = {"能力が大幅に"},
     .firstValue = {"出現確率", " : [0]%"},
     .condition = kNeedsHeroLevel,
     .revealedBy = Purchase{ContentId::Seal}},
    {.name = "育成速度", .description = {"兵士の出現速度が増加", "\n"}, .firstValue = {"出現速度", " : [0]%"}},
    {.name = "パワーアップ",
     .description = {"勇者と兵士のHPと攻撃力が増加", "\n"},
     .firstValue = {"", "HP : [0]%, "},
     .secondValue = {"攻撃力", " : [1]%"},
     .revealedBy = Purchase{ContentId::Training}},
    {.name = "スキル ドーピング",
     .description = {"一定時間、兵士の出現速度と"},
     .firstValue = {"出現速度", " : [0]%, "},
     .secondValue = {"移動速度", " : [1]%"},
     .condition = kNeedsHeroLevel,
     .backColor = kSkillBackColor},
    {.name = "スキル 金の雨",
     .description = {"一定時間、敵の落とす獲得コイン"},
     .firstValue = {"増加率", " : [0]%"},
     .condition = kNeedsHeroLevel,
     .revealedBy = Purchase{ContentId::Doping},
     .backColor = kSkillBackColor},
    {.name = "スキル ワープ",
     .description = {"一定時間、兵士を最上階に"},
     .firstValue = {"ワープ確率", " : [0]%"},
     .condition = kNeedsHeroLevel,
     .revealedBy = Purchase{ContentId::GoldRain},
     .backColor = kSkillBackColor},
    {.name = "スキル 究極召喚",
     .description = {"一定時間、同時に召喚できる数が"},
     .firstValue = {"増加同時召喚数", " : [0], "},
     .secondValue = {"1秒毎の召喚数", " : [1]"},
     .condition = kNeedsHeroLevel,
     .revealedBy = Purchase{ContentId::Warp},
     .backColor = kSkillBackColor},
    {.name = "名声",
     .description = {"全兵士の攻撃力に", "\n"},
     .firstValue = {"増加率", " : [0]%"},
     .revealedBy = Purchase{ContentId::PowerUp}},
    {.name = "別世界",
     .description = {"装備アイテムを引き継ぎ"},
     .condition = kNeedsHeroLevel,
     .revealedBy = Purchase{ContentId::UltimateSummon},
     .backColor = kSkillBackColor},
    {.name = "モンスター自動封印",
     .description = {"最上階レベルに"},
     .firstValue = {"自動", " : [0] - [1]"},
     .condition = kNeedsFloor,
     .revealedBy = Purchase{ContentId::Seal, 5}},
}};

std::string valueText(const ContentTexts& texts, const SkillParame& content) {
    // Both phrases are joined before filling, so either may use `[0]` for `i1` and `[1]` for `i2`.
    // With 20 and 30 the power-up shows HP 20% and attack 30%.
    return L::fill(texts.firstValue.text() + texts.secondValue.text(), content.i1, content.i2);
}

std::string conditionText(std::string_view key, int threshold) {
    return L::g("条件") + " : " + L::fill(L::g(key), threshold);
}

void shrink(std::string& text, std::string_view words) {
    text = VKRStr::replaced(text, words, fmt::format("<size=85%>{}</size>", words));
}

}  // namespace

void describeContent(SkillParame& content, std::span<const int> savedLevels) {
    // Cleared first, so that a reused record keeps no old texts when one of the early returns is
    // taken.
    content.name = content.setumei = content.prmae = content.zyouken = "";
    content.backColor = 0;
    if (content.contentID < 0 || content.contentID >= std::ssize(kTexts)) return;

    const ContentTexts& texts = kTexts[content.contentID];
    // Set before the mystery test, so a hidden row already has its colour.
    content.backColor = texts.backColor;
    // `savedLevels` is indexed without a check, so it must reach at least the highest id named in
    // a `revealedBy`.
    if (texts.revealedBy && savedLevels[texts.revealedBy->contentID] < texts.revealedBy->lv) {
        content.name = "? ? ? ?";
        return;
    }

    content.name = L::g(texts.name);
    content.setumei = texts.description.text();
    content.prmae = valueText(texts, content);
    if (content.zyoukeni1 != 0) content.zyouken = conditionText(texts.condition, content.zyoukeni1);

    // The French prefixes would crowd out the words that matter.
    if (L::getContry() == L::kFrench) {
        // The words must match the translated text to the letter, spaces included. Here that is
        // the French for 条件 plus the separator that `conditionText` adds.
        shrink(content.zyouken, "Conditions : ");
        shrink(content.name, "Compétence – ");
    }
}
