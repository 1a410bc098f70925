#pragma once

#include "slides/voice/voice_page.h"

namespace velmora {

/// The plain voice page: one speed, five seconds, no replay.
class slide_template9_play : public VoicePage {
public:
    slide_template9_play();

private:
    void teacherStarted() override;
    void ownVoiceEnded() override { hideHelp(); }
    void passed() override;
};

} // namespace velmora
