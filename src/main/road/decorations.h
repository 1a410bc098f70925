#pragma once

#include "core/prelude.h"

namespace velmora {

/// Shows one of the three poses "Main_Speak1" to "Main_Speak3", at random.
class main_speaker_control : public Component {
    void onStart() override;
};

/// A star that sinks a little and then quivers in place.
class star_move_effect : public Component {
    void onUpdate(double frameTime) override;

    double moveTime = 0.5;
};

} // namespace velmora
