/*
 * Checks the desktop player, its mixer and the WAV writer without waiting in real time. The player
 * reads its time from `now`, which the tests move by hand, while listen() pulls sound from the
 * mixer as fast as it can and leaves the clock alone. The two therefore run apart, and a test that
 * needs both has to move `now` by what it pulled. The mixer is known only once the card has been
 * opened, which happens when the first sound starts, so play() comes before listen().
 */
#include "platform/desktop/desktop_audio.h"
#include "sounds.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace platform {
namespace {

class AudioTest : public ::testing::Test {
protected:
    // Does nothing when woken, because the test itself does the pulling.
    struct PulledCard final : SoundCard {
        void wake() override {}
    };

    struct Heard {
        double seconds = 0;
        double hertz = 0;
        float peak = 0;
    };

    void SetUp() override
    {
        ASSERT_TRUE(saveWav(testing::sine(300, 1, 22050), oneSecond));
        open({});
    }

    // An empty opener means there is no card, and the clip is then timed by the clock alone.
    void open(SoundCardOpener card)
    {
        audio = std::make_shared<DesktopAudio>([this] { return now; }, journal, cache.path(), std::move(card));
        player = audio->createPlayer();
        ASSERT_TRUE(player->setClip(oneSecond));
    }

    void openWithCard()
    {
        open([this](Mixer& opened) {
            mixer = &opened;
            return std::make_unique<PulledCard>();
        });
    }

    /// Lets the clock run until the player ends.
    double secondsUntilEnd()
    {
        const double start = now;
        // The limit of ten seconds ends the loop for a player that never stops. The steps of 0.01
        // are why the tests allow 0.02 either way.
        while (player->isPlaying() && now < start + 10)
            now += 0.01;
        return now - start;
    }

    /// Pulls sound as a card would, until the mixer has none or `limit` seconds are over.
    Heard listen(double limit = 10)
    {
        Heard heard;
        // One block is a hundredth of a second for all channels, which matches the 0.01 added per
        // round.
        std::vector<float> block(MixRate / 100 * MixChannels);
        int rises = 0;
        for (float previous = 0; heard.seconds < limit && mixer->render(block); heard.seconds += 0.01) {
            for (size_t left = 0; left < block.size(); left += MixChannels) {
                // Counts where the left channel climbs through zero, once per wave: 300 rises in
                // one second make 300 hertz. `previous` lives on across blocks, so a rise on the
                // border is not lost.
                rises += previous <= 0 && block[left] > 0;
                previous = block[left];
                heard.peak = std::max(heard.peak, previous);
            }
        }
        heard.hertz = rises / heard.seconds;
        return heard;
    }

    // The order of the members matters: the folder has to exist before the path below is made from
    // it, and the player, declared last, is destroyed before the audio.
    QTemporaryDir cache;
    QString oneSecond = cache.filePath("audio/hello.wav");
    double now = 100;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Mixer* mixer = nullptr;
    std::shared_ptr<DesktopAudio> audio;
    std::unique_ptr<AudioPlayer> player;
};

TEST_F(AudioTest, WithoutACardAClipLastsItsLengthAndIsJournalled)
{
    player->play();
    EXPECT_NEAR(secondsUntilEnd(), 1.0, 0.02);
    player->setGroup(MixerGroup::Speed5);
    player->play();
    // Speed5 plays at about 0.7 of the speed, and 1 / 0.7 is 1.43.
    EXPECT_NEAR(secondsUntilEnd(), 1.43, 0.02);

    const std::deque<Journal::Event> played{{"sound", "audio/hello.wav"}, {"sound", "audio/hello.wav (Speed5)"}};
    EXPECT_EQ(journal->drain(), played);
}

// Two stretches of 0.25 seconds are played and the ten seconds of pauses do not count, so 0.5 is
// left. A paused output leaves the player "playing", a paused player does not.
TEST_F(AudioTest, PausingThePlayerOrTheOutputKeepsThePlaceAndStoppingLosesIt)
{
    player->play();
    now += 0.25;
    player->pause();
    now += 5;
    EXPECT_FALSE(player->isPlaying());
    player->play();
    now += 0.25;
    audio->setPaused(true);
    now += 5;
    EXPECT_TRUE(player->isPlaying());
    audio->setPaused(false);
    EXPECT_NEAR(secondsUntilEnd(), 0.5, 0.02);

    player->play();
    now += 0.5;
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    player->play();
    EXPECT_NEAR(secondsUntilEnd(), 1.0, 0.02);
}

TEST_F(AudioTest, ALoopPlaysOnAndEndsWithItsRoundOnceSwitchedOff)
{
    openWithCard();
    player->setLoop(true);
    player->play();
    EXPECT_NEAR(listen(3.25).hertz, 300, 3);
    // Brings the clock level with the sound pulled so far. After 3.25 seconds the fourth round has
    // 0.75 to go, and this is what both the sound and the clock must still give.
    now += 3.25;
    player->setLoop(false);
    EXPECT_NEAR(listen().seconds, 0.75, 0.03);
    EXPECT_NEAR(secondsUntilEnd(), 0.75, 0.02);
}

TEST_F(AudioTest, WhatIsNotSoundPlaysNothing)
{
    // A complete header without a single sample, and below it the same header cut off after 20
    // bytes.
    const QByteArray headerOnly = encodeWav({.rate = 8000});
    for (const QByteArray& bytes : {QByteArray(), QByteArray(2000, 'x'), headerOnly, headerOnly.left(20)}) {
        QFile file(cache.filePath("broken.mp3"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Loads a good clip first, so that play() would be heard if the failed setClip() left the
        // old one in place.
        ASSERT_TRUE(player->setClip(oneSecond));

        EXPECT_FALSE(player->setClip(file.fileName()));
        player->play();
        EXPECT_FALSE(player->isPlaying());
    }
    EXPECT_FALSE(player->setClip(cache.filePath("missing.wav")));
    EXPECT_FALSE(player->setClip(cache.path()));
}

// Simply playing the clip slower would drop 300 hertz to about 210, far outside the 15 allowed.
TEST_F(AudioTest, TheSlowGroupLastsLongerAtTheSamePitch)
{
    openWithCard();
    for (const auto& [group, seconds] : {std::pair{MixerGroup::Speed10, 1.0}, {MixerGroup::Speed5, 1.43}}) {
        player->setGroup(group);
        player->play();
        const Heard heard = listen();
        EXPECT_NEAR(heard.seconds, seconds, 0.03);
        EXPECT_NEAR(heard.hertz, 300, 15);
    }
}

TEST_F(AudioTest, VolumesMultiplyPlayersAddUpAndMutingKeepsTheTiming)
{
    openWithCard();
    audio->setVolume(0.5F);
    player->setVolume(0.4F);
    player->play();
    auto second = audio->createPlayer();
    second->setClip(oneSecond);
    second->play();
    // Output volume 0.5 times the players' 0.4 and 1 added up, times the clip's own peak of 0.5,
    // gives 0.35. Both started together, so their peaks fall on the same spot.
    EXPECT_NEAR(listen(0.2).peak, 0.5 * (0.4 + 1) * 0.5, 0.01);

    // Destroying the second player must silence it, or the peak would not be 0. The muted one
    // still uses up its remaining 0.8 seconds.
    second.reset();
    player->setMuted(true);
    const Heard rest = listen();
    EXPECT_EQ(rest.peak, 0);
    EXPECT_NEAR(rest.seconds, 0.8, 0.03);
}

TEST_F(AudioTest, ACardThatStopsPullingDoesNotHangThePlayer)
{
    openWithCard();
    player->play();
    // Nobody pulls here, so the player gives up one second after the clip's own length.
    EXPECT_NEAR(secondsUntilEnd(), 2.0, 0.02);
}

/// Whether a library whose file name holds `name` is loaded into this process.
bool isLoaded(const char* name)
{
    // Linux lists the files mapped into the process here; elsewhere the file does not open and the
    // answer is false.
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

TEST_F(AudioTest, TheSoundStackIsLoadedWhenTheFirstSoundStartsAndOpensTheDefaultCard)
{
    // Holds only as long as nothing earlier in this process has loaded these libraries.
    ASSERT_FALSE(isLoaded("velmora-sound-devices"));
    ASSERT_FALSE(isLoaded("libQt6Multimedia"));
    open(openDefaultSoundCard);
    player->setVolume(0);
    player->play();
    EXPECT_TRUE(isLoaded("velmora-sound-devices"));
    EXPECT_TRUE(isLoaded("libQt6Multimedia"));
    EXPECT_NEAR(secondsUntilEnd(), 1.0, 0.02);
}

TEST(Wav, HasTheCanonicalHeaderAndRoundsAsAsked)
{
    // With rounding to nearest, 0.5 times 32767 is 16383.5 and becomes 16384; toward zero it
    // becomes 16383. The 2.0 is cut to the largest value, 32767, and -1.0 becomes -32767.
    const Clip clip{.samples = {0.5F, -0.5F, 2.0F, -1.0F}, .channels = 2, .rate = 16000};
    const QByteArray header = QByteArray::fromHex("52494646 2c000000 57415645 666d7420 10000000 0100 0200 803e0000"
                                                  "00fa0000 0400 1000 64617461 08000000");
    EXPECT_EQ(encodeWav(clip), header + QByteArray::fromHex("0040 00c0 ff7f 0180"));
    EXPECT_EQ(encodeWav(clip, Rounding::TowardZero), header + QByteArray::fromHex("ff3f 01c0 ff7f 0180"));

    // A header may claim any rate; the bytes a second then do not fit their field.
    const QByteArray absurd = encodeWav({.channels = 256, .rate = 1445068800});
    // 256 channels of two bytes at that rate make 739875225600 bytes a second; the field keeps the
    // low 32 bits, 0x44000000.
    EXPECT_EQ(absurd.mid(28, 4), QByteArray::fromHex("00000044"));
}

TEST_F(AudioTest, ReadsMp3)
{
    const QString path = cache.filePath("hello.mp3");
    const Clip original = testing::sine(300, 2, 44100);
    SF_INFO format{};
    format.samplerate = original.rate;
    format.channels = 1;
    format.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* encoder = sf_open(qPrintable(path), SFM_WRITE, &format);
    ASSERT_NE(encoder, nullptr);
    sf_writef_float(encoder, original.samples.data(), original.frames());
    // Closing writes out what the encoder still holds, so it has to come before the player reads
    // the file.
    sf_close(encoder);

    openWithCard();
    ASSERT_TRUE(player->setClip(path));
    player->play();
    EXPECT_NEAR(listen().hertz, 300, 15);
    // The clock has not moved during listen(), so the full length is left. The margin is wider
    // because MP3 coding pads the sound.
    EXPECT_NEAR(secondsUntilEnd(), 2.0, 0.06);
}

} // namespace
} // namespace platform
