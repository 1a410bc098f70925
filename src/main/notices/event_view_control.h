#pragma once

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

using EventNoticeRecord = Row;

/// The notice of the running event, "WindowEventPopUp".
class event_view_control : public Controller {
public:
    /// Fetches the event and shows it in its place among its siblings; nothing shows when that fails.
    void GetDataServer();

private:
    void onCreate() override;
    void GetDataRetreive(const EventNoticeRecord& event);
    void OnClick_Close(Node& button);
    void onClick_btnNoMore(Node& box);
};

} // namespace velmora
