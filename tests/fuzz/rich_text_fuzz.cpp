// A text with tags, as the server's messages and the players' names bring them, parsed and then set in a box.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/markup.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

namespace {

/// The first bytes choose the box and the style, as the game's labels vary them.
struct Setting {
    platform::TextStyle style;
    platform::Vec2 box;
};

Setting settingFrom(std::string_view& bytes) {
    const auto take = [&bytes] {
        if (bytes.empty()) return 0;
        const auto byte = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
        return int{byte};
    };
    Setting setting;
    const int switches = take();
    setting.style.wrap = switches & 1;
    setting.style.ellipsis = switches & 2;
    setting.style.rich = !(switches & 4);
    setting.style.bold = switches & 8;
    if (switches & 16) setting.style.minSize = static_cast<float>(take() % 40);
    setting.style.align = static_cast<platform::Align>(take() % 9);
    setting.style.size = static_cast<float>(take() % 80);
    setting.style.lineSpacing = static_cast<float>(take() - 128);
    setting.box = {static_cast<float>(take() * 4), static_cast<float>(take() * 2)};
    return setting;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view markup = input;
    const platform::StyledText styled = platform::parseMarkup(markup);
    if (styled.styles.size() != styled.characters.size()) std::abort();
    for (const platform::CharacterStyle& style : styled.styles) {
        if (style.size && !(*style.size >= 0)) std::abort();
        if (!(style.share >= 0)) std::abort();
    }
    const platform::StyledText plain = platform::unstyled(markup);
    if (plain.styles.size() != plain.characters.size()) std::abort();
    static_cast<void>(platform::withoutTags(markup));

    const Setting setting = settingFrom(input);
    const platform::TextLayout layout = platform::layOutText(input, setting.style, setting.box);
    const std::size_t characters = platform::utf8::decode(input).size();
    for (const platform::TextLayout::Mark& mark : layout.marks) {
        // An ellipsis stands for what was cut, after the last character kept.
        if (mark.character > characters) std::abort();
    }
    return 0;
}
