#include "course/cheer/myprofile_setup.h"

#include "core/app_const.h"
#include "core/pictures.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "widgets/controller.h"

namespace velmora {

using namespace AppConst;
using namespace CommonUtility;

void myprofile_setup::myprofile_setup_control()
{
    if (Node* icon = node().find("ProfileImageIcon"))
        icon->setPicture("Character/" + QString::number(GetUserProfile()));
    if (Node* medal = node().find("UserMedalImage")) {
        medal->setShown(true);
        SetUserProfileMdal(*medal, MyRangking1.toInt(), MyRangking2.toInt(), MyRangking3.toInt(),
                           STAGE_COMPLETE_COUNT.toInt());
    }
    if (Node* badge = node().find("BadgeImage"))
        badge->setShown(BADGE_HAVE_YN == "Y");
    write("BadgeImage", BADGE_TEXT);
    write("NickName", GetUserName());
    write("CoinAmount", groupDigits(GetUserTotalCoin().toDouble()));
    write("ContinueCount", CONTINUE_STUDY_DAYS + tr("054"));
}

void myprofile_setup::myprofile_stage_setup(int pCompleteStageCount)
{
    STAGE_COMPLETE_COUNT = QString::number(pCompleteStageCount);
    const double share = TOTAL_STATGE_COUNT > 0 ? double(pCompleteStageCount) / TOTAL_STATGE_COUNT : 0;
    write("LevelStatus", groupDigits(share * 100) + '%');
    write("CardAmount", STAGE_COMPLETE_COUNT);
}

void myprofile_setup::write(const QString& name, const QString& text)
{
    for (Node* target : node().findAll(name))
        target->setText(text);
}

} // namespace velmora
