#pragma once

#include <limits>

namespace velmora {

/// A count that the app raises itself, as a vote it has just cast: it stays at the largest value an int holds
/// rather than turn negative.
constexpr int oneMore(int count)
{
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace velmora
