#pragma once

#include "world/world.h"

namespace devserver {

/// One ranking, by the names that the user status gives to its value and its rank.
struct Ranking {
    const char* value;
    const char* rank;
};

namespace ranking {
constexpr Ranking stages{"CompleteStageCount", "UserStageCompleteRanking"};
constexpr Ranking streak{"ContinueLoginCount", "UserContinueRanking"};
constexpr Ranking speaking{"CompleteSpeakCount", "UserSpeakCompleteRanking"};
constexpr Ranking day{"UserStudyPointData_D", "UserStudyPointRanking_D"};
constexpr Ranking week{"UserStudyPointData_W", "UserStudyPointRanking_W"};
constexpr Ranking month{"UserStudyPointData_M", "UserStudyPointRanking_M"};
} // namespace ranking

/// Everybody's public profile at one moment, with the value and rank of each ranking.
/// Ranks run from 1 without gaps; of two equal users the older account comes first.
class Standings {
public:
    Standings(World& world, LocalTime now);

    /// Null when there is no such user.
    const Json* find(Id user) const;
    const Json& of(Id user) const { return m_profiles.at(user); }

    /// The learners, best first.
    std::vector<const Json*> inOrder(const Ranking& ranking) const;

    /// Adds to each row what the board shows of its author, the user in "user_seq".
    Json withAuthors(Json rows) const;

private:
    std::map<Id, Json> m_profiles;
};

} // namespace devserver
