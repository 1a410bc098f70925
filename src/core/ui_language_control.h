#pragma once

#include "engine/component.h"

namespace velmora {

/// Translates the fixed labels below its node, once, as soon as the display texts are loaded.
///
/// A label's id is its `textId`, or else the name of this node, "_" and the label's own name. A label whose id has no
/// text keeps the one it was given.
class ui_language_control : public engine::Component {
    void onCreate() override { fillOnce(); }
    void onUpdate(double) override { fillOnce(); }
    void fillOnce();

    bool IsSetUpComplete = false;
};

} // namespace velmora
