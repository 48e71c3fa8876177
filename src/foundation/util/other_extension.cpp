#include "foundation/util/other_extension.h"

#include "foundation/text/vkr_str.h"
#include "platform/text/format.h"

std::optional<std::vector<int>> OtherExtension::ChengeString_TA(std::string_view text) {
    std::vector<int> values;
    for (const std::string_view piece : VKRStr::split(text, ',')) {
        const auto value = platform::parseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}
