#include "core/app_const.h"
#include "core/row.h"
#include "core/stored_values.h"
#include "course/stages/stage_load_control.h"
#include "engine/deferred.h"
#include "support/app_test.h"
#include "widgets/panels.h"

namespace velmora::test {
namespace {

class BackKeyTest : public AppTest {
protected:
    /// A learner past the nickname prompt, with coins to spend and every stage open.
    void SetUp() override
    {
        signIn("--set start_coins=10 --set unlock_all=Y");
        AppConst::USER_NAME_CHANGE_POPUP = "N";
    }

    static void enterLevel()
    {
        CommonUtility::SetEnterLevelInfo(Row().set("level_seq", 1).set("stage_complete_count", 0).toJson());
    }

    /// Every panel and pop-up of the active scene, the deferred ones created.
    static std::vector<NodeRef> everyPanel()
    {
        Node& scene = *engine::Engine::instance().scene();
        for (engine::Deferred* placeholder : scene.all<engine::Deferred>())
            placeholder->create();
        std::vector<NodeRef> panels;
        for (Node* node : scene.all<Node>()) {
            if (node->tryGet<ClosablePanel>() && backKeyUse(*node) != BackKeyUse::Passes)
                panels.emplace_back(*node);
        }
        return panels;
    }

    /// Shows the panel in front, and the panels that hold it.
    static void open(Node& panel)
    {
        std::vector<Node*> around;
        for (Node* node = &panel; node; node = node->parentNode()) {
            if (node->tryGet<ClosablePanel>())
                around.insert(around.begin(), node);
        }
        for (Node* node : around)
            showPanel(*node);
    }
};

/// Every pop-up and panel of every scene, opened over the scene as it starts: the back key closes it, or waits while
/// it is one that leads on by its own buttons, and the scene stays. Then, with nothing open, the scene's own rule.
TEST_F(BackKeyTest, ClosesEveryPanelOfEverySceneAndThenFollowsTheScenesRule)
{
    const struct {
        const char* scene;
        const char* withNothingOpen; ///< the scene that the back key leads to, or the pop-up that it opens
    } scenes[] = {
        {"1_lobby", "1_lobby"},  {"5_main", "WindowOkCancelPopUp"},
        {"6_study", "5_main"},   {"7_voice", "5_main"},
        {"8_movie", "5_main"},   {"11_bookmark", "5_main"},
        {"10_board", "5_main"},  {"2_question", "5_main"},
        {"3_ranking", "5_main"}, {"4_mypage", "5_main"},
        {"9_error", "9_error"},
    };
    // The step player opens only with a step; the layers below play one.
    const QStringList openedByAStep{"SlideTopView"};
    for (const auto& [scene, withNothingOpen] : scenes) {
        SCOPED_TRACE(scene);
        enterLevel();
        enter(scene);
        const std::vector<NodeRef> panels = everyPanel();
        EXPECT_GE(panels.size(), 2u); // the two everyday pop-ups at least
        for (const NodeRef& panel : panels) {
            if (!panel || openedByAStep.contains(panel->name()))
                continue;
            SCOPED_TRACE(panel->path().toStdString());
            open(*panel);
            ASSERT_EQ(frontPanel(), panel.get()) << frontPanel()->path().toStdString();
            run("back \n wait 0.5");
            ASSERT_TRUE(isScene(scene));
            ASSERT_TRUE(panel);
            EXPECT_EQ(isPanelOpen(*panel), backKeyUse(*panel) == BackKeyUse::Holds);
            for (Node* node = panel.get(); node; node = node->parentNode())
                if (node->tryGet<ClosablePanel>() && backKeyUse(*node) != BackKeyUse::Passes)
                    hidePanel(*node);
            hideLoading();
        }
        EXPECT_EQ(frontPanel(), nullptr);
        run("back \n wait 1");
        if (isScene(withNothingOpen))
            EXPECT_EQ(frontPanel(), nullptr);
        else
            EXPECT_TRUE(isScene(scene) && isPanelOpen(withNothingOpen));
    }
}

/// What a tap opens over what was open before it.
struct Layer {
    const char* scene;
    QString taps;
    const char* front;
    const char* behind;
    /// The scene after the second press, which closes `behind` unless it is the scene's own ground.
    const char* then = nullptr;
    /// The stage list opens with a request for a review.
    bool reviewDue = false;
};

const QString toCharacterFour = "tap btnProfileMenu \n wait 0.5 \n tap btnProfile \n wait 0.5 \n"
                                "swipe left \n swipe left \n swipe left \n wait 1.5 \n";

/// The first stage's quiz.
const QString toTheQuiz = "tap Stage_ChildInstance1 \n wait 1 \n swipe left \n wait 1.5 \n swipe left \n wait 1.5 \n"
                          "tap Step2/btnStart \n wait 2.5 \n";

TEST_F(BackKeyTest, ClosesWhatIsInFrontAndThenWhatLayBehindIt)
{
    const Layer layers[] = {
        {"4_mypage", toCharacterFour + "tap CharacterView4/btnBuyItem", "WindowBuyItemPopUp", "ProfileSetupView"},
        {"4_mypage", toCharacterFour + "tap CharacterView4/btnBuyItem \n tap WindowBuyItemPopUp/btnOK \n wait 0.5",
         "WindowCoinRemainErrorPopUp", "ProfileSetupView"},
        {"4_mypage", "tap btnProfileMenu \n wait 0.5 \n tap btnEditNickName", "WindowConfirmPopUp", "NickNameEditView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btnAppSetting", "EnviromentView", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btn9", "WindowSSOLoginPopUp", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btn10", "UserMigrationView", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btn11", "UserMigrationStartView", "SettingView"},
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btnFaq \n wait 0.5 \n tap FaqRow/btnDetail", "FaqDetailView",
         "FaqListView"},
        {"3_ranking",
         "tap RangkingButton1 \n wait 0.5 \n tap MyRangkingItem/ProfileImage \n wait 0.5 \n"
         "tap btnNickNameEdit",
         "NickNameEditView", "UserProfileView"},
        {"10_board", "tap btnWrite \n wait 0.5 \n type BoardDetail Hi \n tap btnOpenSave", "WindowOkCancelPopUp",
         "BoardDetailView"},
        {"2_question", "tap btnWrite \n wait 0.5 \n type QuestionDetail Why \n tap btnOpenSave", "WindowOkCancelPopUp",
         "QuestionDetailView"},
        // A quiz's answer, within the two seconds that it shows: the step stays, and then closes to its cards.
        {"6_study", toTheQuiz + "tap SelectBox1", "QuizFailView", "SlideTopView"},
        {"6_study", toTheQuiz + "tap SelectBox2", "QuizSuccessView", "SlideTopView"},
        // A review question over the stage list, which is the scene's own ground.
        {"6_study", "", "WindowReviewPopup1", "LevelTopView", "5_main", true},
        {"11_bookmark", "tap btnDetail \n wait 0.5 \n tap btnHelp", "WindowVoiceHelp", "SlideTemplate2View_Bookmark"},
        // The help of the listening screen opens by itself on the first visit.
        {"7_voice", "", "WindowVoicePopUp", "SceneControl", "5_main"},
        {"8_movie", "tap MovieRow/MovieImage \n wait 1", "MovieDetailView", "SceneControl", "5_main"},
    };
    http().answer("/myword/get/list", R"({"result":"OK","data":[{"slide_detail_seq":1}]})");
    http().answer("/slide/get/info", R"({"result":"OK","data":[{"slide_detail_seq":1,"slide_text1":"물"}]})");
    for (const Layer& layer : layers) {
        SCOPED_TRACE(testing::Message() << layer.scene << ": " << layer.front << " over " << layer.behind);
        enterLevel();
        enter(layer.scene);
        if (layer.reviewDue) {
            CommonUtility::SetStageClearNowYN("Y");
            AppConst::STAGE_COMPLETE_COUNT = "4";
            stageList().markStale();
            stageList().GetStageData_Reload();
        }
        run(layer.taps + "\n wait 0.3");
        ASSERT_TRUE(isPanelOpen(layer.front) && isPanelOpen(layer.behind));

        run("back \n wait 0.1");
        EXPECT_FALSE(isPanelOpen(layer.front));
        EXPECT_TRUE(isPanelOpen(layer.behind));
        EXPECT_TRUE(isScene(layer.scene));
        run("back \n wait 0.5");
        if (layer.then) {
            EXPECT_TRUE(isScene(layer.then));
        } else {
            EXPECT_TRUE(isScene(layer.scene));
            EXPECT_FALSE(isPanelOpen(layer.behind));
        }
    }
}

/// A back key pressed while a tap's press effect plays comes after the tap: it closes what the tap opened, and what
/// lay behind stays.
TEST_F(BackKeyTest, WaitsForTheTapBeforeIt)
{
    const struct {
        const char* scene;
        QString taps; ///< the last of them is pressed just before the key
        const char* opened;
        const char* behind; ///< a panel, or null for the scene's own ground
    } cases[] = {
        {"4_mypage", "tap btnSetting \n wait 0.5 \n tap btnFaq", "FaqListView", "SettingView"},
        {"10_board", "tap btnWrite", "BoardDetailView", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        enterLevel();
        enter(c.scene);
        run(c.taps + "\n wait 0.1 \n back \n wait 0.5");
        EXPECT_TRUE(isScene(c.scene));
        EXPECT_FALSE(isPanelOpen(c.opened));
        EXPECT_EQ(frontPanel(), c.behind ? findCreatedSceneNode(c.behind) : nullptr);
    }
}

} // namespace
} // namespace velmora::test
