/*
 * Shows the terms and runs a stored action on acceptance; askToAcceptTerms stores the action
 * first, and each request replaces the one before.
 */
#include "startup/user_rule.h"

#include "widgets/panels.h"

namespace velmora {

void UserRule::onCreate()
{
    EXPOSE(OnClick_OK);
    EXPOSE(OnClick_Close);
}

void UserRule::OnClick_OK()
{
    // Hidden first, so that a panel or scene the action opens does not find the terms still in
    // front.
    hidePanel(node());
    if (CallBackFunction)
        CallBackFunction();
}

void UserRule::OnClick_Close()
{
    hidePanel(node());
}

void askToAcceptTerms(Component& owner, std::function<void()> accepted)
{
    Node& terms = sceneNode("WindowUserRulePopUp");
    terms.get<UserRule>().Confirm(owner.guard(std::move(accepted)));
    showPanel(terms);
}

} // namespace velmora
