/*
 * Parses tab-separated text into rows that are read by column name. The first line that is not
 * blank becomes the header, and later ones become rows that share it. The typed getters all go
 * through text(), and a broken rule ends in a StartupError.
 */
#include "foundation/data/table.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "foundation/text/vkr_str.h"
#include "platform/host/assets.h"
#include "platform/text/format.h"

using platform::StartupError;

namespace {

std::vector<std::string> cellsOf(std::string_view line) {
    const auto cells = VKRStr::split(line, '\t');
    return {cells.begin(), cells.end()};
}

}  // namespace

Table Table::load(const std::filesystem::path& file) {
    return parse(file.string(), platform::readDataFile(file));
}

Table Table::parse(std::string file, std::string_view content) {
    if (content.starts_with(VKRStr::kByteOrderMark)) content.remove_prefix(VKRStr::kByteOrderMark.size());

    // Shared so that a row copied out of the table can still find its columns and name its file.
    // The columns are filled in below, before the first row is made.
    const auto header = std::make_shared<Header>(Header{.file = std::move(file)});
    Table table;
    table.header_ = header;

    int lineNumber = 0;
    for (std::string_view line : VKRStr::split(content, '\n')) {
        // Counted before blank lines are skipped, to keep the numbers in step with an editor.
        ++lineNumber;
        // Removed before the blank test, so that an empty line with a Windows ending is skipped
        // too.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (header->columns.empty()) {
            header->columns = cellsOf(line);
        } else {
            table.rows_.push_back(Row(header, lineNumber, cellsOf(line)));
        }
    }
    table.require(!header->columns.empty(), "there must be a header row");
    return table;
}

void Table::require(bool holds, std::string_view rule) const {
    if (!holds) throw StartupError(fmt::format("{}: {}", header_->file, rule));
}

Table::Row::Row(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells)
    : header_(std::move(header)), line_(line), cells_(std::move(cells)) {
    require(cells_.size() <= header_->columns.size(), "a row must not have more cells than the header");
    // Pads a short row with empty cells, so that text() can index any column of the header.
    cells_.resize(header_->columns.size());
}

const std::string& Table::Row::text(std::string_view column) const {
    const auto found = std::ranges::find(header_->columns, column);
    if (found == header_->columns.end()) fail(fmt::format("there must be a column {}", column));
    return cells_[found - header_->columns.begin()];
}

int Table::Row::integer(std::string_view column) const {
    const auto value = platform::parseInt(text(column));
    if (!value) fail(fmt::format("{} must be a whole number, not \"{}\"", column, text(column)));
    return *value;
}

double Table::Row::number(std::string_view column) const {
    const auto value = platform::parseDouble(text(column));
    if (!value) fail(fmt::format("{} must be a number, not \"{}\"", column, text(column)));
    return *value;
}

float Table::Row::single(std::string_view column) const {
    // 1e39 is finite as a double but becomes infinite as a float, and is refused here.
    const auto value = static_cast<float>(number(column));
    if (!std::isfinite(value)) fail(fmt::format("{} must fit single precision", column));
    return value;
}

void Table::Row::require(bool holds, std::string_view rule) const {
    if (!holds) fail(rule);
}

void Table::Row::fail(std::string_view rule) const {
    throw StartupError(fmt::format("{}, row {}: {}", header_->file, line_, rule));
}
