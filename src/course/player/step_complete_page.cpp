#include "course/player/step_complete_page.h"

#include "core/text.h"

namespace velmora {
namespace {

bool isHangul(QChar letter)
{
    const char16_t code = letter.unicode();
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3131 && code <= 0x318E) ||
           (code >= 0x1100 && code <= 0x11FF);
}

bool isKorean(const QString& line)
{
    const auto letters = [&](auto test) {
        return std::ranges::any_of(line, [&](QChar c) { return c.isLetter() && test(c); });
    };
    return letters(isHangul) && !letters([](QChar c) { return !isHangul(c); });
}

} // namespace

void fillStepCompletePage(Node& page, const StepRecord& step)
{
    QStringList prose, korean;
    for (const QString& line : resolveEscapes(step.text("step_desc")).split('\n'))
        (isKorean(line) ? korean : prose) << line;
    page.child("StepTitle").setText(step.text("step_name"));
    page.child("StepDesc").setText(prose.join('\n'));
    page.child("StepKorean").setText(korean.join('\n'));
    page.child("StepKorean").setShown(!korean.isEmpty());
}

} // namespace velmora
