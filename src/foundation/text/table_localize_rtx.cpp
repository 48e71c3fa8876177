/*
 * Builds the sheets of texts from folders of .tsv tables. Loading goes through the sheet names in
 * order, joins the rows of each folder's tables into one list, and hands that list to a `Sheet`,
 * which indexes it by key. One table of columns serves both the reading of rows and the later
 * choice of a language, so the two cannot disagree.
 */
#include "foundation/text/table_localize_rtx.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "foundation/data/table.h"
#include "foundation/text/vkr_str.h"
#include "platform/host/assets.h"

namespace fs = std::filesystem;

namespace {

using Param = Table_localizeRtx::Param;

// Ties a column's heading to the member that receives its cells.
struct Column {
    std::string_view heading;
    std::string Param::*cell;
};

/// By language number.
constexpr std::array<Column, 8> kColumns{{{"ja", &Param::jp},
                                          {"en", &Param::en},
                                          {"zh-CN", &Param::zh},
                                          {"zh-TW", &Param::zhtw},
                                          {"ko", &Param::ko},
                                          {"es", &Param::es},
                                          {"id", &Param::id},
                                          {"fr", &Param::fr}}};

// The order fixes each sheet's position: `plain` is `sheets[0]` and `items` is `sheets[3]`. Code
// that addresses sheets by number depends on it.
constexpr std::array kSheetNames{"plain", "rich", "soldiers", "items"};

// A backslash followed by `n` or `t` in a cell stands for a real line break or tab. Keys pass
// through here too, so lookups must use the converted form.
std::string unescaped(std::string_view cell) {
    return VKRStr::replaced(VKRStr::replaced(cell, "\\n", "\n"), "\\t", "\t");
}

Param readRow(const Table::Row& row) {
    Param text{.key = unescaped(row.text("key"))};
    row.require(!text.key.empty(), "key must not be empty");
    for (const auto& [heading, cell] : kColumns) text.*cell = unescaped(row.text(heading));
    return text;
}

/// In name order, so that which of two equal keys wins does not depend on the file system.
std::vector<fs::path> tablesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code absent;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Its sheet is then empty but still takes its position.
    for (const auto& entry : fs::directory_iterator(folder, absent)) {
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

const std::string& Param::in(int language) const {
    // `std::ssize` is signed, so a negative number compares correctly. Language 4 gives `ko`,
    // while -1 and 8 both fall back to `en`.
    return language >= 0 && language < std::ssize(kColumns) ? this->*kColumns[language].cell : en;
}

Table_localizeRtx::Sheet::Sheet(std::string name, std::vector<Param> list)
    : name_(std::move(name)), list_(std::move(list)) {
    // `try_emplace` keeps the first row of a repeated key. The index holds row numbers, not
    // pointers, so it stays right when the sheet is copied or moved.
    for (std::size_t row = 0; row < list_.size(); ++row) rowOfKey_.try_emplace(list_[row].key, row);
}

// The transparent hash and comparison let a `string_view` be looked up without building a string.
// The pointer is valid as long as this sheet's list is.
const Param* Table_localizeRtx::Sheet::find(std::string_view key) const {
    const auto found = rowOfKey_.find(key);
    return found == rowOfKey_.end() ? nullptr : &list_[found->second];
}

Table_localizeRtx Table_localizeRtx::load(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw platform::StartupError(fmt::format("{}: the folder of texts is missing", folder.string()));
    }

    Table_localizeRtx texts;
    for (const char* name : kSheetNames) {
        std::vector<Param> list;
        // Files are joined in sorted order, so a key in `a.tsv` wins over the same key in `b.tsv`.
        for (const fs::path& file : tablesIn(folder / name)) {
            const Table table = Table::load(file);
            for (const Table::Row& row : table.rows()) list.push_back(readRow(row));
        }
        texts.sheets.emplace_back(name, std::move(list));
    }
    return texts;
}

Table_localizeRtx Table_localizeRtx::load() {
    return load(platform::assetPath("texts"));
}
