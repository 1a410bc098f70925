#pragma once

#include "core/row.h"
#include "widgets/controller.h"
#include "widgets/touch_utility.h"

namespace velmora {

/// "StageDetailView": the header of a stage and one card for each of its steps, browsed by swiping.
class stage_detail_view : public Controller {
public:
    /// Shows the panel, on this stage's first card.
    void GetStepData_Load(const Row& stage);
    /// Refills the cards where they stand, without the loading view.
    void GetStepData_Reload();
    /// Comes back after a step, and reloads if the step has changed anything.
    void resume();
    /// Gives way to the stage list as it stands.
    void backToStageList();

    void Next_Move_Step() { centreCard(current_step + 1); }
    void Pre_Move_Step() { centreCard(current_step - 1); }

    /// The special stage shows no ads and has texts of its own.
    bool isSpecialStage() const { return StageJson.text("stage_seq") == "4"; }

    /// The open stage.
    Row StageJson;

private:
    void onCreate() override { EXPOSE(onClick_btnBack); }
    void onStart() override;
    void onUpdate(double frameTime) override;

    void SetStageHeaderView();
    void GetStepDataRetreive(const Rows& steps);
    void centreCard(int index);
    void Study_Start(const Row& step, int index);
    void onClick_btnBack(Node& button);

    std::vector<Node*> m_cards;
    SwipeReader m_swipes;
    int current_step = 0;
    /// The loading view is up for the stage's first list.
    bool m_opening = false;
};

stage_detail_view& stepCards();

} // namespace velmora
