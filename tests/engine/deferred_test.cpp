/*
 * Checks when panels of a scene come to life. LifeLog, a component placed in the test scene,
 * writes a line each time a node of its own is created, started, destroyed or tapped, and the
 * tests compare these lines with what they have just asked for. sceneNode() and showPanel() create
 * a deferred panel on demand, while findCreatedSceneNode() and CreatedNode only find what already
 * exists.
 */
#include "engine/deferred.h"
#include "support/app_test.h"
#include "widgets/panels.h"

namespace velmora::test {
namespace {

/// Notes what happens to the components of the test scene, by the name of their node.
class LifeLog : public Component {
public:
    // Shared by all instances and kept from test to test, which is why SetUp() clears it.
    static inline QStringList lines;

private:
    void onCreate() override
    {
        lines << "create " + node().name();
        EXPOSE(log);
    }
    void onStart() override { lines << "start " + node().name(); }
    void onDestroy() override { lines << "destroy " + node().name(); }
    void log(Node& button) { lines << "tap " + button.name(); }
};

class Deferral : public AppTest {
protected:
    void SetUp() override
    {
        launch("--set quiet=Y");
        // The registry exists only after the launch, and the type must be known before enter()
        // loads the scene that uses it.
        driver().engine().components().registry().add<LifeLog>("LifeLog");
        LifeLog::lines.clear();
        enter("deferred");
    }
};

TEST_F(Deferral, APanelIsCreatedInItsPlaceStartedAndBoundWhenFirstShownOrFound)
{
    // The names are empty because the scene's own node has none. The lists are built with << since
    // a comma inside the braces would split the macro's arguments.
    EXPECT_EQ(LifeLog::lines, QStringList{"create "} << "start ") << "only the scene's own";
    LifeLog::lines.clear();
    // Asking whether it is open, hiding it or closing the front-most panel leaves it uncreated.
    EXPECT_FALSE(isPanelOpen("DeferredPopup"));
    hidePanel("DeferredPopup");
    EXPECT_EQ(closeFrontPanel({"DeferredPopup", "InlinePopup"}), nullptr);
    EXPECT_EQ(findCreatedSceneNode("DeferredPopup"), nullptr);
    EXPECT_EQ(findCreatedSceneNode("DeferredPopup/Title"), nullptr);
    // Noted before the panel exists, to check later that it lands right behind Front in the order
    // of siblings and not at the end.
    const int place = sceneNode("Front").siblingIndex() + 1;
    EXPECT_EQ(LifeLog::lines, QStringList{});

    EXPECT_EQ(sceneNode("DeferredPopup/Title").text(), "Deferred") << "found by a path through it";
    Node& popup = *findCreatedSceneNode("DeferredPopup");
    // No frame has run since the lookup, so both steps must have happened inside it.
    EXPECT_EQ(LifeLog::lines, QStringList{"create DeferredPopup"} << "start DeferredPopup") << "started at once";
    EXPECT_EQ(popup.siblingIndex(), place);
    EXPECT_TRUE(sceneNode("Back").isInFrontOf(popup));
    EXPECT_EQ(&sceneNode("DeferredPopup"), &popup);
    EXPECT_EQ(findCreatedSceneNode("DeferredPopup"), &popup);

    showPanel("DeferredPopup");
    run("wait 0.1 \n tap btnLog \n wait 0.5 \n tap DeferredPopup/btnClose \n wait 0.5 \n expect hidden DeferredPopup");
    // Showing the panel created no second copy, and closing it only hid it: there is no "destroy"
    // line.
    EXPECT_EQ(LifeLog::lines, QStringList{"create DeferredPopup"} << "start DeferredPopup"
                                                                  << "tap btnLog");
}

TEST_F(Deferral, ALookupKeptForEveryFrameFindsAPanelOnceItHasBeenCreated)
{
    engine::CreatedNode popup("DeferredPopup"), front("Front");
    EXPECT_EQ(front.get(), &sceneNode("Front"));
    EXPECT_EQ(popup.get(), nullptr);
    EXPECT_EQ(popup.get(), nullptr) << "asking again creates nothing";
    EXPECT_EQ(findCreatedSceneNode("DeferredPopup"), nullptr);
    EXPECT_EQ(popup.get(), &sceneNode("DeferredPopup"));
}

TEST_F(Deferral, APanelWrittenInTheSceneUsesItsIdsAndGoesWithIt)
{
    showPanel("InlinePopup");
    run("wait 0.1");
    // The title shows the colour of the scene around it, which a panel written inside the scene
    // can refer to.
    EXPECT_EQ(text("InlinePopup/Title"), driver().engine().scene()->color().name());
    LifeLog::lines.clear();
    loadScene("deferred");
    run("wait 0.1");
    // The reloaded scene writes lines of its own, so the list may hold more than these two.
    EXPECT_THAT(LifeLog::lines, testing::IsSupersetOf({"destroy InlinePopup", "destroy "}));
    EXPECT_FALSE(LifeLog::lines.contains("destroy DeferredPopup")) << "never needed, never made";
}

} // namespace
} // namespace velmora::test
