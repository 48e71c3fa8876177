/*
 * Reads a record and its backup, picks the tags to play on from, and merges later writes into
 * them. `isSound` decides whether a file may be used whole or restored from. `damaged_` carries
 * the outcome of `load` over to `write`, which must set the old file aside before replacing it.
 */
#include "save/records/record_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/storage/save_store.h"
#include "save/vault/vault_var_iro.h"

using platform::ReadStatus;
using platform::SaveStore;
using platform::StoredValue;
using platform::Tags;

bool TagFormat::holdsBigNumber(const StoredValue& value) {
    const auto* triple = std::get_if<std::vector<double>>(&value);
    return triple && BigDoubleVKR::fromSaveArray(*triple);
}

bool RecordFile::load() {
    SaveStore& store = SaveStore::current();
    const std::string name = VaultVarIro::recordName(fileID_);
    auto [status, tags] = store.readFile(name);
    tags_ = std::move(tags);
    // Read even when the record is sound, because `wholeArray` falls back on it for a tag that the
    // record lacks.
    backupTags_ = store.readFile(VaultVarIro::getBackUpName(fileID_)).value;
    damaged_ = false;
    if (isSound(tags_)) return true;

    const bool missing = status == ReadStatus::Missing;
    platform::Log::line(missing ? fmt::format("ファイルなし:{} バックアップあれば復元開始", name)
                                : fmt::format("ファイルが壊れている:{} 復元開始", name));
    if (isSound(backupTags_)) {
        // Should the disk refuse, play still goes on from the backup's values, and the next write mends the file.
        tags_ = backupTags_;
        // The old file is moved away before the restore replaces it. If that is refused,
        // `damaged_` stays true and `write` tries again.
        damaged_ = !store.setAside(name);
        if (!damaged_) VaultVarIro::hukugenTag(fileID_);
    } else if (!missing) {
        platform::Log::line(fmt::format("バックアップファイルなし:{}", fileID_));
        // Dropping the unreadable tags keeps a later write from carrying them along; the file that
        // still holds them is then marked to be set aside.
        damaged_ = std::erase_if(tags_, [this](const auto& tag) { return !isReadable(tag); }) > 0;
    }
    return false;
}

bool RecordFile::write(Tags tags) {
    // `merge` keeps the entries already present, so new values win: {A: 2} merged with the kept
    // {A: 1, B: 5} gives {A: 2, B: 5}.
    tags.merge(tags_);
    tags_ = std::move(tags);

    SaveStore& store = SaveStore::current();
    const std::string name = VaultVarIro::recordName(fileID_);
    // Stopping here leaves the file in place, while `tags_` already has the new values for the
    // next attempt.
    if (damaged_ && !store.setAside(name)) return false;
    damaged_ = false;
    return store.writeFile(name, tags_);
}

std::optional<Tags> RecordFile::readIfSound() const {
    // Reads the disk again instead of using `tags_`, which may hold values that a failed write
    // never stored.
    Tags tags = SaveStore::current().readFile(VaultVarIro::recordName(fileID_)).value;
    if (!isSound(tags)) return std::nullopt;
    return tags;
}

BigDoubleVKR RecordFile::bigNumberIn(const Tags& tags, std::string_view tag) {
    const auto* triple = platform::findTag<std::vector<double>>(tags, tag);
    return triple ? BigDoubleVKR::fromSaveArray(*triple).value_or(BigDoubleVKR()) : BigDoubleVKR();
}

StoredValue RecordFile::toStored(const BigDoubleVKR& number) {
    const auto triple = number.getSaveArray();
    return std::vector<double>(triple.begin(), triple.end());
}

bool RecordFile::isSound(const Tags& tags) const {
    const auto isStoredKey = [&](const TagFormat& format) { return format.isKey && tags.contains(format.name); };
    // The key test also rejects an empty set of tags, which `all_of` alone would accept.
    return std::ranges::any_of(formats_, isStoredKey) &&
           std::ranges::all_of(tags, [this](const auto& tag) { return isReadable(tag); });
}

bool RecordFile::isReadable(const Tags::value_type& tag) const {
    const auto format = std::ranges::find(formats_, tag.first, &TagFormat::name);
    // A tag without a format counts as readable, so it does not spoil the file and is kept by
    // later writes.
    return format == formats_.end() || format->isReadable(tag.second);
}
