/*
 * Checks the profile popup, the editor behind it and the daily nickname prompt, starting from the
 * ranking scene. A save takes two steps: pressSave() fills the editor and leaves a dialog open,
 * and confirm() or a direct call of its OK handler sends the request. The popup remembers one
 * profile, so the tests count requests to tell a kept profile from a fetched one. Learner 1001 is
 * the one signed in; other numbers are other people's profiles.
 */
#include "core/app_const.h"
#include "core/stored_values.h"
#include "mypage/profile/nickname_prompt.h"
#include "mypage/profile/user_profile_setup.h"
#include "support/app_test.h"

namespace velmora::test {
namespace {

const QString profilePath = "/user/get/profile", savePath = "/v3/user/udpate/info";

class PublicProfileTest : public AppTest {
protected:
    void SetUp() override
    {
        signIn();
        enter("3_ranking");
    }

    // Looked up at each call, so no reference is held from one scene to the next.
    static user_profile_setup& popup() { return sceneNode("UserProfileView").get<user_profile_setup>(); }

    void open(const QString& user)
    {
        // Hidden first, so that a popup seen afterwards was opened by this call and is not left
        // over from the one before.
        hidePanel(popup().node());
        popup().SetUserProfile(user);
        run("wait 0.1");
    }

    void pressSave(const QString& name, const QString& intro = {}, const QString& badge = {})
    {
        // Opens the editor directly and sets the texts without typing, which lets a test enter
        // what a keyboard might refuse.
        showPanel("NickNameEditView");
        sceneNode("InputNickName").setText(name);
        sceneNode("InputIntro").setText(intro);
        sceneNode("InputBadgeText").setText(badge);
        run("wait 0.3 \n tap btnSave");
    }

    void confirm() { run("tap WindowOkCancelPopUp/btnOK \n wait 0.5"); }
};

TEST_F(PublicProfileTest, OnlyTheLastProfileThatArrivedIsRemembered)
{
    for (const char* user : {"101", "101", "104", "101"})
        open(user);
    // The second 101 is served from what is kept. The 104 replaces it, so the last 101 is fetched
    // again: three requests for four openings.
    EXPECT_EQ(http().sent(profilePath).size(), 3);

    http().answer(profilePath, "", 500);
    open("104");
    EXPECT_FALSE(shown("UserProfileView"));
    http().restore(profilePath);
    // The failed answer must not count as the profile of 104, or this opening would show nothing
    // new.
    open("104");
    EXPECT_EQ(text("UserProfileView/NickName"), "Noah");
}

TEST_F(PublicProfileTest, NothingOfTheProfileBeforeRemains)
{
    open("1001");
    EXPECT_TRUE(shown("btnNickNameEdit"));
    EXPECT_FALSE(shown("UserProfileView/UserMedalImage"));
    EXPECT_EQ(text("UserIntro"), tr("080"));

    open("102");
    EXPECT_FALSE(shown("btnNickNameEdit"));
    EXPECT_EQ(onScreen("UserProfileView/UserMedalImage").get<Picture>().picture(), "Character/crown");
    EXPECT_EQ(text("UserProfileView/BadgeImage"), tr("083"));
    EXPECT_EQ(onScreen("UserProfileView/ProfileImage").posY(), 600);

    // An accepted answer without a profile in it: name, badge and medal of 102 must all be gone,
    // not left standing.
    http().answer(profilePath, R"({"result":"OK"})");
    open("103");
    EXPECT_EQ(sceneNode("UserProfileView/NickName").text(), "");
    EXPECT_FALSE(shown("UserProfileView/BadgeImage"));
    EXPECT_FALSE(shown("UserProfileView/UserMedalImage"));
}

// The name needs 4 to 10 characters, the introduction takes up to 100 and the badge up to 8. They
// are checked in that order, so a name of 11 beside an introduction of 101 reports the name.
// Blanks and invisible characters at the ends do not count: two blanks, ten letters and two blanks
// pass as 10. Length is in UTF-16 units, so two emoji make 4.
TEST_F(PublicProfileTest, TheEditorReportsTheFirstEntryOfAWrongLength)
{
    const auto letters = [](int count) { return QString(count, u'가'); };
    const struct {
        QString name, intro, badge, message;
    } cases[] = {
        {letters(3), "", "", "E006"},
        {letters(11), letters(101), "", "E006"},
        {"      ", "", "", "E006"},
        {"\u200B\u200B\u200B\u200B", "", "", "E006"},
        {"\u3164\u3164\u3164\u3164\uFEFF", "", "", "E006"},
        {letters(4), letters(101), letters(9), "E022"},
        {letters(4), "", letters(9), "E023"},
        {"  " + letters(10) + "  ", letters(100) + ' ', letters(8), "Q006"},
        {"😀😀", "", "", "Q006"},
        {letters(4), letters(100) + "\u200B\n", letters(8) + "\u2060", "Q006"},
    };
    for (const auto& c : cases) {
        pressSave(c.name, c.intro, c.badge);
        EXPECT_EQ(text("WindowsMessage"), tr(c.message)) << c.name.toStdString();
        // Closes the error as well as the question Q006, so even the valid entries are never
        // confirmed and nothing is sent.
        run("tap btnClose");
    }
    EXPECT_TRUE(http().sent(savePath).empty());
}

TEST_F(PublicProfileTest, WhatWasSentIsStoredWithItsBlanksAndCurledQuotes)
{
    pressSave(" Mina ", R"(Say "hi")");
    // Calls the handler instead of tapping, so that no time passes before the next line changes
    // the input; what gets stored must be the name that was sent.
    onScreen("WindowOkCancelPopUp").get<confirm_window_popup_control>().OnClick_OK();
    sceneNode("InputNickName").setText("typed while the request is out");
    run("wait 0.5");

    // Blanks are ignored for the length only and stay in the name. Both straight quotes turn into
    // the same closing quote before sending.
    EXPECT_THAT(http().sent(savePath).at(0).toJson().toStdString(),
                testing::StartsWith(R"({"user_seq":1001,"user_name":" Mina ","user_intro":"Say ”hi”",)"
                                    R"("badge_text":"","user_profile":1,"access_token":)"));
    EXPECT_EQ(CommonUtility::GetUserName(), " Mina ");
    EXPECT_EQ(CommonUtility::GetUserIntro(), "Say ”hi”");
    EXPECT_FALSE(shown("NickNameEditView"));
}

TEST_F(PublicProfileTest, AFailedSaveStoresNothing)
{
    const QString name = CommonUtility::GetUserName();
    http().answer(savePath, "", 0);
    pressSave("Mina");
    confirm();
    EXPECT_EQ(CommonUtility::GetUserName(), name);
    // The editor keeps the text, so the learner can try again without typing it anew.
    EXPECT_EQ(text("InputNickName"), "Mina");
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
}

TEST_F(PublicProfileTest, TheOwnProfileShowsWhatWasJustSavedAndKeepsIt)
{
    AppConst::BADGE_HAVE_YN = "Y";
    open("1001");
    // Counted after the first opening, which may fetch; from here on the number must not grow.
    const size_t fetched = http().sent(profilePath).size();
    const struct {
        QString name, intro, badge, introShown, badgeShown;
    } saves[] = {
        {"서울여행자", "Hi", "새싹", "Hi", "새싹"},
        {"Hangang", "", "", tr("080"), tr("083")},
    };
    for (const auto& save : saves) {
        pressSave(save.name, save.intro, save.badge);
        confirm();
        // The first look reads the popup as the save left it, the second after opening it again.
        // Emptied entries must fall back to the standard texts in both.
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(text("UserProfileView/NickName"), save.name) << look;
            EXPECT_EQ(text("UserIntro"), save.introShown) << look;
            EXPECT_EQ(text("UserProfileView/BadgeImage"), save.badgeShown) << look;
            open("1001");
        }
    }
    EXPECT_EQ(http().sent(profilePath).size(), fetched) << "the same learner again comes from what is kept";
}

TEST_F(PublicProfileTest, ASavedIntroductionStaysOutOfOtherProfiles)
{
    open("101");
    const QString theirs = text("UserIntro");
    pressSave("Mina", "Mine");
    confirm();
    // The popup showed 101 during the save. Opening 101 again would reveal the learner's own text
    // if the save had gone into the kept profile.
    open("101");
    EXPECT_EQ(text("UserIntro"), theirs);
}

TEST_F(PublicProfileTest, TheNicknamePromptComesOnceADayUntilTheNameIsChanged)
{
    const auto promptsAfter = [this](int minutes) {
        run(QString("skip %1").arg(minutes));
        promptForNicknameIfDue(popup());
        run("wait 0.3");
        // Both the editor and a message must have been open. Closing them also clears the screen
        // for the next round.
        return closeFrontPanel({"NickNameEditView"}) && closeFrontPanel({"WindowConfirmPopUp"});
    };
    EXPECT_TRUE(promptsAfter(1));
    // 1439 minutes after the first prompt is still within the day; two more make 1441, and the
    // prompt is due again.
    EXPECT_FALSE(promptsAfter(24 * 60 - 1));
    EXPECT_TRUE(promptsAfter(2));
    AppConst::USER_NAME_CHANGE_POPUP = "N";
    EXPECT_FALSE(promptsAfter(48 * 60));
}

} // namespace
} // namespace velmora::test
