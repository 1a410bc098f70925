/*
 * Checks how a word is saved from a lesson slide and how the saved ones are listed and paged
 * through in the scene 11_bookmark. The tests set the server's answers, drive the page by taps and
 * then compare labels, messages, requests or the scene reached.
 */
#include "lesson_test.h"

namespace velmora::test {
namespace {

class MyWords : public LessonTest {
protected:
    void SetUp() override { signIn("--set unlock_all=Y"); }
};

TEST_F(MyWords, OnlyAnAnswerThatDoesNotRefuseTurnsTheToggle)
{
    openStep(practiceStep);
    // The rows run in order on one toggle, which starts at label 007. A refusal leaves the label
    // alone; {} counts as agreement and turns it to 006, and the empty body with status 200 turns
    // it back.
    const struct {
        QByteArray body;
        int status;
        const char* message;
        const char* label;
    } answers[] = {
        {R"({"result":"NG"})", 200, "E001", "007"},
        {R"({"result":"OK"})", 500, "E001", "007"},
        {"{}", 200, "M009", "006"},
        {R"({"result":"-1"})", 200, "E001", "006"},
        {"", 0, "E001", "006"},
        {"", 200, "M010", "007"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body.toStdString());
        // Both addresses get the answer, as the state of the toggle decides which one is asked.
        http().answer("/myword/update/info", answer.body, answer.status);
        http().answer("/myword/delete/info", answer.body, answer.status);
        toggleWord();
        EXPECT_EQ(message(), tr(answer.message));
        closeMessage();
        EXPECT_EQ(text("btnWordAdd"), tr(answer.label));
    }
    // The first delete comes from the fourth row, after the third has saved the word.
    EXPECT_EQ(http().sent("/myword/delete/info").at(0).toJson(),
              R"({"user_myword_seq":"0","user_seq":"1001","slide_detail_seq":"6201","user_myword_oper":"D"})");
}

TEST_F(MyWords, ASavedWordIsStillSavedWhenItsStepIsOpenedAgain)
{
    openStep(practiceStep);
    toggleWord();
    openStep(practiceStep);
    EXPECT_EQ(text("btnWordAdd"), tr("006"));
}

TEST_F(MyWords, TheWordPageKeepsNothingOfTheWordBefore)
{
    // The two words differ on purpose: the first has a long sentence and is complete, the second
    // is short, has a description and a voice, and is not complete.
    http().answer("/myword/get/list", R"({"result":"OK","data":[{"slide_detail_seq":1},{"slide_detail_seq":2}]})");
    http().answer("/slide/get/info", R"({"result":"OK","data":[{"slide_detail_seq":1,"IsCompleteSlide":"1",
        "slide_text1":"저는 매일 한국어를 공부해요"}]})");
    http().answer("/slide2/complete/success", R"({"result":"OK"})");
    enter("11_bookmark");
    run("mic tone \n tap btnDetail \n wait 0.5");
    EXPECT_EQ(onScreen("slide_kana").posY(), -170);
    record(1);
    run("wait 2"); // the learner's own voice is playing

    // A failed fetch must leave the first word on the page, so SlideNo stays at NO.1.
    http().answer("/slide/get/info", "", 500);
    run("tap btnNextSlide \n wait 0.5 \n expect text SlideNo NO.1 \n expect shown WindowConfirmPopUp");
    run("tap WindowConfirmPopUp/btnClose \n wait 0.3");

    http().answer("/slide/get/info", R"({"result":"OK","data":[{"slide_detail_seq":2,"slide_text1":"물",
        "slide_desc1":"A drink.","voice_name1":"audio/mul.mp3"}]})");
    run("tap btnNextSlide \n wait 0.5 \n expect text SlideNo NO.2");
    for (const char* name : {"ArrowImage", "SlideDesc1", "btnVoice1", "btnVoice1Slow", "voice_skip_button"})
        EXPECT_TRUE(shown(name)) << name;
    // Word 2 carries no IsCompleteSlide, and as the last of two it has nothing to page on to.
    for (const char* name : {"CompleteImage", "btnNextSlide"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(sceneNode("slide_hangul1_Image1").size().isEmpty());
    EXPECT_FALSE(onScreen("btnHear").hasTapHandler());
    EXPECT_EQ(onScreen("slide_kana").posY(), -160); // where the template has it, not where the long sentence was
}

TEST_F(MyWords, TheListOffersOpenLevelsAndLeadsBackToWhereItWasOpened)
{
    run("skip 61");
    // Level 3 is closed, which leaves 7 and 5 in the server's order: 7 is asked for on opening,
    // and Option#2 is 5.
    http().answer("/v2/studylevel/get/list", R"({"result":"OK","data":[{"level_seq":3,"level_open_yn":"N"},
        {"level_seq":7,"level_open_yn":"Y","level_name":"A"},{"level_seq":5,"level_open_yn":"Y","level_name":"B"}]})");
    CommonUtility::SetEnterOrigin("my_page");
    enter("11_bookmark");
    run("tap LevelDropdown \n tap Option#2 \n wait 0.5");
    const Rows asked = http().sent("/myword/get/list");
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[0].number("level_seq"), 7);
    EXPECT_EQ(asked[1].number("level_seq"), 5);

    run("back \n wait 1 \n expect scene 4_mypage");
    enter("11_bookmark");
    // No origin is set for this second visit, so back leads to 5_main and not to 4_mypage again.
    run("tap btnBack \n wait 1 \n expect scene 5_main \n skip 601");
    enter("11_bookmark");
    run("expect scene 1_lobby");
}

} // namespace
} // namespace velmora::test
