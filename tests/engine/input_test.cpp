/*
 * Drives the widget gallery with taps, swipes, typed text and raw touches, and checks which of
 * them reach a widget. Handlers append to `taps`, so the list shows both what fired and how often.
 * Scripted steps find their target by name, while touch() presses a bare point on the screen, for
 * places that no name leads to. The last test checks the swipe rule by itself, without the app.
 */
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "gallery.h"
#include "widgets/touch_utility.h"

#include <QGuiApplication>

namespace velmora::test {
namespace {

using Input = Gallery;

TEST_F(Input, ADragScrollsInsteadOfTappingAndHiddenOrCoveredNodesTakeNoTaps)
{
    open();
    run("tap Row#2 \n swipe left Row \n swipe up List");
    // Read at once on release, before the wait, so that the later position can show movement
    // without a finger on the list.
    const qreal atRelease = onScreen("List").get<ScrollView>().passedShare();
    run("wait 3");
    EXPECT_EQ(taps, QStringList{"2"});
    EXPECT_GT(atRelease, 0);
    EXPECT_GT(onScreen("List").get<ScrollView>().passedShare(), atRelease) << "the list coasted on";

    showInfo({"Title", "Message"});
    EXPECT_THROW(run("tap Row"), drive::Failure);
    const QPointF before = onScreen("List").get<ScrollView>().normalizedPosition();
    // The wait gives the list time to move if the swipe did get through. Closing the popup
    // uncovers the gallery for the steps that follow.
    run("swipe down List \n wait 1 \n tap WindowConfirmPopUp/btnClose");
    EXPECT_EQ(onScreen("List").get<ScrollView>().normalizedPosition(), before);

    Node& button = onScreen("Primary");
    button.onRelease([this](Node&) { taps << "hidden"; });
    // Measured while the button is still shown; the bare touch then hits the spot where it was.
    const QPointF centre = drive::shownRect(button).center();
    button.setShown(false);
    driver().touch(centre);
    EXPECT_EQ(taps, QStringList{"2"});
}

TEST_F(Input, ASmallButtonHasAGenerousTouchAreaThatSparesItsNeighbour)
{
    open();
    for (const char* name : {"Small", "Reward"})
        onScreen(name).onRelease([this](Node& node) { taps << node.name(); });
    const QRectF small = drive::shownRect(onScreen("Small"));
    // A touch 20 above the small button still counts as its own, but 26 to its left the neighbour
    // Reward takes it.
    driver().touch({small.center().x(), small.top() - 20});
    driver().touch({small.left() - 26, small.center().y()});
    EXPECT_EQ(taps, (QStringList{"Small", "Reward"}));
}

TEST_F(Input, ValueWidgetsReportTheUsersChangesOnly)
{
    open();
    for (const char* name : {"Switch", "Dropdown"})
        onScreen(name).get<engine::ValueWidget>().onChanged([this](Node& node) { taps << node.name(); });
    // A value set by code must not be reported, nor a list opened and left with back. The one
    // "Dropdown" in the result comes from the tap on Option#2.
    onScreen("Dropdown").get<Dropdown>().setValue(2);
    run("tap Switch \n tap Dropdown \n back \n expect hidden Option \n tap Dropdown \n tap Option#2");
    EXPECT_EQ(taps, (QStringList{"Switch", "Dropdown"}));
    EXPECT_TRUE(onScreen("Switch").get<Toggle>().isChecked());
    EXPECT_EQ(text("Dropdown"), "レベル 2");
}

TEST_F(Input, FieldsTakeComposedTextAndKeepASyllableThatIsStillOpen)
{
    open();
    // The doubled backslash passes \n on to the script as part of the text, where a plain \n would
    // end the step.
    run("type Area 日本語\\nXin chào \n type Field 안녕하세");
    // The event carries only text still being composed and commits nothing. It goes to Field,
    // which has the focus because it was typed into last.
    QInputMethodEvent composing("요", {});
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    EXPECT_EQ(text("Field"), "안녕하세요");
    EXPECT_EQ(text("Area"), "日本語\nXin chào");
}

TEST_F(Input, OnlyATapOnALinkOpensIt)
{
    open();
    onScreen("Prose").get<Label>().setLinks(R"(https://\S+)", Qt::blue, [this](const QString& link) { taps << link; });
    driver().frame();
    const QRectF line = drive::shownRect(onScreen("Prose"));
    // The first touch lands on the link, the second further along the same line, past its end.
    driver().touch({line.left() + 100, line.center().y()});
    driver().touch({line.left() + 700, line.center().y()});
    EXPECT_EQ(taps, QStringList{"https://example.com/a"});
}

TEST_F(Input, AButtonActsOnceAsItsPressEffectEnds)
{
    open();
    Node& button = onScreen("Primary");
    controllerOn("Gallery").onTap(button, [this] { taps << "acted"; });
    // The second tap arrives while the press effect is running and must not queue another action.
    // After 0.05 s the button is still enlarged and nothing has run yet.
    run("tap Primary \n tap Primary \n wait 0.05");
    EXPECT_GT(button.scale(), 1.2);
    EXPECT_TRUE(taps.isEmpty());
    run("wait 0.5");
    EXPECT_EQ(taps, QStringList{"acted"});
    EXPECT_EQ(button.scale(), 1);
}

TEST(Swipes, CountWhenLongAndRoughlyLevel)
{
    // The travel must exceed 100, so 100 is too short and 101 counts. It must also be more
    // sideways than vertical: (-200, 190) passes and (-190, 200) does not. Rightward means
    // Previous, leftward Next.
    const std::pair<QPointF, Swipe> cases[] = {
        {{100, 0}, Swipe::None},    {{101, 0}, Swipe::Previous}, {{-200, 190}, Swipe::Next},
        {{-190, 200}, Swipe::None}, {{0, -500}, Swipe::None},
    };
    for (const auto& [travel, expected] : cases)
        EXPECT_EQ(SwipeReader::classify(travel), expected) << travel.x() << ", " << travel.y();
}

} // namespace
} // namespace velmora::test
