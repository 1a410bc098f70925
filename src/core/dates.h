#pragma once

#include <QDateTime>
#include <QString>

/// Local dates and times on the application's clock. An invalid QDateTime stands for "never".
namespace velmora {

/// Minutes from `stamp` to now; infinite for a stamp that was never set.
double minutesSince(const QDateTime& stamp);
/// True when `stamp` is more than `minutes` old, or was never set.
bool isOlderThan(const QDateTime& stamp, double minutes);
/// Now minus 24 hours: the fetch time that makes a list stale.
QDateTime oneDayBack();

/// Reads the forms the server and the preference store use: "yyyy/MM/dd HH:mm:ss", the same with "-" or "." and
/// without seconds or time, ISO 8601, "yyyyMMddHHmmss" and "yyyyMMdd". Anything else gives an invalid value.
QDateTime parseDateTime(const QString& text);

QString formatSeconds(const QDateTime& time); ///< "yyyy/MM/dd HH:mm:ss"
QString formatMinutes(const QDateTime& time); ///< "yyyy/MM/dd HH:mm"
QString formatDate(const QDateTime& time);    ///< "yyyy/MM/dd"
QString formatCompact(const QDateTime& time); ///< "yyyyMMddHHmmss"

/// Today as "yyyyMMdd", the stamp of the once-a-day rules.
QString todayStamp();

namespace CommonUtility {

/// True when the date is less than 24 hours old, or lies in the future.
bool IsNew(const QString& date);
/// How long ago the date was: "3 日前", "5 時間前", "12 分前" or "たった今"; "" when it is not a date.
QString GetMakeTime(const QString& date);

} // namespace CommonUtility
} // namespace velmora
