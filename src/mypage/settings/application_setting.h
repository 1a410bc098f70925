#pragma once

#include "mypage/settings/sub_panel.h"

namespace velmora {

/// The preference switches of "EnviromentView". Each is stored as it is turned.
class application_setting : public SubPanel {
    void onStart() override;
};

} // namespace velmora
