#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>

#include <cstdio>
#include <ctime>

/// What the measured processes read of themselves, and how they report it.
namespace velmora::bench {

inline constexpr QSize windowSize{450, 975};
/// A scene at rest is measured for `restSeconds` once what it started by itself is over.
inline constexpr double restSettleSeconds = 1.5, restSeconds = 3;

inline double milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Comparable between processes.
inline double nowMs()
{
    return milliseconds(CLOCK_MONOTONIC);
}

inline double cpuMs()
{
    return milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// "VmRSS" is the resident memory now, "VmHWM" its peak.
inline double memoryMb(const QByteArray& field)
{
    QFile status("/proc/self/status");
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.mid(text.indexOf(field)).simplified().split(' ').value(1).toDouble() / 1024;
}

inline void print(const QJsonObject& figures)
{
    std::fputs(QJsonDocument(figures).toJson().constData(), stdout);
    std::fflush(stdout);
}

} // namespace velmora::bench
