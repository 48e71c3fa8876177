#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "online/backup/backup.h"

/// The stored form of a backup: ",key:[1,2],key:'text',key:3," deflated, in Base64, and escaped for a URL.
struct DataStrSaveLoad {
    /// What every reader here throws.
    struct Unreadable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The records as they stand, encoded.
    [[nodiscard]] static std::string hozon() { return encode(write(Backup::ofThisDevice())); }
    /// From the encoded text to the plain one.
    [[nodiscard]] static std::string kaitou(std::string_view encoded);
    /// Overwrites the records with a plain text, or leaves them alone when it cannot be read.
    static void hukugen(std::string_view text) { read(text).applyToRecords(); }

    [[nodiscard]] static std::string write(const Backup& backup);
    [[nodiscard]] static Backup read(std::string_view text);
    [[nodiscard]] static std::string encode(std::string_view text);

    /// A key's value without its brackets or quotes; empty when the key is absent.
    [[nodiscard]] static std::string_view getH(std::string_view text, std::string_view key);
    [[nodiscard]] static std::string getStr(std::string_view text, std::string_view key);
    [[nodiscard]] static int getInt(std::string_view text, std::string_view key);
    [[nodiscard]] static std::vector<int> getIntA(std::string_view text, std::string_view key);
    /// `len` zeros when the list is absent or empty.
    [[nodiscard]] static std::vector<double> getDoubleA(std::string_view text, std::string_view key,
                                                        std::size_t len = 0);

private:
    // Each appends one entry.
    static void setDoubleA(std::string& text, std::string_view key, std::span<const double> values);
    static void setIntA(std::string& text, std::string_view key, std::span<const int> values);
    static void setStr(std::string& text, std::string_view key, std::string_view value);
    static void setInt(std::string& text, std::string_view key, std::size_t value);
};
