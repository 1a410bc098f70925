/*
 * Makes random tokens and digests and writes both as upper-case hexadecimal. Stored digests are
 * text, so a change of letter case here would stop new ones from matching them.
 */
#include "base/secrets.h"

#include <array>
#include <span>
#include <stdexcept>

#include <openssl/rand.h>
#include <openssl/sha.h>

namespace devserver {
namespace {

// Each byte gives two digits, high half first: 79 is 4 * 16 + 15 and becomes "4F".
std::string hexadecimal(std::span<const unsigned char> bytes)
{
    constexpr const char* digits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

} // namespace

std::string randomToken()
{
    std::array<unsigned char, 16> bytes{};
    // A failure has to throw, because the zeroed array would otherwise become a predictable token.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no source of random numbers");
    return hexadecimal(bytes);
}

std::string digest(const std::string& secret)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), bytes.data());
    return hexadecimal(bytes);
}

} // namespace devserver
