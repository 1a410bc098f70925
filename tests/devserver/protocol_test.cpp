/*
 * Holds the server to a written description of its protocol, the JSON in PROTOCOL_FILE. For each
 * path described there, the test sends one request with another learner's token and one with the
 * right token, then checks the type of every field listed for the answer. At the end the paths
 * called are compared with the server's own routes().
 */
#include "harness.h"

#include "api/routes.h"
#include "base/data_file.h"

namespace devserver::test {
namespace {

const Json& protocol()
{
    static const Json description = Json::parse(readFile(PROTOCOL_FILE));
    return description;
}

// Each name in the list carries its type as a prefix: none for a string, # for a number, ? for a
// boolean. "title #count" thus needs a string title and a numeric count. @ stands for a shared
// list, checked on the same object. A missing field becomes null and fails the check instead of
// throwing.
void expectFields(const Json& object, const std::string& fields)
{
    std::istringstream names(fields);
    for (std::string name; names >> name;) {
        if (name.starts_with('@'))
            expectFields(object, protocol()["shared"].at(name.substr(1)));
        else if (name.starts_with('#'))
            EXPECT_TRUE(object.value(name.substr(1), Json()).is_number()) << name;
        else if (name.starts_with('?'))
            EXPECT_TRUE(object.value(name.substr(1), Json()).is_boolean()) << name;
        else
            EXPECT_TRUE(object.value(name, Json()).is_string()) << name;
    }
}

/// For "$lesson1" to "$quiz6": every request field that can name the first slide of that kind.
Json slidesByKind(Learner& learner)
{
    Json kinds = Json::object();
    for (const Json& stage : learner.data("/stage/user/list")) {
        for (const Json& step : learner.steps(stage["stage_seq"])) {
            for (const Json& slide : learner.slides(step)) {
                const std::string id = slide["slide_detail_seq"].dump();
                // emplace() keeps the first entry for a key, so later slides of the same kind
                // change nothing. Template "2" with slide_template 3 gives the key "$quiz3".
                kinds.emplace((slide["template"] == "2" ? "$quiz" : "$lesson") + slide["slide_template"].dump(),
                              merged(pick(slide, {"level_seq", "stage_seq", "step_seq", "slide_detail_seq"}),
                                     {{"quiz_detail_seq", id}, {"slide_detail_multy", id}, {"user_answer", "1"}}));
            }
        }
    }
    return kinds;
}

TEST(Protocol, EveryPathChecksItsTokenAndAnswersWithTheFieldsTheAppReads)
{
    // Stages count as completed from the start, which gives slidesByKind() stages to walk without
    // playing any.
    Server server({"--set", "start_stages=99"});
    server.now.clear(); // The sample pass code is valid by the real date.
    Learner learner(server);
    const Learner other(server, "device-2");
    const Json kinds = slidesByKind(learner);

    std::set<std::string> called;
    for (const Json& entry : protocol()["paths"]) {
        const std::string path = entry["path"];
        SCOPED_TRACE(path);
        called.insert(path);
        const Json send = entry.value("send", Json::object());
        const Json fields = send.is_string() ? kinds.at(send.get<std::string>()) : send;

        // The token of another device is a real one, so the server must check whose it is. Paths
        // marked with a false "token" accept it and are therefore carried out twice.
        const Json withWrongToken = learner.post(path, merged(fields, {{"access_token", other.token}}));
        EXPECT_EQ(withWrongToken["status"], entry.value("token", true) ? 401 : 200);

        const Json answer = learner.post(path, fields);
        ASSERT_EQ(answer["result"], "OK") << answer;
        expectFields(answer, entry.value("top", ""));
        if (entry.contains("object"))
            expectFields(answer.at("data"), entry["object"]);
        if (entry.contains("rows")) {
            // An empty list would pass the loop below without a single check.
            ASSERT_TRUE(answer.at("data").is_array() && !answer["data"].empty());
            for (const Json& row : answer["data"])
                expectFields(row, entry["rows"]);
        }
    }

    std::set<std::string> served;
    for (const Route& route : routes())
        served.emplace(route.path);
    // Fails both for a route that the description lacks and for a described path that has no
    // route.
    EXPECT_EQ(called, served);
}

} // namespace
} // namespace devserver::test
