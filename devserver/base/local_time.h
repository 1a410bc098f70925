#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace devserver {

/// The server knows no time zones: every time is what the learner's wall clock shows.
using LocalTime = std::chrono::local_seconds;

LocalTime wallClock();

/// Reads "yyyyMMddHHmmss".
std::optional<LocalTime> parseStamp(const std::string& stamp);

/// "yyyy/MM/dd HH:mm:ss" and "yyyy/MM/dd". Both sort as text, so the database stores them as they are sent.
std::string timeText(LocalTime time);
std::string dayText(LocalTime time);

/// Weeks start on Monday.
LocalTime startOfWeek(LocalTime time);
LocalTime startOfMonth(LocalTime time);

} // namespace devserver
