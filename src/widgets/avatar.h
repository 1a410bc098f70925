#pragma once

#include "core/prelude.h"
#include "core/row.h"

namespace velmora {

/// How a learner appears to others, wherever a picture stands beside a name.
struct Learner {
    /// From a row of the server: a post, a question, a profile, a place in a ranking.
    static Learner of(const Row& row);
    /// The signed-in learner, from the values kept on the device.
    static Learner me();

    QString name;
    int character = 1;
    int stageRank = 0, streakRank = 0, speakRank = 0;
    int completedStages = 0;
    bool hasBadge = false;
    QString badgeText;
};

/// Fills an `Avatar` with the learner's character and medal.
void showAvatar(Node& avatar, const Learner& learner);
/// Fills a `BadgeTag`, or hides it when the learner has no badge.
void showBadge(Node& badge, const Learner& learner);

/// `done` of `total` in percent, with no upper bound; 0 when there is nothing to do.
double percentOf(int done, int total);
/// The same as a whole number with its sign: "33%".
QString percentText(int done, int total);

} // namespace velmora
