/*
 * Checks that two voices never sound together, by putting a watching layer between the app and its
 * sound output. The layer passes each call on and remembers the living players with their groups,
 * so a test can ask at any moment which voices are playing. One test then goes through a table:
 * start a voice, do something that should silence it, and compare what is left.
 */
#include "lesson_test.h"
#include "platform/services.h"

namespace platform {

// GoogleTest finds this by the namespace of its argument, so it has to stand in platform. The
// names follow the order of the enum, and at() throws for a value beyond them.
void PrintTo(MixerGroup group, std::ostream* out)
{
    *out << std::array{"None", "Speed10", "Speed5", "MyspeakVoice"}.at(size_t(group));
}

} // namespace platform

namespace velmora::test {
namespace {

using platform::MixerGroup;

/// The app's sound output, which keeps an eye on every player made from now on.
class WatchedAudio : public platform::Audio {
public:
    explicit WatchedAudio(std::shared_ptr<platform::Audio> real) : m_real(std::move(real)) {}

    /// The voices that are playing now, by their groups; music and effects are no voices.
    QList<MixerGroup> speaking() const
    {
        QList<MixerGroup> groups;
        for (const Player* player : m_players) {
            if (player->group != MixerGroup::None && player->real->isPlaying())
                groups << player->group;
        }
        return groups;
    }

    void prepare() override { m_real->prepare(); }
    std::unique_ptr<platform::AudioPlayer> createPlayer() override
    {
        // Hands the list on by reference, so this object must outlive the players it makes.
        return std::make_unique<Player>(m_real->createPlayer(), m_players);
    }
    void setPaused(bool paused) override { m_real->setPaused(paused); }
    bool isPaused() const override { return m_real->isPaused(); }
    void setVolume(float volume) override { m_real->setVolume(volume); }
    float volume() const override { return m_real->volume(); }
    int outputRate() const override { return m_real->outputRate(); }

private:
    struct Player : platform::AudioPlayer {
        Player(std::unique_ptr<platform::AudioPlayer> player, std::vector<Player*>& all)
            : real(std::move(player)), all(all)
        {
            all.push_back(this);
        }
        // Without this, speaking() would follow a pointer to a player that is gone.
        ~Player() override { std::erase(all, this); }

        bool setClip(const QString& path) override { return real->setClip(path); }
        void clearClip() override { real->clearClip(); }
        void setVolume(float volume) override { real->setVolume(volume); }
        void setLoop(bool loop) override { real->setLoop(loop); }
        void setMuted(bool muted) override { real->setMuted(muted); }
        // Keeps the group on the way through, because speaking() reads it from here.
        void setGroup(MixerGroup to) override { real->setGroup(group = to); }
        void play() override { real->play(); }
        void pause() override { real->pause(); }
        void stop() override { real->stop(); }
        bool isPlaying() const override { return real->isPlaying(); }

        std::unique_ptr<platform::AudioPlayer> real;
        std::vector<Player*>& all;
        MixerGroup group = MixerGroup::None;
    };

    std::shared_ptr<platform::Audio> m_real;
    std::vector<Player*> m_players;
};

class OneVoice : public LessonTest {
protected:
    void SetUp() override
    {
        signIn("--set unlock_all=Y");
        // The wrapper goes in after the sign-in and before a step opens, so the players of the
        // step pages are made through it.
        m_audio = std::make_shared<WatchedAudio>(platform::services().audio);
        platform::services().audio = m_audio;
    }

    std::shared_ptr<WatchedAudio> m_audio;
};

/// One voice at a time: leaving a page silences it, and a voice that starts silences the one before it.
TEST_F(OneVoice, SpeaksAtATime)
{
    constexpr int textStep = 11;
    // Before starts the first voice and then is the act that should end it; speaking is what may
    // still be heard. In the pad case both sounds are in the group Speed10, so the list must hold
    // it once: two entries would mean that the first goes on. Practice steps leave before empty,
    // as their voice comes from a recording.
    const struct {
        const char* what;
        int step;
        QString before, then;
        QList<MixerGroup> speaking;
    } cases[] = {
        {"a text page's clip, and the page is left",
         textStep,
         "swipe left \n wait 1.5 \n tap Slide1/btnVoice1",
         "swipe left",
         {}},
        {"a letter's sound, and a pad letter's",
         letterStep,
         "tap btnVoice1",
         "tap Character1/ButtonIcon",
         {MixerGroup::Speed10}},
        {"the learner's own voice, and the next page is left for", practiceStep, "", "tap RightButton", {}},
        {"the learner's own voice, and the teacher of the next page",
         practiceStep,
         "",
         "tap RightButton \n wait 2 \n tap btnVoice1",
         {MixerGroup::Speed10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openStep(c.step);
        if (c.step == practiceStep) {
            // A pass replays the teacher and then the learner, who may move on while hearing their own voice.
            run("mic tone");
            record(3);
            // Waits up to 10 seconds for the teacher to end and the learner's voice to be the one
            // that plays.
            for (int poll = 0; poll < 100 && m_audio->speaking() != QList{MixerGroup::MyspeakVoice}; ++poll)
                run("wait 0.1");
        }
        run(c.before + "\n wait 0.3");
        // Makes sure that there is a voice to silence; otherwise the cases that expect none would
        // pass without testing anything.
        ASSERT_EQ(m_audio->speaking().size(), 1);
        run(c.then + "\n wait 0.3");
        EXPECT_EQ(m_audio->speaking(), c.speaking);
        // Lets the last voice run out, so that it is not counted in the next case.
        run("wait 6");
    }
}

} // namespace
} // namespace velmora::test
