#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace engine {

/// The one source of time: frame time, waits and the date all come from the installed clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    /// Seconds since the clock was made. Never goes back.
    virtual double uptime() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    double uptime() const override { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

/// Stands still until it is moved.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime::currentDateTime()) : m_start(std::move(start)) {}
    QDateTime now() const override { return m_start.addMSecs(qRound64(m_uptime * 1000)); }
    double uptime() const override { return m_uptime; }

    void advance(double seconds) { m_uptime += seconds; }
    /// Moves the date alone: no wait ends and no frame time passes.
    void skip(double minutes) { m_start = m_start.addMSecs(qRound64(minutes * 60'000)); }

private:
    QDateTime m_start;
    double m_uptime = 0;
};

/// Makes `clock` the process's clock for as long as this object lives. Without one, the system clock serves.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock);
    ~ScopedClock();
    Q_DISABLE_COPY_MOVE(ScopedClock)

private:
    const Clock* m_previous;
};

QDateTime now();
double uptime();

} // namespace engine
