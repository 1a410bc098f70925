/*
 * Checks that the back key closes one panel at a time. A table names scenes, the taps that stack
 * two panels there, and which panel lies in front of which. For each row the test enters the scene
 * anew, builds the stack and presses back twice.
 */
#include "mypage/personal_page.h"

#include "widgets/controller.h"

namespace velmora::test {
namespace {

using BackKeyTest = PersonalPageTest;

/// What a tap opens over what was open before it.
struct Layer {
    const char* scene;
    QString taps;
    const char* front;
    const char* behind;
};

// Ends with a line break so that a row can append its own taps; the three swipes lead from the
// first character to the fourth.
const QString toCharacterFour = "tap btnProfileMenu \n wait 0.5 \n tap btnProfile \n wait 0.5 \n"
                                "swipe left \n swipe left \n swipe left \n wait 1.5 \n";

TEST_F(BackKeyTest, ClosesWhatIsInFrontAndThenWhatLayBehindIt)
{
    const Layer layers[] = {
        {"4_mypage", toCharacterFour + "tap CharacterView4/btnBuyItem", "WindowBuyItemPopUp", "ProfileSetupView"},
        {"4_mypage", toCharacterFour + "tap CharacterView4/btnBuyItem \n tap WindowBuyItemPopUp/btnOK \n wait 0.5",
         "WindowCoinRemainErrorPopUp", "ProfileSetupView"},
        {"4_mypage", "tap btnProfileMenu \n wait 0.5 \n tap btnEditNickName", "WindowConfirmPopUp", "NickNameEditView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btnAppSetting", "EnviromentView", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btn9", "WindowSSOLoginPopUp", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btn10", "UserMigrationView", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btn11", "UserMigrationStartView", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btnFaq \n wait 0.5 \n tap FaqRow/btnDetail", "FaqDetailView",
         "FaqListView"},
        {"3_ranking",
         "tap RangkingButton1 \n wait 0.5 \n tap MyRangkingItem/ProfileImage \n wait 0.5 \n"
         "tap btnNickNameEdit",
         "NickNameEditView", "UserProfileView"},
        {"10_board", "tap btnWrite \n wait 0.5 \n type BoardDetail Hi \n tap btnOpenSave", "WindowOkCancelPopUp",
         "BoardDetailView"},
        {"2_question", "tap btnWrite \n wait 0.5 \n type QuestionDetail Why \n tap btnOpenSave", "WindowOkCancelPopUp",
         "QuestionDetailView"},
    };
    // The second row depends on this balance: ten coins do not pay for the character, so agreeing
    // to buy brings the coin error in place of the purchase question.
    openPage("--set start_coins=10");
    for (const Layer& layer : layers) {
        SCOPED_TRACE(testing::Message() << layer.scene << ": " << layer.front << " over " << layer.behind);
        enter(layer.scene);
        run(layer.taps + "\n wait 0.5");
        // Both panels must be open before the first press, since otherwise the checks below could
        // pass without any stack.
        ASSERT_TRUE(isPanelOpen(layer.front) && isPanelOpen(layer.behind));

        run("back \n wait 0.1");
        EXPECT_FALSE(isPanelOpen(layer.front));
        EXPECT_TRUE(isPanelOpen(layer.behind));
        // The second press closes the panel but must not leave the scene. In the board and
        // question rows this holds even though text has been typed.
        run("back \n wait 0.1");
        EXPECT_FALSE(isPanelOpen(layer.behind));
        EXPECT_TRUE(isScene(layer.scene));
    }
}

} // namespace
} // namespace velmora::test
