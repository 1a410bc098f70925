#include "main/notices/event_view_control.h"

#include "core/server.h"
#include "core/stored_values.h"
#include "core/text.h"

namespace velmora {

void event_view_control::GetDataServer()
{
    loadList(*this, "/event/get/info", Body().user().signedIn(), [this](const Answer& answer) {
        if (answer.rows().empty())
            return;
        const Row& event = answer.rows().back();
        node("EventTitle").setText(event.text("event_name"));
        node("EventBody").setText(resolveEscapes(event.text("event_message")));
        node().get<ScrollView>().scrollToTop();
    });
}

void event_view_control::onClick_btnNoMore(Node& box)
{
    if (box.get<Toggle>().isChecked())
        CommonUtility::SetEventNoticeNoMore(CommonUtility::GetEventNoticeNew());
}

} // namespace velmora
