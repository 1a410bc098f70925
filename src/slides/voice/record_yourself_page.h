#pragma once

#include "slides/voice/voice_page.h"

namespace velmora {

/// The plain voice page: one speed, five seconds, no replay.
///
/// Its tutorial panels point at: 1 listen, 2 record, 3 hear yourself.
class slide_template9_play : public VoicePage {
public:
    slide_template9_play();

private:
    void teacherStarted() override;
    void ownVoiceEnded() override { HelpAll_Hidden(); }
    void passed() override;
};

} // namespace velmora
