#pragma once

#include "slides/lesson_page.h"

namespace velmora {

/// Marks the summary page, and does nothing itself.
class slide_template2_total : public Component {};

/// The page after a step's voice practice: every sentence with its result and both voices.
class slide_template2_total_voice : public LessonPage, public VoiceSummaryPage {
public:
    void SetHeaderData(const QString& stepNumber, const QString& pageNumber) override;
    void GetVoiceDataRetreive(const Rows& voiceSlides) override;

private:
    void fill(const Row& /*record*/) override {}
};

} // namespace velmora
