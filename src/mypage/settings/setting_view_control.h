#pragma once

#include "mypage/settings/sub_panel.h"

namespace velmora {

/// The settings panel "SettingView": the way to the preferences, the help pages, sharing and the account.
class setting_view_control : public SubPanel {
    void onCreate() override;
    void onStart() override { SSO_Connect_Text(); }
    void close() override;

    void OnClick_btnAppSetting(Node& button) { open(button, "EnviromentView"); }
    /// The row's name is "btn" and the number of its page.
    void OnClick_btnEtcInfo(Node& row);
    void OnClick_btnFaq(Node& button);

    void OnClick_AppReview(Node& button);
    void OnClick_Twitter(Node& button);
    void OnClick_Line(Node& button);
    void OnClick_Facebook(Node& button);
    void OnClick_LinkShare(Node& button);

    /// Labels the sign-in row. Once an account is linked, the row only says so.
    void SSO_Connect_Text();
    void OnClick_CallFirebaseAuthPopup(Node& button);
    void OnClick_UserMigrationView(Node& button);
    void OnClick_UserMigrationStartView(Node& button) { open(button, "UserMigrationStartView"); }
    void OnClick_Retire(Node& button);
    void CallRetire_Start();

    void open(Node& button, const QString& panel);
};

/// The row that prepares a mail to the support desk.
class question_view_control : public Controller {
    void onCreate() override { EXPOSE(SendEmail); }
    void SendEmail(Node& button) { pressThen(button, SendEmail_After); }
    static void SendEmail_After();
};

} // namespace velmora
