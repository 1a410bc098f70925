#pragma once

#include <QString>

#include <cstddef>
#include <deque>
#include <utility>

namespace platform {

/// What the application did that leaves no trace on the screen, kept for the driver and for tests.
class Journal {
public:
    struct Event {
        /// "url", "analytics", "sound", "ad", "intent" or "clipboard".
        QString kind;
        QString value;

        bool operator==(const Event&) const = default;
    };

    /// Nobody drains the journal in normal use, so only this many of the newest events are kept.
    static constexpr std::size_t Capacity = 1000;

    /// A journal that nobody will read keeps nothing.
    explicit Journal(std::size_t capacity = Capacity) : m_capacity(capacity) {}

    void record(QString kind, QString value)
    {
        if (m_capacity == 0)
            return;
        if (m_events.size() == m_capacity)
            m_events.pop_front();
        m_events.push_back({std::move(kind), std::move(value)});
    }

    /// The events since the last call, oldest first.
    std::deque<Event> drain() { return std::exchange(m_events, {}); }

private:
    std::size_t m_capacity;
    std::deque<Event> m_events;
};

} // namespace platform
