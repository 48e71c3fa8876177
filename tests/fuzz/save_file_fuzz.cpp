// A save file's bytes, as a damaged disk or a meddling player may leave them: the envelope, then the tags inside.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/envelope.h"
#include "platform/storage/tag_encoding.h"

namespace {

/// Whatever decodes must encode to bytes that decode to the same again.
void checkTags(std::string_view bytes) {
    const auto tags = platform::decodeTags(bytes);
    if (!tags) return;
    const std::string encoded = platform::encodeTags(*tags);
    const auto again = platform::decodeTags(encoded);
    if (!again || platform::encodeTags(*again) != encoded) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const platform::Envelope encrypted("qV7nLk2Tz9RwXe4M");
    static const platform::Envelope plain("");

    // The checksum stops nearly every change before the tags, so they are tried bare as well.
    checkTags(bytes);
    for (const platform::Envelope* envelope : {&encrypted, &plain}) {
        const auto contents = envelope->open(bytes);
        if (contents) checkTags(*contents);
        if (contents && !platform::Envelope::isIntact(bytes)) std::abort();
    }
    if (plain.open(plain.seal(bytes)) != bytes) std::abort();
    return 0;
}
