// A text with tags, as the server's messages and the players' names bring them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const platform::StyledText styled = platform::parseMarkup(markup);
    if (styled.styles.size() != styled.characters.size()) std::abort();
    for (const platform::CharacterStyle& style : styled.styles) {
        if (style.size && !(*style.size >= 0)) std::abort();
        if (!(style.share >= 0)) std::abort();
    }
    const platform::StyledText plain = platform::unstyled(markup);
    if (plain.styles.size() != plain.characters.size()) std::abort();
    static_cast<void>(platform::withoutTags(markup));
    return 0;
}
