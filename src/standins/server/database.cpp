/*
 * Opens the SQLite file and runs statements on it, each one prepared, bound, stepped to its end
 * and finalized within a single call of run. Statuses from SQLite go through check, which turns a
 * bad one into an exception. Damaged marks a file that is itself broken: the constructor reacts to
 * it by moving the file away and opening a new one, while later callers see it as an ordinary
 * runtime_error.
 */
#include "standins/server/database.h"

#include <sqlite3.h>

namespace standins {
namespace {

struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

SqlValue cellOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        default: {
            // The text is fetched before its length, since fetching may convert the cell and the
            // count must be that of the converted form. A floating-point cell arrives as text too.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    try {
        open(file);
    } catch (const Damaged&) {
        // Closes the broken file before it is renamed. A failure of the second open is not caught
        // here.
        connection_.reset();
        std::filesystem::rename(file, file.string() + ".damaged");
        open(file);
    }
}

void Database::open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, so it is owned first: check reads
    // the message from it, and it still gets closed.
    connection_.reset(connection);
    check(status);
    // With a write-ahead log a request need not wait for the disk, and a power cut still leaves a sound file.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    if (const std::string verdict = run("PRAGMA quick_check(1)").at(0)[0].text(); verdict != "ok")
        throw Damaged(verdict);
}

std::vector<Database::Row> Database::run(Sql sql, const std::vector<SqlValue>& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);

    for (int index = 1; const SqlValue& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value_)) {
            // SQLITE_STATIC makes no copy, so the text must outlive the statement. It does: the
            // caller's parameters last until run returns.
            check(sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else if (!parameter.isNull()) {
            check(sqlite3_bind_int64(statement, index, parameter.integer()));
        }
        // A null binds nothing but still uses up its "?", which SQLite then reads as NULL.
        ++index;
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(cellOf(statement, column));
    }
    check(status);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    // Transactions do not nest: a BEGIN inside work throws, and the outer transaction is rolled
    // back.
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some failures, a full disk among them, have rolled back already.
        if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
        throw;
    }
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    const char* message = sqlite3_errmsg(connection_.get());
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) throw Damaged(message);
    throw std::runtime_error(message);
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

}  // namespace standins
