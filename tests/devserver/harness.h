#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/json.h"

namespace devserver::test {

/// Things in the sample data that the tests rely on.
namespace sample {
constexpr Id firstStage = 1;
constexpr Id secondStage = 2;
constexpr Id stageForSale = 7;
constexpr Id stageItem = 1007;
constexpr Id spokenSlide = 83;
constexpr Id operatorPost = 1;
constexpr Id busiestPost = 13;
} // namespace sample

/// The real program on a free port, with a folder of its own.
class Server {
public:
    explicit Server(std::vector<std::string> arguments = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void restart();
    httplib::Client& http() { return *m_http; }
    std::filesystem::path logFile() const { return m_folder / "requests.log"; }

    /// The answer's fields, with the HTTP status added as "status".
    Json post(const std::string& path, const Json& body);

    /// The time that requests carry: a Wednesday in a later year than the sample community was made in.
    std::string now = "20900104120000";

private:
    void start();
    void stop();

    std::vector<std::string> m_arguments;
    std::filesystem::path m_folder;
    pid_t m_process = 0;
    std::unique_ptr<httplib::Client> m_http;
};

/// A freshly registered device, talking as the app does.
struct Learner {
    explicit Learner(Server& server, const std::string& key = "device-1");

    /// Sends `fields` together with the learner's number, device key and token.
    Json post(const std::string& path, const Json& fields = Json::object());
    Json data(const std::string& path, const Json& fields = Json::object());
    std::string result(const std::string& path, const Json& fields = Json::object());

    /// Loads the user, as at every start of the app.
    Json status();
    int coins() { return status().at("total_amount"); }

    Json stage(Id stage);
    Json steps(Id stage) { return data("/step/get/list", {{"stage_seq", stage}}); }
    Json slides(const Json& step) { return data("/slide/get/list", pick(step, {"step_seq"})); }

    /// Sends one progress report and returns its "step_complete".
    std::string report(const std::string& path, const Json& slide, const std::string& answer = "");
    void playStep(Id stage, const Json& step);
    void playStage(Id stage);

    Server& server;
    std::string key;
    Id id = 0;
    std::string token;
};

/// The first row whose field `key` has this value, or null.
Json rowWhere(const Json& rows, const char* key, const Json& value);

} // namespace devserver::test
