#pragma once

#include <chrono>
#include <ctime>

namespace velmora::test {

/// The time this thread has run, which other programs on the machine do not lengthen.
inline std::chrono::milliseconds threadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(now.tv_sec) +
                                                                 std::chrono::nanoseconds(now.tv_nsec));
}

/// A generous bound for work that a learner would feel as a freeze; unoptimised and sanitized builds get more.
#ifdef NDEBUG
inline constexpr std::chrono::milliseconds noticeableFreeze{200};
#else
inline constexpr std::chrono::milliseconds noticeableFreeze{2000};
#endif

} // namespace velmora::test
