/*
 * Tries on creation and again on each update until the display texts are there, then makes a
 * single pass over the labels.
 */
#include "core/ui_language_control.h"

#include "core/language_text.h"
#include "core/prelude.h"

namespace velmora {

void ui_language_control::fillOnce()
{
    if (IsSetUpComplete || !LanguageText::IsSetup())
        return;
    for (Label* label : node().all<Label>()) {
        const QString id = label->textId().isEmpty() ? node().name() + '_' + label->name() : label->textId();
        if (const QString text = LanguageText::GetDisplayText(id); !text.isEmpty())
            label->setText(text);
    }
    // Set even when some ids had no text; labels added later stay untranslated too.
    IsSetUpComplete = true;
}

} // namespace velmora
