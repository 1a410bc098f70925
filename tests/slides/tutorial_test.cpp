/*
 * Checks that the help bubbles of the two recording pages never hide what the learner needs. Each
 * test walks one page through its tutorial and measures the bubble at every stage, and the whole
 * suite runs once for each screen size given at the end. Positions are compared in scene
 * coordinates, so nodes with different parents can be set against each other.
 */
#include "lesson_test.h"

namespace velmora::test {
namespace {

class Tutorial : public LessonTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The size has to be given at the start of the app, so it goes in with the sign-in.
        signIn(QString("--set unlock_all=Y --screen ") + GetParam());
        run("mic tone");
    }

    static QRectF rectOf(const Node& node) { return node.mapRectToScene(node.boundingRect()); }

    /// Exactly one panel is on screen, and its bubble covers none of the page's controls or texts but the control
    /// that it points at.
    void expectOneBubbleClear(const QString& panels, const char* moment)
    {
        const char* neighbours[] = {"btnRecordStart", "btnRecordStart/Halo", "btnHelp",
                                    "btnHear",        "btnVoice1",           "btnVoice1Slow",
                                    "btnWordAdd",     "GuideText",           "voice_skip_button"};
        int seen = 0;
        for (int panel = 1; panel <= 5; ++panel) {
            const QString name = panels + QString::number(panel);
            if (!shown(name + "/Hint"))
                continue;
            ++seen;
            // Each panel names the control it explains in its target property. That control, and
            // nodes directly inside it such as a halo, may be touched by the bubble.
            const auto* target = qobject_cast<Node*>(onScreen(name).property("target").value<QObject*>());
            // The hint is the text alone; its parent is the bubble with its full extent.
            const QRectF bubble = rectOf(*onScreen(name + "/Hint").parentNode());
            for (const char* neighbour : neighbours) {
                if (!shown(neighbour))
                    continue;
                const Node& node = onScreen(neighbour);
                if (&node != target && node.parentNode() != target) {
                    EXPECT_FALSE(bubble.intersects(rectOf(node)))
                        << moment << ": " << name.toStdString() << " on " << neighbour;
                }
            }
        }
        // Without this count the check would pass when no bubble is shown at all.
        EXPECT_EQ(seen, 1) << moment;
    }
};

TEST_P(Tutorial, EachBubbleOfTheVoicePracticePageLeavesTheOtherControlsUncovered)
{
    openStep(51);
    // The voice help covers the page when it opens and has to go before the tutorial can be used.
    run("tap WindowVoiceHelp/btnClose \n wait 0.3");
    const QString panels = "SlideTenplate2View_Help";
    expectOneBubbleClear(panels, "at the start");
    run("tap btnVoice1Slow \n wait 0.5");
    expectOneBubbleClear(panels, "while the teacher speaks");
    // Lets the teacher finish, so that the recording starts on a free page.
    run("wait 3");
    record(1);
    expectOneBubbleClear(panels, "after a pass");
    run("wait 6");
    expectOneBubbleClear(panels, "after the replay");
}

TEST_P(Tutorial, EachBubbleOfTheRecordYourselfPageLeavesTheOtherControlsUncovered)
{
    openStep(52);
    const QString panels = "SlideTenplate9View_Help";
    expectOneBubbleClear(panels, "at the start");
    run("tap btnVoice1 \n wait 0.5");
    expectOneBubbleClear(panels, "while the teacher speaks");
    run("wait 3");
    record(1);
    expectOneBubbleClear(panels, "after a pass");
}

// Two tall shapes and a wide one, 3 to 4, since the room around the controls depends on the
// proportions.
INSTANTIATE_TEST_SUITE_P(, Tutorial, testing::Values("1080x2340", "1080x1920", "1536x2048"));

} // namespace
} // namespace velmora::test
