/*
 * Wraps SQLite so that statements take and return JSON values. The templates in the header pack
 * their arguments into an array and pass it to execute(), which prepares, binds, steps and
 * finalises one statement per call. check() turns SQLite's status codes into exceptions, and
 * Transaction relies on those exceptions to undo unfinished work.
 */
#include "base/database.h"

#include <sqlite3.h>

namespace devserver {
namespace {

// Numbers are bound as 64-bit integers, so a fraction is cut off. Arrays and objects are not
// accepted: get_ref throws for them.
int bindValue(sqlite3_stmt* statement, int position, const Json& value)
{
    if (value.is_null())
        return sqlite3_bind_null(statement, position);
    if (value.is_boolean())
        return sqlite3_bind_int(statement, position, value.get<bool>());
    if (value.is_number())
        return sqlite3_bind_int64(statement, position, value.get<std::int64_t>());
    const auto& text = value.get_ref<const std::string&>();
    // SQLITE_STATIC means SQLite keeps a pointer instead of a copy, so the JSON value must live
    // until the statement is finished. The array built in rows() outlasts execute() and so meets
    // this.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    // Floating-point values end up here as well and come back as text. The text must be fetched
    // before its byte count, because fetching may convert the value.
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Database::Database(const std::string& file) : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check gets it closed and lets check() read its error message.
    m_connection.reset(connection);
    check(status);
    // Without fsync a commit still survives the end of the process, which is all a development aid needs.
    script("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;");
}

void Database::script(const std::string& sql)
{
    check(sqlite3_exec(m_connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

// Only the first statement in the text is run; several at once need script(). Columns are keyed by
// name, so two of the same name would leave one field.
Json Database::execute(const std::string& sql, std::span<const Json> values)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr));
    // Owns the statement from here on, so a failed binding or step still finalises it.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(statement, sqlite3_finalize);

    int position = 0;
    for (const Json& value : values)
        check(bindValue(statement, ++position, value));

    Json found = Json::array();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Json& fields = found.emplace_back(Json::object());
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            fields[sqlite3_column_name(statement, column)] = columnValue(statement, column);
    }
    // The loop ends on completion or on an error, and only this check tells them apart.
    check(status);
    return found;
}

void Database::check(int status) const
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_connection.get()));
}

// SQLite does not nest BEGIN, so a second Transaction on the same connection throws while the
// first is open.
Transaction::Transaction(Database& db) : m_db(db)
{
    m_db.script("BEGIN");
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    try {
        m_db.script("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some errors SQLite has already rolled back by itself.
    }
}

void Transaction::commit()
{
    m_db.script("COMMIT");
    // Set only after COMMIT succeeds, so that a failed commit still leads to a rollback in the
    // destructor.
    m_committed = true;
}

} // namespace devserver
