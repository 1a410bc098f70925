/*
 * Gathers what is shown of a learner into one Learner, from a server row or from the values on the
 * device, and draws it. The drawing functions see no difference between the two sources. The
 * percent helpers stand apart from this and share their arithmetic, so number and text agree.
 */
#include "widgets/avatar.h"

#include "core/app_const.h"
#include "core/pictures.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "widgets/controller.h"

namespace velmora {

Learner Learner::of(const Row& row)
{
    const QString badge = row.text("badge_text");
    // An empty badge text is replaced by the general text "083", so a row with a badge always has
    // something to show. me() takes the stored text as it is.
    return {.name = row.text("user_name"),
            .character = row.number("user_profile"),
            .stageRank = row.number("UserStageCompleteRanking"),
            .streakRank = row.number("UserContinueRanking"),
            .speakRank = row.number("UserSpeakCompleteRanking"),
            .completedStages = row.number("CompleteStageCount"),
            .hasBadge = row.text("badge_have_yn") == "Y",
            .badgeText = badge.isEmpty() ? tr("083") : badge};
}

Learner Learner::me()
{
    // The stored ranks and the stage count are strings; toInt() gives 0 for one that is empty or
    // not a number.
    return {.name = CommonUtility::GetUserName(),
            .character = CommonUtility::GetUserProfile(),
            .stageRank = AppConst::MyRangking1.toInt(),
            .streakRank = AppConst::MyRangking2.toInt(),
            .speakRank = AppConst::MyRangking3.toInt(),
            .completedStages = AppConst::STAGE_COMPLETE_COUNT.toInt(),
            .hasBadge = AppConst::BADGE_HAVE_YN == "Y",
            .badgeText = AppConst::BADGE_TEXT};
}

void showAvatar(Node& avatar, const Learner& learner)
{
    avatar.child("ProfileImageIcon").setPicture("Character/" + QString::number(learner.character));
    Node& medal = avatar.child("UserMedalImage");
    // Made visible before SetUserProfileMdal, so whatever that function decides about the medal
    // has the last word.
    medal.setShown(true);
    CommonUtility::SetUserProfileMdal(medal, learner.stageRank, learner.streakRank, learner.speakRank,
                                      learner.completedStages);
}

void showBadge(Node& badge, const Learner& learner)
{
    badge.setShown(learner.hasBadge);
    badge.setText(learner.badgeText);
}

double percentOf(int done, int total)
{
    // The check avoids a division by zero, and 100.0 makes the calculation one in floating point:
    // 1 of 3 gives 33.33 and not 0, and 5 of 4 gives 125.
    return total > 0 ? 100.0 * done / total : 0;
}

QString percentText(int done, int total)
{
    return groupDigits(percentOf(done, total)) + '%';
}

} // namespace velmora
