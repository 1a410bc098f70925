#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The daily bonus, "WindowLoginBonusPopUp".
class login_item_control : public Controller {
public:
    /// Shows the pop-up in front and asks the server what today's bonus is.
    void GetLoginItem_Server();

private:
    void onCreate() override { EXPOSE(onClick_btnLoginItem); }
    void onClick_btnLoginItem(Node& button);
    static void SetHeadeYopjonUpdate();
};

} // namespace velmora
