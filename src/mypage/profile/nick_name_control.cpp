/*
 * Lets the learner edit nickname, introduction and badge text, starting from the values kept on
 * the device. Register checks the entries, asks for a yes, sends them, and writes them to the
 * device once the server has accepted them. Then the rest of the app is told and the panel closes
 * after the press delay. Back closes it in the same way but sends nothing.
 */
#include "mypage/profile/nick_name_control.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "mypage/profile/profile_rules.h"
#include "mypage/profile/user_profile_setup.h"
#include "widgets/banner.h"

namespace velmora {
namespace {

// Upper limits in visible characters. The lower limit for both is 0, so an introduction or badge
// text may be left empty.
constexpr int longestIntro = 100, longestBadge = 8;
constexpr QColor lockedField(225, 225, 225);

} // namespace

void nick_name_control::onCreate()
{
    EXPOSE(onClick_Register);
    EXPOSE(onClick_btnBack);
    EXPOSE(OnValueChanged);
    EXPOSE(OnSubmit);
    EXPOSE(OnEndEdit);
}

void nick_name_control::onStart()
{
    node("InputNickName").setText(CommonUtility::GetUserName());
    node("InputIntro").setText(CommonUtility::GetUserIntro());

    const bool hasBadge = AppConst::BADGE_HAVE_YN == "Y";
    Node& badge = node("InputBadgeText");
    badge.setText(hasBadge ? AppConst::BADGE_TEXT : QString());
    // Without a badge the field is emptied and locked, so Register then sends an empty badge text.
    badge.setInteractable(hasBadge);
    badge.setColor(hasBadge ? Theme::white : lockedField);
}

nick_name_control::Entries nick_name_control::entries() const
{
    // Straight double quotes become closing typographic ones. Checking and sending both read
    // through here, so both see the replaced text, and that is also what the device keeps.
    const auto read = [this](const QString& field) { return node(field).text().replace(u'"', u'”'); };
    return {read("InputNickName"), read("InputIntro"), read("InputBadgeText")};
}

void nick_name_control::onClick_Register(Node& button)
{
    playPress(button);
    const Entries typed = entries();
    // The first failing rule ends the check, so a 3-letter nickname with an introduction of 120
    // characters brings up only the nickname message.
    if (!isValidNickname(typed.name))
        showInfo({tr("028"), tr("E006")});
    else if (!hasVisibleLength(typed.intro, 0, longestIntro))
        showInfo({tr("079"), tr("E022")});
    else if (!hasVisibleLength(typed.badge, 0, longestBadge))
        showInfo({tr("082"), tr("E023")});
    else
        askYesNo(*this, {.title = tr("028"), .message = tr("Q006"), .picture = false}, [this] { User_Register(); });
}

void nick_name_control::User_Register()
{
    // The learner may type on while the request is out; what is kept must be what the server has.
    const Entries sent = entries();
    Body body;
    body.userNumber().text("user_name", sent.name).text("user_intro", sent.intro).text("badge_text", sent.badge);
    body.number("user_profile", CommonUtility::GetUserProfile()).signedIn();
    request(*this, "/v3/user/udpate/info", body,
            [this, sent](const Answer& answer) { UserUpdateCallBack(answer, sent); });
}

void nick_name_control::UserUpdateCallBack(const Answer& answer, const Entries& sent)
{
    // On a refusal the panel stays open with the text as typed, and the values on the device are
    // untouched.
    if (!succeededOrTold(answer, {"028", {{"-1", "E007"}}}))
        return;

    // These are set before announceUserChange, because listeners such as the profile pop-up read
    // the new values back from the device.
    CommonUtility::SetUserName(sent.name);
    CommonUtility::SetUserIntro(sent.intro);
    AppConst::BADGE_TEXT = sent.badge;

    announceUserChange();
    if (Node* profile = findCreatedSceneNode("UserProfileView")) // one not yet created fetches it when it opens
        profile->get<user_profile_setup>().SetUserProfileIntrChange(sent.intro);
    start(Back_Action());
}

void nick_name_control::onClick_btnBack(Node& button)
{
    playPress(button);
    showBanner();
    start(Back_Action());
}

Task nick_name_control::Back_Action()
{
    // Holds the panel open for the press delay, so that the button's press can still be seen.
    co_await seconds(pressDelay);
    hidePanel(node());
}

} // namespace velmora
