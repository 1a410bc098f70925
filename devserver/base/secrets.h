#pragma once

#include <string>

namespace devserver {

/// 128 random bits in hexadecimal.
std::string randomToken();

/// SHA-256 in hexadecimal. Device keys, tokens and pass codes are stored only in this form.
std::string digest(const std::string& secret);

} // namespace devserver
