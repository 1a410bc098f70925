#pragma once

#include "course/records.h"
#include "widgets/controller.h"

namespace velmora {

class step_slide_effect;

/// "StageDetailView": the header of a stage and one card for each of its steps.
class stage_detail_view : public Controller, public ClosesItself {
public:
    /// Shows the panel, on this stage's first card.
    void GetStepData_Load(const StageRecord& stage);
    /// Refills the cards where they stand, without the loading view.
    void GetStepData_Reload();
    /// Comes back after a step, and reloads if the step has changed anything.
    void resume();
    /// Gives way to the stage list, brought up to date.
    void backToStageList();
    /// As the back button: to the personal page when the stage came from there, else to the stage list.
    void closeItself() override;

    step_slide_effect& carousel() const;

    /// The open stage.
    StageRecord StageJson;
    QString RequestStageSeq;

private:
    void onCreate() override;

    void SetStageHeaderView();
    void GetStepDataServer();
    /// Makes the cards of these steps, or refills those there are.
    void GetStepDataRetreive(const Rows& steps);
    void Study_Start(const StepRecord& step, int index, bool isLast);
    void onClick_btnMore(Node& button);
    void onClick_btnBack(Node& button);

    /// The loading view is up for the stage's first list.
    bool m_opening = false;
};

stage_detail_view& stepCards();

} // namespace velmora
