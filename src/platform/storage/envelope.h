#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The outer layer of a save file:
///
///     "QVSV" | version | cipher | body | CRC-32 of all before it
///
/// The body is the contents as they are (cipher 0), or nonce, contents and tag of AES-128-GCM (cipher 1). The checksum
/// needs no key, which is how a damaged file is told from one written under another password.
class Envelope {
public:
    /// With an empty password nothing is encrypted. Unencrypted files open under any password.
    explicit Envelope(std::string_view password);

    [[nodiscard]] std::string seal(std::string_view contents) const;

    /// None for a file that is damaged, of a later version, or sealed under another password.
    [[nodiscard]] std::optional<std::string> open(std::string_view file) const;

    /// Whether `file` is a save file, byte for byte as somebody wrote it.
    [[nodiscard]] static bool isIntact(std::string_view file);

private:
    using Key = std::array<unsigned char, 16>;

    std::optional<Key> key_;
};

}  // namespace platform
