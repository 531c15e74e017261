/*
 * Runs SQL over a single connection. Run prepares a statement, binds its values, steps it to the
 * end and returns the rows as text, while Check turns SQLite's error codes into exceptions.
 */
#include "services/players/Sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace
{
constexpr int LongestWaitForLock = 5000; // milliseconds; other phones share the file

int Bind(sqlite3_stmt* statement, int index, const Sqlite::Value& value)
{
    // SQLITE_STATIC means that SQLite keeps no copy, so the text must outlive the statement. It
    // does, as Run finalises the statement before its caller's arguments go.
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Sqlite::Row ReadRow(sqlite3_stmt* statement)
{
    Sqlite::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
    {
        // The text is fetched before its byte count, so that the count is for the UTF-8 form. NULL
        // becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.push_back(text ? std::string(text, sqlite3_column_bytes(statement, column)) : "");
    }
    return row;
}
} // namespace

Sqlite::Sqlite(const std::filesystem::path& file) : m_Connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because a failed open usually still yields a handle that must be
    // closed.
    m_Connection.reset(connection);
    Check(result);
    Check(sqlite3_busy_timeout(connection, LongestWaitForLock));
}

std::vector<Sqlite::Row> Sqlite::Run(const char* statement, std::initializer_list<Value> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(prepared, sqlite3_finalize);
    for (int index = 1; const Value& parameter : parameters)
        Check(Bind(prepared, index++, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

void Sqlite::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errstr(result));
}
