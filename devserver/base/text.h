#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

/// A whole number of 0 or more in decimal digits, and nothing else.
std::optional<std::int64_t> parseNumber(std::string_view text);

/// Without white space at either end, the blanks of Japanese and Korean keyboards included.
std::string trimmed(std::string_view text);

/// The length of UTF-8 text in UTF-16 units, which is how the app counts.
std::size_t utf16Length(std::string_view text);

} // namespace devserver
