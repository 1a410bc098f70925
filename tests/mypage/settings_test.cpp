/*
 * Walks through the settings opened from the learner's page: switches, account, sharing, support
 * mail, text pages and the FAQ. Outward effects such as intents, links and sounds are read with
 * events(), which hands out what has gathered and starts afresh, so an unused call just empties
 * it. The tests on failed requests follow one pattern: make the answer fail, see the message,
 * restore the answer and see that the page asks again.
 */
#include "mypage/personal_page.h"

#include "core/stored_values.h"
#include "platform/services.h"
#include "widgets/controller.h"

#include <QUrlQuery>

namespace velmora::test {
namespace {

using namespace CommonUtility;
using SettingsTest = PersonalPageTest;

TEST_F(SettingsTest, EachSwitchStoresItsOwnValueAndComesBackWithIt)
{
    // The stored keys say "off" or "hidden", so turning a switch off stores "Y" and turning it on
    // stores "N".
    const std::pair<const char*, const char*> switches[] = {{"KatakanaToggle", "katakana_hidden"},
                                                            {"BGMToggle", "bgm_off"},
                                                            {"BUTTONToggle", "button_sound_off"},
                                                            {"QUIZToggle", "quiz_sound_off"}};
    openSettings();
    pressRow("btnAppSetting");
    for (const auto& [toggle, key] : switches) {
        EXPECT_EQ(StoredText(key)(), "");
        press(toggle);
        EXPECT_EQ(StoredText(key)(), "Y");
    }

    // Enters the page anew, so the switches must take their position from the store. One that came
    // back in its first position would store "Y" again instead of "N".
    enter("4_mypage");
    press("btnSetting");
    pressRow("btnAppSetting");
    // Drops the sounds heard so far; the check below is about the second round alone.
    events("sound");
    for (const auto& [toggle, key] : switches) {
        press(toggle);
        EXPECT_EQ(StoredText(key)(), "N");
    }
    // Turning the music back on starts it once, and the other three switches start nothing.
    EXPECT_THAT(events("sound"), testing::ElementsAre("Sound/main_sound"));

    // Puts in a finished step first, so that there is something for the button to clear.
    ClientOperationHistory::OperationAdd(ClientOperationHistory::completedSteps, "7");
    press("btnCacheClear");
    EXPECT_FALSE(ClientOperationHistory::IsOperation(ClientOperationHistory::completedSteps, "7"));
    EXPECT_EQ(GetEventNoticeNoMore(), "0");
}

TEST_F(SettingsTest, ALinkedAccountIsNamedAndCannotBeLinkedAgain)
{
    openPage();
    // Set while the page is open, so the page is entered again to show it.
    SetFirebaseSnsCode("4");
    enter("4_mypage");
    press("btnSetting");
    EXPECT_EQ(text("btn9"), tr("074"));
    EXPECT_FALSE(onScreen("btn9").respondsToTaps());
}

TEST_F(SettingsTest, SharesByIntentOnAndroidAndByClipboardElsewhere)
{
    openSettings();
    pressRow("btnLinkShare");
    EXPECT_EQ(events("intent"), QStringList("android.intent.action.SEND type=text/plain android.intent.extra.TEXT=" +
                                            AppConst::GetShareMessage()));
    // Signs in again as another system; the message is the same and only the way out differs.
    openSettings("--os ios");
    pressRow("btnLinkShare");
    EXPECT_EQ(events("clipboard"), QStringList(AppConst::GetShareMessage()));
}

TEST_F(SettingsTest, TheSupportMailNamesTheLearnerAndTheDevice)
{
    openSettings();
    // The three characters that would break the link: a plus may be read as a blank, a blank is
    // not allowed, and an ampersand would start the next field.
    SetUserName("A+B &C");
    pressRow("btnMail");
    const QString link = events("url").value(0);
    EXPECT_TRUE(link.startsWith("mailto:help@velmora.example?subject="));
    EXPECT_TRUE(link.contains("A%2bB%20%26C&body="));
    EXPECT_TRUE(link.endsWith("%0a" + QString(33, '*') + "%0a"));

    const platform::Device& device = *platform::services().device;
    // Decodes the body again and compares it as a whole. The arg() call with several values fills
    // them in one pass, so a percent sign in a device name is not taken for a placeholder.
    EXPECT_EQ(QUrlQuery(QUrl(link)).queryItemValue("body", QUrl::FullyDecoded),
              tr("M005") +
                  QString("\n%1\nDevice   : %2\nOS       : %3\nVer      : 2.2.0\nLanguage : %4\n%1\n")
                      .arg(QString(33, '*'), device.model(), device.systemDescription(), device.systemLanguage()));
}

TEST_F(SettingsTest, EachEditionHasItsOwnLinksOnTheFirstPageOnly)
{
    // The numbers are those of the buttons on offer, counted from 1, hence the links[number - 1]
    // below.
    const std::pair<QString, QList<int>> editions[] = {{"en", {1, 2, 3, 4, 6}}, {"jp", {1, 2, 3, 4, 5}}, {"vn", {2}}};
    for (const auto& [edition, offered] : editions) {
        openSettings("--edition " + edition);
        using namespace AppConst;
        const QStringList links{GetPage1(), FACEBOOK_HOME_PAGE, GetPage3(), GetPage4(), GetPage5(), GetPage6()};
        pressRow("btn1");
        for (int number = 1; number <= links.size(); ++number) {
            const QString button = "btnPage" + QString::number(number);
            // Checks the hidden buttons too, so a link that belongs to another edition is noticed.
            ASSERT_EQ(shown(button), offered.contains(number)) << qPrintable(edition + ' ' + button);
            if (shown(button)) {
                press(button);
                EXPECT_EQ(events("url"), QStringList(links[number - 1]));
            }
        }
        press("AppEtcView/btnBack");
        pressRow("btn2");
        // Button 2 is on offer in all three editions, which makes it the one to look for on the
        // second page.
        EXPECT_FALSE(shown("btnPage2"));
    }
}

TEST_F(SettingsTest, APageNeverShowsTheTextOfAnother)
{
    openSettings();
    for (int visit = 0; visit < 2; ++visit) {
        pressRow("btn1");
        EXPECT_EQ(text("EtcTitle"), "About Velmora");
        press("AppEtcView/btnBack");
    }
    // Two visits, one request: a page that arrived is kept.
    EXPECT_EQ(http().sent("/app/get/etc").size(), 1U);

    http().answer("/app/get/etc", "", 0);
    pressRow("btn2");
    EXPECT_FALSE(shown("AppEtcView"));
    EXPECT_EQ(message(), tr("E001"));
    press("WindowConfirmPopUp/btnClose");
    http().restore("/app/get/etc");
    // The failure must not be kept as the page's text, so this visit asks again and gets it.
    pressRow("btn2");
    EXPECT_EQ(text("EtcTitle"), "Terms of use");
    press("AppEtcView/btnBack");

    // An answer without a page still opens the panel, but empty, not with the terms shown before.
    http().answer("/app/get/etc", R"({"result":"OK","data":[]})");
    pressRow("btn3");
    EXPECT_TRUE(isPanelOpen("AppEtcView"));
    EXPECT_EQ(sceneNode("EtcTitle").text() + sceneNode("EtcDesc").text(), "");
}

TEST_F(SettingsTest, TheFaqAsksAgainForWhatFailed)
{
    openSettings();
    pressRow("btnFaq");
    press("FaqRow");
    // The first entry has a picture and the second has none, so the later check catches a picture
    // left standing.
    EXPECT_TRUE(shown("FaqImage"));
    press("FaqDetailView/btnBack");

    http().answer("/faq/get/info", R"({"result":"NG"})");
    press("FaqRow#2");
    EXPECT_FALSE(shown("FaqDetailView"));
    EXPECT_EQ(message(), tr("E001"));
    press("WindowConfirmPopUp/btnClose");
    http().restore("/faq/get/info");
    press("FaqRow#2");
    EXPECT_EQ(text("FaqDetailView/FaqTitle"), text("FaqRow#2"));
    EXPECT_FALSE(shown("FaqImage"));
    press("FaqDetailView/btnBack");

    http().answer("/faq/get/list", "", 0);
    press("btnMore");
    EXPECT_EQ(message(), tr("E001"));
    press("WindowConfirmPopUp/btnClose");
    http().restore("/faq/get/list");
    press("btnMore");
    // The failed request must not move the paging on: the repeat still asks for "1", and no rows
    // are skipped.
    EXPECT_EQ(http().sent("/faq/get/list").back().text("paging"), "1");
    EXPECT_EQ(sceneNode("FaqListView").findAll("FaqRow").size(), 12U);
    EXPECT_FALSE(sceneNode("FaqListView/btnMore").isShown());
}

} // namespace
} // namespace velmora::test
