#pragma once

#include <fstream>
#include <mutex>

#include <httplib.h>

#include "options.h"
#include "world/world.h"

namespace devserver {

/// The API and the content host on one loopback port.
class HttpServer {
public:
    /// Loads the world and binds the port; connections made from here on are served once run() is called.
    explicit HttpServer(const Options& options);

    std::string url() const;

    /// Serves until the process ends; returns false when the socket fails.
    bool run();

private:
    void serveApi(const httplib::Request& request, httplib::Response& response);
    void serveContent(const std::string& name, httplib::Response& response) const;

    std::filesystem::path m_contentFolder;
    std::mutex m_mutex; ///< API requests take turns: guards the world and the log.
    World m_world;
    std::ofstream m_log;
    httplib::Server m_server;
    int m_port;
};

} // namespace devserver
