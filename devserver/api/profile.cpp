/*
 * Shows and edits the learner's profile and builds the rankings. The ranking handlers differ only
 * in the Ranking, the value's field name and the minimum that they pass to rankingList. The
 * editing handlers update first and check afterwards where that is simpler, which relies on a
 * thrown Refusal rolling the changes back. editProfile ends in chooseCharacter, so both work on
 * the same request body.
 */
#include "api/handlers.h"

#include "base/text.h"
#include "world/standings.h"
#include "world/wallet.h"

namespace devserver::api {
namespace {

constexpr std::size_t rankingLength = 100;
constexpr std::size_t minNameLength = 4;
constexpr std::size_t maxNameLength = 10;
constexpr std::size_t maxIntroLength = 100;
constexpr std::size_t maxBadgeLength = 8;

/// The best learners among those who have reached `minimum`, and in "value" the caller's own rank.
Json rankingList(const Call& call, const Ranking& ranking, const char* valueKey, std::int64_t minimum = 1)
{
    const Standings standings(call.world, call.now);
    Json rows = Json::array();
    for (const Json* learner : standings.inOrder(ranking)) {
        // Stopping at the first learner below the minimum is right only because the order is best
        // first. A hundred rows end the list as well.
        if (learner->at(ranking.value) < minimum || rows.size() == rankingLength)
            break;
        rows.push_back(merged(pick(*learner, {"user_seq", "user_name", "user_profile", "badge_have_yn", "badge_text"}),
                              {{"rank", learner->at(ranking.rank)}, {valueKey, learner->at(ranking.value)}}));
    }
    // The caller's rank is looked up separately, so it is there even when the caller is not among
    // the rows. dump() makes it text: 7 becomes "7".
    return merged(ok(rows), {{"value", standings.of(call.user).at(ranking.rank).dump()}});
}

bool isNameTaken(const Call& call, const std::string& name)
{
    // Names are stored as typed, so both sides are trimmed. "Anna " and "anna" clash, as NOCASE
    // ignores the case of ASCII letters. The caller is left out, since the new name is already in
    // the caller's own row.
    return call.world.db.number("SELECT 1 FROM users WHERE trim(user_name) = ? COLLATE NOCASE AND user_seq != ?",
                                trimmed(name), call.user);
}

} // namespace

Json publicProfile(const Call& call)
{
    const Standings standings(call.world, call.now);
    const Json* profile = standings.find(call.number("user_seq"));
    return profile ? ok(Json::array({*profile})) : ok();
}

Json editProfile(const Call& call)
{
    Database& db = call.world.db;
    const std::string name = call.text("user_name");
    const std::string intro = call.text("user_intro");
    const std::string badge = call.text("badge_text");
    const auto length = [](const std::string& text) { return utf16Length(trimmed(text)); };
    if (length(name) < minNameLength || length(name) > maxNameLength || length(intro) > maxIntroLength ||
        length(badge) > maxBadgeLength)
        throw Refusal::code("-1", "a text is too short or too long");

    // The last condition makes an unchanged name change no row, so user_name_update keeps its time
    // and the test for a taken name is skipped.
    const bool renamed = db.change("UPDATE users SET user_name = ?1, user_name_update = ?2 "
                                   "WHERE user_seq = ?3 AND user_name != ?1",
                                   name, timeText(call.now), call.user);
    if (renamed && isNameTaken(call, name))
        throw Refusal::code("-1", "the nickname is taken");
    // Without the badge item the stored text is cleared, whatever the request sent.
    db.change("UPDATE users SET user_intro = ?, badge_text = ? WHERE user_seq = ?", intro,
              Wallet(call).owns(item::badge) ? badge : "", call.user);
    // A refusal there also undoes the name, intro and badge updates above.
    return chooseCharacter(call);
}

Json chooseCharacter(const Call& call)
{
    // The character already worn may be kept, also after the subscription that gave it has ended.
    const Id character = call.number("user_profile");
    // Written before ownership is checked, because the count of changed rows tells whether the
    // character is a new choice.
    const bool changed = call.world.db.change(
        "UPDATE users SET user_profile = ?1 WHERE user_seq = ?2 AND user_profile != ?1", character, call.user);
    if (changed && !Wallet(call).ownsCharacter(character))
        throw Refusal::code("-1", "the character is not owned");
    return ok();
}

Json loginDays(const Call& call)
{
    return ok(
        call.world.db.rows("SELECT day AS login_date10 FROM login_days WHERE user_seq = ? ORDER BY day", call.user));
}

Json stageRanking(const Call& call)
{
    return rankingList(call, ranking::stages, "complete_count");
}

Json streakRanking(const Call& call)
{
    return rankingList(call, ranking::streak, "complete_count");
}

Json vipRanking(const Call& call)
{
    // The minimum is the number of all stages: with 40 of them, a learner who has completed 39 is
    // not listed.
    return rankingList(call, ranking::stages, "complete_count", call.world.catalog.appInfo.at("total_stage_count"));
}

Json speakingRanking(const Call& call)
{
    return rankingList(call, ranking::speaking, "complete_count");
}

Json studyPointRanking(const Call& call)
{
    const std::string period = call.oneOf("ranking_period", {"day", "week", "month"});
    // oneOf has already refused other periods, so the last branch can only mean "month".
    const Ranking& chosen = period == "day" ? ranking::day : period == "week" ? ranking::week : ranking::month;
    return rankingList(call, chosen, "study_point");
}

} // namespace devserver::api
