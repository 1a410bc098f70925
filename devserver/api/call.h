#pragma once

#include "world/progress.h"

namespace devserver {

/// Thrown by a handler to turn a request down. Whatever the request had changed is rolled back.
struct Refusal {
    int status;
    std::string result;
    std::string reason;

    static Refusal malformed(const std::string& field) { return {400, "MALFORMED", "missing or invalid: " + field}; }
    static Refusal unauthorised() { return {401, "UNAUTHORISED", "unknown user, token or device"}; }
    static Refusal forbidden(std::string reason) { return {403, "FORBIDDEN", std::move(reason)}; }
    static Refusal notFound() { return {404, "NOT_FOUND", "there is no such thing"}; }

    /// One of the outcomes that the protocol gives a result code, such as "-2" for too few coins.
    static Refusal code(std::string result, std::string reason) { return {200, std::move(result), std::move(reason)}; }
};

/// One API request. The readers throw Refusal::malformed for a field that is missing or of the wrong kind.
struct Call : Visit {
    const Json& body;

    /// The app sends the same id as a number on one path and as decimal text on another.
    Id number(const char* key) const;
    std::string text(const char* key) const;

    /// Not empty, and at most `maxLength` UTF-16 units.
    std::string text(const char* key, std::size_t maxLength) const;
    std::string oneOf(const char* key, std::initializer_list<std::string_view> choices) const;

    /// The position of the first row of the page in "paging".
    std::int64_t pageStart(int rowsPerPage) const;

    /// The user whose writings a list is limited to: the caller on the "M" tab, else 0 for everybody.
    Id authorFilter() const;

    /// The row of `table` whose id is in the field `key`, which is also the column's name.
    /// Both names go into the statement, so they must be literals.
    Json existingRow(const std::string& table, const char* key) const;

    /// The same, but only when the caller wrote it.
    Json ownRow(const std::string& table, const char* key) const;

    /// The caller's progress, but only when `stage` is open to the caller.
    Progress progressIn(const Stage& stage) const;
};

/// A successful answer.
Json ok(Json data = Json::array());

} // namespace devserver
