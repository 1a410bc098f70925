/*
 * Chains a question, a request and a callback, so that the stored profile, the announcement and
 * the caller's `saved` step come only after the server has accepted the character.
 */
#include "mypage/characters/character_choice.h"

#include "core/server.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

void UserUpdateCallBack(const Answer& answer, const QString& character, const std::function<void()>& saved)
{
    if (!succeededOrTold(answer, {"026"}))
        return;
    // Stored before the announcement, so that listeners who read the profile find the new one.
    CommonUtility::SetUserProfile(character);
    announceUserChange();
    saved();
}

void User_Register(Component& owner, const QString& character, const std::function<void()>& saved)
{
    Body body;
    body.userNumber().text("user_name", CommonUtility::GetUserName()).text("user_profile", character).signedIn();
    request(owner, "/user/udpate/info", body,
            [character, saved](const Answer& answer) { UserUpdateCallBack(answer, character, saved); });
}

} // namespace

void confirmCharacter(Component& owner, const QString& character, const QString& questionId,
                      std::function<void()> saved)
{
    if (character.isEmpty())
        return showInfo({tr("026"), tr("E004")});
    // The question keeps `owner` by reference, so `owner` must outlive it; `character` and `saved`
    // are held by value.
    askYesNo(owner, {.title = tr("026"), .message = tr(questionId), .picture = false},
             [&owner, character, saved = std::move(saved)] { User_Register(owner, character, saved); });
}

} // namespace velmora
