/*
 * Turns fields of the request body into checked values and rows. The readers build on one another:
 * ownRow adds an author check to existingRow, which finds its row through number. A failed check
 * throws a Refusal, so callers use the results without testing them.
 */
#include "api/call.h"

#include <algorithm>

#include "base/text.h"

namespace devserver {

Id Call::number(const char* key) const
{
    const Json field = body.value(key, Json());
    // Both 42 and "42" reach the parser as the text 42.
    const auto parsed = parseNumber(field.is_string() ? field.get<std::string>() : field.dump());
    if (!parsed)
        throw Refusal::malformed(key);
    return *parsed;
}

std::string Call::text(const char* key) const
{
    const Json field = body.value(key, Json());
    if (!field.is_string())
        throw Refusal::malformed(key);
    return field;
}

std::string Call::text(const char* key, std::size_t maxLength) const
{
    std::string value = text(key);
    // A character outside the basic plane, such as most emoji, counts as two units.
    if (value.empty() || utf16Length(value) > maxLength)
        throw Refusal::malformed(key);
    return value;
}

std::string Call::oneOf(const char* key, std::initializer_list<std::string_view> choices) const
{
    std::string value = text(key);
    if (std::ranges::find(choices, value) == choices.end())
        throw Refusal::malformed(key);
    return value;
}

std::int64_t Call::pageStart(int rowsPerPage) const
{
    const std::int64_t page = number("paging");
    // The bound keeps the product below within 64 bits. Pages count from 0: page 2 of 10 rows
    // starts at row 20.
    if (page > std::numeric_limits<int>::max())
        throw Refusal::malformed("paging");
    return page * rowsPerPage;
}

Id Call::authorFilter() const
{
    return oneOf("sort", {"D", "M"}) == "M" ? user : 0;
}

Json Call::existingRow(const std::string& table, const char* key) const
{
    Json row = world.db.row("SELECT * FROM " + table + " WHERE " + key + " = ?", number(key));
    if (row.is_null())
        throw Refusal::notFound();
    return row;
}

Json Call::ownRow(const std::string& table, const char* key) const
{
    Json row = existingRow(table, key);
    if (row.at("user_seq") != user)
        throw Refusal::forbidden("somebody else wrote this");
    return row;
}

Progress Call::progressIn(const Stage& stage) const
{
    Progress progress(*this);
    if (!progress.isOpen(stage))
        throw Refusal::forbidden("the stage is locked");
    return progress;
}

Json ok(Json data)
{
    return {{"result", "OK"}, {"data", std::move(data)}};
}

} // namespace devserver
