/*
 * Shows the profile of any learner in one reused pop-up. SetUserProfile notes who is wanted and
 * either fetches that profile or uses the one still held; both ways end in GetDataRetreive, which
 * clears, fills and then places the panel. Changes to the learner's own data are written into the
 * held row instead of being fetched again.
 */
#include "mypage/profile/user_profile_setup.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/user_change.h"
#include "widgets/avatar.h"

namespace velmora {
namespace {

// The picture makes room for the badge below it.
constexpr qreal pictureY = 500, pictureYOverBadge = 600;

// Decides two things: whether values from the device may overwrite the held row, and whether the
// edit button is shown.
bool isOwnProfile(const Row& profile)
{
    return profile.text("user_seq") == QString::number(CommonUtility::GetUserSeq());
}

void ProfilePopup_Start(const QString& p_user_seq)
{
    sceneNode("UserProfileView").get<user_profile_setup>().SetUserProfile(p_user_seq);
}

} // namespace

void user_profile_setup::onCreate()
{
    EXPOSE(onClick_btnBack);
    EXPOSE(OnClick_ProfileEdit);
    // Listening from creation on keeps the held row current even while the pop-up is closed.
    // Opening the same profile again sends no request, so it would otherwise show the old name.
    onUserChange(*this, [this] { showOwnChanges(); });
}

void user_profile_setup::SetUserProfile(const QString& p_user_seq)
{
    RequestUserSeq = p_user_seq;
    // One profile is held. Opening A twice asks the server once, while A, B, A asks three times.
    if (IsNeedDataFromServer())
        GetDataServer();
    else
        GetDataRetreive();
}

void user_profile_setup::GetDataServer()
{
    // The closure keeps its own copy of the number, since RequestUserSeq may already name another
    // learner when the answer arrives.
    request(*this, "/user/get/profile", Body().text("user_seq", RequestUserSeq).signedIn(),
            [this, userSeq = RequestUserSeq](const Answer& answer) { GetDataServerCallBack(answer, userSeq); });
}

void user_profile_setup::GetDataServerCallBack(const Answer& answer, const QString& userSeq)
{
    if (!succeededOrTold(answer))
        return;
    // An answer without rows empties the held profile but still counts as loaded, so the pop-up
    // opens with blank texts. A refused answer never gets here and leaves the earlier profile and
    // its number in place.
    m_profile = answer.rows().empty() ? Row() : answer.rows().back();
    LoadedUserSeq = userSeq;
    GetDataRetreive();
}

void user_profile_setup::SetUserProfileIntrChange(const QString& p_user_intro)
{
    // The editor also opens by itself, when the profile last shown may be somebody else's.
    if (!isOwnProfile(m_profile))
        return;
    m_profile.set("user_intro", p_user_intro);
    fill(m_profile);
}

void user_profile_setup::showOwnChanges()
{
    // What the learner changes is kept on the device; the counts and ranks stay as the server gave them.
    if (!isOwnProfile(m_profile))
        return;
    const Learner me = Learner::me();
    m_profile.set("user_name", me.name)
        .set("user_profile", me.character)
        .set("user_intro", CommonUtility::GetUserIntro());
    m_profile.set("badge_have_yn", yesNo(me.hasBadge)).set("badge_text", me.badgeText);
    fill(m_profile);
}

void user_profile_setup::GetDataRetreive()
{
    // Clearing comes first, since an empty profile skips fill and would otherwise show the texts
    // of the learner before.
    SetUserProfileInit();
    if (!m_profile.isEmpty())
        fill(m_profile);
    placePanel(node());
}

void user_profile_setup::SetUserProfileInit()
{
    node("ProfileImageIcon").setPicture({});
    for (const char* name : {"UserMedalImage", "BadgeImage", "btnNickNameEdit"})
        node(name).setShown(false);
    for (const char* name : {"NickName", "LevelStatus", "ContinueCount", "SpeackingCount", "CardAmount", "UserIntro"})
        node(name).setText({});
}

void user_profile_setup::fill(const Row& profile)
{
    const Learner learner = Learner::of(profile);
    showAvatar(node("ProfileImage"), learner);
    showBadge(node("BadgeImage"), learner);
    // Set in both cases because the node is reused: 600 with a badge, and back to 500 for the next
    // learner without one.
    node("ProfileImage").setPosY(learner.hasBadge ? pictureYOverBadge : pictureY);
    node("NickName").setText(learner.name);

    const QString intro = profile.text("user_intro");
    node("UserIntro").setText(intro.isEmpty() ? tr("080") : intro);
    // LevelStatus and CardAmount share one count: 30 completed stages out of 120 give 25 percent
    // here and 30 there.
    node("LevelStatus").setText(percentText(learner.completedStages, AppConst::TOTAL_STATGE_COUNT));
    node("ContinueCount").setText(withUnitAttached(QString::number(profile.number("TotalLoginCount")), "054"));
    node("SpeackingCount").setText(percentText(profile.number("CompleteSpeakCount"), AppConst::TOTAL_SPEAK_COUNT));
    node("CardAmount").setText(QString::number(learner.completedStages));
    node("btnNickNameEdit").setShown(isOwnProfile(profile));
}

void user_profile_setup::onClick_btnBack(Node& button)
{
    pressThen(button, [this] { hidePanel(node()); });
}

void user_profile_setup::OnClick_ProfileEdit(Node& button)
{
    pressThen(button, [] { showPanel("NickNameEditView"); });
}

void openProfileOnTap(Controller& owner, Node& picture, const QString& userSeq)
{
    // The closure copies userSeq, as the caller's string may be gone by the time of the tap.
    owner.onTap(picture, [userSeq] { ProfilePopup_Start(userSeq); });
}

} // namespace velmora
