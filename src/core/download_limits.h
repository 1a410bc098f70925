#pragma once

#include "platform/http.h"

/// How much each kind of download may bring, and how long it may take on real time. Beyond either it is a failed
/// download, so that no server can fill the memory or hold a screen for as long as it likes.
namespace velmora::limits {

/// An answer of the application server.
inline constexpr platform::HttpLimits answer{.bytes = 8LL << 20, .time = std::chrono::seconds(30)};
/// The start waits for it, and the app has its own texts to go on with.
inline constexpr platform::HttpLimits languageFile{.bytes = 1LL << 20, .time = std::chrono::seconds(10)};
inline constexpr platform::HttpLimits picture{.bytes = 8LL << 20, .time = std::chrono::seconds(60)};
inline constexpr platform::HttpLimits sound{.bytes = 32LL << 20, .time = std::chrono::seconds(120)};

} // namespace velmora::limits
