/*
 * Drives the learner's page and the character chooser by taps and swipes, then checks what is
 * drawn, stored and sent. A test signs in, enters a scene and may first put its own server answer
 * in place with http().answer(), so that the next request for that path meets it. CharacterTest
 * adds the way into the chooser and the paging to the helpers it inherits. Stored values and
 * AppConst are shared by the whole process, so what a visit depends on has to be set before its
 * scene is entered.
 */
#include "mypage/personal_page.h"

#include "core/account.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "widgets/controller.h"

#include <QQuickWindow>

namespace velmora::test {
namespace {

using namespace CommonUtility;
using testing::AllOf;
using testing::Contains;
using testing::Not;

// Builds the answer by hand: stageRows(2) lists the stages 1 and 2, and stageRows(0) is still a
// valid answer, with an empty list.
QByteArray stageRows(int count)
{
    QByteArrayList rows;
    for (int stage = 1; stage <= count; ++stage)
        rows << R"({"stage_image_name1":"","stage_seq":)" + QByteArray::number(stage) + '}';
    return R"({"result":"OK","data":[)" + rows.join(',') + "]}";
}

TEST_F(PersonalPageTest, LaysCardsOutInThreeColumnsAndFetchesThemAtEveryVisit)
{
    // With three columns the seventh card is the first of the third row and the ninth is the last,
    // so both have y -930, two steps of 350 below the first row's -230. Their heights still
    // differ, 1200 and 1600, so the height does not follow from the number of rows alone.
    const struct {
        int cards;
        QPointF last;
        qreal height;
    } cases[] = {{3, {850, -230}, 780}, {7, {150, -930}, 1200}, {9, {850, -930}, 1600}};

    openPage();
    EXPECT_EQ(text("NodataFound1"), tr("M003"));
    for (const auto& [cards, last, height] : cases) {
        http().answer("/stage/user/list", stageRows(cards));
        // The scene is the same and only the answer has changed, so cards kept from the visit
        // before would give the wrong count.
        enter("4_mypage");
        const auto drawn = sceneNode("MyCardBlock").findAll("MyCard");
        // Stops the test on a wrong count, because back() on an empty list is undefined.
        ASSERT_EQ(std::ssize(drawn), cards);
        EXPECT_EQ(drawn.back()->pos(), last);
        EXPECT_EQ(sceneNode("MyCardBlock").height(), height);
        EXPECT_FALSE(shown("NodataFound1") || shown("CardLoading"));
    }
}

/// The tallest band across the scroll view, in its share of the screen's height, where no text, picture or filled box
/// smaller than the view itself is drawn: the look of a page that has run out of things to show.
double largestVoidIn(const Node& view)
{
    const QRectF area = drive::shownRect(view);
    std::vector<std::pair<qreal, qreal>> drawn;
    for (const Node* node : drive::nodesOnScreen()) {
        // Clipped to the view, so a row that is half scrolled out counts only with its visible
        // part.
        const QRectF rect = drive::shownRect(*node).intersected(area);
        const bool draws = dynamic_cast<const Label*>(node) || dynamic_cast<const Picture*>(node) ||
                           (dynamic_cast<const engine::Box*>(node) && node->color().alpha() > 0);
        // Whatever reaches half the view's height is taken for a background; counted as content,
        // it would cover the very gaps that are looked for.
        if (draws && !rect.isEmpty() && rect.height() < area.height() / 2 && view.isAncestorOf(node))
            drawn.emplace_back(rect.top(), rect.bottom());
    }
    // Sorted by upper edge, so that one pass downwards is enough to find the gaps.
    std::ranges::sort(drawn);
    qreal reached = area.top(), largest = 0;
    for (const auto& [top, bottom] : drawn) {
        // For a view from 0 to 1000 with bands 100-300, 250-400 and 700-1000, the differences are
        // 100, -50 and 300, so the result is 300. An overlap only gives a negative number, which
        // max() drops.
        largest = std::max(largest, top - reached);
        reached = std::max(reached, bottom);
    }
    // The space under the last band counts too; with nothing drawn, this makes the whole view one
    // gap.
    largest = std::max(largest, area.bottom() - reached);
    return largest / engine::Engine::instance().window().height();
}

TEST_F(PersonalPageTest, AFewCardsLeaveNoVoidOnATallOrAnOrdinaryScreen)
{
    for (const char* screen : {"1080x2340", "1080x1920"}) {
        signIn(QString("--screen ") + screen);
        AppConst::USER_NAME_CHANGE_POPUP = "N";
        http().answer("/stage/user/list", stageRows(2));
        enter("4_mypage");
        EXPECT_LT(largestVoidIn(onScreen("MyPageMainView/ScrollView")), 0.08) << screen;
    }
}

TEST_F(PersonalPageTest, TheStudyTabTakesTheCardsAwayAndLeaves)
{
    openPage();
    run("tap btnStudy \n wait 1 \n expect scene 5_main");
}

TEST_F(PersonalPageTest, LeavesWhenTheCardsCannotBeHadOrTheSignInIsOld)
{
    openPage();
    // The clock moves by minutes: 601 is just over ten hours, after which a visit ends in the
    // lobby instead of on the page.
    run("skip 601");
    enter("4_mypage");
    EXPECT_TRUE(isScene("1_lobby"));

    // Status 0 stands for a request that failed, and the page then gives way to the error scene.
    http().answer("/stage/user/list", "", 0);
    enter("4_mypage");
    EXPECT_TRUE(isScene("9_error"));
}

TEST_F(PersonalPageTest, OpensOnTheSettingsAloneAndForgetsThatOnEveryWayBack)
{
    signIn();
    for (const char* wayBack : {"wait 1 \n back", "wait 1 \n tap SettingView/btnBack", "wait 0.1 \n back"}) {
        // Set again in each round, because the way back is expected to clear it. The last round
        // goes back after only 0.1 seconds, which must clear it as well.
        SetSettingInfoEnter("S");
        loadScene("4_mypage");
        run(QString(wayBack) + "\n wait 1 \n expect scene 5_main");
        EXPECT_EQ(GetSettingInfoEnter(), "") << wayBack;
        // Contains() compares whole names, so "enter_mypage_setting" does not count as
        // "enter_mypage".
        EXPECT_THAT(events("analytics"), AllOf(Contains("enter_mypage_setting"), Not(Contains("enter_mypage"))));
    }
    EXPECT_TRUE(http().sent("/stage/user/list").empty());
}

// Opens the chooser the way a learner does, through the profile menu. A page of it counts as
// centred when its CharacterView is the open panel.
class CharacterTest : public PersonalPageTest {
protected:
    void openCharacters()
    {
        press("btnProfileMenu");
        press("btnProfile");
    }
    void swipe(const QString& direction, int times = 1)
    {
        // Waits for the glide to end, so that the next swipe starts from a resting page.
        while (times-- > 0)
            run("swipe " + direction + "\n wait 1.5");
    }
    static bool isCentred(int character) { return isPanelOpen("CharacterView" + QString::number(character)); }
};

TEST_F(CharacterTest, PagingStopsAtBothEndsAndStartsOverOnReopening)
{
    openPage();
    openCharacters();
    swipe("right");
    swipe("up");
    EXPECT_TRUE(isCentred(1));
    // Eight swipes from the first character would lead to a ninth; paging has to stop at 8.
    swipe("left", 8);
    EXPECT_TRUE(isCentred(8));
    swipe("right");
    EXPECT_TRUE(isCentred(7));

    run("swipe right \n wait 0.05 \n back \n wait 0.05"); // closed while the views still glide
    openCharacters();
    run("wait 1");
    EXPECT_TRUE(isCentred(1));
    // The chooser was opened twice, yet the owned items were asked for once.
    EXPECT_EQ(http().sent("/user/item/get").size(), 1U);
}

TEST_F(CharacterTest, ASubscriberOwnsThemAllAndAWipeForgetsWhatWasOwned)
{
    openPage("--set subscription_yn=Y");
    openCharacters();
    for (Node* view : sceneNode("ProfileSetupView").findTagged("ActiveSlide"))
        EXPECT_TRUE(view->child("btnSelect").isShown() && !view->child("btnBuyItem").isShown());

    UserDataClear();
    // A fresh time makes the held list count as up to date, so no new answer can cover rows that
    // survived the wipe.
    AppConst::SERVER_LAST_GETTIME_USERPROFILE_LIST = engine::now(); // whatever rows are held would be shown
    http().answer("/stage/user/list", stageRows(0));
    enter("4_mypage");
    openCharacters();
    EXPECT_FALSE(shown("btnSelect"));
}

TEST_F(CharacterTest, RefusalsChangeNothing)
{
    openPage("--set start_coins=10");
    openCharacters();
    swipe("left");
    http().answer("/user/udpate/info", R"({"result":"-1"})");
    press("CharacterView2/btnSelect");
    press("btnOK");
    EXPECT_EQ(GetUserProfile(), 1);
    EXPECT_EQ(message(), tr("E001"));
    // The message has to go before the next swipe can reach the chooser.
    press("WindowConfirmPopUp/btnClose");

    // Two pages on from character 2, which the refused choice left in the middle. Ten coins do not
    // pay for character 4, so its purchase ends in the coin shop and the buy button stays.
    swipe("left", 2);
    press("CharacterView4/btnBuyItem");
    press("btnOK");
    press("WindowCoinRemainErrorPopUp/btnOK");
    EXPECT_TRUE(shown("WindowCoinPopUp"));
    EXPECT_TRUE(sceneNode("CharacterView4/btnBuyItem").isShown());
}

TEST_F(CharacterTest, APurchaseInTheShopShowsAtOnceOnThePanelAndThePageBehindIt)
{
    openPage();
    // The nodes and their measures are taken before the shop opens, since the later checks compare
    // the same nodes with them.
    const Node &list = sceneNode("MyPageMainView/ScrollView"), &tabBar = sceneNode("BottomMenu");
    const qreal listHeight = list.height(), tabBarY = tabBar.posY();
    openCharacters();
    showPanel("WindowCoinPopUp");
    run("wait 0.3");
    const auto buy = [this](const QString& row) {
        press(row + "/cash_amount");
        press("WindowBuyItemPopUp/btnOK");
        press("WindowConfirmPopUp/btnClose");
    };

    buy("GameItemChildObject#3");
    EXPECT_TRUE(sceneNode("CharacterView4/btnSelect").isShown());
    EXPECT_EQ(sceneNode("MyProfileBlock/CoinAmount").text(), "970");
    // Buying a character must not move the page; the shift below belongs to the two purchases that
    // follow.
    EXPECT_EQ(tabBar.posY(), tabBarY);

    buy("CoinItemAdmobObject");
    buy("CoinItemPremium");
    EXPECT_TRUE(sceneNode("CharacterView8/btnSelect").isShown());
    // Checked after both purchases: the tab bar's y falls by 125 and the list grows by 100,
    // although the chooser and the shop still lie over the page.
    EXPECT_EQ(tabBar.posY(), tabBarY - 125);
    EXPECT_EQ(list.height(), listHeight + 100);
}

TEST_F(CharacterTest, TheChooserOfThreeSavesThePictureLastTouched)
{
    signIn();
    enter("three_characters");
    // Saving with no picture touched has to give a message and send nothing useful.
    press("btnSave");
    EXPECT_EQ(message(), tr("E004"));
    hidePanel("WindowConfirmPopUp");

    // The second touch takes the choice over: picture 1 is white again and picture 3 is dimmed.
    run("touch 240 1170 \n wait 0.1 \n touch 880 1170 \n wait 0.1");
    EXPECT_EQ(onScreen("Character1").color(), Theme::white);
    EXPECT_EQ(onScreen("Character3").color(), QColor(200, 200, 200));
    EXPECT_EQ(onScreen("SelectImage").get<Picture>().picture(), "Character/3");

    press("btnSave");
    press("btnOK");
    // The text match also fixes the order of the fields, with the access token right behind the
    // profile.
    EXPECT_THAT(http().sent("/user/udpate/info").at(0).toJson().toStdString(),
                testing::HasSubstr(R"("user_profile":"3","access_token")"));
    EXPECT_EQ(GetUserProfile(), 3);
    EXPECT_FALSE(isPanelOpen("ProfileSetupView"));
}

TEST_F(CharacterTest, AProfileBlockWithoutAFigureItShowsIsAFault)
{
    signIn();
    enter("three_characters");
    sceneNode("MyProfileBlock/CoinAmount").destroy();
    // The block redraws on the announcement, so the missing node shows up only here and not when
    // it is destroyed.
    const auto redraw = [this] {
        announceUserChange();
        run("wait 0.1");
    };
#ifdef QT_NO_DEBUG
    EXPECT_THROW(redraw(), drive::Failure);
#else // a debug build stops there and then
    // This style runs the test again in a new process instead of going on in a fork, which matters
    // in a program with several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(redraw(), "names the unknown node \"CoinAmount\"");
#endif
}

} // namespace
} // namespace velmora::test
