#pragma once

#include "core/sound.h"
#include "course/records.h"
#include "widgets/controller.h"

namespace velmora {

/// Celebrates a completed stage, on "StageCompleteView" or, when it pays a bonus, "StageCoinResultView". After four
/// seconds its button leads back to the stage list.
class stage_complete_control : public Controller {
public:
    /// Opens the view of a stage that pays no bonus.
    void SetStageClearView(const StageRecord& stage);
    /// Opens the view of a stage that pays a bonus.
    void SetStageBobusView(const StageRecord& stage);

private:
    void onCreate() override { EXPOSE(OnClick_NewStage); }
    Task celebrate(QString sound);
    /// Back to the stage list, fetched anew.
    void OnClick_NewStage();

    AudioSource m_audio;
};

/// Opens the view that suits the open stage, and leaves word for the review prompts.
void openStageClearView();

} // namespace velmora
