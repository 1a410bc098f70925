/*
 * Shows the day's bonus and collects it on a tap. The pop-up opens before the answer is there, and
 * a request that gets no answer closes it again. A successful receipt clears the stored flag that
 * opens the pop-up, then reloads the user so that the header can be redrawn.
 */
#include "main/coins/login_item_control.h"

#include "core/self_check_control.h"
#include "core/server.h"
#include "core/stored_values.h"
#include "main/header/header_menu_control.h"

namespace velmora {

void login_item_control::GetLoginItem_Server()
{
    showPanel(node());
    request(*this, "/item/get/login", Body().signedIn(), [this](const Answer& answer) {
        if (!answer.arrived())
            hidePanel(node());
        if (!answer.ok() || answer.rows().empty())
            return;
        const Row bonus = answer.data();
        node("WindowMessage")
            .setText(bonus.text("item_name") + "  " + withUnitAttached(bonus.text("item_amount"), "012"));
    });
}

void login_item_control::onClick_btnLoginItem(Node& button)
{
    playPress(button);
    button.setInteractable(false); // a second receipt would be refused, and bury the first one's message
    request(*this, "/item/recieve/login", Body().user().signedIn(), [this](const Answer& answer) {
        hidePanel(node());
        // An answer without a "result" counts as received; only one that has it and is not ok
        // counts as refused.
        if (!answer.arrived() || (answer.json().has("result") && !answer.ok())) {
            showInfo({tr("016"), tr("E001")});
            return;
        }
        showInfo({.title = tr("016"), .message = tr("M001"), .picture = false});
        CommonUtility::SetLoginBonusEnable("0");
        reloadUser(*this, SetHeadeYopjonUpdate);
    });
}

void login_item_control::SetHeadeYopjonUpdate()
{
    mainHeader().SetUserInfo();
}

} // namespace velmora
