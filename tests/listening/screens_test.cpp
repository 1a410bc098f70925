/*
 * Plays the listening scene (7_voice) and the video scene (8_movie) by text commands while the
 * test decides what the server answers. An answer set for a path stays in force until it is
 * replaced or restored, so the order of answer() and run() matters. The tests then compare the
 * screen with two records: the requests sent, which add up over the test, and the sound events,
 * which are emptied by each reading.
 */
#include "core/caches.h"
#include "core/stored_values.h"
#include "engine/label.h"
#include "platform/services.h"
#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Arrives as a normal reply but refuses in its body, unlike the empty replies with status 500 used
// elsewhere.
constexpr const char* refusal = R"({"result":"NG"})";
// A success without rows, which the scenes must show as empty and not as a failure.
constexpr const char* noRows = R"({"result":"OK","data":[]})";
constexpr const char* severalSlides = "/multyslide7/get/voice";

class ListeningTest : public AppTest {
protected:
    void SetUp() override { begin(); }

    // Runs before each test and may be called again with other options. The sound events are read
    // at the end to throw away those of signing in, so that a test sees only its own.
    void begin(const QString& options = {})
    {
        signIn(options);
        CommonUtility::SetVoiceHelpPopup();
        CommonUtility::SetBGMOff("Y");
        events("sound");
    }

    // Options count from 1 here but from 0 in levelOptions(), so chooseLevel(2) picks
    // levelOptions().at(1).
    void chooseLevel(int option) { run(QString("tap LevelDropdown \n tap Option#%1 \n wait 0.5").arg(option)); }
    QStringList levelOptions() { return onScreen("LevelDropdown").get<Dropdown>().options(); }
    bool isPlaying(const QString& bar)
    {
        // The state is read from the button's picture, which has "4_off" in its name while the
        // player runs.
        return sceneNode(bar + "/btnPlay").get<Picture>().picture().contains("4_off");
    }
    bool isLive(const QString& path) { return onScreen(path).isInteractable(); }

    // Gives the field from every request to this path so far, in the order sent, so repeated
    // requests show as repeated values.
    QStringList sent(const QString& path, const char* field)
    {
        QStringList values;
        for (const Row& body : http().sent(path))
            values << body.text(field);
        return values;
    }
};

/// Choosing a level always asks for its rows, and the label names the rows on screen.
TEST_F(ListeningTest, ALevelThatCouldNotBeLoadedIsAskedForWhenChosenAgain)
{
    const QString list = "/voice/get/list";
    const auto caption = [this] { return onScreen("LevelDropdown").get<Dropdown>().caption(); };
    const auto dismiss = [this] {
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        run("tap WindowConfirmPopUp/btnClose \n wait 0.3");
    };
    http().answer(list, "", 500);
    enter("7_voice");
    dismiss();
    // The caption already names the first level although its rows failed to load. Choosing that
    // level again must therefore send a request and not count as no change.
    const QString first = caption();
    http().restore(list);
    chooseLevel(1);
    EXPECT_EQ(caption(), first);
    EXPECT_TRUE(shown("VoiceSlideRow"));
    const QString firstRow = text("VoiceSlideRow/slide_title");

    http().answer(list, "", 500);
    chooseLevel(2);
    dismiss();
    EXPECT_EQ(caption(), first) << "the rows are still the first level's";
    EXPECT_EQ(text("VoiceSlideRow/slide_title"), firstRow);
    http().restore(list);
    chooseLevel(2);
    EXPECT_EQ(caption(), levelOptions().at(1));
    EXPECT_NE(text("VoiceSlideRow/slide_title"), firstRow);
    // One failed and one good request for each level: on entering, on choosing level 1, and on
    // choosing level 2 twice.
    EXPECT_THAT(sent(list, "level_seq"), ElementsAre("1", "1", "2", "2"));
}

TEST_F(ListeningTest, EachEditionOffersItsOwnLevels)
{
    const auto level = [](const QString& number, const QString& open = "Y") {
        return Row{{"level_seq", number}, {"level_name", number}, {"level_open_yn", open}};
    };
    // Edition, whether the special level 99 is enabled, and the levels expected for listening and
    // for videos. With "jp", 102 is missing from both and 100 from the videos only; with "vn", 99
    // is missing because it is not enabled. Level 3 is not open and appears nowhere.
    const std::tuple<QString, QString, QString, QString> cases[] = {{"en", "1", "1 99 100 102", "1 99 100 102"},
                                                                    {"jp", "1", "1 99 100", "1 99"},
                                                                    {"vn", "0", "1 100 102", "1 102"}};
    for (const auto& [edition, special, listening, videos] : cases) {
        begin("--edition " + edition);
        CommonUtility::SetLevelDataCache({level("1"), level("3", "N"), level("99").set("IsSpecialLevelEnable", special),
                                          level("100"), level("102")});
        enter("7_voice");
        EXPECT_EQ(levelOptions().first(levelOptions().size() - 1).join(' '), listening); // the last is "all levels"
        enter("8_movie");
        EXPECT_EQ(levelOptions().join(' '), videos);
    }
}

TEST_F(ListeningTest, TheSelectionKeepsTheOrderOfTickingAndEndsWithItsLevel)
{
    enter("7_voice");
    chooseLevel(2);
    run("tap checkStage2");
    EXPECT_TRUE(isLive("MainVoiceMenu/btnFoward"));
    // Stage 1 is ticked and unticked again, which leaves 2, 0, 3 in the order of ticking. The
    // request must name them so, as 6101, 5301, 6102, and not sorted by place or number.
    run("tap checkStage0 \n tap checkStage1 \n tap checkStage3 \n tap checkStage1");
    EXPECT_FALSE(isLive("MainVoiceMenu/btnFoward"));
    run("tap MainVoiceMenu/btnPlay \n wait 0.5 \n tap MainVoiceMenu/btnPlay");
    EXPECT_THAT(sent(severalSlides, "slide_detail_multy"), ElementsAre("6101,5301,6102"));

    chooseLevel(1);
    EXPECT_FALSE(isLive("MainVoiceMenu/btnPlay"));
    // Going back to level 1 drops the selection but sends nothing, because its rows were already
    // loaded on entering.
    EXPECT_THAT(sent("/voice/get/list", "level_seq"), ElementsAre("1", "2"));
}

TEST_F(ListeningTest, TheSequencePlayerRecoversFromAFailureAndFromNoPhrases)
{
    enter("7_voice");
    http().answer(severalSlides, refusal);
    run("tap checkStage0 \n tap MainVoiceMenu/btnPlay \n wait 1 \n expect shown WindowConfirmPopUp \n back");
    // After a refusal the player has to let go of all it had locked: the button, the check boxes
    // and the level list.
    EXPECT_FALSE(isPlaying("MainVoiceMenu"));
    EXPECT_TRUE(isLive("checkStage0"));
    EXPECT_TRUE(isLive("LevelDropdown"));

    http().answer(severalSlides, noRows);
    run("tap MainVoiceMenu/btnPlay \n wait 0.5 \n tap MainVoiceMenu/btnRepeat \n wait 0.5");
    // The refused request and the empty one make two; tapping repeat with no phrases adds none.
    EXPECT_EQ(http().sent(severalSlides).size(), 2U);
    EXPECT_FALSE(isPlaying("MainVoiceMenu"));
    EXPECT_TRUE(isLive("checkStage0"));
}

TEST_F(ListeningTest, PhrasesWithoutSoundTakeOnlyTheirPauseAndAStopInTheLastOneRewinds)
{
    http().answer(severalSlides,
                  R"({"result":"OK","data":[{},{"voice_name":"audio/gone.mp3"},{"voice_name":"audio/ne.mp3"}]})");
    enter("7_voice");
    run("tap checkStage0");
    // The first phrase names no sound and the second yields none, so nothing is heard for 4
    // seconds and the third starts shortly after. The second round must be just as silent at
    // first: had the stop not rewound, the last phrase would be heard at once. The phrases are
    // kept, so both rounds share one request.
    for (int round = 0; round < 2; ++round) {
        run("tap MainVoiceMenu/btnPlay \n wait 4");
        EXPECT_THAT(events("sound"), IsEmpty());
        run("wait 0.5 \n tap MainVoiceMenu/btnPlay \n wait 0.5");
        EXPECT_THAT(events("sound"), ElementsAre("audio/ne.mp3 (Speed10)"));
    }
    EXPECT_EQ(http().sent(severalSlides).size(), 1U);
}

TEST_F(ListeningTest, NoFailureLeavesTheLoadingViewUp)
{
    enter("7_voice");
    run("tap VoiceSlideRow/btnVoice \n wait 0.5");
    http().answer("/slide7/get/voice", "", 500);
    // A failure while moving to the next slide closes the phrase list too, so the message does not
    // stand over the rows of another slide.
    run("tap btnNextSlide \n wait 0.5 \n expect hidden LoadingView \n expect hidden VoiceListView \n "
        "expect shown WindowConfirmPopUp");

    // The first pair is written out so that the element type can be deduced; the second follows
    // it.
    for (const auto& [scene, path] : {std::pair{"7_voice", "/voice/get/list"}, {"8_movie", "/movie/get/list"}}) {
        http().answer(path, refusal);
        enter(scene);
        run("expect hidden LoadingView \n expect shown WindowConfirmPopUp \n back \n wait 0.1");
        http().answer(path, noRows);
        chooseLevel(2);
        EXPECT_TRUE(shown("NodataFound")) << scene;
    }
}

TEST_F(ListeningTest, ThePhraseListFollowsTheReadingSettingAndShowsNoStaleRows)
{
    enter("7_voice");
    run("tap VoiceSlideRow/btnVoice \n wait 0.5 \n expect shown VoiceItem0/voice_kana \n back");
    CommonUtility::SetKatakanaHidden("Y");
    run("tap VoiceSlideRow/btnVoice \n wait 0.5 \n expect hidden VoiceItem0/voice_kana");
    // The setting was changed between two openings of the same slide. The readings must vanish
    // although the rows come from the first answer and are not asked for again.
    EXPECT_EQ(http().sent("/slide7/get/voice").size(), 1U);

    http().answer("/slide7/get/voice", noRows);
    run("tap btnNextSlide \n wait 0.5 \n expect hidden VoiceItem0");
    // With no phrases for the next slide, the rows of the one before must be gone and there is
    // nothing to play.
    EXPECT_FALSE(isLive("SubVoiceMenu/btnPlay"));
}

TEST_F(ListeningTest, TheDisplayStaysAwakeOnlyWhileListeningOrWatching)
{
    for (const char* scene : {"7_voice", "8_movie"}) {
        enter(scene);
        // Checked in both directions for each scene, since a scene that forgot to let the display
        // sleep would show only after leaving it.
        EXPECT_TRUE(platform::services().device->keepsAwake()) << scene;
        enter("5_main");
        EXPECT_FALSE(platform::services().device->keepsAwake()) << scene;
    }
}

TEST_F(ListeningTest, LeavingThePhraseListStopsItsPlayer)
{
    enter("7_voice");
    run("tap VoiceSlideRow/btnVoice \n wait 0.5 \n tap VoiceItem4/btnSelectVoiceItem \n tap SubVoiceMenu/btnPlay \n "
        "wait 0.5 \n back");
    EXPECT_THAT(events("sound"), ElementsAre("audio/keo-pi.mp3 (Speed10)"));
    EXPECT_FALSE(isPlaying("SubVoiceMenu"));

    run("tap checkStage0 \n tap MainVoiceMenu/btnPlay \n wait 8");
    // Eight seconds are enough for all three phrases of the slide. Had the list's player gone on
    // after "back", its sounds would stand among these.
    EXPECT_THAT(events("sound"),
                ElementsAre("audio/na-mu.mp3 (Speed10)", "audio/ba-da.mp3 (Speed10)", "audio/mo-ja.mp3 (Speed10)"));
}

TEST_F(ListeningTest, AVideoRowShowsFiftyCharactersOfItsText)
{
    // With 48 letters in front, each case lands at the limit of 50. The escaped \r\n becomes one
    // line break, so the first text is exactly 50 long and stays whole. The second has 51 and
    // loses its last letter. In the third the emoji takes two UTF-16 units, 50 and 51, and must be
    // dropped whole and not cut in half.
    const QByteArray start(48, 'a');
    http().answer("/movie/get/list", R"({"result":"OK","data":[{"slide_desc1":")" + start + R"(\\r\\nb"},)" +
                                         R"({"slide_desc1":")" + start + R"(bcd"},{"slide_desc1":")" + start +
                                         R"(b😀"}]})");
    enter("8_movie");
    const std::vector<Node*> texts = sceneNode("SceneControl").findAll("slide_desc");
    EXPECT_EQ(texts.at(0)->text(), QString(start + "\nb"));
    EXPECT_EQ(texts.at(1)->text(), QString(start + "bc..."));
    EXPECT_EQ(texts.at(2)->text(), QString(start + "b..."));
}

TEST_F(ListeningTest, AVideoLessonShowsItsWholeText)
{
    // Far longer than the 50 characters a row shows. The escaped line breaks must become real
    // ones, with the doubled one kept as an empty line.
    const QString story =
        QString("A nod for a neighbour, a deeper bow for an elder, a word of thanks. ").repeated(8).trimmed();
    http().answer("/slide3/get/info", R"({"result":"OK","data":[{"slide_desc1":")" + story.toUtf8() +
                                          R"(\\r\\nBusan.\\r\\n\\r\\nSeoul."}]})");
    enter("8_movie");
    run("tap MovieRow \n wait 0.5");
    auto& text = sceneNode("SlideText").get<engine::Label>();
    EXPECT_EQ(text.text(), story + "\nBusan.\n\nSeoul.");
    EXPECT_FALSE(text.isCut());
}

TEST_F(ListeningTest, AFailedVideoLessonIsToldEveryTimeAndNeverShowsAnother)
{
    const QString detail = "/slide3/get/info";
    enter("8_movie");
    chooseLevel(2);
    run("tap MovieRow#1 \n wait 0.5 \n back \n tap MovieRow#1 \n wait 0.5 \n expect text SlideTitle How to bow \n "
        "back");
    // Opening the same lesson twice sends one request, so a good answer is kept.
    EXPECT_EQ(http().sent(detail).size(), 1U);

    http().answer(detail, refusal);
    // A refusal must not be kept like a good answer: the second tap has to fail with its own
    // message, and the detail view stays hidden both times.
    for (int tap = 0; tap < 2; ++tap) {
        run("tap MovieRow#2 \n wait 0.5 \n expect hidden MovieDetailView \n expect shown WindowConfirmPopUp");
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        run("tap WindowConfirmPopUp/btnClose \n wait 0.3");
    }
    http().answer(detail, noRows);
    run("tap MovieRow#2 \n wait 0.5 \n expect shown MovieDetailView \n expect hidden SlideImage");
    // An empty answer does open the view, so the title and image of the lesson seen before have to
    // be cleared.
    EXPECT_EQ(sceneNode("SlideTitle").text(), "");
}

} // namespace
} // namespace velmora::test
