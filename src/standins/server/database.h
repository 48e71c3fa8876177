#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace standins {

/// The text of a statement. Only a literal converts to it, so outside input can reach SQL only as a bound parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

/// A parameter of a statement, or a cell of its result.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
    SqlValue(std::string value) : value_(std::move(value)) {}

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    [[nodiscard]] std::int64_t integer() const { return std::get<std::int64_t>(value_); }
    [[nodiscard]] const std::string& text() const { return std::get<std::string>(value_); }

private:
    friend class Database;

    std::variant<std::monostate, std::int64_t, std::string> value_;
};

/// The local server's SQLite file. Every failure throws `std::runtime_error`.
class Database {
public:
    using Row = std::vector<SqlValue>;

    /// A file that is not a sound database is set aside as "<name>.damaged", and an empty one takes its place.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `parameters` bound to its "?" marks, and returns the rows that it yields.
    std::vector<Row> run(Sql sql, const std::vector<SqlValue>& parameters = {});

    /// Keeps all of what `work` writes, or nothing when it throws.
    void transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void open(const std::filesystem::path& file);
    void check(int status) const;

    std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace standins
