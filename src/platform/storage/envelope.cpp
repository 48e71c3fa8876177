/*
 * Packs a text into a file made of a header, a body and a checksum, and unpacks it again. The
 * header names the format version and whether the body is plain or AES-128-GCM; an encrypted body
 * is nonce, ciphertext and tag. The constructor derives the key once, and its presence decides how
 * seal() writes. open() checks the checksum first, then lets the header choose how to read the
 * body.
 */
#include "platform/storage/envelope.h"

#include <openssl/evp.h>

#include <bit>
#include <memory>
#include <span>
#include <stdexcept>

#include "platform/codec/digest.h"
#include "platform/codec/random_id.h"

namespace platform {
namespace {

constexpr std::string_view kMagic = "QVSV";
constexpr char kVersion = 1;
constexpr char kPlain = 0;
constexpr char kAes128Gcm = 1;

// Four characters of magic, one of version and one of cipher: 6 bytes. An empty text thus seals to
// 10 bytes in plain form and to 38 encrypted.
constexpr std::size_t kHeaderSize = kMagic.size() + 2;
constexpr std::size_t kChecksumSize = 4;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

/// The password ships with the game and only keeps idle hands out, so stretching it further would buy nothing.
constexpr int kKeyRounds = 16;
// Part of the key derivation, like the rounds: changing either makes existing encrypted files
// unreadable.
constexpr std::string_view kKeySalt = "Quenvale save file";

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt, Encrypt };

const unsigned char* asBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// OpenSSL reports success as a positive number and failure as 0 or less.
void require(int result) {
    if (result <= 0) throw std::runtime_error("AES-128 is not available");
}

std::string header(char cipher) {
    return std::string(kMagic) + kVersion + cipher;
}

std::string checksum(std::string_view bytes) {
    const auto raw = std::bit_cast<std::array<char, kChecksumSize>>(crc32(bytes));
    return {raw.begin(), raw.end()};
}

/// Runs `text` through the cipher in place, and returns the cipher for the step that makes or checks the tag.
Cipher transform(std::string& text, Direction direction, std::span<const unsigned char> key, std::string_view nonce) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    require(cipher != nullptr);
    // No nonce length is set, so kNonceSize has to stay at GCM's default of 12 bytes.
    require(EVP_CipherInit_ex(cipher.get(), EVP_aes_128_gcm(), nullptr, key.data(), asBytes(nonce),
                              direction == Direction::Encrypt));
    auto* data = reinterpret_cast<unsigned char*>(text.data());
    int written = 0;
    // GCM output is as long as its input, which is what lets the text be overwritten in place.
    require(EVP_CipherUpdate(cipher.get(), data, &written, data, static_cast<int>(text.size())));
    return cipher;
}

// Completes the tag when encrypting and compares it when decrypting, where false means a wrong key
// or altered data.
bool finish(const Cipher& cipher) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(cipher.get(), rest, &written) > 0;
}

std::string encrypt(std::string_view contents, std::span<const unsigned char> key) {
    // GCM must not use a nonce twice with the same key, so each call draws a new one.
    const std::string nonce = randomBytes(kNonceSize);
    std::string text(contents);
    std::string tag(kTagSize, '\0');
    const Cipher cipher = transform(text, Direction::Encrypt, key, nonce);
    require(finish(cipher));
    // The tag can be read only after finish().
    require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    return nonce + text + tag;
}

std::optional<std::string> decrypt(std::string_view body, std::span<const unsigned char> key) {
    // Keeps the subtraction below from wrapping around; a body of exactly 28 bytes holds an empty
    // text.
    if (body.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string text(body.substr(kNonceSize, body.size() - kNonceSize - kTagSize));
    std::string tag(body.substr(body.size() - kTagSize));
    const Cipher cipher = transform(text, Direction::Decrypt, key, body.substr(0, kNonceSize));
    require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    // The text is already decrypted here, but must not be handed out unless the tag matches.
    if (!finish(cipher)) return std::nullopt;
    return text;
}

}  // namespace

Envelope::Envelope(std::string_view password) {
    // Without a key, seal() writes plain files and open() returns none for encrypted ones.
    if (password.empty()) return;
    Key& key = key_.emplace();
    require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), asBytes(kKeySalt),
                              static_cast<int>(kKeySalt.size()), kKeyRounds, EVP_sha256(), static_cast<int>(key.size()),
                              key.data()));
}

std::string Envelope::seal(std::string_view contents) const {
    const std::string file = key_ ? header(kAes128Gcm) + encrypt(contents, *key_) : header(kPlain).append(contents);
    return file + checksum(file);
}

std::optional<std::string> Envelope::open(std::string_view file) const {
    if (!isIntact(file)) return std::nullopt;
    const std::string_view body = file.substr(kHeaderSize, file.size() - kHeaderSize - kChecksumSize);
    // The compared header includes the version, so a file of another version matches neither case
    // and gives none.
    if (file.starts_with(header(kPlain))) return std::string(body);
    if (file.starts_with(header(kAes128Gcm)) && key_) return decrypt(body, *key_);
    return std::nullopt;
}

// The size test comes first because the last one subtracts from the size. The checksum covers the
// header as well as the body.
bool Envelope::isIntact(std::string_view file) {
    return file.size() >= kHeaderSize + kChecksumSize && file.starts_with(kMagic) &&
           file.ends_with(checksum(file.substr(0, file.size() - kChecksumSize)));
}

}  // namespace platform
