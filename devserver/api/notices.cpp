/*
 * Serves the texts that come from the catalog: app information, pages, the event, news and
 * questions with answers. Lists go through page and single entries through entry, and both pass
 * their rows through dated. Nothing is written here.
 */
#include "api/handlers.h"

#include "world/seed.h"

namespace devserver::api {
namespace {

constexpr int newsPerPage = 6;
constexpr int faqPerPage = 10;

// Takes the row by value, so the catalog keeps "hours_ago" and the date is worked out anew for
// each request.
Json dated(const World& world, Json row)
{
    if (row.contains("hours_ago")) {
        row["create_date"] = sampleDate(world, row);
        row.erase("hours_ago");
    }
    return row;
}

Json page(const Call& call, const Json& all, int rowsPerPage)
{
    const std::size_t first = call.pageStart(rowsPerPage);
    Json rows = Json::array();
    // With 14 news, page 2 starts at 12 and gives rows 12 and 13. A page past the end gives an
    // empty list.
    for (std::size_t index = first; index < std::min(all.size(), first + rowsPerPage); ++index)
        rows.push_back(dated(call.world, all[index]));
    return ok(rows);
}

Json entry(const Call& call, const Json& all, const char* idKey)
{
    const Id id = call.number(idKey);
    for (const Json& row : all) {
        if (row.at(idKey) == id)
            return ok(Json::array({dated(call.world, row)}));
    }
    // An unknown id is answered with empty data, not refused.
    return ok();
}

} // namespace

Json appInfo(const Call& call)
{
    return ok(Json::array({call.world.catalog.appInfo}));
}

Json informationPage(const Call& call)
{
    return entry(call, call.world.catalog.pages, "app_etc_seq");
}

Json event(const Call& call)
{
    // The sample event is always the one of the running week.
    const LocalTime start = startOfWeek(call.now);
    // The end is the start of the next week, not the last day of this one.
    const Json dates = {{"start_date", timeText(start)}, {"end_date", timeText(start + std::chrono::weeks(1))}};
    return ok(Json::array({merged(call.world.catalog.event, dates)}));
}

Json newsList(const Call& call)
{
    return page(call, call.world.catalog.news, newsPerPage);
}

Json newsItem(const Call& call)
{
    return entry(call, call.world.catalog.news, "news_seq");
}

Json faqList(const Call& call)
{
    return page(call, call.world.catalog.faq, faqPerPage);
}

Json faqItem(const Call& call)
{
    return entry(call, call.world.catalog.faq, "faq_seq");
}

} // namespace devserver::api
