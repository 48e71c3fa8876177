#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A tab-separated data file with a header row.
///
/// Whatever is wrong with it is thrown as a `platform::StartupError` that names the file, the row and the rule. Rows
/// are numbered as an editor numbers lines. Blank lines are skipped, and cells missing from the end of a row are empty.
class Table {
    struct Header {
        std::string file;
        std::vector<std::string> columns;
    };

public:
    /// One line of the table, whose cells are read by column name.
    class Row {
    public:
        [[nodiscard]] const std::string& text(std::string_view column) const;
        [[nodiscard]] int integer(std::string_view column) const;
        /// A finite number, in double or in single precision.
        [[nodiscard]] double number(std::string_view column) const;
        [[nodiscard]] float single(std::string_view column) const;

        /// Throws unless `holds`. Word the rule as a demand: "EnemyTimes must be 1 to 5".
        void require(bool holds, std::string_view rule) const;

    private:
        friend Table;
        Row(std::shared_ptr<const Header> header, int line, std::vector<std::string> cells);

        [[noreturn]] void fail(std::string_view rule) const;

        std::shared_ptr<const Header> header_;
        int line_;
        std::vector<std::string> cells_;
    };

    [[nodiscard]] static Table load(const std::filesystem::path& file);
    /// `file` is the name by which errors call the table.
    [[nodiscard]] static Table parse(std::string file, std::string_view content);

    [[nodiscard]] std::span<const Row> rows() const& { return rows_; }
    std::span<const Row> rows() const&& = delete;

    /// Throws unless `holds`: for the rules that concern the table as a whole.
    void require(bool holds, std::string_view rule) const;

private:
    Table() = default;

    std::shared_ptr<const Header> header_;
    std::vector<Row> rows_;
};
