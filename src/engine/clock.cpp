/*
 * Answers now and uptime from a single installed clock, which a ScopedClock replaces and its
 * destructor puts back.
 */
#include "engine/clock.h"

#include <utility>

namespace engine {
namespace {

const Clock*& installed()
{
    static const SystemClock system;
    static const Clock* clock = &system;
    return clock;
}

} // namespace

ScopedClock::ScopedClock(const Clock& clock) : m_previous(std::exchange(installed(), &clock)) {}

// Nested scopes must end in reverse order, or an earlier clock is reinstalled too soon.
ScopedClock::~ScopedClock()
{
    installed() = m_previous;
}

QDateTime now()
{
    return installed()->now();
}

double uptime()
{
    return installed()->uptime();
}

} // namespace engine
