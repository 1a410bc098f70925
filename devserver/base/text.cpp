/*
 * Small helpers for text from requests: strict number parsing, trimming and length counting. They
 * work on UTF-8 bytes and do not check that the encoding is valid.
 */
#include "base/text.h"

#include <charconv>

namespace devserver {

// Empty text, trailing characters as in "12a", and values beyond 64 bits all give nullopt.
// from_chars accepts a minus sign, so negative numbers need the test at the end.
std::optional<std::int64_t> parseNumber(std::string_view text)
{
    std::int64_t number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last && number >= 0 ? std::optional(number) : std::nullopt;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view blanks[] = {" ", "\t", "\r", "\n", "\u00a0", "\u3000"};
    std::size_t before = 0;
    // One pass may uncover a blank that was already tried: a tab followed by a space loses the tab
    // first and the space in the next pass. The loop ends when a pass removes nothing.
    do {
        before = text.size();
        for (const std::string_view blank : blanks) {
            if (text.starts_with(blank))
                text.remove_prefix(blank.size());
            if (text.ends_with(blank))
                text.remove_suffix(blank.size());
        }
    } while (text.size() != before);
    return std::string(text);
}

// Only the first byte of each character counts. A three-byte kana adds 1, and a four-byte emoji
// adds 2 because UTF-16 needs a surrogate pair for it.
std::size_t utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const unsigned char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        const bool surrogatePair = byte >= 0xF0;
        if (!continuation)
            units += surrogatePair ? 2 : 1;
    }
    return units;
}

} // namespace devserver
