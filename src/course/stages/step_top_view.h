#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// What a card says about how far its step has come.
struct StepProgress {
    double share = 0;
    QString text;
};

StepProgress progressOf(const Row& step);

/// One step's card, "StepCard".
class step_top_view : public Controller {
public:
    /// `play` runs after a tap on the start button, if the step can be started.
    void SetStepView(const QString& stageName, const Row& step, int index, int count, std::function<void()> play);
    /// The centred card is taller than its neighbours.
    void setCentred(bool centred);

private:
    void setStartButton(const Row& step, std::function<void()> play);
};

} // namespace velmora
