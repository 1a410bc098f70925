/*
 * Serves the API and the content files over HTTP on the loopback address. The constructor
 * configures httplib and binds the port, so url() is usable before run() starts answering. API
 * requests come in on many threads but pass through dispatch() one at a time under a mutex,
 * because they share one World and one log. Content requests only read files and take no lock.
 */
#include "http_server.h"

#include <algorithm>

#include "api/routes.h"
#include "base/data_file.h"

namespace devserver {
namespace {

constexpr const char* loopback = "127.0.0.1";
// 64 KiB, or 65536 bytes; httplib refuses a larger body before a handler sees it.
constexpr std::size_t maxRequestBytes = 64 * 1024;

// An open connection occupies a thread, and one app keeps up to a dozen open.
constexpr std::size_t threadCount = 32;
constexpr time_t keepAliveSeconds = 600;

// Naming the charset also keeps httplib from compressing, which on loopback only costs time.
constexpr const char* jsonType = "application/json; charset=utf-8";

// The extension is compared exactly, so ".PNG" is not found and gets the general binary type.
std::string contentType(const std::filesystem::path& file)
{
    static const std::map<std::string, std::string> types = {
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".wav", "audio/wav"},
        {".mp3", "audio/mpeg"},
        {".xml", "application/xml; charset=utf-8"},
    };
    const auto type = types.find(file.extension());
    return type == types.end() ? "application/octet-stream" : type->second;
}

// An absolute name has to be refused because joining it to a folder with "/" drops the folder.
// Only a whole component ".." is refused, so "a..b.png" passes.
bool staysInsideFolder(const std::string& name)
{
    const std::filesystem::path path(name);
    return name.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

/// httplib's default is SO_REUSEPORT, under which a second server would silently share the port.
void reuseAddressOnly(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

HttpServer::HttpServer(const Options& options)
    : m_contentFolder(options.contentFolder), m_world(options), m_port(options.port)
{
    if (!options.logFile.empty()) {
        m_log.open(options.logFile, std::ios::app);
        if (!m_log)
            throw std::runtime_error("cannot write " + options.logFile.string());
    }

    m_server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    m_server.set_tcp_nodelay(true);
    m_server.set_socket_options(reuseAddressOnly);
    m_server.set_keep_alive_timeout(keepAliveSeconds);
    // Removes the limit on requests per connection, so an idle connection is closed by the timeout
    // and not by a count.
    m_server.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    m_server.set_payload_max_length(maxRequestBytes);
    m_server.Post(R"(/[\w/]{1,100})", [this](const auto& request, auto& response) { serveApi(request, response); });
    m_server.Get("/content/(.{1,255})",
                 [this](const auto& request, auto& response) { serveContent(request.matches[1], response); });

    // Port 0 lets the system choose, and m_port then holds the real number for url(). Both ways of
    // binding leave a negative value on failure, which the check below turns into an exception.
    if (m_port == 0)
        m_port = m_server.bind_to_any_port(loopback);
    else if (!m_server.bind_to_port(loopback, m_port))
        m_port = -1;
    if (m_port < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(options.port));
}

std::string HttpServer::url() const
{
    return std::string("http://").append(loopback).append(":").append(std::to_string(m_port));
}

// Blocks the calling thread until the server stops.
bool HttpServer::run()
{
    return m_server.listen_after_bind();
}

// A missing or invalid "t" does not fail the request; the computer's own clock is used instead.
void HttpServer::serveApi(const httplib::Request& request, httplib::Response& response)
{
    // The app's own clock is "now", so that a tour can skip days.
    const LocalTime now = parseStamp(request.get_param_value("t")).value_or(wallClock());

    // Held until the log line is written, so transactions do not overlap on the shared connection
    // and log lines do not mix.
    const std::lock_guard lock(m_mutex);
    const Answer answer = dispatch(m_world, request.path, request.body, now);
    response.status = answer.status;
    response.set_content(answer.body.dump(), jsonType);
    if (m_log.is_open())
        m_log << request.path << ' ' << answer.status << std::endl;
}

void HttpServer::serveContent(const std::string& name, httplib::Response& response) const
{
    const std::filesystem::path file = m_contentFolder / name;
    // The name is tested first, so the file system is not asked about a refused path. Folders and
    // absent files get the same 404 as refused names.
    if (staysInsideFolder(name) && std::filesystem::is_regular_file(file))
        response.set_content(readFile(file), contentType(file));
    else
        response.status = 404;
}

} // namespace devserver
