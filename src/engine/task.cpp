#include "engine/task.h"

namespace engine {

namespace {

// Twelve frames of 1/60 s must end a wait of 0.2 s, whatever the rounding.
constexpr double tolerance = 1e-6;

} // namespace

bool Task::waitsForNextFrame() const
{
    Handle handle = m_handle;
    while (handle && !handle.done() && handle.promise().awaited)
        handle = handle.promise().awaited;
    return handle && !handle.done() && handle.promise().secondsLeft < tolerance;
}

bool Task::advance(Handle handle, double elapsed)
{

    if (handle.done())
        return true;
    promise_type& promise = handle.promise();
    const bool due = promise.awaited ? advance(promise.awaited, elapsed) : (promise.secondsLeft -= elapsed) < tolerance;
    if (!due)
        return false;
    promise.awaited = {};
    handle.resume();
    return handle.done();
}

} // namespace engine
