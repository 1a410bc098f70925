/*
 * Runs the personal page. The stored entry mark picks the way in: "S" goes straight to the
 * settings, an empty mark gives the ordinary page with its nickname prompt and cards, and any
 * other mark starts neither. After that the button handlers do the work, and those that change
 * what is shown pass their step to pressThen. onCreate must come before onStart, because it
 * decides whether the page starts at all.
 */
#include "mypage/page/mypage_load_control.h"

#include "core/account.h"
#include "core/stored_values.h"
#include "mypage/characters/profile_slide_setup.h"
#include "mypage/page/mycard_setup.h"
#include "mypage/profile/nickname_prompt.h"
#include "widgets/banner.h"

namespace velmora {
namespace {

/// What the list gains when no banner takes the foot of the screen.
constexpr qreal bannerRoom = 100;

void SettingView()
{
    hideLoading();
    hideBanner();
    placePanel("SettingView");
}

void BookmarkListView()
{
    CommonUtility::SetEnterOrigin("my_page");
    loadScene("11_bookmark");
}

void MyProfileMenuViewClose()
{
    hidePanel("MyProfileMenuView");
}

void ProfileSetupView()
{
    showPanel("ProfileSetupView");
    sceneNode("ProfileSetupView").get<profile_slide_setup>().SetProfileImageList();
}

} // namespace

bool enteredForSettings()
{
    return CommonUtility::GetSettingInfoEnter() == "S";
}

void returnToMainScreen()
{
    // The mark is stored, so it is cleared before leaving; otherwise the next entry to this scene
    // would still read "S" and open the settings again.
    CommonUtility::SetSettingInfoEnter("");
    loadScene("5_main");
}

void mypage_load_control::onCreate()
{
    EXPOSE(OnClick_btnSettingView);
    EXPOSE(OnClick_btnBookMarkView);
    EXPOSE(OnClick_btnProfileMenuView);
    EXPOSE(OnClose_MyProfileMenuView);
    EXPOSE(OnClick_btnEditNickNameView);
    EXPOSE(OnClick_btnProfileView);
    EXPOSE(OnClick_btnCacheClear);

    m_restarting = restartIfIdle();
    SetDragThreshold();
}

void mypage_load_control::onStart()
{
    // With a restart under way, nothing is requested, prompted or logged for a page that is about
    // to go.
    if (m_restarting)
        return;
    takeBannerRoom(*this, sceneNode("MyPageMainView/ScrollView"), bannerRoom);

    if (enteredForSettings()) {
        // The loading cover stays until SettingView takes it away, so the page behind is not seen
        // during the delay.
        showLoading();
        hideBanner();
        after(pressDelay, SettingView);
        logEvent("enter_mypage_setting");
    } else if (CommonUtility::GetSettingInfoEnter().isEmpty()) {
        promptForNicknameIfDue(*this);
        logEvent("enter_mypage");
        sceneNode("MyCardBlock").get<mycard_setup>().GetData_List();
    }
}

void mypage_load_control::onBackWithNothingOpen()
{
    returnToMainScreen();
}

void mypage_load_control::onClosedByBackKey(Node& /*panel*/)
{
    // Closing the upper of two open panels leaves one in front, and the banner stays hidden until
    // that one is closed too.
    if (!frontPanel())
        showBanner();
}

void mypage_load_control::OnClick_btnSettingView(Node& button)
{
    hideBanner();
    pressThen(button, SettingView);
}

void mypage_load_control::OnClick_btnBookMarkView(Node& button)
{
    hideBanner();
    pressThen(button, BookmarkListView);
}

void mypage_load_control::OnClick_btnProfileMenuView(Node& button)
{
    // The banner may stay beside the menu; it is leaveProfileMenu that hides it, on the way to a
    // larger step.
    pressThen(button, [] { showPanel("MyProfileMenuView"); });
}

void mypage_load_control::OnClose_MyProfileMenuView(Node& button)
{
    pressThen(button, MyProfileMenuViewClose);
}

void mypage_load_control::OnClick_btnEditNickNameView(Node& button)
{
    leaveProfileMenu(button, openNicknameEditor);
}

void mypage_load_control::OnClick_btnProfileView(Node& button)
{
    leaveProfileMenu(button, ProfileSetupView);
}

void mypage_load_control::leaveProfileMenu(Node& button, std::function<void()> open)
{
    hideBanner();
    // `open` is moved into the closure, which may run after this call has returned. The menu goes
    // first, so it is not left open under the new panel.
    pressThen(button, [open = std::move(open)] {
        MyProfileMenuViewClose();
        open();
    });
}

void mypage_load_control::OnClick_btnCacheClear()
{
    CommonUtility::UserSlideClinetDataClear();
    CommonUtility::SetEventNoticeNoMore("0");
}

} // namespace velmora
