#pragma once

#include "course/records.h"
#include "widgets/controller.h"

namespace velmora {

/// What a card says about how far its step has come.
struct StepProgress {
    double share = 0;
    QString text;
};

StepProgress progressOf(const StepRecord& step);

/// One step's card, "StepCard".
class step_top_view : public Controller {
public:
    /// `play` runs after a tap on the start button, if the step can be started.
    void SetStepView(const QString& stageName, const StepRecord& step, int index, int count,
                     std::function<void()> play);

private:
    void onCreate() override { EXPOSE(onClick_btnStart); }

    void SetSlideStartButton_Control(const StepRecord& step);
    void SetQuizStartButton_Control(const StepRecord& step);
    void setStartButton(bool enabled, const QString& textId);
    void onClick_btnStart(Node& button);

    std::function<void()> m_play;
};

} // namespace velmora
