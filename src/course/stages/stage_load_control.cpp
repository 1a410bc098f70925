/*
 * Runs the stage list: picks the level, gets its stages from the cache or the server, draws an
 * item for each and acts on taps. Both sources end in GetStageDataRetreive, which draws and then
 * lets finishHandOver either show the list or go straight on into a stage. Cache entries and
 * requests go by RequestStudyLevel, so it must be set before loadStages runs. What a tap does
 * follows from accessTo: study, an offer to buy, or help about the lock.
 */
#include "course/stages/stage_load_control.h"

#include "core/caches.h"
#include "core/server.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "course/level_list.h"
#include "course/review_popups.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/stage_item.h"
#include "widgets/banner.h"
#include "widgets/blinkers.h"
#include "widgets/purchase.h"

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
    if (restartIfIdle())
        return;
    // The list stays hidden while a card's stage is being opened; finishHandOver or a refused
    // request places the panel if it comes to that.
    if (cameFromMyCards())
        hidePanel(node());

    // A card names its own level, so it opens also on a device where no level has been entered yet.
    const bool cardOnly = cameFromMyCards() && GetEnterLevelInfo().isEmpty();
    const Row level = Row::parse(cardOnly ? GetMyCardStageInfo() : GetEnterLevelInfo());
    if (level.isEmpty()) {
        loadScene("1_lobby");
        return;
    }
    GetStageData_load(level);
    SetStageClearNowYN("N");
    logEvent("enter_study");
    // A purchase, here or in the shop in front, may have opened stages.
    onUserChange(*this, [this] {
        if (isPanelOpen(node())) // else the way back to the list reloads it
            GetStageData_Reload();
    });
}

void stage_load_control::GetStageData_load(const StudyLevelRecord& level)
{
    SetLevelHeaderView(level);
    // Must precede loadStages, which looks up the cache by this value.
    RequestStudyLevel = level.text("level_seq");
    loadStages();
}

void stage_load_control::GetStageData_Reload()
{
    loadStages();
    // The header's counts belong to the level data, which has its own freshness check and its own
    // request; the stages do not wait for it.
    if (IsNeedLevelDataFromServer())
        GetLevelDataServer();
}

void stage_load_control::markStale()
{
    // Draws nothing by itself; the effect comes with the next loadStages for this level.
    Stage_Server_Data_Cache.markStale(RequestStudyLevel);
}

void stage_load_control::loadStages()
{
    showLoading();
    if (Stage_Server_Data_Cache.IsNeedDataFromServer(RequestStudyLevel))
        GetStageDataServer();
    else
        GetStageDataRetreive(Stage_Server_Data_Cache.GetDataFromCache(RequestStudyLevel));
}

void stage_load_control::GetStageDataServer()
{
    SetReviewPopup();
    const auto arrived = [this](const Answer& answer) {
        // An empty answer is not stored, so it cannot stand in the cache as this level's list. It
        // is still passed on below, which leads to the lobby.
        if (!answer.rows().empty())
            Stage_Server_Data_Cache.SetDataCache(RequestStudyLevel, answer.rows());
        GetStageDataRetreive(answer.rows());
    };
    const auto refused = [this](const Answer&) {
        // Drops the pending hand-over, so that a later successful load does not suddenly jump into
        // a stage. The panel is placed because onStart may have hidden it.
        SetEnterAutoContinue("N");
        placePanel(node());
        showListFailure();
    };
    loadList(*this, "/stage/get/list", Body().user().text("level_seq", RequestStudyLevel).signedIn(), arrived, refused);
}

void stage_load_control::GetLevelDataServer()
{
    const auto showHeader = [this](const Rows&) {
        // If the level is not in the cache even now, the header keeps what it shows.
        if (const Row level = cachedLevel(RequestStudyLevel.toInt()); !level.isEmpty())
            SetLevelHeaderView(level);
    };
    loadLevels(*this, showHeader, [] {});
}

void stage_load_control::GetStageDataRetreive(const Rows& stages)
{
    if (stages.empty()) {
        loadScene("1_lobby");
        return;
    }
    const bool newUser = GetNewUser() == "Y";
    // A new user sees the first stage alone; items drawn earlier for other stages fall to the
    // clean-up loop below.
    const int count = newUser ? 1 : int(stages.size());
    // Searched in the whole list, not just the part drawn, so for a new user whose first stage is
    // complete no item is outlined.
    const int current = currentStagePlace(stages);
    for (int place = 0; place < count; ++place)
        drawItem(stages[place], place, place == current);
    // Each item has taken its place, which leaves those of stages that are gone at the end.
    const std::vector<Node*> items = node("Stages").childNodes();
    // With five items and three stages, drawItem has filled places 0 to 2, and 3 and 4 are
    // destroyed. `items` is a local copy, so the indices hold while nodes go.
    for (size_t place = count; place < items.size(); ++place)
        items[place]->destroy();

    node("NewuserView").setShown(newUser);
    node("NewuserView").get<BlinkEffect>().isBlinkStart = newUser;
    finishHandOver();
}

void stage_load_control::drawItem(const StageRecord& stage, int place, bool current)
{
    // The name carries the stage's own number, not its place, so a reload finds the same item even
    // after the order has changed. The picture is requested only when the item is made.
    const QString name = "Stage_ChildInstance" + stage.text("stage_seq");
    Node* item = node("Stages").find(name);
    if (!item) {
        item = &instantiate("StageItem", node("Stages"));
        item->setName(name);
        showCoursePicture(*this, item->child("StageImage"), stage.text("stage_image_name1"));
    }
    // Places are filled in rising order, which moves surplus items behind the drawn ones;
    // GetStageDataRetreive relies on that when it removes the tail.
    item->setSiblingIndex(place);
    fillStageItem(*item, stage, place + 1, current);

    // Chosen at every draw, since a purchase can change the access of an existing item. The
    // handlers hold their own copy of the record, because the rows need not outlive the draw.
    switch (accessTo(stage)) {
    case StageAccess::Open:
        item->onRelease([this, stage](Node& tapped) { onClick_btnEntry(stage, &tapped); });
        break;
    case StageAccess::ForSale:
        item->onRelease([this, stage](Node&) { onClick_btnBuy_GameItem(stage); });
        break;
    case StageAccess::Locked:
        item->onRelease([this](Node& tapped) { onClick_btnRockHelp_Open(tapped); });
        break;
    }
}

void stage_load_control::finishHandOver()
{
    Row stage;
    if (GetEnterAutoContinue() == "Y") {
        stage = Row::parse(cameFromMyCards() ? GetMyCardStageInfo() : GetEnterStageInfo());
        // Cleared before the stage is entered, so the hand-over happens once and later reloads
        // just show the list.
        SetEnterAutoContinue("N");
    }
    if (stage.isEmpty()) {
        placePanel(node());
        hideLoading();
    } else {
        // No item was tapped, so there is no press effect, and the loading sign stays until
        // Study_Start hides it.
        onClick_btnEntry(stage, nullptr);
    }
}

void stage_load_control::SetLevelHeaderView(const StudyLevelRecord& level)
{
    node("LevelName").setText(level.text("level_name"));
    node("StageCount").setText(level.text("stage_count"));
    node("CompleteStageCount").setText(level.text("stage_complete_count"));
    const QString picture = level.text("level_image_name2");
    // The exchange stores the new name and yields the old one, so the picture is requested only
    // when the name differs. An empty name leaves both the stored name and the shown picture
    // alone.
    if (!picture.isEmpty() && std::exchange(level_image_name_pre, picture) != picture)
        showCoursePicture(*this, node("LevelImage"), picture);
}

void stage_load_control::onClick_btnEntry(const StageRecord& stage, Node* item)
{
    if (item)
        playPress(*item);
    after(pressDelay, [this, stage] { Study_Start(stage); });
}

void stage_load_control::Study_Start(const StageRecord& stage)
{
    if (GetNewUser() == "Y") {
        SetNewUser("N");
        // The cached list is given up together with the new-user state, so the next load asks the
        // server.
        markStale();
    }
    SetStageClearNowYN("N");
    // A stage opened from a card must not overwrite the stage remembered from the ordinary list.
    if (!cameFromMyCards())
        SetEnterStageInfo(stage.toJson());
    hideBanner();
    hideLoading();
    hidePanel(node());
    stepCards().GetStepData_Load(stage);
}

void stage_load_control::onClick_btnBuy_GameItem(const StageRecord& stage)
{
    const QString price = tr("011") + u'：' + withUnit(stage.text("enter_quantity"), "012");
    // Keeps just the item's number, as this runs after the question is answered.
    const auto buy = [this, item = stage.text("game_item_seq")] { BuyGameItem(*this, item); };
    askYesNo(*this, {tr("013"), tr("Q014") + "\n (" + price + ')'}, buy, "WindowBuyStagePopUp");
}

void stage_load_control::onClick_btnRockHelp_Open(Node& item)
{
    pressThen(item, [] { showPanel("WindowStageRockHelp"); });
}

void stage_load_control::onClick_btnBack(Node& button)
{
    pressThen(button, [] {
        showLoading();
        loadScene("5_main");
    });
}

} // namespace velmora
