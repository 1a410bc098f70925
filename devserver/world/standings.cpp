/*
 * Takes a snapshot of all users: one query totals their figures, and the constructor then writes
 * six ranks into each profile. Everything else is answered from that map, so later changes in the
 * database show only in a new Standings.
 */
#include "world/standings.h"

#include <algorithm>

#include "world/progress.h"

namespace devserver {
namespace {

// A comparison such as day = ?1 yields 1 or 0, so each sum keeps only the days that match: 10
// points today and 20 yesterday in the same week give 10 and 30. The left joins keep users without
// points or a head start, and IFNULL turns their missing figures into 0, as adding NULL would make
// the whole total NULL.
constexpr const char* profilesQuery = R"(
    WITH points AS (
        SELECT user_seq, SUM(points * (day = ?1)) AS today, SUM(points * (day >= ?2)) AS week,
               SUM(points * (day >= ?3)) AS month
        FROM study_points WHERE day <= ?1 GROUP BY user_seq)
    SELECT u.user_seq, user_name, user_intro, user_profile, badge_text, streak AS ContinueLoginCount,
           IIF(EXISTS (SELECT 1 FROM coin_changes WHERE user_seq = u.user_seq AND item_seq = ?4), 'Y', 'N')
               AS badge_have_yn,
           IFNULL(h.stages, 0) + (SELECT COUNT(*) FROM stage_clears WHERE user_seq = u.user_seq)
               AS CompleteStageCount,
           IFNULL(h.speaking, 0)
               + (SELECT COUNT(*) FROM slide_results WHERE user_seq = u.user_seq AND spoken AND outcome = ?5)
               AS CompleteSpeakCount,
           IFNULL(h.login_days, 0) + (SELECT COUNT(*) FROM login_days WHERE user_seq = u.user_seq)
               AS TotalLoginCount,
           IFNULL(h.day_points, 0) + IFNULL(p.today, 0) AS UserStudyPointData_D,
           IFNULL(h.week_points, 0) + IFNULL(p.week, 0) AS UserStudyPointData_W,
           IFNULL(h.month_points, 0) + IFNULL(p.month, 0) AS UserStudyPointData_M
    FROM users u LEFT JOIN head_starts h USING (user_seq) LEFT JOIN points p USING (user_seq))";

} // namespace

Standings::Standings(World& world, LocalTime now)
{
    for (Json& profile : world.db.rows(profilesQuery, dayText(now), dayText(startOfWeek(now)),
                                       dayText(startOfMonth(now)), item::badge, Outcome::Passed)) {
        // The id is copied out before the profile is moved away.
        const Id user = profile["user_seq"];
        m_profiles[user] = std::move(profile);
    }

    using namespace ranking;
    // The sorted pointers are read-only, so the rank is written through the map. The operator must
    // exist as a user, or at() throws; with 10 learners it gets rank 11.
    for (const Ranking& each : {stages, streak, speaking, day, week, month}) {
        int rank = 0;
        for (const Json* profile : inOrder(each))
            m_profiles.at(profile->at("user_seq"))[each.rank] = ++rank;
        // The app reads a rank of 0 as one of the best, so "no rank" is the last place.
        m_profiles.at(operatorUser)[each.rank] = ++rank;
    }
}

const Json* Standings::find(Id user) const
{
    return m_profiles.contains(user) ? &of(user) : nullptr;
}

std::vector<const Json*> Standings::inOrder(const Ranking& ranking) const
{
    std::vector<const Json*> learners;
    for (const auto& [user, profile] : m_profiles) {
        if (user != operatorUser)
            learners.push_back(&profile);
    }
    // The map runs by ascending id and a stable sort keeps that order among equals. Values of 50,
    // 50 and 30 therefore rank 1, 2 and 3, the lower id first.
    std::ranges::stable_sort(learners, std::greater(),
                             [&](const Json* profile) { return profile->at(ranking.value).get<std::int64_t>(); });
    return learners;
}

Json Standings::withAuthors(Json rows) const
{
    using namespace ranking;
    for (Json& row : rows) {
        // An author without a profile makes of() throw, so each row's user must have existed when
        // the snapshot was taken.
        row.update(pick(of(row.at("user_seq")), {"user_name", "user_profile", "badge_have_yn", "badge_text",
                                                 stages.value, stages.rank, streak.rank, speaking.rank}));
    }
    return rows;
}

} // namespace devserver
