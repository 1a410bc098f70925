/*
 * Runs the server program as a child process in a temporary folder and talks to it over HTTP.
 * Starting reads the child's first line of output to learn its address and makes the client from
 * it; stopping ends the child and drops the client. A Learner registers when constructed and
 * merges the number and token it was given into what it posts. It holds a reference to its Server,
 * which must outlive it.
 */
#include "harness.h"

#include <spawn.h>
#include <sys/wait.h>

namespace devserver::test {

Server::Server(std::vector<std::string> arguments) : m_arguments(std::move(arguments))
{
    std::string folder = std::filesystem::temp_directory_path() / "devserver-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder");
    m_folder = folder;
    // m_folder must be set by now, because logFile() builds on it. Port 0 has the system pick a
    // free port, which start() learns from the greeting.
    m_arguments.insert(m_arguments.begin(), {DEVSERVER_PROGRAM, "--port", "0", "--data", folder, "--log", logFile()});
    start();
}

Server::~Server()
{
    stop();
    std::filesystem::remove_all(m_folder);
}

void Server::restart()
{
    stop();
    start();
}

void Server::start()
{
    std::vector<char*> argv;
    for (std::string& argument : m_arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2] = {};
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn(&m_process, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept this end open, the loop below would never see the end of the file when
    // the child exits without a greeting.
    close(output[1]);

    std::string line;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
        line += letter;
    close(output[0]);
    const std::string greeting = "listening on ";
    if (!line.starts_with(greeting + "http://127.0.0.1:"))
        throw std::runtime_error("the server did not start");
    m_http = std::make_unique<httplib::Client>(line.substr(greeting.size()));
    m_http->set_keep_alive(true);
    m_http->set_tcp_nodelay(true);
}

void Server::stop()
{
    // With the connection still open, as the app would leave it.
    int status = -1;
    // A status of 0 means that the child exited by itself with code 0, so it has to handle
    // SIGTERM: death by the signal gives another status.
    kill(m_process, SIGTERM);
    waitpid(m_process, &status, 0);
    EXPECT_EQ(status, 0);
    m_http.reset();
}

Json Server::post(const std::string& path, const Json& body)
{
    // `now` is read for each request, so a test can change the date between two calls.
    const auto response = m_http->Post(path + "?t=" + now, body.dump(), "application/json");
    if (!response)
        throw std::runtime_error("no answer from " + path);
    return merged(Json::parse(response->body), {{"status", response->status}});
}

Learner::Learner(Server& server, const std::string& key) : server(server), key(key)
{
    const Json answer =
        server.post("/user/register/device_store", {{"user_key", key}, {"store", "AOS"}, {"user_name", key}});
    id = std::stoll(answer.at("data").at("user_seq").get<std::string>());
    token = answer.at("access_token");
}

Json Learner::post(const std::string& path, const Json& fields)
{
    // A test can replace one of these by naming it in `fields`, such as a wrong access_token.
    const Json identity = {
        {"user_seq", id}, {"user_key", key}, {"access_token", token}, {"access_user_seq", std::to_string(id)}};
    return server.post(path, merged(identity, fields));
}

Json Learner::data(const std::string& path, const Json& fields)
{
    const Json answer = post(path, fields);
    if (answer.at("result") != "OK")
        throw std::runtime_error(path + " answered " + answer.dump());
    return answer.at("data");
}

std::string Learner::result(const std::string& path, const Json& fields)
{
    return post(path, fields).at("result");
}

Json Learner::status()
{
    const Json answer = post("/user/auth/info");
    token = answer.at("access_token");
    return answer.at("data").at(0);
}

Json Learner::stage(Id stage)
{
    for (const Json& level : data("/v2/studylevel/get/list")) {
        Json row = rowWhere(data("/stage/get/list", pick(level, {"level_seq"})), "stage_seq", stage);
        if (!row.is_null())
            return row;
    }
    throw std::runtime_error("no such stage");
}

std::string Learner::report(const std::string& path, const Json& slide, const std::string& answer)
{
    const char* idKey = slide.at("template") == "2" ? "quiz_detail_seq" : "slide_detail_seq";
    // Reports identify the learner by user_seq alone, without key or token.
    const Json body = merged(pick(slide, {"step_seq", "stage_seq"}),
                             {{"user_seq", id}, {idKey, slide.at("slide_detail_seq")}, {"user_answer", answer}});
    return server.post(path, body).at("data").at("step_complete");
}

void Learner::playStep(Id stage, const Json& step)
{
    bool reported = false;
    for (const Json& slide : slides(step)) {
        // Quizzes have a slide_template too, so they are picked out first: template "2" with
        // slide_template 2 goes to /quiz/complete/success, not to /slide2/complete/success.
        const char* path = slide["template"] == "2"       ? "/quiz/complete/success"
                           : slide["slide_template"] == 2 ? "/slide2/complete/success"
                           : slide["slide_template"] == 9 ? "/slide9/complete/info"
                                                          : nullptr;
        if (path) {
            report(path, slide);
            reported = true;
        }
    }
    // With no slide to report, the step has to be completed by a request of its own.
    if (!reported)
        data("/step/complete/info", {{"step_seq", step["step_seq"]}, {"stage_seq", stage}});
}

void Learner::playStage(Id stage)
{
    for (const Json& step : steps(stage))
        playStep(stage, step);
}

// The type counts as well as the value: "1" does not match 1. A row without the field throws.
Json rowWhere(const Json& rows, const char* key, const Json& value)
{
    for (const Json& row : rows) {
        if (row.at(key) == value)
            return row;
    }
    return nullptr;
}

} // namespace devserver::test
