// A backup as it comes back from the saved games: escaped Base64 of deflated text, or the text itself, from any
// version of the game or from anybody who edits it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/backup/data_str_save_load.h"
#include "support/temp_store.h"

namespace {

/// About as many kinds as the item table holds.
constexpr int kItemKinds = 62;

/// What the title does with a backup before it offers the restore.
void preview(std::string_view text) {
    const Backup backup = DataStrSaveLoad::read(text);
    if (!backup.isSound(kItemKinds)) return;
    if (backup.itemCount() < 0 || backup.playSeconds() < 0) std::abort();
    static_cast<void>(backup.topFloor());
    // A backup that was read is written back as one that reads the same, unless a text in it holds the separators,
    // which the game's own texts never do.
    const auto plain = [](const std::string& text) { return text.find_first_of(",:'") == std::string::npos; };
    if (!std::ranges::all_of(std::array{backup.versionStr, backup.UUID, backup.BackendID, backup.backUpTime}, plain))
        return;
    if (DataStrSaveLoad::write(DataStrSaveLoad::read(DataStrSaveLoad::write(backup))) != DataStrSaveLoad::write(backup))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The records that a sound backup is measured against.
    static TempStore store;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        preview(input);
    } catch (const DataStrSaveLoad::Unreadable&) {
    }
    try {
        preview(DataStrSaveLoad::kaitou(input));
    } catch (const DataStrSaveLoad::Unreadable&) {
    }
    return 0;
}
