#pragma once

#include "mypage/settings/sub_panel.h"

namespace velmora {

/// The preference switches of "EnviromentView". Each is stored as it is turned. Only the music reacts at once; the
/// others count from the next time they are read.
class application_setting : public SubPanel {
    void onCreate() override;
    void onStart() override;

    void OnCheck_KatakanaHidden(Node& toggle);
    void OnCheck_BGMOff(Node& toggle);
    void OnCheck_BUTTONOff(Node& toggle);
    void OnCheck_QUIZOff(Node& toggle);
};

} // namespace velmora
