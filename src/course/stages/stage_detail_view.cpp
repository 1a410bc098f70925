/*
 * Shows one stage with its step cards and leads from there into the player or back. Opening a
 * stage resets the carousel and asks for the steps, which come from the cache or from the server;
 * both ways end in GetStepDataRetreive, which matches the cards to the list. RequestStageSeq tells
 * whether a late answer still belongs to the open stage, and m_opening whether the loading view is
 * waiting for it. A tapped card hides the panel and starts the player; resume brings the panel
 * back.
 */
#include "course/stages/stage_detail_view.h"

#include "core/caches.h"
#include "core/sound.h"
#include "course/player/slide_load_control.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_load_control.h"
#include "course/stages/step_slide_effect.h"
#include "course/stages/step_top_view.h"
#include "widgets/banner.h"

namespace velmora {

using Server_Data_Collection::Step_Server_Data_Cache;

stage_detail_view& stepCards()
{
    return sceneNode("StageDetailView").get<stage_detail_view>();
}

void stage_detail_view::onCreate()
{
    EXPOSE(onClick_btnBack);
    EXPOSE(onClick_btnMore);
}

step_slide_effect& stage_detail_view::carousel() const
{
    return node().get<step_slide_effect>();
}

void stage_detail_view::GetStepData_Load(const StageRecord& stage)
{
    StageJson = stage;
    RequestStageSeq = stage.text("stage_seq");
    SetStageHeaderView();
    node("Cards").destroyChildren();
    carousel().centre(0);
    placePanel(node());
    // Set before the reload, because a cached list fills the cards within that call and takes the
    // loading view away there.
    m_opening = true;
    showLoading();
    GetStepData_Reload();
}

void stage_detail_view::SetStageHeaderView()
{
    node("StageNo").setText(tr("024") + ' ' + StageJson.text("stage_sort"));
    node("StageHotpotName").setText(StageJson.text("stage_hotspot_name"));
    node("PresentBlock").setShown(StageJson.number("present_amount") > 0);
    node("PresentBlock").setText(StageJson.text("present_amount"));
    showCoursePicture(*this, node("StageDetailImage"), StageJson.text("stage_image_name2"));
}

void stage_detail_view::GetStepData_Reload()
{
    if (Step_Server_Data_Cache.IsNeedDataFromServer(RequestStageSeq))
        GetStepDataServer();
    else
        GetStepDataRetreive(Step_Server_Data_Cache.GetDataFromCache(RequestStageSeq));
}

void stage_detail_view::GetStepDataServer()
{
    // Another stage may be open by the time the answer comes.
    const auto arrived = [this, stage = RequestStageSeq](const Answer& answer) {
        // Stored under the stage that was asked for, so the answer is kept even when another stage
        // is open by now.
        Step_Server_Data_Cache.SetDataCache(stage, answer.rows());
        if (stage == RequestStageSeq)
            GetStepDataRetreive(answer.rows());
    };
    const auto refused = [this, stage = RequestStageSeq](const Answer&) {
        // Only a failed first load leads back to the stage list. When a refill fails, the flag is
        // already false and the old cards stay.
        if (stage == RequestStageSeq && std::exchange(m_opening, false)) {
            backToStageList();
            showListFailure();
        }
    };
    loadList(*this, "/step/get/list", Body().user().text("stage_seq", RequestStageSeq).signedIn(), arrived, refused);
}

void stage_detail_view::GetStepDataRetreive(const Rows& steps)
{
    const int count = int(steps.size());
    std::vector<Node*> cards = node("Cards").childNodes();
    // Surplus cards go from the end, and the rest are refilled in place. Going from 5 steps to 3
    // drops two cards; going from 3 to 5 makes those at index 3 and 4 below.
    for (; std::ssize(cards) > count; cards.pop_back())
        cards.back()->destroy();
    for (int index = 0; index < count; ++index) {
        if (index == std::ssize(cards)) {
            Node& made = instantiate("StepCard", node("Cards"));
            made.setName("Step" + QString::number(index));
            made.setPos(carousel().placeOf(index));
            cards.push_back(&made);
        }
        cards[index]->get<step_top_view>().SetStepView(
            StageJson.text("stage_name"), steps[index], index, count,
            [this, step = steps[index], index, count] { Study_Start(step, index, index + 1 == count); });
    }
    // A refill stays on the card the learner was at; a newly opened stage was set to card 0
    // beforehand.
    carousel().centre(carousel().current_step);
    node("NoSteps").setShown(steps.empty());
    if (std::exchange(m_opening, false))
        hideLoading();
}

void stage_detail_view::Study_Start(const StepRecord& step, int index, bool isLast)
{
    if (!isPanelOpen(node())) // left, or another step started, since the tap
        return;
    hideBanner();
    MainSound::MainSound_Pause();
    hidePanel(node());
    // The step's place in the list goes along, so the player knows which step it runs and whether
    // it is the stage's last.
    stepPlayer()->GetStartSlideData_List({.level_seq = StageJson.text("level_seq"),
                                          .stage_seq = RequestStageSeq,
                                          .step = step,
                                          .step_data_index = index,
                                          .isLast = isLast});
}

void stage_detail_view::resume()
{
    if (Step_Server_Data_Cache.IsNeedDataFromServer(RequestStageSeq))
        GetStepDataServer();
    // The panel does not wait for a reload: the cards from before are seen until the answer
    // refills them.
    placePanel(node());
}

void stage_detail_view::backToStageList()
{
    hidePanel(node());
    placePanel("LevelTopView");
    showBanner();
    stageList().GetStageData_Reload();
}

void stage_detail_view::onClick_btnMore(Node& button)
{
    pressThen(button, [this] { openUrl(StageJson.text("stage_hotspot_url")); });
}

void stage_detail_view::closeItself()
{
    // When the stage came from the personal page, the call has already started the change of
    // scene, and nothing is left to do.
    if (!returnToMyCards())
        backToStageList();
}

void stage_detail_view::onClick_btnBack(Node& button)
{
    pressThen(button, [this] {
        // The panel may have closed during the press effect; going back a second time would open
        // the stage list over whatever replaced it.
        if (isPanelOpen(node()))
            closeItself();
    });
}

} // namespace velmora
