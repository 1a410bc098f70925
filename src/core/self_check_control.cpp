#include "core/self_check_control.h"

#include "core/account.h"
#include "core/app_const.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/user_change.h"
#include "engine/engine.h"

namespace velmora {

using AppConst::SERVER_STUDY_TIME;
using AppConst::SERVER_STUDY_TIME_SECONDS;

namespace {
constexpr int pointsPerPeriod = 3;
}

void self_check_control::UserDataLoadServer(onComplete callback)
{
    loadUser(*this, [callback = std::move(callback)](UserLoad outcome) {
        if (outcome == UserLoad::Unknown)
            engine::loadScene("1_lobby");
        if (outcome != UserLoad::Loaded)
            return;
        announceUserChange();
        if (callback)
            callback();
    });
}

void self_check_control::onUpdate(double frameTime)
{
    SERVER_STUDY_TIME -= frameTime;
    if (SERVER_STUDY_TIME < 0) {
        SERVER_STUDY_TIME = SERVER_STUDY_TIME_SECONDS;
        reportStudyPoints();
    }
}

void self_check_control::onPause(bool paused)
{
    SERVER_STUDY_TIME = SERVER_STUDY_TIME_SECONDS;
    if (!paused)
        queueAudioFix();
}

void self_check_control::onFocus(bool focused)
{
    if (focused)
        queueAudioFix();
}

void self_check_control::reportStudyPoints()
{
    request(*this, "/studypoint/update/info", Body().userNumber().number("study_point", pointsPerPeriod).signedIn(),
            [](const Answer& answer) {
                logDebug("StudyTimeUpdateCallBack:" + answer.text() +
                         ",httpstatus:" + QString::number(answer.status()));
            });
}

void self_check_control::queueAudioFix()
{
    if (!std::exchange(_pending, true))
        start(ResumeAudioNextFrame());
}

void reloadUser(engine::Component& requester, std::function<void()> done)
{
    engine::sceneNode("SelfCheckControl").get<self_check_control>().UserDataLoadServer(requester.guard([done] {
        if (done)
            done();
    }));
}

} // namespace velmora
