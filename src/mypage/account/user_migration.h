#pragma once

#include "mypage/settings/sub_panel.h"

/// An account moves to another device by its nickname and a pass code.
namespace velmora {

/// On the old device, "UserMigrationView": asks the server for a code and shows it.
class user_migration_control : public SubPanel {
public:
    /// Shows the stored nickname, and the code last made with its expiry.
    void SetNickNameText();

private:
    void onCreate() override;
    void onStart() override { SetNickNameText(); }

    void SetPassCodeText();
    void onClick_PassCode_Make(Node& button);
    void PassCode_Make();
    void PassCodeMakeCallBack(const Answer& answer);
};

/// On the new device, "UserMigrationStartView": takes the account over, in place of whatever the device held.
class user_migration_start : public SubPanel {
    void onCreate() override;

    void onClick_PassCode_Use(Node& button);
    void PassCode_Use(const QString& NickName, const QString& PassCode);
};

} // namespace velmora
