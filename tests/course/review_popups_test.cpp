/*
 * Opens the review popups one at a time and checks three things for each answer: the link that
 * leaves the app, the stored reply to the review question and the stored reply to the share
 * question. The answer helper does the whole round and joins the links it finds into one string,
 * which is empty when none was opened.
 */
#include "core/app_const.h"
#include "core/stored_values.h"
#include "support/app_test.h"
#include "widgets/panels.h"

namespace velmora::test {
namespace {

using namespace CommonUtility;
using testing::ContainsRegex;
using testing::StartsWith;

class ReviewPopups : public AppTest {
protected:
    void openStageList(const QString& options = {})
    {
        signIn(options);
        run("tap LevelInfoItem1/LevelImage \n wait 1");
    }

    /// The link that the button opens, or "".
    std::string answer(int popup, const QString& button)
    {
        const QString name = "WindowReviewPopup" + QString::number(popup);
        // Both replies are emptied first, so what is stored afterwards comes from this tap alone.
        SetReviewPopup1("");
        SetReviewPopup4("");
        showPanel(name);
        run("wait 0.1 \n tap " + name + "/" + button + "\n wait 0.5 \n expect hidden " + name);
        return events("url").join(' ').toStdString();
    }
};

TEST_F(ReviewPopups, EachAnswerIsRememberedAndOpensItsLink)
{
    openStageList();
    // The blank and the plus show the encoding: the mail pattern of popup 3 allows neither as such
    // and wants Mi%20Na%2B instead.
    SetUserName("Mi Na+");
    struct Case {
        int popup;
        const char *button, *review, *share, *link;
    };
    const Case cases[] = {
        {2, "btnOK", "1", "", R"(^market://details\?id=en\.brenvox\.velmora$)"},
        {2, "btnLater", "0", "", "^$"},
        {2, "btnCancel", "1", "", "^$"},
        {3, "btnOK", "1", "",
         R"(^mailto:[^?]+@[^?]+\?subject=[^ +&]+Mi%20Na%2[Bb]&body=[^ +&]+Ver(%20){6}%3[Aa]%202\.2\.0)"},
        {3, "btnLater", "0", "", "^$"},
        {4, "btnTwitter", "", "1", R"(^http://[^/]+/intent/tweet\?text=[^ ]+\+)"},
        {4, "btnLine", "", "1", R"(^http://[^/]+/R/msg/text/\?[^ ]+\+)"},
        {4, "btnFacebook", "", "1", "/velmora/facebook$"},
        {4, "btnEmail", "", "1", R"(^mailto:\?subject=[^ +]+&body=[^ +]+$)"},
        {4, "btnCancel", "", "1", "^$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.popup) + c.button);
        EXPECT_THAT(answer(c.popup, c.button), ContainsRegex(c.link));
        EXPECT_EQ(GetReviewPopup1(), c.review);
        EXPECT_EQ(GetReviewPopup4(), c.share);
    }
}

TEST_F(ReviewPopups, AnIPhoneIsSentToItsOwnStore)
{
    openStageList("--os ios");
    EXPECT_THAT(answer(2, "btnOK"), StartsWith("itms-apps://"));
}

} // namespace
} // namespace velmora::test
