#pragma once

#include <algorithm>
#include <limits>

namespace velmora {

/// A count that the app raises itself, as a vote it has just cast: it stays at the largest value an int holds
/// rather than turn negative.
constexpr int oneMore(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

/// Two counts from outside added: the sum stays within what an int holds.
constexpr int sumOf(int first, int second)
{
    const long long sum = static_cast<long long>(first) + second;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace velmora
