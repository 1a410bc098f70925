/*
 * Reads whole files, and JSON files with the texts of one edition chosen. Choosing happens once,
 * right after parsing, so users of the data see plain values instead of language tables.
 */
#include "base/data_file.h"

#include <fstream>
#include <sstream>

namespace devserver {
namespace {

// With edition "jp", {"en": "Hi", "jp": "Yo"} becomes "Yo". An object that has "en" but lacks the
// edition makes at() throw, which readDataFile reports with the file's name. The chosen value is
// searched in turn, so it may hold further such objects.
void localise(Json& value, const std::string& edition)
{
    if (value.is_object() && value.contains("en"))
        value = Json(value.at(edition));
    if (value.is_structured()) {
        for (Json& child : value)
            localise(child, edition);
    }
}

} // namespace

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Json readDataFile(const std::filesystem::path& file, const std::string& edition)
{
    try {
        Json data = Json::parse(readFile(file));
        localise(data, edition);
        return data;
    } catch (const Json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace devserver
