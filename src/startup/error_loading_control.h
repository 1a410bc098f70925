#pragma once

#include "widgets/controller.h"

namespace velmora {

/// Runs the scene "9_error", which opens when a request that a screen cannot do without has failed.
class error_loading_control : public Controller {
    void onCreate() override
    {
        EXPOSE(OcClick_Reloading);
        LanguageText::SetLanguage();
    }

    void OcClick_Reloading() { loadScene("1_lobby"); }
};

} // namespace velmora
