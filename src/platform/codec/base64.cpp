/*
 * Encodes and decodes with OpenSSL's block functions, and checks each decoded result by encoding
 * it again.
 */
#include "platform/codec/base64.h"

#include <openssl/evp.h>

namespace platform {

std::string toBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. The encoder also writes
    // a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    // The library reads padding as zeros, wherever it stands.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    // Refuses what the decoder tolerates, such as spare bits that are set: "QR==" decodes to "A",
    // which encodes to "QQ==".
    if (toBase64(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace platform
