/*
 * Draws a learner's row in a ranking, both for the listed learners and for the signed-in one. The
 * two share showLearner and showRank and differ in their source: a row of the answer, or the
 * values on the device.
 */
#include "mypage/ranking/ranking_row.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "mypage/profile/user_profile_setup.h"
#include "widgets/avatar.h"

namespace velmora {
namespace {

constexpr int lastMedalRank = 3;

QString medalOfRank(int rank, const QString& otherwise)
{
    // Ranks 1 to 3 have a medal each, so rank 2 gives "Character/Medal2". Rank 4 falls back to
    // `otherwise`: the pride picture in the list, no picture in the own row.
    return rank <= lastMedalRank ? "Character/Medal" + QString::number(rank) : otherwise;
}

void showLearner(Controller& owner, Node& row, const Learner& learner, const QString& userSeq)
{
    Node& picture = row.child("ProfileImage");
    showAvatar(picture, learner);
    openProfileOnTap(owner, picture, userSeq);
    row.child("user_name").setText(learner.name);
    showBadge(row.child("BadgeImage"), learner);
}

/// Rank 0 means "not ranked", and there is no medal of that number.
void showRank(Node& row, const RankingTab& tab, int rank, const QString& medal)
{
    row.child("rangking").setText(QString::number(rank));
    row.child("MedalImage").setPicture(medal);
    // Set either way on each call, because the own row is reused from tab to tab; study-point tabs
    // hide the medal at any rank.
    row.child("MedalImage").setShown(tab.hasMedals() && Picture::exists(medal));
}

} // namespace

void addRankingRow(Controller& owner, Node& list, const RankingTab& tab, const Row& entry)
{
    Node& row = instantiate(tab.isVip() ? "VipRangkingDetail" : "RangkingDetail", list);
    showLearner(owner, row, Learner::of(entry), entry.text("user_seq"));
    row.child("rangking_data").setText(tab.valueText(entry));
    // VIP rows come from their own template and get neither rank nor medal.
    if (!tab.isVip()) {
        const int rank = entry.number("rank");
        showRank(row, tab, rank, medalOfRank(rank, "Character/Pride"));
    }
}

void my_rangking_view::SetMyRangking(const RankingTab& tab)
{
    const Learner me = Learner::me();
    showLearner(*this, node(), me, QString::number(CommonUtility::GetUserSeq()));
    node("rangking_data").setText(tab.myValueText());

    // myRank is null for the VIP tab, which showOwnRow therefore keeps away from here.
    const int rank = tab.myRank->toInt();
    const bool finishedCourse = me.completedStages >= AppConst::TOTAL_STATGE_COUNT;
    // The crown goes before any medal: a learner at rank 2 who has completed all stages gets the
    // crown.
    showRank(node(), tab, rank, finishedCourse ? "Character/crown" : medalOfRank(rank, {}));
}

} // namespace velmora
