#pragma once

#include <filesystem>
#include <string>

#include "base/json.h"

namespace devserver {

/// Throws std::runtime_error when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

/// Reads a JSON file and replaces every {"en": .., "jp": .., "vn": ..} in it by the value of `edition`.
Json readDataFile(const std::filesystem::path& file, const std::string& edition);

} // namespace devserver
