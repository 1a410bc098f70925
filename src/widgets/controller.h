#pragma once

// The one header a screen needs: its base class and the helpers that every screen uses.

#include "core/language_text.h"
#include "core/prelude.h"
#include "widgets/back_key.h"
#include "widgets/button_effect.h"
#include "widgets/panels.h"
#include "widgets/popups.h"
#include "widgets/screen_fit.h"
#include "widgets/theme.h"

namespace velmora {

/// A component that runs a screen or a part of one.
class Controller : public Component {
public:
    /// Plays the press effect and runs `action` as it ends. Nothing runs if the button or this component has been
    /// destroyed by then, so `action` may refer to the button's row.
    void pressThen(Node& button, std::function<void()> action);
    /// Makes a tap on `button` do `pressThen`, in place of whatever it did before.
    void onTap(Node& button, std::function<void()> action);

    /// Switch all touch input off and on. The next scene starts with it on.
    static void Lock();
    static void Unlock();
};

/// The display text of an id.
inline QString tr(const QString& id)
{
    return LanguageText::GetDisplayText(id);
}

/// Hands a link to the system.
void openUrl(const QString& url);
void logEvent(const QString& analyticsEvent);
/// A touch counts as a drag from half a centimetre on.
void SetDragThreshold();

} // namespace velmora
