/*
 * Reserves room by measuring the text as given and adding to that: three measured lines and two
 * escapes add five line pitches.
 */
#include "core/text_height.h"

#include "core/text.h"
#include "engine/label.h"

namespace velmora {

double CommonUtility::GetDesiredHeight(engine::Node& element, const QString& text)
{
    constexpr int fontSize = 40;
    const engine::TextBlock block = element.get<engine::Label>().measure(text, fontSize);
    return block.height() + block.linePitch() * (CountOf(text, {"\\n", "\\r"}) + block.lineCount());
}

} // namespace velmora
