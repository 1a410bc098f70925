/*
 * Opens the nickname editor with its note, at once or from the start of a screen when a prompt is
 * due.
 */
#include "mypage/profile/nickname_prompt.h"

#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "widgets/controller.h"

namespace velmora {

void openNicknameEditor()
{
    showPanel("NickNameEditView");
    showInfo({.title = tr("028"), .message = tr("E019"), .failure = false});
}

void promptForNicknameIfDue(Component& screen)
{
    constexpr double minutesBetweenPrompts = 24 * 60;
    const QDateTime lastPrompt = parseDateTime(CommonUtility::GetUserNameChangePopupTime());
    if (AppConst::USER_NAME_CHANGE_POPUP != "Y" || !isOlderThan(lastPrompt, minutesBetweenPrompts))
        return;
    // Stored before the editor opens, so a screen left during the delay still uses up this prompt,
    // and the next waits 1440 minutes.
    CommonUtility::SetUserNameChangePopupTime(formatSeconds(engine::now()));
    screen.after(pressDelay, openNicknameEditor);
}

} // namespace velmora
