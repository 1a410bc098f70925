#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace devserver {

/// A mistake on the command line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    int port = 8750;
    std::string edition = "en";
    std::filesystem::path stateFolder; ///< Empty: the state is held in memory.
    std::filesystem::path logFile;
    std::map<std::string, std::string> overrides;
    bool help = false;

    std::filesystem::path courseFolder = DEVSERVER_DATA_DIR "/course";
    std::filesystem::path communityFolder = DEVSERVER_DATA_DIR "/community";
    std::filesystem::path contentFolder = DEVSERVER_CONTENT_DIR;
};

/// Throws UsageError.
Options parseOptions(const std::vector<std::string>& arguments);

const char* usage();

} // namespace devserver
