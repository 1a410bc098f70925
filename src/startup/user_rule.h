#pragma once

#include "engine/component.h"

#include <functional>

namespace velmora {

/// The terms pop-up "WindowUserRulePopUp".
class UserRule : public engine::Component {
public:
    using onComplete = std::function<void()>;

    /// Sets what accepting does. Does not show the pop-up.
    void Confirm(onComplete callback) { CallBackFunction = std::move(callback); }

private:
    void onCreate() override;
    void OnClick_OK();
    void OnClick_Close();

    onComplete CallBackFunction;
};

/// Shows the terms. `accepted` runs if the learner agrees to them.
void askToAcceptTerms(engine::Component& owner, std::function<void()> accepted);

} // namespace velmora
