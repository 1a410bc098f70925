#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The notice of the running event, "WindowEventPopUp".
class event_view_control : public Controller {
public:
    /// Fetches the event and fills the pop-up, without showing it.
    void GetDataServer();

private:
    void onCreate() override { EXPOSE(onClick_btnNoMore); }
    void onClick_btnNoMore(Node& box);
};

} // namespace velmora
