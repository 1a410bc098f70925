/*
 * Turns taps on the rows of the settings panel into other panels, links, shared text and account
 * requests. Most handlers act in the callback of pressThen(). Retiring asks first, then sends a
 * request, and only a successful answer clears the user's data and loads the lobby.
 */
#include "mypage/settings/setting_view_control.h"

#include "core/account.h"
#include "core/app_const.h"
#include "core/log.h"
#include "core/mail.h"
#include "core/stored_values.h"
#include "mypage/account/user_migration.h"
#include "mypage/page/mypage_load_control.h"
#include "mypage/settings/app_etc_data_load.h"
#include "mypage/settings/faq.h"
#include "platform/services.h"
#include "widgets/banner.h"

namespace velmora {
namespace {

/// Android has a share sheet. Elsewhere the learner pastes the text wherever it is to go.
void shareText(const QString& text)
{
    if (!AppConst::isAndroid())
        return platform::services().clipboard->setText(text);
    platform::services().android->startActivity({.action = "android.intent.action.SEND",
                                                 .type = "text/plain",
                                                 .extras = {{"android.intent.extra.TEXT", text}}});
}

void CallRetire_Start_Action()
{
    CommonUtility::UserDataClear();
    loadScene("1_lobby");
}

void RetireeCallBack(const Answer& answer)
{
    logDebug("******RetireeCallBack:" + answer.text() + ",httpstatus:" + QString::number(answer.status()));
    // Comes before the check, so that the loading display goes away after a failure too.
    hideLoading();
    if (succeededOrTold(answer))
        CallRetire_Start_Action();
}

} // namespace

void setting_view_control::onCreate()
{
    SubPanel::onCreate();
    EXPOSE(OnClick_btnAppSetting);
    EXPOSE(OnClick_btnEtcInfo);
    EXPOSE(OnClick_btnFaq);
    EXPOSE(OnClick_AppReview);
    EXPOSE(OnClick_Twitter);
    EXPOSE(OnClick_Line);
    EXPOSE(OnClick_Facebook);
    EXPOSE(OnClick_LinkShare);
    EXPOSE(OnClick_CallFirebaseAuthPopup);
    EXPOSE(OnClick_UserMigrationView);
    EXPOSE(OnClick_UserMigrationStartView);
    EXPOSE(OnClick_Retire);
}

void setting_view_control::close()
{
    // Hiding the panel is not enough when the scene was entered for the settings: the learner goes
    // back to the main screen. Otherwise the banner returns and only the panel closes.
    if (enteredForSettings()) {
        showLoading();
        returnToMainScreen();
    } else {
        showBanner();
        SubPanel::close();
    }
}

void setting_view_control::open(Node& button, const QString& panel)
{
    // The name is copied, because the callback can run after this call and its reference have
    // ended.
    pressThen(button, [panel] { placePanel(panel); });
}

void setting_view_control::OnClick_btnEtcInfo(Node& row)
{
    // Takes what follows the first "btn": "btn3" gives page 3. A name without a number after "btn"
    // gives 0.
    const int etc_seq = row.name().section("btn", 1).toInt();
    pressThen(row, [etc_seq] { sceneNode("AppEtcView").get<app_etc_data_load>().GetData_List(etc_seq); });
}

void setting_view_control::OnClick_btnFaq(Node& button)
{
    // The panel comes up at once and its rows follow with the server's answer. It may have been
    // left scrolled down, hence the jump to the top.
    pressThen(button, [] {
        Node& list = sceneNode("FaqListView");
        placePanel(list);
        list.get<faq_view_control>().GetData_List();
        list.get<ScrollView>().scrollToTop();
    });
}

void setting_view_control::OnClick_AppReview(Node& button)
{
    visit(button, AppConst::storeReviewUrl());
}

void setting_view_control::OnClick_Twitter(Node& button)
{
    visit(button, AppConst::twitterShareUrl());
}

void setting_view_control::OnClick_Line(Node& button)
{
    visit(button, AppConst::lineShareUrl());
}

void setting_view_control::OnClick_Facebook(Node& button)
{
    visit(button, AppConst::FACEBOOK_HOME_PAGE);
}

void setting_view_control::OnClick_LinkShare(Node& button)
{
    pressThen(button, [] { shareText(AppConst::GetShareMessage()); });
}

void setting_view_control::SSO_Connect_Text()
{
    // The keys are the provider codes that count as linked. Code "2" shows text "064" and locks
    // the row. A code outside the table shows "066" and leaves the row open to a tap.
    static const QHash<QString, QString> linkedTexts{{"1", "063"}, {"2", "064"}, {"3", "065"}, {"4", "074"}};
    const QString provider = CommonUtility::GetFirebaseSnsCode();
    Node& row = node("btn9");
    row.setText(tr(linkedTexts.value(provider, "066")));
    row.setInteractable(!linkedTexts.contains(provider));
}

void setting_view_control::OnClick_CallFirebaseAuthPopup(Node& button)
{
    pressThen(button, [] { showPanel("WindowSSOLoginPopUp"); });
}

void setting_view_control::OnClick_UserMigrationView(Node& button)
{
    // A code works only with the present nickname, which may have been changed on this very page.
    sceneNode("UserMigrationView").get<user_migration_control>().SetNickNameText();
    open(button, "UserMigrationView");
}

void setting_view_control::OnClick_Retire(Node& button)
{
    playPress(button);
    // Nothing has been sent at this point; the request goes out only from the callback of the
    // question.
    askYesNo(*this, {tr("062"), tr("Q024")}, [this] { CallRetire_Start(); });
}

void setting_view_control::CallRetire_Start()
{
    request(*this, "/user/retire/confirm", Body().userNumber().signedIn(), RetireeCallBack);
}

// Static, so that SendEmail() can pass it to pressThen() without an object.
void question_view_control::SendEmail_After()
{
    openUrl(supportMailLink(SupportTopic::Question));
}

} // namespace velmora
