/*
 * Computes an MD5 name with OpenSSL and a CRC-32 with zlib, each in one call over the whole input.
 */
#include "platform/codec/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace platform {

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // The format applies to each byte, so 0x0a becomes "0A" and the length stays 32.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::uint32_t crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace platform
