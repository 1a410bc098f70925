/*
 * Keeps the user data on screen in step with the server and reports study time. One flag, shared
 * by the scenes, says that a reload is owed: it goes up before a request or by a free function
 * below, and comes down only when loadUser reports something other than failure. While it is up, a
 * new scene's onCreate and the countdown in onUpdate send the request again.
 */
#include "core/self_check_control.h"

#include "core/account.h"
#include "core/app_const.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/user_change.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace velmora {

using AppConst::SERVER_STUDY_TIME;
using AppConst::SERVER_STUDY_TIME_SECONDS;

namespace {

constexpr int pointsPerPeriod = 3;
constexpr double retrySeconds = 5;

/// What the app shows of the user may differ from what the server holds, until a reload arrives.
bool userOutOfDate = false;

self_check_control* selfCheck()
{
    engine::Node* node = engine::findSceneNode("SelfCheckControl");
    return node ? node->tryGet<self_check_control>() : nullptr;
}

} // namespace

void self_check_control::UserDataLoadServer(onComplete callback, onComplete failed)
{
    userOutOfDate = true;
    m_untilRetry = retrySeconds;
    loadUser(*this, [callback = std::move(callback), failed = std::move(failed)](UserLoad outcome) {
        // Unknown lowers the flag too: the lobby is loaded instead, and neither callback runs.
        if (outcome != UserLoad::Failed)
            userOutOfDate = false;
        else if (failed)
            failed();
        if (outcome == UserLoad::Unknown)
            engine::loadScene("1_lobby");
        if (outcome != UserLoad::Loaded)
            return;
        announceUserChange();
        if (callback)
            callback();
    });
}

void self_check_control::onCreate()
{
    if (userOutOfDate)
        UserDataLoadServer({});
}

void self_check_control::onUpdate(double frameTime)
{
    // A retry passes no callbacks, so those of the first caller do not run on its success. Each
    // call sets the countdown back to five seconds, which spaces the requests even while one is
    // unanswered.
    if (userOutOfDate && (m_untilRetry -= frameTime) < 0)
        UserDataLoadServer({});

    SERVER_STUDY_TIME -= frameTime;
    if (SERVER_STUDY_TIME < 0) {
        SERVER_STUDY_TIME = SERVER_STUDY_TIME_SECONDS;
        reportStudyPoints();
    }
}

void self_check_control::onPause(bool paused)
{
    // Pausing and resuming both start the period afresh, so a part of a period from before a break
    // is not counted.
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

void reloadUser(engine::Component& requester, std::function<void()> done, std::function<void()> failed)
{
    const auto orNothing = [&requester](std::function<void()> action) {
        return requester.guard([action = std::move(action)] {
            if (action)
                action();
        });
    };
    engine::sceneNode("SelfCheckControl")
        .get<self_check_control>()
        .UserDataLoadServer(orNothing(std::move(done)), orNothing(std::move(failed)));
}

void reloadUserAfterDoubt()
{
    if (self_check_control* control = selfCheck())
        control->UserDataLoadServer({});
    else
        userOutOfDate = true;
}

void reloadUserSoon()
{
    // No scene lookup or request here; onUpdate or the next onCreate picks the flag up.
    userOutOfDate = true;
}

} // namespace velmora
