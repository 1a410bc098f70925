/*
 * Maps each API path to its handler and carries a request from raw text to an answer. dispatch()
 * finds the route, parses the body, opens a transaction, establishes the caller according to the
 * route's Access and then runs the handler. Handlers report failure by throwing, which undoes
 * their database changes and becomes a JSON answer with a result and a reason.
 */
#include "api/routes.h"

#include <algorithm>

#include "api/handlers.h"
#include "world/account.h"

namespace devserver {
namespace {

using enum Access;

// Paths are compared character by character, so their spelling is part of the protocol and must
// match what the app sends. The search takes the first match, so a second entry for the same path
// would never run. The HTTP server passes on only letters, digits, underscores and slashes, up to
// 101 characters with the leading slash.
constexpr Route table[] = {
    {"/user/register/device_store", Open, api::registerDevice},
    {"/user/auth/info", Open, api::loadUser},
    {"/user/firebase/auth", SigningIn, api::linkIdentity},
    {"/user/make/migration", Token, api::issuePassCode},
    {"/user/use/migration", SigningIn, api::usePassCode},
    {"/user/retire/confirm", Token, api::deleteAccount},

    {"/app/get/info", Open, api::appInfo},
    {"/app/get/etc", Token, api::informationPage},
    {"/event/get/info", Token, api::event},
    {"/news/get/list", Token, api::newsList},
    {"/news/get/info", Token, api::newsItem},
    {"/faq/get/list", Token, api::faqList},
    {"/faq/get/info", Token, api::faqItem},

    {"/v2/studylevel/get/list", Token, api::levels},
    {"/stage/get/list", Token, api::stages},
    {"/stage/user/list", Token, api::completedStages},
    {"/step/get/list", Token, api::steps},
    {"/slide/get/list", Token, api::slides},
    {"/slide/get/info", Token, api::slide},
    {"/slide/get/character", Token, api::letterPad},
    {"/quiz3/get/character", Token, api::quizPad},
    {"/today/get/quiz", Token, api::dailyQuiz},

    {"/slide2/complete/success", UserNumber, api::passRecording},
    {"/slide9/complete/info", UserNumber, api::passRecording},
    {"/slide2/complete/skip", UserNumber, api::skipRecording},
    {"/quiz/complete/success", UserNumber, api::passQuiz},
    {"/quiz/complete/fail", UserNumber, api::failQuiz},
    {"/step/complete/info", UserNumber, api::finishStep},
    {"/stage/complete/check", UserNumber, api::checkStage},
    {"/studypoint/update/info", Token, api::addStudyPoints},

    {"/voice/get/list", Token, api::listeningSlides},
    {"/slide7/get/voice", Token, api::phrases},
    {"/multyslide7/get/voice", Token, api::phrasesOfSeveral},
    {"/movie/get/list", Token, api::videos},
    {"/slide3/get/info", Token, api::video},
    {"/myword/get/list", Token, api::myWords},
    {"/myword/update/info", UserNumber, api::addMyWord},
    {"/myword/delete/info", UserNumber, api::removeMyWord},

    {"/gameitem/get/list", Token, api::shopItems},
    {"/user/item/get", Token, api::characters},
    {"/user/buy/gameitem", Token, api::buyItem},
    {"/user/get/items", Token, api::purchases},
    {"/user/get/yopjonlog", Token, api::coinHistory},
    {"/item/get/login", Token, api::loginBonus},
    {"/item/recieve/login", Token, api::receiveLoginBonus},
    {"/item/check/reward", Token, api::rewardsToday},
    {"/item/recieve/reward", Token, api::receiveReward},

    {"/user/get/profile", Onlooker, api::publicProfile},
    {"/v3/user/udpate/info", Token, api::editProfile},
    {"/user/udpate/info", Token, api::chooseCharacter},
    {"/user/get/loginlog", Token, api::loginDays},
    {"/rangking/get/stage", Token, api::stageRanking},
    {"/rangking/get/continue", Token, api::streakRanking},
    {"/rangking/get/vip", Token, api::vipRanking},
    {"/rangking/get/speak", Token, api::speakingRanking},
    {"/studypoint/get/ranking", Token, api::studyPointRanking},

    {"/board/get/list", Onlooker, api::posts},
    {"/board/update/info", Token, api::savePost},
    {"/board/delete/info", Token, api::deletePost},
    {"/v2/boardreply/get/list", Token, api::replies},
    {"/v2/boardreply/update/info", Token, api::saveReply},
    {"/boardreply/delete/info", Token, api::deleteReply},

    {"/question/get/list", Onlooker, api::questions},
    {"/question/update/info", Token, api::saveQuestion},
    {"/question/delete/info", Token, api::deleteQuestion},

    {"/board/update/good", Token, api::likePost},
    {"/board/update/bad", Token, api::dislikePost},
    {"/reply/update/good", Token, api::likeReply},
    {"/reply/update/bad", Token, api::dislikeReply},
    {"/question/update/good", Token, api::likeAnswer},
};

// The token is checked against the user number sent with it, so a token of one user does not vouch
// for another.
Id tokenHolder(const Call& call)
{
    const Id user = call.number("access_user_seq");
    if (!isValidToken(call.world, call.text("access_token"), user))
        throw Refusal::unauthorised();
    return user;
}

// Returns the user the handler will see as call.user, or 0 if nobody has been established. Only
// Open and SigningIn can end with 0, so their handlers must be ready for it.
Id identify(const Call& call, Access access)
{
    switch (access) {
    case Open:
        break;
    case UserNumber:
        // number() gives 0 when no row matches, so a user number without a device row is refused.
        if (!call.world.db.number("SELECT 1 FROM devices WHERE user_seq = ?", call.number("user_seq")))
            throw Refusal::unauthorised();
        return call.number("user_seq");
    case Token: {
        const Id user = tokenHolder(call);
        // user_seq is optional here, but if sent it must agree with the token: token holder 7 with
        // user_seq 8 is refused. Onlooker skips this comparison because there the two may differ.
        if (call.body.contains("user_seq") && call.number("user_seq") != user)
            throw Refusal::forbidden("the token is another user's");
        return user;
    }
    case Onlooker:
        return tokenHolder(call);
    case SigningIn:
        // Both a user number and a token must be present before they are checked. With either one
        // missing the caller counts as new and gets 0.
        if (call.number("access_user_seq") != 0 && !call.text("access_token").empty())
            return tokenHolder(call);
        break;
    }
    return 0;
}

/// Requests are flat objects. Not keeping what lies deeper also keeps deep nesting from exhausting the stack.
Json parseBody(const std::string& text)
{
    bool isFlat = true;
    // The root's own fields are reported at depth 1. In {"a":{"b":1}} the inner key arrives at
    // depth 2, which clears isFlat for good, and from then on the parser is told to discard
    // everything.
    const auto keep = [&](int depth, Json::parse_event_t, Json&) { return isFlat = isFlat && depth <= 1; };
    Json body = Json::parse(text, keep, false);
    // With exceptions switched off, invalid JSON comes back as a discarded value. That is not an
    // object either, so this one test refuses it too.
    if (!isFlat || !body.is_object())
        throw Refusal::malformed("the JSON object");
    return body;
}

/// The broken path fails every time, or only its first `broken_times` calls.
bool isBroken(World& world, std::string_view path)
{
    const Json& settings = world.catalog.settings;
    const std::int64_t times = settings.at("broken_times");
    // The counter moves only when the path matches and broken_times is positive, because the
    // operators stop early. With broken_times 2 it reads 0 and 1 for the two failing calls, and 2
    // lets the third one through.
    return settings.at("broken_path") == path && (times <= 0 || world.brokenAnswers++ < times);
}

} // namespace

std::span<const Route> routes()
{
    return table;
}

// Exceptions derived from std::exception and refusals both become answers here, so a failing
// handler does not take the server down. Callers must not run two calls at once on the same world,
// since its connection holds one transaction at a time.
Answer dispatch(World& world, std::string_view path, const std::string& body, LocalTime now)
{
    try {
        const auto* route = std::ranges::find(table, path, &Route::path);
        if (route == std::end(table))
            throw Refusal::notFound();
        // This comes before the body is parsed and the caller identified, so a path set to fail
        // answers 500 whatever the request contains.
        if (isBroken(world, route->path))
            throw std::runtime_error("this path is set to fail");

        const Json fields = parseBody(body);
        // Declared inside the try block, so a throw rolls back before the catch clauses build the
        // answer. A handler may therefore write first and refuse later.
        Transaction transaction(world.db);
        Call call{{world, 0, now}, fields};
        // identify() reads the request through the same call object, which is why user starts as 0
        // and is filled in afterwards.
        call.user = identify(call, route->access);
        Json answer = route->handler(call);
        // The answer is returned only after the commit. If the commit itself throws, the app gets
        // a 500 and the changes are rolled back.
        transaction.commit();
        return {200, std::move(answer)};
    } catch (const Refusal& refusal) {
        return {refusal.status, {{"result", refusal.result}, {"reason", refusal.reason}}};
    } catch (const std::exception& error) {
        return {500, {{"result", "ERROR"}, {"reason", error.what()}}};
    }
}

} // namespace devserver
