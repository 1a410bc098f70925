#pragma once

#include "core/log.h"
#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {

/// The editor "NickNameEditView" of the learner's nickname, introduction and badge. It saves by itself
/// and answers nobody. Its fields are filled once, so unsaved text survives a close.
class nick_name_control : public Controller {
    struct Entries {
        QString name, intro, badge;
    };

    void onCreate() override;
    void onStart() override;

    Entries entries() const;
    void onClick_Register(Node& button);
    void User_Register();
    void UserUpdateCallBack(const Answer& answer, const Entries& sent);
    void onClick_btnBack(Node& button);
    Task Back_Action();

    void OnValueChanged() { logDebug("OnValueChanged"); }
    void OnSubmit() { logDebug("OnSubmit"); }
    void OnEndEdit() { logDebug("OnEndEdit"); }
};

} // namespace velmora
