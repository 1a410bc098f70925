/*
 * Converts between the wall clock, the app's time stamps and the text kept in the database. Times
 * are held as if the local clock showed UTC, so the functions that take them need no zone and a
 * day always has 24 hours.
 */
#include "base/local_time.h"

#include <array>
#include <ctime>

namespace devserver {

using namespace std::chrono;

namespace {

// timegm reads the fields as UTC and so adds no offset: 09:00 on the clock stays 09:00 in
// LocalTime in every zone. mktime would shift it.
LocalTime fromFields(std::tm fields)
{
    return LocalTime(seconds(timegm(&fields)));
}

std::string formatted(LocalTime time, const char* pattern)
{
    const std::time_t count = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&count, &fields);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

} // namespace

LocalTime wallClock()
{
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return fromFields(fields);
}

std::optional<LocalTime> parseStamp(const std::string& stamp)
{
    constexpr const char* pattern = "%Y%m%d%H%M%S";
    std::tm fields{};
    if (!strptime(stamp.c_str(), pattern, &fields))
        return std::nullopt;
    // Writing it back exposes trailing text and days that do not exist.
    const LocalTime time = fromFields(fields);
    // February 31 of 2024 is normalised to March 2, so "20240231000000" is written back as
    // "20240302000000" and rejected.
    return formatted(time, pattern) == stamp ? std::optional(time) : std::nullopt;
}

std::string timeText(LocalTime time)
{
    return formatted(time, "%Y/%m/%d %H:%M:%S");
}

std::string dayText(LocalTime time)
{
    return formatted(time, "%Y/%m/%d");
}

LocalTime startOfWeek(LocalTime time)
{
    const local_days today = floor<days>(time);
    // Subtracting weekdays counts forward from Monday and gives 0 to 6 days, so a Sunday goes back
    // 6 days and a Monday stays.
    return today - (weekday(today) - Monday);
}

LocalTime startOfMonth(LocalTime time)
{
    const year_month_day today(floor<days>(time));
    return local_days(today.year() / today.month() / 1);
}

} // namespace devserver
