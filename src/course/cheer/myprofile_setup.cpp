#include "course/cheer/myprofile_setup.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/user_change.h"
#include "widgets/avatar.h"
#include "widgets/controller.h"

namespace velmora {

void myprofile_setup::onStart()
{
    myprofile_setup_control();
    onUserChange(*this, [this] { myprofile_setup_control(); });
}

void myprofile_setup::myprofile_setup_control()
{
    const Learner me = Learner::me();
    showAvatar(node(), me);
    showBadge(node("BadgeImage"), me);
    write("NickName", me.name);
    write("CoinAmount", groupDigits(CommonUtility::GetUserTotalCoin().toDouble()));
    write("ContinueCount", withUnitAttached(AppConst::CONTINUE_STUDY_DAYS, "054"));
}

void myprofile_setup::myprofile_stage_setup(int pCompleteStageCount)
{
    AppConst::STAGE_COMPLETE_COUNT = QString::number(pCompleteStageCount);
    write("LevelStatus", percentText(pCompleteStageCount, AppConst::TOTAL_STATGE_COUNT));
    write("CardAmount", AppConst::STAGE_COMPLETE_COUNT);
}

void myprofile_setup::write(const QString& name, const QString& text)
{
    for (Node* target : node().findAll(name))
        target->setText(text);
}

} // namespace velmora
