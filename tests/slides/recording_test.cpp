/*
 * Checks the recording pages from the microphone to the server's answer: what is captured and
 * saved, how a pass is replayed and reported, and what the page shows when a start, a report or a
 * skip fails. The tests run on a microphone that plays a tone, and some wrap it to count open
 * captures or to refuse. After a pass they wait for the replay to end before they go on, since the
 * page is blocked for part of it.
 */
#include "core/caches.h"
#include "lesson_test.h"
#include "platform/services.h"
#include "slides/voice/recording.h"

#include <QFile>

namespace velmora::test {
namespace {

/// The real stand-in, but it counts its open captures and can be made to refuse.
class WatchedMicrophone : public platform::Microphone {
public:
    static WatchedMicrophone& install()
    {
        const auto watched = std::make_shared<WatchedMicrophone>();
        // The exchange keeps the former microphone as the one that does the work and puts the
        // wrapper in its place. The services then own the wrapper, so the returned reference is
        // good for as long as they hold it.
        watched->m_real = std::exchange(platform::services().microphone, watched);
        return *watched;
    }

    bool hasPermission() const override { return permitted; }
    void requestPermission(std::function<void(bool)> answered) override { answered(permitted); }
    std::unique_ptr<platform::Capture> start(int bufferSeconds, int rate) override
    {
        // The count goes down at each start, also below zero, so a test sets it anew before the
        // attempt that shall fail. With 2, two starts in a row give nothing and the third works.
        if (failingStarts-- > 0)
            return nullptr;
        return std::make_unique<Watched>(m_real->start(bufferSeconds, rate), m_token);
    }
    // The microphone holds one copy of the token and each living capture another. Zero therefore
    // means that the captures are destroyed, not just stopped.
    long openCaptures() const { return m_token.use_count() - 1; }

    bool permitted = true;
    int failingStarts = 0;

private:
    struct Watched : platform::Capture {
        Watched(std::unique_ptr<Capture> capture, std::shared_ptr<int> held)
            : real(std::move(capture)), token(std::move(held))
        {
        }
        int position() override { return real->position(); }
        void stop() override { real->stop(); }
        const platform::Clip& clip() override { return real->clip(); }

        std::unique_ptr<Capture> real;
        std::shared_ptr<int> token;
    };

    std::shared_ptr<platform::Microphone> m_real;
    std::shared_ptr<int> m_token = std::make_shared<int>();
};

class Recording : public LessonTest {
protected:
    void SetUp() override
    {
        signIn("--set unlock_all=Y");
        run("mic tone");
    }
    // 6201 is the first slide of the practice step, the one that is shown when the step opens.
    static QString practiceFile() { return recordingPath(voicePracticeKind, "6201"); }
};

TEST(Loudness, PassesFromMinus35Decibels)
{
    // The limit lies between 0.0015 and 0.002. The sign of a sample makes no difference, and
    // silence fails like a clip without samples.
    for (const auto& [level, passes] : {std::pair{0.002F, true}, {-0.002F, true}, {0.0015F, false}, {0.0F, false}})
        EXPECT_EQ(isLoudEnough({.samples = std::vector(480'000, level)}), passes) << level;
    EXPECT_FALSE(isLoudEnough({}));
}

TEST_F(Recording, AStopJustBeforeTheLimitKeepsEverything)
{
    openStep(practiceStep);
    // The limit of this page is 10 seconds. The stop must still count as the learner's own, and
    // the file must hold 10.0 to 10.2 seconds, so nothing is cut off at the end.
    record(10.05);

    const auto clip = platform::loadClip(practiceFile());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->rate, platform::services().audio->outputRate());
    EXPECT_NEAR(clip->seconds(), 10.1, 0.1);
}

TEST_F(Recording, APassIsReportedOnceAndReplaysBothVoices)
{
    openStep(practiceStep);
    // Empties the list of sounds, so that the check below sees those of the replay alone.
    events("sound");
    record(1);
    EXPECT_FALSE(stepPlayer()->IsSwipeEnable);
    run("wait 8");
    EXPECT_TRUE(stepPlayer()->IsSwipeEnable);
    using testing::Truly;
    const auto naming = [](const char* part) { return Truly([=](const QString& s) { return s.contains(part); }); };
    // The order counts: first the sound for a pass, then the teacher, then the learner's own
    // recording.
    EXPECT_THAT(events("sound"), testing::ElementsAre(naming("voice_complete"), naming("gim-bab"), naming("myvoice")));

    // A second pass on the same slide must send nothing, as the server has accepted the first.
    record(1);
    const Rows reports = http().sent("/slide2/complete/success");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].toJson(),
              R"({"user_slide_seq":"0","user_seq":"1001","slide_detail_seq":"6201","step_seq":"62","stage_seq":"6"})");
}

TEST_F(Recording, OnlyAnAcceptedReportCountsAndOnlyACompletedStepRenewsTheStages)
{
    // Step 32 belongs to level 1, so it is the stage list of level 1 that would have to be fetched
    // again.
    const auto stagesStale = [] { return Server_Data_Collection::Stage_Server_Data_Cache.IsNeedDataFromServer("1"); };
    openStep(recordingStep);
    http().answer("/slide9/complete/info", R"({"result":"NG"})");
    record(1);
    EXPECT_TRUE(shown("voice_skip_button"));
    closeMessage();

    // Accepted, but the step is not complete yet: the slide loses its skip button while the cached
    // stages stay good.
    http().answer("/slide9/complete/info", R"({"result":"OK","data":{"step_complete":"0"}})");
    record(1);
    EXPECT_FALSE(shown("voice_skip_button"));
    EXPECT_FALSE(stagesStale());

    // The next slide brings a report of its own, and this one completes the step.
    next();
    http().answer("/slide9/complete/info", R"({"result":"OK","data":{"step_complete":"1"}})");
    record(1);
    EXPECT_TRUE(stagesStale());
}

TEST_F(Recording, TheCounterShowsItsLastSecondWhileTheTimeOutIsRead)
{
    const struct {
        int step;
        int limit;
    } kinds[] = {{practiceStep, 10}, {recordingStep, 5}};
    // The second is padded to two digits: counter(9) ends in 00:09 and counter(10) in 00:10.
    const auto counter = [](int second) { return tr("044") + QString(": 00:%1").arg(second, 2, 10, QChar('0')); };

    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.step);
        openStep(kind.step);
        // Shortly before the end, at 9.7 or 4.7 seconds, the counter must show 9 or 4 and no
        // message may be up yet.
        run(QString("tap btnRecordStart \n wait %1").arg(kind.limit - 0.3));
        EXPECT_EQ(text("btnRecordStart/StatusText"), counter(kind.limit - 1));
        EXPECT_FALSE(shown("WindowConfirmPopUp"));

        run("wait 1");
        // The counter stops at the limit and stays there behind the message; closing the message
        // clears it and brings the microphone image back.
        EXPECT_EQ(text("btnRecordStart/StatusText"), counter(kind.limit));
        EXPECT_EQ(message(), tr("E018"));

        closeMessage();
        EXPECT_EQ(text("btnRecordStart/StatusText"), "");
        EXPECT_TRUE(shown("btnRecordStart/MicImage"));
        // A time-out must not spoil the next attempt.
        record(1);
        EXPECT_TRUE(shown("CompleteImage"));
    }
}

TEST_F(Recording, APassCountsOnceTheServerHasAcceptedIt)
{
    const struct {
        int step;
        const char* path;
    } kinds[] = {{practiceStep, "/slide2/complete/success"}, {recordingStep, "/slide9/complete/info"}};

    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.path);
        // The recording itself is good in both rounds; it is the report that fails.
        http().answer(kind.path, "", 500);
        openStep(kind.step);
        record(1);
        run("wait 8");

        openStep(kind.step); // from the cache, within the hour
        // Had the pass been written to the cache before the server answered, the reopened page
        // would show it as done.
        EXPECT_FALSE(shown("CompleteImage"));
        EXPECT_TRUE(shown("voice_skip_button"));
        http().restore(kind.path);
        record(1);
        // One failed report and one accepted: the failed one must not keep the second from being
        // sent.
        EXPECT_EQ(http().sent(kind.path).size(), 2U);
    }
}

TEST_F(Recording, TheSummaryShowsOnlyThePassesThatTheServerAccepted)
{
    http().answer("/slide2/complete/success", "", 500);
    openStep(practiceStep);
    record(1);
    closeMessage();
    run("wait 8");
    // From here on reports are accepted, so the first slide has an unsaved pass and the second a
    // saved one.
    http().restore("/slide2/complete/success");
    next();
    record(1);
    run("wait 8");

    // Two pages on from the second slide comes the summary.
    next();
    next();
    EXPECT_FALSE(shown("SummaryRow#1/CompleteImageIcon"));
    EXPECT_TRUE(shown("SummaryRow#2/CompleteImageIcon"));
}

TEST_F(Recording, APassThatIsNotSavedTakesItsTickBackAndSaysSoOnceAPage)
{
    const QString path = "/slide2/complete/success";
    // The tick and the skip button exclude each other, so both are looked at: a tick that is taken
    // back must bring the button back too.
    const auto ticked = [this] { return shown("CompleteImage") && !shown("voice_skip_button"); };
    const auto toldNotSaved = [this] {
        return shown("WindowConfirmPopUp") && text("WindowConfirmPopUp/WindowTitle") == tr("Course_NotSaved") &&
               message() == tr("Voice_NotSaved");
    };
    http().answer(path, "", 0);
    openStep(practiceStep);
    record(1);
    EXPECT_TRUE(toldNotSaved());
    EXPECT_FALSE(ticked());
    closeMessage();
    run("wait 8");

    record(1); // sent again, and told no more on this page
    EXPECT_EQ(http().sent(path).size(), 2U);
    EXPECT_FALSE(shown("WindowConfirmPopUp"));
    EXPECT_FALSE(ticked());
    run("wait 8");

    // The earlier failures must not stand in the way of a pass that is saved in the end.
    http().restore(path);
    record(1);
    EXPECT_TRUE(ticked());
    run("wait 8");

    // A refusal with status 200 counts like a request that failed. The new page may give the
    // message again, because it is told once per page and not once per step.
    http().answer(path, R"({"result":"NG"})");
    next();
    record(1);
    EXPECT_TRUE(toldNotSaved());
    EXPECT_FALSE(ticked());
}

TEST_F(Recording, ASkippedSentenceLooksSkippedOnTheSummary)
{
    openStep(practiceStep);
    // The skip turns the page by itself, so two more pages lead to the summary.
    run("tap voice_skip_button \n wait 2");
    next();
    next();

    // A skip completes the slide too; its mark covers the tick, so that the row does not also read as passed.
    Node& done = onScreen("SummaryRow#1/CompleteImageIcon");
    Node& skipped = onScreen("SummaryRow#1/SkipImageIcon");
    const auto rectOf = [](const Node& node) { return node.mapRectToScene(node.boundingRect()); };
    EXPECT_TRUE(rectOf(skipped).contains(rectOf(done)));
    EXPECT_TRUE(skipped.isInFrontOf(done));
    // The second slide was only paged past, which leaves no mark.
    EXPECT_FALSE(shown("SummaryRow#2/SkipImageIcon"));
}

TEST_F(Recording, AFailedSkipSaysSoAndMayBeTriedAgain)
{
    openStep(recordingStep);
    const QString page = text("SlideNo");
    // This page reports its passes to /slide9 but its skips to /slide2.
    http().answer("/slide2/complete/skip", "", 500);
    run("tap voice_skip_button \n wait 0.5");
    EXPECT_EQ(message(), tr("E001"));
    closeMessage();

    http().restore("/slide2/complete/skip");
    run("tap voice_skip_button \n wait 2");
    // The failed skip must free the button again; then the second request goes out and the page
    // turns.
    EXPECT_EQ(http().sent("/slide2/complete/skip").size(), 2U);
    EXPECT_NE(text("SlideNo"), page);
}

TEST_F(Recording, AFailedAttemptLeavesNoRecordingAndAWorkingPage)
{
    auto& microphone = WatchedMicrophone::install();
    openStep(practiceStep);
    const struct {
        const char* name;
        bool permitted;
        int failingStarts;
    } causes[] = {{"no permission", false, 0}, {"no device", true, 2}};

    // Each round first makes a good recording, so that there is a file and a working btnHear for
    // the failed attempt to remove. The second round also shows that recording works again after a
    // failure.
    for (const auto& cause : causes) {
        SCOPED_TRACE(cause.name);
        microphone.permitted = true;
        microphone.failingStarts = 1; // one failed start is tried again
        record(1);
        run("wait 8");
        ASSERT_TRUE(QFile::exists(practiceFile()));

        microphone.permitted = cause.permitted;
        // Two failing starts use up the first try and the repeat; without permission the count of
        // 0 plays no part.
        microphone.failingStarts = cause.failingStarts;
        record(1);
        EXPECT_EQ(message(), tr("E017"));
        closeMessage();
        EXPECT_FALSE(QFile::exists(practiceFile()));
        EXPECT_FALSE(onScreen("btnHear").hasTapHandler());
        // The page must not stay blocked as if a recording were still going on.
        EXPECT_TRUE(stepPlayer()->IsSlideActiveMode);
    }
}

TEST_F(Recording, FiftyInARowAllWorkAndLeaveNoCaptureOpen)
{
    const auto& microphone = WatchedMicrophone::install();
    openStep(recordingStep);
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The lengths go round 0.5, 0.75, 1.0 and 1.25 seconds; attempt 5 gives 0.75. All attempts
        // write to the same file, so a file left from the attempt before would show by its length.
        const double length = 0.5 + 0.25 * (attempt % 4);
        record(length);
        const auto clip = platform::loadClip(recordingPath(recordYourselfKind, "3201"));
        ASSERT_TRUE(clip) << attempt;
        ASSERT_NEAR(clip->seconds(), length, 0.1) << attempt;
        ASSERT_EQ(microphone.openCaptures(), 0) << attempt;
    }

    run("tap btnRecordStart \n wait 2.5");
    EXPECT_EQ(text("btnRecordStart/StatusText"), tr("044") + ": 00:02"); // no earlier counter ticks along
    EXPECT_EQ(microphone.openCaptures(), 1);
    // Leaves the page in the middle of a recording, which must close the capture without a stop by
    // the learner.
    enter("5_main");
    EXPECT_EQ(microphone.openCaptures(), 0);
}

TEST_F(Recording, TheEndOfAReplayDoesNotUnblockTheNextPage)
{
    openStep(practiceStep);
    // Swiping is allowed again while the learner's own voice still plays. With 4.5 seconds of it,
    // the replay would end after the next page has opened and while the new recording runs: that
    // begins about 2.5 seconds on and lasts 4.
    record(4.5);
    // Goes frame by frame to leave at the first moment the page allows it, with 600 frames as the
    // bound.
    for (int frame = 0; frame < 600 && !stepPlayer()->IsSwipeEnable; ++frame)
        driver().frame();
    run("wait 0.5");
    next();
    run("tap btnRecordStart \n wait 4");
    // Recording blocks swiping, and the end of the former page's replay must not lift that.
    EXPECT_FALSE(stepPlayer()->IsSwipeEnable);
}

} // namespace
} // namespace velmora::test
