/*
 * Fetches the event notice in the background and shows its panel only when a record has come.
 * Closing merely hides the panel; the box is what stores that the notice is not wanted again.
 */
#include "main/notices/event_view_control.h"

#include "core/server.h"
#include "core/stored_values.h"
#include "core/text.h"

namespace velmora {

void event_view_control::onCreate()
{
    EXPOSE(onClick_btnNoMore);
    EXPOSE(OnClick_Close);
}

void event_view_control::GetDataServer()
{
    // A notice that cannot be had is passed over: the main screen behind it stays usable.
    requestInBackground(*this, "/event/get/info", Body().user().signedIn(), [this](const Answer& answer) {
        if (answer.rows().empty())
            return;
        // Of several records the last one counts. The texts are filled in before the panel shows,
        // so no earlier notice is seen.
        GetDataRetreive(answer.rows().back());
        placePanel(node());
    });
}

void event_view_control::GetDataRetreive(const EventNoticeRecord& event)
{
    node("EventTitle").setText(event.text("event_name"));
    node("EventBody").setText(resolveEscapes(event.text("event_message")));
    node().get<ScrollView>().scrollToTop();
}

void event_view_control::OnClick_Close(Node& button)
{
    playPress(button);
    hidePanel(node());
}

void event_view_control::onClick_btnNoMore(Node& box)
{
    if (box.get<Toggle>().isChecked())
        CommonUtility::SetEventNoticeNoMore(CommonUtility::GetEventNoticeNew());
}

} // namespace velmora
