#pragma once

#include <memory>
#include <span>
#include <string>

#include "base/json.h"

struct sqlite3;

namespace devserver {

/// One SQLite connection. Values reach a statement only as bound parameters; every failure throws.
class Database {
public:
    /// `file` may be ":memory:".
    explicit Database(const std::string& file);

    /// Runs several statements without parameters.
    void script(const std::string& sql);

    /// The rows of a statement, as an array of objects keyed by column name.
    template <typename... Values>
    Json rows(const std::string& sql, const Values&... values)
    {
        return execute(sql, std::array<Json, sizeof...(Values)>{Json(values)...});
    }

    /// The first row, or null.
    template <typename... Values>
    Json row(const std::string& sql, const Values&... values)
    {
        const Json found = rows(sql, values...);
        return found.empty() ? Json() : found.front();
    }

    /// The value of a one-column statement; 0 when there is no row or the value is NULL.
    template <typename... Values>
    std::int64_t number(const std::string& sql, const Values&... values)
    {
        const Json found = row(sql, values...);
        return found.is_null() || found.front().is_null() ? 0 : found.front().get<std::int64_t>();
    }

    /// Runs an INSERT, UPDATE or DELETE and says whether it changed a row.
    template <typename... Values>
    bool change(const std::string& sql, const Values&... values)
    {
        rows(sql, values...);
        return number("SELECT changes()") > 0;
    }

    /// Runs an INSERT and returns the id of the new row.
    template <typename... Values>
    Id insert(const std::string& sql, const Values&... values)
    {
        rows(sql, values...);
        return number("SELECT last_insert_rowid()");
    }

private:
    Json execute(const std::string& sql, std::span<const Json> values);
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

/// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_committed = false;
};

} // namespace devserver
