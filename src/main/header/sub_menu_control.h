#pragma once

#include "widgets/controller.h"

namespace velmora {

/// The operator's promotion banner, which glides up from below the screen once its picture is there.
class sub_menu_control : public Controller {
    void onStart() override;
    void SetBannerImage();
    void SetBannerImagePosition() { IsMoveStart = true; }
    void onUpdate(double frameTime) override;

    bool IsMoveStart = false;
};

} // namespace velmora
