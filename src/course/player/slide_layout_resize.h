#pragma once

#include "core/prelude.h"

namespace velmora {

/// Fits a page to a tall screen by the names of its nodes. A listed node inside another listed one moves twice.
class slide_layout_resize : public Component {
public:
    /// A page calls its pass once, when it has filled itself.
    void SetSlideLayoutResize();
    void SetQuizLayoutResize();

private:
    /// The step-complete page and the two stage-clear views fit themselves.
    void onStart() override;
    void SetStepCompleteLayoutResize() { spread({"StepTitle"}, {"btnNextStage"}); }
    void SetStageCompleteLayoutResize() { spread({"StageTitle"}, {"btnNextStage"}); }
    void SetStageCoinResultLayoutResize() { spread({"StageTitle", "Text2"}, {"RecieveDesc", "btnNextStage"}); }
    void spread(const QStringList& upper, const QStringList& lower);
};

} // namespace velmora
