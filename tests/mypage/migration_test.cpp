/*
 * Tests moving an account to another device with a passcode, and the deletion of an account. One
 * test plays both devices in turn against a real development server; the others replace single
 * answers to see what the app shows and what it keeps. The rule behind most of them is that a
 * failed or incomplete answer must leave the stored account and code as they were.
 */
#include "mypage/personal_page.h"

#include "core/stored_values.h"
#include "drive/dev_server.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

using namespace CommonUtility;

class MigrationTest : public PersonalPageTest {
protected:
    // Stops before the confirmation: an entry of valid length still needs btnOK before the request
    // goes out, while a refused one shows its message at once.
    void submit(const QString& name, const QString& code)
    {
        onScreen("UserMigrationStartView/InputNickName").setText(name);
        onScreen("InputPassCode").setText(code);
        press("btnPassCode");
    }
    void dismiss() { hidePanel("WindowConfirmPopUp"); }
};

TEST_F(MigrationTest, AnAccountMovesToASecondDeviceWithItsProgress)
{
    // Lives outside the app and is shared by both launches, so the second device finds the account
    // that the first one created.
    const drive::DevServer server("en", {"quiet=Y", "start_stages=2"});
    const QString device = "--server " + server.url();

    launch(device);
    run("wait 1 \n tap BtnGuestSignIn \n wait 0.5 \n tap btnAgree \n wait 1");
    AppConst::USER_NAME_CHANGE_POPUP = "N";
    enter("4_mypage");
    press("btnSetting");
    pressRow("btn10");
    press("btnPassCode");
    press("btnOK");
    const int user = GetUserSeq();
    // Read now, because the second launch starts without this account.
    const QString oldKey = GetUserGameKey(), name = text("NickNameText"), code = text("PassCodeText");
    EXPECT_TRUE(text("ExpireDateText").startsWith("( Valid until："));
    enter("4_mypage");
    EXPECT_TRUE(isScene("1_lobby")) << "the old device checks that it still has the account";

    launch(device);
    run("wait 1");
    // Makes sure that the second device really starts empty; with an account left over, the checks
    // after the move would prove nothing.
    ASSERT_EQ(GetUserSeq(), 0);
    press("btnMigration");
    run("type InputNickName " + name + "\n type InputPassCode " + code);
    press("btnPassCode");
    press("btnOK");
    run("wait 1 \n tap btnStart \n wait 1 \n expect scene 5_main");
    EXPECT_EQ(GetUserSeq(), user);
    // The account number is carried over, but the key is a new one.
    EXPECT_NE(GetUserGameKey(), oldKey);

    enter("4_mypage");
    EXPECT_EQ(text("MyProfileBlock/NickName"), name);
    EXPECT_EQ(sceneNode("MyCardBlock").findAll("MyCard").size(), 2U);
}

TEST_F(MigrationTest, AFailedMoveDoesNotKeepANewcomerFromStartingAsAGuest)
{
    launch("--set quiet=Y");
    run("wait 1");
    press("btnMigration");
    submit("Latecomer", "BUSAN456");
    press("btnOK");
    EXPECT_EQ(message(), tr("E012"));
    dismiss();
    press("UserMigrationStartView/btnBack");
    // The failed attempt must leave nothing behind that blocks the ordinary way in.
    run("tap BtnGuestSignIn \n wait 0.5 \n tap btnAgree \n wait 1 \n expect scene 5_main");
}

TEST_F(MigrationTest, ChecksTheLengthsWithoutBlanksButSendsWhatWasTyped)
{
    // A name needs 4 to 10 characters and a code exactly 8, blanks at the ends not counted: " abc
    // " has five but counts as three, and "1234567 " has eight but counts as seven. The name is
    // checked first, so the first row gives E009 although its code is too short as well.
    const std::tuple<const char*, const char*, const char*> refused[] = {{" abc ", "1234567", "E009"},
                                                                         {"abcdefghijk", "12345678", "E009"},
                                                                         {"abcd", "1234567 ", "E010"},
                                                                         {"abcdefghij", "123456789", "E010"}};
    openSettings();
    pressRow("btn11");
    for (const auto& [name, code, messageId] : refused) {
        submit(name, code);
        EXPECT_EQ(message(), tr(messageId)) << name;
        dismiss();
    }
    submit(" abcd ", " 12345678");
    press("btnOK");
    // The first request on record is the accepted one, so none of the refused entries was sent.
    // The bar between the two values makes their blanks visible.
    const Row sent = http().sent("/user/use/migration").at(0);
    EXPECT_EQ(sent.text("user_name") + '|' + sent.text("passcode"), " abcd | 12345678");
}

TEST_F(MigrationTest, WipesTheDeviceOnlyForAnAnswerThatNamesTheAccount)
{
    // "OK" alone is not enough: without data, or with user_seq 0, the device keeps its account and
    // no message is expected. The other answers differ only in the message they bring.
    const std::pair<const char*, QString> answers[] = {{R"({"result":"OK"})", ""},
                                                       {R"({"result":"OK","data":{}})", ""},
                                                       {"<html>", "E001"},
                                                       {R"({"result":"OK","data":{"user_seq":"0"}})", ""},
                                                       {R"({"result":"-1"})", "E011"},
                                                       {R"({"result":"-3"})", "E012"},
                                                       {R"({"result":"NG"})", "E001"}};
    openSettings();
    // A setting stored on the device, planted here so that its disappearance at the end proves the
    // wipe.
    SetBGMOff("Y");
    pressRow("btn11");
    for (const auto& [answer, messageId] : answers) {
        http().answer("/user/use/migration", answer);
        submit("Traveller", "SEOUL123");
        press("btnOK");
        EXPECT_EQ(shown("WindowConfirmPopUp") ? message() : "", tr(messageId)) << answer;
        EXPECT_EQ(GetUserSeq(), 1001) << answer;
        dismiss();
    }

    // Taken before the successful move, to show that the wipe does not change the key.
    const QString key = GetUserGameKey();
    http().restore("/user/use/migration");
    submit("Traveller", "SEOUL123");
    press("btnOK");
    EXPECT_TRUE(isScene("1_lobby"));
    EXPECT_EQ(GetUserSeq(), 201);
    EXPECT_EQ(GetUserGameKey(), key);
    EXPECT_EQ(GetBGMOff(), "");
}

TEST_F(MigrationTest, KeepsACodeUntilAnAnswerBringsAnother)
{
    // The rows build on one another, as each expects the code left by the one before. Result "2"
    // gives E008 but may bring a code; without data it keeps AAAA1111. A code that comes with "NG"
    // is ignored, and only the final "OK" replaces it.
    const std::tuple<const char*, const char*, const char*> answers[] = {
        {R"({"result":"2","data":{"passcode":"AAAA1111","expiredate":"soon"}})", "E008", "AAAA1111"},
        {R"({"result":"2"})", "E008", "AAAA1111"},
        {R"({"result":"NG","data":{"passcode":"BBBB2222"}})", "E001", "AAAA1111"},
        {"<html>", "E001", "AAAA1111"},
        {R"({"result":"OK","data":{"passcode":"CCCC3333","expiredate":"later"}})", "", "CCCC3333"}};
    openSettings();
    // Changed before the view is opened, which must show the stored name as it is now.
    SetUserName("Renamed");
    pressRow("btn10");
    EXPECT_EQ(text("NickNameText"), "Renamed");
    for (const auto& [answer, messageId, code] : answers) {
        http().answer("/user/make/migration", answer);
        press("btnPassCode");
        press("btnOK");
        EXPECT_EQ(shown("WindowConfirmPopUp") ? message() : "", tr(messageId)) << answer;
        dismiss();
        EXPECT_EQ(text("PassCodeText"), code) << answer;
    }
}

TEST_F(MigrationTest, AnAccountThatTheServerDidNotDeleteStaysOnTheDevice)
{
    openSettings();
    // Status 0 with an empty body stands for a request that got no answer at all, so the app
    // cannot know that the account is gone and must keep it.
    http().answer("/user/retire/confirm", "", 0);
    pressRow("btnRetire");
    press("btnOK");
    EXPECT_EQ(GetUserSeq(), 1001);
    EXPECT_TRUE(isScene("4_mypage"));
}

} // namespace
} // namespace velmora::test
