#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

using EventNoticeRecord = Row;

/// The notice of the running event, "WindowEventPopUp".
class event_view_control : public Controller {
public:
    /// Fetches the event and fills the pop-up, without showing it.
    void GetDataServer();

private:
    void onCreate() override;
    void GetDataRetreive(const EventNoticeRecord& event);
    void OnClick_Close(Node& button);
    void onClick_btnNoMore(Node& box);
};

} // namespace velmora
