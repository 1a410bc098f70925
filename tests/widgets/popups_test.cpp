/*
 * Opens the pop-ups and nested panels of the bench scene, presses their buttons, and checks which
 * callbacks run and what is on show afterwards. One window serves many questions in turn, so
 * several tests ask twice and look for a callback or picture left over from the question before.
 * The callbacks write to locals of the test, which the expectations then read.
 */
#include "widgets/bench.h"

namespace velmora::test {
namespace {

using Popups = Bench;
using testing::ElementsAre;

TEST_F(Popups, TheBackKeyClosesWhatIsDrawnInFrontWhateverTheOrderOfTheNames)
{
    // This order matches neither closing order expected below, so a search that simply took the
    // first open name would fail.
    const QStringList names{"Outer", "Sheet", "Inner", "WindowBuyItemPopUp", "Missing"};
    const auto closeAll = [&] {
        QStringList closed;
        // A null panel ends the loop, so none of the named panels is open when the next round
        // begins.
        while (const Node* panel = closeFrontPanel(names))
            closed << panel->name();
        return closed;
    };
    for (const char* panel : {"WindowBuyItemPopUp", "Outer", "Inner", "Sheet"})
        showPanel(panel);
    EXPECT_THAT(closeAll(), ElementsAre("Sheet", "Inner", "Outer", "WindowBuyItemPopUp"));
    // Inner is shown first here, yet it closes second, just ahead of Outer: it comes forward with
    // Outer rather than by its own turn. Sheet, shown after Inner but before Outer, closes last.
    for (const char* panel : {"Inner", "Sheet", "Outer", "WindowBuyItemPopUp"})
        showPanel(panel);
    EXPECT_THAT(closeAll(), ElementsAre("WindowBuyItemPopUp", "Inner", "Outer", "Sheet"));
}

TEST_F(Popups, YesStaysArmedWhileNoRunsAtMostOnce)
{
    auto& question = sceneNode("WindowOkCancelPopUp").get<confirm_window_popup_control>();
    QStringList heard;
    const auto arm = [&] {
        // The "no" callback joins its arguments, so "7Hat30" proves that all three arrive, in this
        // order.
        question.ConfirmYesOrNo([&] { heard << "yes"; }, [&](auto... item) { heard << (item + ...); }, "7", "Hat",
                                "30");
    };
    // Each button hides the window, so it is shown again before the next press. The exchange
    // empties the record, and each sequence starts from nothing heard.
    const auto press = [&](const QStringList& buttons) {
        for (const QString& button : buttons) {
            showPanel(question.node());
            run("wait 0.1 \n tap " + button + "\n expect hidden WindowOkCancelPopUp");
        }
        return std::exchange(heard, {});
    };
    arm();
    // The first "no" is heard and the second is not, while the "yes" still answers after both.
    EXPECT_THAT(press({"btnClose", "btnClose", "btnOK"}), ElementsAre("7Hat30", "yes"));
    arm();
    // A "yes" can be given twice, but the close between them is silent: the first "yes" has
    // already dropped the "no".
    EXPECT_THAT(press({"btnOK", "btnClose", "btnOK"}), ElementsAre("yes", "yes"));
    arm();
    // An empty Confirm takes the place of both callbacks, so neither button is heard any more.
    question.Confirm({});
    EXPECT_THAT(press({"btnClose", "btnOK"}), ElementsAre());
}

TEST_F(Popups, AYesMayAskTheNextQuestionAndIsDroppedWithItsOwner)
{
    auto& owner = sceneNode("Across").ensure<Controller>();
    int answered = 0;
    askYesNo(owner, {"First", ""}, [&] {
        // The second question is asked from inside the first one's callback, so the window must
        // survive being set up again while it is still answering.
        askYesNo(owner, {"Second", ""}, [&] { answered += 10; });
        ++answered;
    });
    run("wait 0.1 \n tap btnOK \n wait 0.1 \n expect text WindowTitle Second");
    owner.node().destroy();
    run("wait 0.1 \n tap btnOK");
    // The first "yes" counted 1. Had the second one run after its owner was destroyed, this would
    // be 11.
    EXPECT_EQ(answered, 1);
}

TEST_F(Popups, EachQuestionShowsItsOwnPictureNotTheLastOnes)
{
    auto& owner = sceneNode("Across").ensure<Controller>();
    Node& image = sceneNode("WindowOkCancelPopUp/MainImage");
    // Known and fallback pictures alternate, so one left over from the row before would show up as
    // a mismatch. The last row names a known item but wants no picture, and the image must be
    // hidden.
    const std::tuple<bool, QString, QString> cases[] = {{true, "item_no_ads", "Item/item_no_ads"},
                                                        {true, "unknown", "mascot-happy-1"},
                                                        {true, "item_package", "Item/item_package"},
                                                        {true, "", "mascot-happy-1"},
                                                        {false, "item_no_ads", ""}};
    for (const auto& [wanted, name, picture] : cases) {
        askYesNo(owner, {"", "", wanted, name}, [] {});
        EXPECT_EQ(image.isShown() ? image.get<Picture>().picture() : "", picture);
    }
}

TEST_F(Popups, AnOfferIsBoughtOnlyByItsOkButton)
{
    auto& offer = sceneNode("WindowBuyItemPopUp").get<WindowBuyitemPopup>();
    int bought = 0;
    // Armed once for both offers: closing the first one buys nothing, and the same callback still
    // answers OK on the second. The counts in the table are running totals.
    offer.Confirm([&] { ++bought; });
    for (const auto& [item, picture, button, count] :
         {std::tuple{"1000", "Item/item_no_ads", "btnClose", 0}, {"999", "Item/item_package", "btnOK", 1}}) {
        offer.SetDetailData({{"item_seq", item}});
        showPanel(offer.node());
        run(QString("wait 0.1 \n tap %1 \n expect hidden WindowBuyItemPopUp").arg(button));
        EXPECT_EQ(offer.node("ItemImage").get<Picture>().picture(), picture);
        EXPECT_EQ(bought, count);
    }
}

} // namespace
} // namespace velmora::test
