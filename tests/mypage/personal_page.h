#pragma once

#include "core/app_const.h"
#include "support/app_test.h"

namespace velmora::test {

/// A signed-in learner on "4_mypage", past the nickname prompt.
class PersonalPageTest : public AppTest {
protected:
    void openPage(const QString& options = {})
    {
        signIn(options);
        AppConst::USER_NAME_CHANGE_POPUP = "N";
        enter("4_mypage");
    }

    void openSettings(const QString& options = {})
    {
        openPage(options);
        press("btnSetting");
    }

    /// Taps, and waits for the press effect and for what it starts.
    void press(const QString& path) { run("tap " + path + "\n wait 0.5"); }

    /// A row of the settings, wherever in their list it is.
    void pressRow(const QString& row)
    {
        Node& settings = sceneNode("SettingView");
        settings.get<ScrollView>().reveal(settings.child(row));
        press("SettingView/" + row);
    }

    QString message() { return text("WindowConfirmPopUp/WindowsMessage"); }
};

} // namespace velmora::test
