/*
 * Checks what DesktopMicrophone records, using a clock that the tests move by hand. Adding to
 * `now` stands for time going by, so position and samples follow from the arithmetic and no test
 * has to wait.
 */
#include "platform/desktop/desktop_microphone.h"
#include "sounds.h"

#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int Rate = 16000;

class MicrophoneTest : public ::testing::Test {
protected:
    // Gives the largest sample from `from` up to but not including `to`, in seconds. It is a
    // signed maximum, and the range must not be empty.
    static float peak(const Clip& clip, double from, double to)
    {
        const auto at = [&](double seconds) { return clip.samples.begin() + std::lround(seconds * Rate); };
        return *std::max_element(at(from), at(to));
    }

    double now = 7;
    DesktopMicrophone microphone{[this] { return now; }, false};
};

TEST_F(MicrophoneTest, GivesNothingWithoutAnInputOrWithoutPermission)
{
    EXPECT_FALSE(microphone.hear("no-such-file.wav"));
    EXPECT_EQ(microphone.start(10, Rate), nullptr);
    ASSERT_TRUE(microphone.hear("tone"));
    microphone.setPermission(false);
    EXPECT_EQ(microphone.start(10, Rate), nullptr);
}

TEST_F(MicrophoneTest, HearsEachInputFromTheMomentItIsSetUntilStopped)
{
    ASSERT_TRUE(microphone.hear("silence"));
    const auto capture = microphone.start(10, Rate);
    EXPECT_EQ(capture->position(), 0);
    now += 1;
    ASSERT_TRUE(microphone.hear("tone"));
    now += 2;
    capture->stop();
    now += 1;

    // 1 second of silence and 2 of tone make 48000 frames; the second after stop adds none.
    EXPECT_EQ(capture->position(), 3 * Rate);
    EXPECT_EQ(capture->clip().frames(), 10 * Rate);
    EXPECT_EQ(peak(capture->clip(), 0, 1), 0);
    EXPECT_GT(peak(capture->clip(), 1, 1.01), 0.1);
    EXPECT_EQ(peak(capture->clip(), 3, 10), 0);
}

TEST_F(MicrophoneTest, EveryCaptureHearsAFileFromItsBeginningIntoALoopingBuffer)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(saveWav(testing::sine(200, 1, 48000), folder.filePath("voice.wav")));
    ASSERT_TRUE(microphone.hear(folder.filePath("voice.wav")));
    // Time between hear and start must not use up any of the file.
    now += 30;

    const auto capture = microphone.start(2, Rate);
    // The buffer holds 2 seconds, so after 2.5 the position has wrapped to 0.5. The silence after
    // the 1-second file has overwritten the first half second, while the file's second half still
    // stands from 0.5 to 1.
    now += 2.5;
    EXPECT_EQ(capture->position(), Rate / 2);
    EXPECT_EQ(peak(capture->clip(), 0, 0.5), 0);
    EXPECT_NEAR(capture->clip().samples[Rate / 2 + 20], 0.5, 0.001); // a quarter of a wave at 200 Hz
    EXPECT_EQ(peak(capture->clip(), 1, 2), 0);
}

} // namespace
} // namespace platform
