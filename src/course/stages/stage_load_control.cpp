#include "course/stages/stage_load_control.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/log.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"
#include "course/level_list.h"
#include "course/player/slide_load_control.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/stage_item.h"
#include "widgets/banner.h"
#include "widgets/blinkers.h"
#include "widgets/shop_panels.h"

namespace velmora {

using namespace CommonUtility;
using Server_Data_Collection::Stage_Server_Data_Cache;

stage_load_control& stageList()
{
    return sceneNode("LevelTopView").get<stage_load_control>();
}

void stage_load_control::onCreate()
{
    EXPOSE(onClick_btnBack);
    SetDragThreshold();
}

void stage_load_control::onStart()
{
    constexpr qreal bannerRoom = 150;
    if (restartIfIdle())
        return;
    fitToScreen(node(),
                {{.names = {"LevelTopInfo", "NewuserView"}, .up = 1}, {.names = {"ScrollView"}, .up = 1, .taller = 2}});
    takeBannerRoom(*this, node("ScrollView"), bannerRoom);
    if (cameFromMyCards())
        hidePanel(node());

    // A card names its own level, so it opens also on a device where no level has been entered yet.
    const bool cardOnly = cameFromMyCards() && GetEnterLevelInfo().isEmpty();
    const Row level = Row::parse(cardOnly ? GetMyCardStageInfo() : GetEnterLevelInfo());
    if (level.isEmpty()) {
        loadScene("1_lobby");
        return;
    }
    SetLevelHeaderView(level);
    RequestStudyLevel = level.text("level_seq");
    loadStages();
    SetStageClearNowYN("N");
    logEvent("enter_study");
}

void stage_load_control::loadStages()
{
    showLoading();
    if (!Stage_Server_Data_Cache.IsNeedDataFromServer(RequestStudyLevel)) {
        GetStageDataRetreive(Stage_Server_Data_Cache.GetDataFromCache(RequestStudyLevel));
        return;
    }
    SetReviewPopup();
    const auto arrived = [this](const Answer& answer) {
        if (!answer.rows().empty())
            Stage_Server_Data_Cache.SetDataCache(RequestStudyLevel, answer.rows());
        GetStageDataRetreive(answer.rows());
    };
    const auto refused = [this](const Answer&) {
        SetEnterAutoContinue("N");
        placePanel(node());
        showListFailure();
    };
    loadList(*this, "/stage/get/list", Body().user().text("level_seq", RequestStudyLevel).signedIn(), arrived, refused);
}

void stage_load_control::GetStageData_Reload()
{
    loadStages();
    if (!IsNeedLevelDataFromServer())
        return;
    const auto showHeader = [this](const Rows&) {
        if (const Row level = cachedLevel(RequestStudyLevel.toInt()); !level.isEmpty())
            SetLevelHeaderView(level);
    };
    loadLevels(*this, showHeader, [] {});
}

void stage_load_control::refreshAfterStageClear()
{
    Stage_Server_Data_Cache.markStale(RequestStudyLevel);
    GetStageData_Reload();
}

void stage_load_control::GetStageDataRetreive(const Rows& stages)
{
    if (stages.empty()) {
        loadScene("1_lobby");
        return;
    }
    const bool newUser = GetNewUser() == "Y";
    const int count = newUser ? 1 : int(stages.size());
    for (int place = 0; place < count; ++place)
        drawItem(stages[place], place);
    // Each item has taken its place, which leaves those of stages that are gone at the end.
    const std::vector<Node*> items = node("Stages").childNodes();
    for (size_t place = count; place < items.size(); ++place)
        items[place]->destroy();

    node("NewuserView").setShown(newUser);
    node("NewuserView").get<BlinkEffect>().isBlinkStart = newUser;
    finishHandOver();
}

void stage_load_control::drawItem(const Row& stage, int place)
{
    const QString name = "Stage_ChildInstance" + stage.text("stage_seq");
    Node* item = node("Stages").find(name);
    if (!item) {
        item = &instantiate("StageItem", node("Stages"));
        item->setName(name);
        showCoursePicture(*this, item->child("StageImage"), stage.text("stage_image_name1"));
    }
    item->setSiblingIndex(place);
    fillStageItem(*item, stage, place + 1);

    switch (accessTo(stage)) {
    case StageAccess::Open:
        onTap(*item, [this, stage] { Study_Start(stage); });
        break;
    case StageAccess::ForSale:
        item->onRelease([this, stage](Node&) { onClick_btnBuy_GameItem(stage); });
        break;
    case StageAccess::Locked:
        onTap(*item, [] { showPanel("WindowStageRockHelp"); });
        break;
    }
}

void stage_load_control::finishHandOver()
{
    Row stage;
    if (GetEnterAutoContinue() == "Y") {
        stage = Row::parse(cameFromMyCards() ? GetMyCardStageInfo() : GetEnterStageInfo());
        SetEnterAutoContinue("N");
    }
    if (stage.isEmpty()) {
        placePanel(node());
        hideLoading();
    } else {
        after(pressDelay, [this, stage] { Study_Start(stage); });
    }
}

void stage_load_control::SetLevelHeaderView(const Row& level)
{
    node("LevelName").setText(level.text("level_name"));
    node("StageCount").setText(level.text("stage_count"));
    node("CompleteStageCount").setText(level.text("stage_complete_count"));
    const QString picture = level.text("level_image_name2");
    if (!picture.isEmpty() && std::exchange(level_image_name_pre, picture) != picture)
        showCoursePicture(*this, node("LevelImage"), picture);
}

void stage_load_control::SetReviewPopup()
{
    constexpr int firstAsking = 4, sharing = 6; // numbers of completed stages
    if (GetStageClearNowYN() != "Y")
        return;
    SetStageClearNowYN("N");
    const int completed = AppConst::STAGE_COMPLETE_COUNT.toInt();
    if (completed >= firstAsking && completed != sharing && GetReviewPopup1() != "1")
        showPanel("WindowReviewPopup1");
    else if (completed == sharing && GetReviewPopup1() == "0")
        showPanel("WindowReviewPopup2");
    else if (completed == sharing && GetReviewPopup4() != "1")
        showPanel("WindowReviewPopup4");
}

void stage_load_control::Study_Start(const Row& stage)
{
    if (GetNewUser() == "Y") {
        SetNewUser("N");
        Stage_Server_Data_Cache.markStale(RequestStudyLevel);
    }
    SetStageClearNowYN("N");
    if (!cameFromMyCards())
        SetEnterStageInfo(stage.toJson());
    hideBanner();
    hideLoading();
    hidePanel(node());
    stepCards().GetStepData_Load(stage);
}

void stage_load_control::onClick_btnBuy_GameItem(const Row& stage)
{
    const QString price = tr("011") + u'：' + withUnit(stage.text("enter_quantity"), "012");
    const auto buy = [this, item = stage.text("game_item_seq")] {
        request(*this, "/user/buy/gameitem", Body().user().text("item_seq", item).signedIn(),
                [this](const Answer& answer) { BuyGameItemCallBack(answer); });
    };
    askYesNo(*this, {tr("013"), tr("Q014") + "\n (" + price + ')'}, buy, "WindowBuyStagePopUp");
}

void stage_load_control::BuyGameItemCallBack(const Answer& answer)
{
    logDebug(QString("Stage purchase: %1 %2").arg(answer.status()).arg(answer.text()));
    const QString refusal = answer.arrived() ? answer.result() : QString();
    if (answer.ok()) {
        AppConst::SERVER_LAST_GETTIME_MY_ITEM = oneDayBack();
        SetSlideVoiceDateTimeAllClear();
        SetSlideMovieDateTimeAllClear();
        SetStageClearServerTimeClear(RequestStudyLevel);
        reloadUser(*this, [this] {
            if (isPanelOpen(node())) // else the way back to the list reloads it
                GetStageData_Reload();
        });
    } else if (refusal == "-2") {
        showCoinShortage();
    } else {
        showFailure("032", refusal == "-1" ? "E013" : "E001");
    }
}

void stage_load_control::onClick_btnBack(Node& button)
{
    pressThen(button, [] {
        showLoading();
        loadScene("5_main");
    });
}

void stage_load_control::onBackKey()
{
    if (closeShopPanel())
        return;
    if (slide_load_control* player = stepPlayer(); player->IsSlideActiveMode) {
        // The score view has still to hand over to the player.
        if (!isPanelOpen("QuizResultView"))
            player->start(player->BackKey_Action(false));
        return;
    }
    if (returnToMyCards())
        return;
    if (isPanelOpen("StageDetailView"))
        stepCards().backToStageList();
    else if (!closeFirstOpenPanel({"WindowStageRockHelp"}))
        loadScene("5_main");
}

} // namespace velmora
