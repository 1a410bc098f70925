#include "course/cheer/myprofile_setup.h"

#include "core/app_const.h"
#include "core/log.h"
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
    const std::vector<Node*> targets = node().findAll(name);
    // A misspelt name would show nothing, so a block without it is a fault: fatal in a debug build, and a warning that
    // the tests and tours fail on.
    if (targets.empty()) {
        const QString fault = node().path() + " names the unknown node \"" + name + '"';
        logWarning(fault);
        Q_ASSERT_X(false, "myprofile_setup", qUtf8Printable(fault));
    }
    for (Node* target : targets)
        target->setText(text);
}

} // namespace velmora
