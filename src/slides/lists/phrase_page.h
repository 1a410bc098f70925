#pragma once

#include "slides/lesson_page.h"

namespace velmora {

/// A list of phrases, each with the teacher's voice at two speeds.
class slide_template7_play : public LessonPage {
    void fill(const Row& record) override;
};

/// The phrases of that page, which the slide's record does not hold.
class slide_template7_voice : public Component {
public:
    /// A failure leaves the list empty and says so.
    void GetVoiceData_List(const QString& slide_detail_seq);

private:
    void onCreate() override { EXPOSE(OnClick_btnBack); }
    /// For a template that shows the list outside a strip, with a back button of its own.
    void OnClick_btnBack() { hidePanel(node()); }

    void GetVoiceDataRetreive(const Rows& phrases);
    void addPhrase(const Row& phrase);
};

} // namespace velmora
