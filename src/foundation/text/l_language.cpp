// The part of L that chooses the language and changes it.

#include <algorithm>
#include <array>

#include "foundation/text/l.h"
#include "foundation/text/text_tag.h"
#include "platform/host/device.h"
#include "platform/scene/world.h"
#include "platform/text/font.h"
#include "platform/text/label.h"
#include "progression/items/item_parame.h"
#include "progression/items/kakera_parame_mane.h"
#include "save/records/data_v_iro13.h"

using platform::SystemLanguage;

namespace {

// deviceLanguage searches by `device`, and fontChineseFix passes `tag` to the text locale. The
// tags are separate from countryStrArray: Spanish is "es" here and "sp" there.
struct Language {
    SystemLanguage device;
    std::string_view tag;
};

/// By language number.
constexpr std::array<Language, L::kLanguageCount> kLanguages{{{SystemLanguage::Japanese, "ja"},
                                                              {SystemLanguage::English, "en"},
                                                              {SystemLanguage::ChineseSimplified, "zh-CN"},
                                                              {SystemLanguage::ChineseTraditional, "zh-TW"},
                                                              {SystemLanguage::Korean, "ko"},
                                                              {SystemLanguage::Spanish, "es"},
                                                              {SystemLanguage::Indonesian, "id"},
                                                              {SystemLanguage::French, "fr"}}};

// The position in kLanguages is the language number, so a Korean device gives 4. A device language
// outside the table gives English.
int deviceLanguage() {
    const auto found = std::ranges::find(kLanguages, platform::Device::language(), &Language::device);
    return found == kLanguages.end() ? L::kEnglish : static_cast<int>(found - kLanguages.begin());
}

// Walks the whole subtree, going on below nodes that have no tag. Rich labels keep their weight.
void unboldTaggedLabels(const platform::Node& node) {
    auto* label = node.get<TextTag>() ? node.get<platform::Label>() : nullptr;
    if (label && !label->style().rich) label->setBold(false);
    for (const auto& child : node.children()) unboldTaggedLabels(*child);
}

}  // namespace

void L::onWake() {
    gloc = loc;
    sde = de;

    // The language window has no button for Japanese, so a Japanese device must not be held to a choice made there.
    const int device = deviceLanguage();
    const int chosen = DataVIro13::inst().setLange;
    // A saved 4 makes an English device Korean but leaves a Japanese one at 0. A saved number
    // outside the range falls back to the device's language.
    gcountryNum = isLanguage(chosen) && device != kJapanese ? chosen : device;
    fontChineseFix();
}

void L::chengLang(int language) {
    // Set before the calls below, because fontChineseFix and the text lookups read it.
    gcountryNum = language;
    fontChineseFix();
    KakeraParameMane::ChangeLang();
    ItemParame::ChangeLang();
}

void L::fontChineseFix() {
    // A number outside the range gets the English locale.
    platform::setTextLocale(kLanguages[isLanguage(gcountryNum) ? gcountryNum : kEnglish].tag);
    // Reaches the labels that are in the world's tree at this moment.
    if (gcountryNum == kSimplifiedChinese) unboldTaggedLabels(platform::World::current().root());
}

void L::debugOn(std::string_view text) {
    if (sde) sde->setText(text);
}

void L::debugOnAdd(std::string_view text) {
    // The newest line comes first: adding "b" to "a" shows "b" above "a".
    if (sde) sde->setText(fmt::format("{}\n{}", text, sde->text()));
}
