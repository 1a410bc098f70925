/*
 * Plays one or two quizzes at a time, taps answers into them and checks what the screen then
 * shows: pictures, colours, chips, letters and the page number. play() sets the quizzes and starts
 * a step, answer() taps, and the checks follow once these have waited. The last test needs no
 * screen and hands puzzles straight to compose().
 */
#include "quizzes/quiz_test.h"
#include "quizzes/syllable/syllable_shape.h"

namespace velmora::test {
namespace {

using QuizInput = QuizTest;

TEST_F(QuizInput, OneMissingPictureReplacesAllFourOrDropsThemBesideALongText)
{
    // One picture of four is given, and even that one gives way to quiz/answer1; at 15 letters
    // instead of 14 the pictures go.
    const auto withText = [this](int length) {
        return quiz(1, R"({"slide_image1":"images/quiz/apple.png"})").set("slide_text2", QString(length, 'a'));
    };
    play({withText(14)});
    EXPECT_EQ(onScreen("AnswerImage1").get<Picture>().picture(), "quiz/answer1");
    // The stand-ins look alike, so that none of them can be taken for a clue.
    for (const char* other : {"AnswerImage2", "AnswerImage3", "AnswerImage4"})
        EXPECT_EQ(drawn(other), drawn("AnswerImage1")) << other;

    play({withText(15)});
    EXPECT_FALSE(shown("AnswerImage1"));
    EXPECT_EQ(onScreen("SelectBox4").pos(), QPointF(0, -550));
}

TEST_F(QuizInput, OnlyReviewGreysThePreviousAnswer)
{
    // Ranking and Review both send "R" and differ in complete_step alone, so the grey must hang on
    // the step being complete.
    for (const Mode mode : {Normal, Ranking, Review}) {
        play({quiz(5, R"({"slide_update_date":"2"})")}, mode);
        EXPECT_EQ(onScreen("SelectBox2").color() == Theme::grey, mode == Review);
        EXPECT_EQ(shown("btnConfirm"), mode == Ranking);
        EXPECT_FALSE(shown("btnListen"));
    }
}

TEST_F(QuizInput, AThirdPickIsIgnoredAndAResetForgetsBoth)
{
    play({twoSyllables(), quiz(4)});
    // The pad reads ㄱ, ㄴ, ㅏ, ㅁ: picks 2 and 4 turn the given ㅏ and ㅜ into 나 and 무, and the ㄱ finds
    // both slots taken.
    answer({"Character2", "Character4", "Character1"});
    EXPECT_EQ(text("question_first_concate") + text("question_second_concate"), "나무");

    // Had the reset kept both picks, this confirm would send the right 나무, and the miss that
    // btnTryAgain needs would not come.
    answer({"btnClear", "Character2", "btnConfirm"});
    EXPECT_FALSE(shown("Character1"));
    answer({"btnTryAgain", "Character2", "Character4", "btnConfirm"});
    EXPECT_EQ(text("QuizNo"), "2 / 2");
}

TEST_F(QuizInput, AFilledOrWaitingSlotNeverLooksUnavailable)
{
    // Clear of the letter and of the rounded corners.
    const auto fill = [this](const char* slot) { return drawn(slot).pixelColor(12, 70); };
    play({twoSyllables()});
    EXPECT_GT(fill("TargetUserChracter2").hsvSaturation(), 0);
    // An empty slot is a light tile: a dark one reads as filled or blacked out.
    const QImage waiting = drawn("TargetUserChracter2");
    EXPECT_GT(waiting.pixelColor(waiting.rect().center()).lightnessF(), 0.8);
    answer({"Character2"});
    // The node's own colour is plain grey although its pixels are not, so the pixels have to be
    // read from the screen.
    EXPECT_GT(fill("TargetUserChracter1").hsvSaturation(), 0);
    EXPECT_EQ(onScreen("TargetUserChracter1").color(), QColor(128, 128, 128));
}

TEST_F(QuizInput, AnAnswerWithoutLettersNeverShowsThoseOfAnotherQuiz)
{
    // The row is kept because each twoSyllables() has a new slide_detail_seq; played again, it
    // shows its earlier letters although the server now sends none.
    const Row known = twoSyllables();
    play({known});
    answerWith(letters, {});
    play({twoSyllables()});
    EXPECT_FALSE(shown("Character1"));
    play({known});
    EXPECT_TRUE(shown("Character4"));

    // A failed request differs from an empty list: even the quiz whose letters had come before
    // shows none.
    http().answer(letters, "", 500);
    play({known});
    EXPECT_FALSE(shown("Character1"));
}

TEST_F(QuizInput, ChipsWrapAtTheEdgeAndSpacesDoNotCount)
{
    play({quiz(6, R"({"slide_text1":"하나","slide_text2":"하나","slide_image4":"하나","pronounce1":"하나"})")});
    QList<QPointF> places;
    for (const Node* chip : onScreen("UserTouchBlock").childNodes())
        places << chip->pos();
    // Chips stand 230 apart; a fourth at 725 would pass the edge, so it starts again at 35, one
    // row (180) lower.
    EXPECT_EQ(places, QList<QPointF>({{35, 390}, {265, 390}, {495, 390}, {35, 210}}));

    play({sentence(), quiz(4)});
    answer({"Character1", "Character10", "btnConfirm"});
    EXPECT_EQ(text("QuizNo"), "2 / 2");
}

TEST_F(QuizInput, AChipOfOneSyllableIsDrawnAsWideAsATouchAndNoneTouchesItsNeighbour)
{
    play({quiz(6, R"({"slide_text1":"밥","slide_text2":"물","slide_text3":"주세요","slide_image1":"가"})")});
    QList<QRectF> faces;
    for (Node* chip : onScreen("UserTouchBlock").childNodes()) {
        QRectF face = drive::shownRect(*chip);
        for (Node* part : chip->childNodes())
            face |= drive::shownRect(*part);
        EXPECT_GE(face.width(), 120) << chip->text().toStdString();
        faces << face;
    }
    ASSERT_EQ(faces.size(), 4);
    for (const QRectF& face : faces)
        for (const QRectF& other : faces)
            EXPECT_TRUE(&face == &other || !face.intersects(other));
}

TEST(Syllable, APickJoinsTheGivenLettersByItsConnectPosition)
{
    struct Case {
        SyllablePuzzle puzzle;
        QString pick, syllable;
        SyllableShape shape;
    };
    // The position says where the pick goes: 1 above, 2 below, 3 left, 4 right, with y growing
    // upwards. In the 밥 row, ㅏ goes right of the first ㅂ, and the second ㅂ closes the syllable
    // below.
    const std::vector<Case> cases{
        {{"ㅜ", "", "1"}, "ㅁ", "무", {.char1 = QPointF(0, -80), .slot = QPointF(0, 50)}},
        {{"ㅅ", "", "2"}, "ㅜ", "수", {.char1 = QPointF(0, 50), .slot = QPointF(0, -80)}},
        {{"ㄱ", "ㅗ", "2"}, "ㄴ", "곤", {QPointF(0, 130), QPointF(0, 0), QPointF(0, -130)}},
        {{"ㅏ", "ㄱ", "3"}, "ㅂ", "박", {QPointF(80, 50), QPointF(0, -130), QPointF(-80, 50)}},
        {{"ㄱ", "", "4"}, "ㅏ", "가", {.char1 = QPointF(-80, 0), .slot = QPointF(80, 0)}},
        {{"ㅂ", "ㅂ", "4"}, "ㅏ", "밥", {QPointF(-80, 50), QPointF(0, -130), QPointF(80, 50)}},
        {{"ㅜ", "", "1"}, "ㅏ", "", {}},
        {{"ㄱ", "", "5"}, "ㅏ", "", {}},
    };
    for (const Case& c : cases) {
        // Two vowels, or a position of 5, must give an empty text and a default shape.
        const auto composed = compose(c.puzzle, c.pick).value_or(ComposedSyllable{});
        EXPECT_EQ(composed.text, c.syllable);
        EXPECT_TRUE(composed.shape == c.shape) << c.syllable.toStdString();
    }
}

} // namespace
} // namespace velmora::test
