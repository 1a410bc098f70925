#include "course/stages/stage_detail_view.h"

#include "core/caches.h"
#include "core/sound.h"
#include "course/player/slide_load_control.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_load_control.h"
#include "course/stages/step_top_view.h"
#include "widgets/banner.h"
#include "widgets/movers.h"
#include "widgets/page_dots.h"

namespace velmora {
namespace {

using Server_Data_Collection::Step_Server_Data_Cache;

constexpr qreal cardPitch = 880, cardY = 30;

} // namespace

stage_detail_view& stepCards()
{
    return sceneNode("StageDetailView").get<stage_detail_view>();
}

void stage_detail_view::onStart()
{
    fitToScreen(node(), {{.names = {"StageTopInfo"}, .up = 1},
                         {.names = {"ScrollViewList"}, .up = 0.5},
                         {.names = {"PageSlider"}, .up = -1}});
}

void stage_detail_view::GetStepData_Load(const Row& stage)
{
    StageJson = stage;
    SetStageHeaderView();
    for (Node* card : std::exchange(m_cards, {}))
        card->destroy();
    current_step = 0;
    placePanel(node());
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
    onTap(node("btnPlaceMore"), [this] { openUrl(StageJson.text("stage_hotspot_url")); });
}

void stage_detail_view::GetStepData_Reload()
{
    const QString stage = StageJson.text("stage_seq");
    if (!Step_Server_Data_Cache.IsNeedDataFromServer(stage)) {
        GetStepDataRetreive(Step_Server_Data_Cache.GetDataFromCache(stage));
        return;
    }
    // Another stage may be open by the time the answer comes.
    const auto arrived = [this, stage](const Answer& answer) {
        Step_Server_Data_Cache.SetDataCache(stage, answer.rows());
        if (stage == StageJson.text("stage_seq"))
            GetStepDataRetreive(answer.rows());
    };
    const auto refused = [this, stage](const Answer&) {
        if (stage == StageJson.text("stage_seq") && std::exchange(m_opening, false)) {
            backToStageList();
            showListFailure();
        }
    };
    loadList(*this, "/step/get/list", Body().user().text("stage_seq", stage).signedIn(), arrived, refused);
}

void stage_detail_view::GetStepDataRetreive(const Rows& steps)
{
    const int count = int(steps.size());
    for (; std::ssize(m_cards) > count; m_cards.pop_back())
        m_cards.back()->destroy();
    for (int index = 0; index < count; ++index) {
        if (index == std::ssize(m_cards)) {
            Node& made = instantiate("StepCard", node("Cards"));
            made.setName("Step" + QString::number(index));
            made.setPos(cardPitch * (index - current_step), cardY);
            m_cards.push_back(&made);
        }
        m_cards[index]->get<step_top_view>().SetStepView(
            StageJson.text("stage_name"), steps[index], index, count,
            [this, step = steps[index], index] { Study_Start(step, index); });
    }
    centreCard(current_step);
    if (std::exchange(m_opening, false))
        hideLoading();
}

void stage_detail_view::centreCard(int index)
{
    const int count = int(m_cards.size());
    current_step = std::clamp(index, 0, std::max(count - 1, 0));
    for (int place = 0; place < count; ++place) {
        m_cards[place]->get<swipe_move_horizontal>().moveTo({cardPitch * (place - current_step), cardY});
        m_cards[place]->get<step_top_view>().setCentred(place == current_step);
    }
    node("PageSlider").get<slide_page_control>().SetSlide_Paging(count, current_step);
}

void stage_detail_view::onUpdate(double /*frameTime*/)
{
    const Swipe swipe = isPanelOpen(node()) ? m_swipes.poll() : Swipe::None;
    if (swipe == Swipe::Next)
        Next_Move_Step();
    else if (swipe == Swipe::Previous)
        Pre_Move_Step();
}

void stage_detail_view::Study_Start(const Row& step, int index)
{
    if (!isPanelOpen(node())) // left, or another step started, since the tap
        return;
    hideBanner();
    MainSound::MainSound_Pause();
    hidePanel(node());
    stepPlayer()->GetStartSlideData_List({.level_seq = StageJson.text("level_seq"),
                                          .stage_seq = StageJson.text("stage_seq"),
                                          .step = step,
                                          .index = index,
                                          .isLast = index + 1 == std::ssize(m_cards)});
}

void stage_detail_view::resume()
{
    if (Step_Server_Data_Cache.IsNeedDataFromServer(StageJson.text("stage_seq")))
        GetStepData_Reload();
    placePanel(node());
}

void stage_detail_view::backToStageList()
{
    hidePanel(node());
    placePanel("LevelTopView");
    showBanner();
}

void stage_detail_view::onClick_btnBack(Node& button)
{
    pressThen(button, [this] {
        if (!isPanelOpen(node()) || returnToMyCards())
            return;
        backToStageList();
        stageList().GetStageData_Reload();
    });
}

} // namespace velmora
