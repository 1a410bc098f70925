/*
 * Checks the slides that are not about recording: letter pads, phrase lists and the video page.
 * Most tests serve one slide of a given kind, open a step on it and look at what is shown, where
 * it stands, which sounds or links it sets off. A step that was opened before comes from the
 * cache, so a test that serves it anew skips time first.
 */
#include "core/app_const.h"
#include "lesson_test.h"

namespace velmora::test {
namespace {

class Pages : public LessonTest {
protected:
    void SetUp() override { signIn("--set unlock_all=Y"); }
};

TEST_F(Pages, APadWithoutRowsShowsItsOwnCachedLettersOrNone)
{
    openStep(letterStep);
    // Set after the first opening, which has already fetched the letters from the usual answer.
    // Set earlier, there would be nothing cached to fall back on.
    http().answer("/slide/get/character", R"({"result":"OK","data":[]})");

    openStep(letterStep);
    EXPECT_EQ(text("Character10"), "[ i ]");

    // No letters were fetched for slide 2103, so its pad must stay empty and not borrow those of
    // the letter step.
    serveSlide(4, R"("slide_detail_seq":2103)");
    openStep(21);
    EXPECT_FALSE(shown("Character1"));

    run("skip 61");
    serveSlide(4, R"("slide_detail_seq":1201)");
    openStep(letterStep);
    EXPECT_FALSE(shown("Character1"));
}

TEST_F(Pages, PadKeysKeepTheirNumbersAndLettersThatMakeNoSyllableShowNone)
{
    serveSlide(8, R"("slide_detail_seq":1,"slide_text1":"ㅏ")");
    // Key 2 has no image and is hidden; key 3 has no description and so no star, and it must not
    // move up to number 2.
    http().answer("/slide/get/character", R"({"result":"OK","data":[
        {"character_text":"ㄴ","character_image":"images/letters/n.png","character_desc":"A\\r\\nB"},
        {"character_text":"ㄷ"},
        {"character_text":"ㅗ","character_image":"images/letters/o.png"}]})");
    openStep(letterStep);
    EXPECT_FALSE(shown("Character2"));
    EXPECT_FALSE(shown("Character3/StarIcon"));

    // ㄴ and the slide's ㅏ make 나. The vowels ㅗ and ㅏ make no syllable, and the former 나 must not
    // stay behind.
    run("tap Character1/ButtonIcon \n expect text ResultCharacter 나 \n tap Character3/ButtonIcon");
    EXPECT_EQ(text("ResultCharacter"), "");
    // The raw string leaves doubled backslashes in the JSON, so the description holds the
    // characters \r\n themselves; the pop-up shows them as one line break.
    run("tap Character1/StarIcon");
    EXPECT_EQ(text("WindowCharacterPopUp/WindowsMessage"), "A\nB");
}

TEST_F(Pages, TheSlidesSoundButtonStandsClearOfTheSumAndTheCardEdge)
{
    const auto rectOf = [](const Node& node) { return node.mapRectToScene(node.boundingRect()); };
    constexpr qreal room = 48;
    for (const int kind : {4, 5, 6, 8}) {
        serveSlide(kind, R"("slide_detail_seq":1,"slide_text1":"ㅇ","slide_text2":"ㅏ","voice_name1":"audio/a.mp3")");
        run("skip 61");
        openStep(letterStep);
        const QRectF button = rectOf(onScreen("btnVoice1"));
        const QRectF card = rectOf(onScreen("SlidePronounceBlock"));
        // Shrinking the card by 48 on each side, and growing the button by 48 below, turns both
        // distance rules into plain rectangle tests.
        EXPECT_TRUE(card.adjusted(room, room, -room, -room).contains(button)) << kind;
        // It may stand close under the letter it sounds, but not against the rest of the sum.
        for (const char* part : {"DirectionImage", "PlusImage", "EqualImage", "ResultCharacter"}) {
            EXPECT_FALSE(shown(part) && rectOf(onScreen(part)).intersects(button.adjusted(-room, -room, room, room)))
                << kind << " " << part;
        }
    }
}

TEST_F(Pages, PhrasesPlayOneAtATimeAndHideWhatTheyLack)
{
    CommonUtility::SetKatakanaHidden("Y");
    serveSlide(7, R"("slide_detail_seq":1)");
    // Row 1 has a kana that the setting hides, row 3 has no voice and so no button. Row 2 is one
    // character longer than row 1, 16 against 15, which makes its box 50 higher.
    http().answer("/slide7/get/voice", R"({"result":"OK","data":[
        {"voice_hangul":"123456789012345","voice_kana":"a","voice_name":"audio/sa-gwa.mp3"},
        {"voice_hangul":"1234567890123456","voice_name":"audio/mul.mp3"},
        {"voice_hangul":"silent"}]})");
    openStep(phraseStep);
    EXPECT_FALSE(shown("voice_kana"));
    EXPECT_FALSE(shown("btnVoice#3"));
    EXPECT_EQ(onScreen("BackImage#2").height() - onScreen("BackImage#1").height(), 50);

    // Reading the events empties them, so the count below starts here.
    events("sound");
    // The second tap falls into the first phrase and must be ignored. The same button works once
    // that phrase is over, so it was blocked and not broken.
    run("tap btnVoice#1 \n tap btnVoiceSlow#2 \n wait 3");
    EXPECT_EQ(events("sound").size(), 1);
    run("tap btnVoiceSlow#2 \n wait 0.5");
    EXPECT_EQ(events("sound").filter("mul").size(), 1);
}

TEST_F(Pages, TheVideoCompletesItsStepAndTheChannelFollowsTheSlideOrItsLevel)
{
    // The slide's level_seq picks the channel, not the level that the step was opened in; a link
    // in pronounce1 goes before both.
    const struct {
        QByteArray fields;
        QString channel;
    } slides[] = {{R"("level_seq":1)", AppConst::YOUTUBE_CHANNEL_1},
                  {R"("level_seq":99)", AppConst::YOUTUBE_CHANNEL_99},
                  {R"("level_seq":99,"pronounce1":"https://example.com/own")", "https://example.com/own"}};
    for (const auto& slide : slides) {
        serveSlide(3, slide.fields + R"(,"slide_text4":"https://example.com/video")");
        run("skip 61");
        openStep(phraseStep);
        run("tap btnChannnel \n wait 0.5");
        EXPECT_EQ(events("url"), QStringList{slide.channel});
    }
    // Three visits to the channel complete nothing; the tap on the video does.
    EXPECT_TRUE(http().sent("/step/complete/info").empty());

    run("tap btnYoutube \n wait 0.6");
    EXPECT_EQ(events("url"), QStringList{"https://example.com/video"});
    EXPECT_EQ(http().sent("/step/complete/info").size(), 1U);
}

} // namespace
} // namespace velmora::test
