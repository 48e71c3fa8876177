#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/numbers/big_double_vkr.h"
#include "platform/storage/stored_value.h"

/// What a record expects under one tag.
struct TagFormat {
    std::string_view name;
    bool (*isReadable)(const platform::StoredValue&);
    /// A file with none of its key tags was never written whole.
    bool isKey = false;

    template <class T>
    static bool holds(const platform::StoredValue& value) {
        return std::holds_alternative<T>(value);
    }
    static bool holdsBigNumber(const platform::StoredValue& value);
};

/// The file of one record and its backup: judges them, restores, and keeps the tags that a write does not bring.
///
/// A file is sound when it can be read, has a key tag, and every value in it is readable. Only a sound file ever
/// replaces the other one.
class RecordFile {
public:
    RecordFile(int fileID, std::span<const TagFormat> formats) : fileID_(fileID), formats_(formats) {}

    /// Takes in the record, or a sound backup in place of one that is missing or damaged, or else whatever can be read.
    /// True when the record itself was sound.
    bool load();

    // What was loaded.

    template <class T>
    [[nodiscard]] T value(std::string_view tag, T init = {}) const {
        const T* found = platform::findTag<T>(tags_, tag);
        return found ? *found : init;
    }

    /// Cut or padded with zeros to `length`.
    template <class T>
    [[nodiscard]] std::vector<T> array(std::string_view tag, std::size_t length) const {
        auto values = value<std::vector<T>>(tag);
        values.resize(length);
        return values;
    }

    /// At its stored length, and from the backup when the record lacks the tag.
    template <class T>
    [[nodiscard]] std::optional<std::vector<T>> wholeArray(std::string_view tag) const {
        for (const platform::Tags* tags : {&tags_, &backupTags_}) {
            if (const auto* found = platform::findTag<std::vector<T>>(*tags, tag)) return *found;
        }
        return std::nullopt;
    }

    [[nodiscard]] BigDoubleVKR bigNumber(std::string_view tag) const { return bigNumberIn(tags_, tag); }

    /// Writes these tags together with all others that were loaded or written, so it also mends a damaged file.
    [[nodiscard]] bool write(platform::Tags tags);

    /// What the record's own file holds now, if it is sound.
    [[nodiscard]] std::optional<platform::Tags> readIfSound() const;

    /// Zero when the tag is missing or unreadable.
    [[nodiscard]] static BigDoubleVKR bigNumberIn(const platform::Tags& tags, std::string_view tag);
    [[nodiscard]] static platform::StoredValue toStored(const BigDoubleVKR& number);

private:
    [[nodiscard]] bool isSound(const platform::Tags& tags) const;
    [[nodiscard]] bool isReadable(const platform::Tags::value_type& tag) const;

    int fileID_;
    std::span<const TagFormat> formats_;
    platform::Tags tags_;
    platform::Tags backupTags_;
    /// The file holds what was not loaded, and has to be set aside before it is replaced.
    bool damaged_ = false;
};
