/*
 * Draws random bytes from OpenSSL and shapes 16 of them into a GUID.
 */
#include "platform/codec/random_id.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Only 1 means success; anything else must not pass, or the zeros would be taken for random
    // bytes.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    return bytes;
}

std::string newGuid() {
    std::array<unsigned char, 16> bytes{};
    std::ranges::copy(randomBytes(bytes.size()), bytes.begin());
    // Sets the high half to 4, so 0xab becomes 0x4b.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version
    // Sets the top two bits to 10, so the 17th digit is 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // variant
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace platform
