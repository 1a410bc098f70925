/*
 * Reads, formats and compares times against the engine's clock. Text enters through parseDateTime,
 * and an invalid result travels on as "never": minutesSince turns it into infinity, so the age
 * checks need no test of their own. A time in the future gives negative minutes and therefore
 * counts as new.
 */
#include "core/dates.h"

#include "engine/clock.h"

#include <QRegularExpression>

#include <limits>

namespace velmora {

namespace {
constexpr int minutesPerHour = 60;
constexpr int minutesPerDay = 24 * minutesPerHour;
} // namespace

double minutesSince(const QDateTime& stamp)
{
    if (!stamp.isValid())
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(stamp.msecsTo(engine::now())) / 60'000.0;
}

bool isOlderThan(const QDateTime& stamp, double minutes)
{
    return minutesSince(stamp) > minutes;
}

QDateTime oneDayBack()
{
    // Counted in seconds, 1440 * 60 = 86400, so it is 24 hours even across a change of the clocks.
    return engine::now().addSecs(-minutesPerDay * 60);
}

QDateTime parseDateTime(const QString& text)
{
    static const QRegularExpression separated(
        R"(^(\d{4})[-/.](\d\d?)[-/.](\d\d?)(?:[ T](\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)?)?$)");
    static const QRegularExpression compact(R"(^(\d{4})(\d\d)(\d\d)(?:(\d\d)(\d\d)(\d\d))?$)");

    const QString trimmed = text.trimmed();
    for (const QRegularExpression* form : {&separated, &compact}) {
        const QRegularExpressionMatch match = form->match(trimmed);
        if (!match.hasMatch())
            continue;
        // A group that took no part in the match is empty and reads as 0: "2024/03/05" gets the
        // time 00:00:00.
        const auto part = [&match](int group) { return match.captured(group).toInt(); };
        const QTime time(part(4), part(5), part(6));
        // QDateTime would put midnight in place of an invalid time, so "2024/03/05 25:10" has to
        // be turned down here.
        return time.isValid() ? QDateTime(QDate(part(1), part(2), part(3)), time) : QDateTime();
    }
    return QDateTime::fromString(trimmed, Qt::ISODate).toLocalTime(); // a time with a zone
}

QString formatSeconds(const QDateTime& time)
{
    return time.toString("yyyy/MM/dd HH:mm:ss");
}

QString formatMinutes(const QDateTime& time)
{
    return time.toString("yyyy/MM/dd HH:mm");
}

QString formatDate(const QDateTime& time)
{
    return time.toString("yyyy/MM/dd");
}

QString formatCompact(const QDateTime& time)
{
    return time.toString("yyyyMMddHHmmss");
}

QString todayStamp()
{
    return engine::now().toString("yyyyMMdd");
}

bool CommonUtility::IsNew(const QString& date)
{
    return minutesSince(parseDateTime(date)) < minutesPerDay;
}

QString CommonUtility::GetMakeTime(const QString& date)
{
    const QDateTime made = parseDateTime(date);
    if (!made.isValid())
        return {};
    // Fractions are cut off, and the largest unit that fits wins: 1500 minutes give 1 day, 150
    // give 2 hours. A future date falls through to the last text.
    const auto minutes = static_cast<qint64>(minutesSince(made));
    if (minutes >= minutesPerDay)
        return QString::number(minutes / minutesPerDay) + " 日前";
    if (minutes >= minutesPerHour)
        return QString::number(minutes / minutesPerHour) + " 時間前";
    return minutes > 0 ? QString::number(minutes) + " 分前" : "たった今";
}

} // namespace velmora
