/*
 * Checks that what a node or its controller has started ends with it: handlers, coroutine steps,
 * requests and guarded callbacks. Two endless or nested coroutines share a counter with the test,
 * which shows both how time passes for them and, by its use count, whether their frames are freed.
 * NodeRef serves as the witness for nodes, as it turns false once its node is gone.
 */
#include "core/server.h"
#include "gallery.h"
#include "platform/services.h"

namespace velmora::test {
namespace {

using Lifetime = Gallery;

// Never returns, so it ends only when its frame is destroyed. The pointer is taken by value and
// lives in that frame, which is what makes the use count tell.
Task countSeconds(std::shared_ptr<int> count)
{
    for (;;) {
        co_await seconds(1);
        ++*count;
    }
}

// Counts at 1.5, 2.5, 3.5 seconds and so on, with the second coroutine awaited inside the first.
Task afterAWait(std::shared_ptr<int> count)
{
    co_await seconds(0.5);
    co_await countSeconds(count);
}

TEST_F(Lifetime, ANodeMayDestroyItselfInItsOwnHandler)
{
    open();
    const NodeRef button = sceneNode("Primary");
    // Both the captured string and the node's text are read after destroy(), so neither the
    // closure nor the node may be freed until the handler has returned.
    button->onRelease([this, farewell = QString("still whole")](Node& self) {
        self.destroy();
        taps << farewell + ' ' + self.text();
    });
    run("tap Primary \n expect hidden Primary");
    EXPECT_EQ(taps, QStringList{"still whole Primary"});
    EXPECT_FALSE(button);
}

TEST_F(Lifetime, NestedStepsKeepTimeAndEndWithTheirComponent)
{
    open();
    const auto count = std::make_shared<int>(0);
    const Step step = controllerOn("Card").start(afterAWait(count));
    // The second count is due at 0.5 + 1 + 1 = 2.5 seconds. It must be missing at 2.48 and there
    // at 2.5, so the nested waits may not add up delays.
    run("wait 2.48");
    EXPECT_EQ(*count, 1);
    run("wait 0.02");
    EXPECT_EQ(*count, 2);

    sceneNode("Card").destroy();
    run("wait 3");
    // Three more seconds would have brought three more counts. The last owner left is the test
    // itself, although `step` still exists.
    EXPECT_EQ(*count, 2);
    EXPECT_FALSE(step.isRunning());
    EXPECT_EQ(count.use_count(), 1) << "both coroutine frames are freed";
}

TEST_F(Lifetime, AnAnnouncedChangeHoldsWhileStepsWaitForATimeButNotWhileARequestIsUnderWay)
{
    open();
    engine::Engine& engine = driver().engine();
    const auto count = std::make_shared<int>(0);
    const Step timed = controllerOn("Card").start(afterAWait(count));
    driver().frame();
    EXPECT_FALSE(engine.announcedChange()) << "none was announced";
    engine.announceChange(0.7);
    engine.announceChange(0.3);
    EXPECT_EQ(engine.announcedChange(), 0.3) << "the soonest";

    request(controllerOn("Primary"), "/app/get/info", Body(), [this](const Answer&) { taps << "answered"; });
    // The same announcement that held a moment ago counts for nothing during a request. Once the
    // answer has come it holds again, though the timed step on the card is still running.
    engine.announceChange(0.3);
    EXPECT_FALSE(engine.announcedChange()) << "the request is polled every frame";
    run("wait 1");
    EXPECT_EQ(taps, QStringList{"answered"});
    engine.announceChange(0.3);
    EXPECT_EQ(engine.announcedChange(), 0.3);
    driver().frame();
    EXPECT_FALSE(engine.announcedChange()) << "each frame announces afresh";
}

TEST_F(Lifetime, RequestsAndGuardedCallbacksAreDroppedWithTheirComponent)
{
    open();
    for (const char* name : {"Card", "Primary"})
        request(controllerOn(name), "/app/get/info", Body(), [this, name](const Answer&) { taps << name; });
    const auto guarded = controllerOn("Card").guard([this] { taps << "guarded"; });
    // Destroyed before any answer is handled, so only the request of the other controller reports
    // back. The guarded callback is then called by hand and must do nothing.
    sceneNode("Card").destroy();
    run("wait 1");
    guarded();
    EXPECT_EQ(taps, QStringList{"Primary"});
}

TEST_F(Lifetime, ASceneIsReplacedAtTheEndOfTheFrameAndSurvivorsStay)
{
    open();
    const NodeRef card = sceneNode("Card");
    const NodeRef field = sceneNode("Field");
    driver().engine().keepAcrossScenes(*card);
    loadScene("GALLERY");
    // Loading only asks for the change: the old field lives until the next frame ends. The card
    // that was kept must afterwards be the very same object, not a new one of that name.
    EXPECT_TRUE(field);
    driver().frame();
    EXPECT_FALSE(field);
    EXPECT_EQ(&sceneNode("Card"), card.get());
}

TEST_F(Lifetime, NoTimePassesForStepsWhileTheAppIsPausedOrTheDateIsSkipped)
{
    open();
    const auto count = std::make_shared<int>(0);
    controllerOn("Card").start(countSeconds(count));
    // Only the last second may count. Neither the 5 seconds in the pause nor the skip may add to
    // it.
    run("pause \n wait 5 \n resume \n skip 60 \n wait 1");
    EXPECT_EQ(*count, 1);
}

} // namespace
} // namespace velmora::test
