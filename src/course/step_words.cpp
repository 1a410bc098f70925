/*
 * Sorts the lines of a step's description by script and writes each group into its own text node.
 */
#include "course/step_words.h"

#include "core/text.h"

namespace velmora {
namespace {

bool isHangul(QChar letter)
{
    const char16_t code = letter.unicode();
    // The ranges are whole syllables, compatibility letters such as "ㄱ", and the combining jamo.
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3131 && code <= 0x318E) ||
           (code >= 0x1100 && code <= 0x11FF);
}

// Only letters are judged, so digits and punctuation do not matter: "안녕 123!" is Korean, "안녕
// hello" is not. A line without letters, such as an empty one, counts as prose.
bool isKorean(const QString& line)
{
    const auto letters = [&](auto test) {
        return std::ranges::any_of(line, [&](QChar c) { return c.isLetter() && test(c); });
    };
    return letters(isHangul) && !letters([](QChar c) { return !isHangul(c); });
}

/// "ㄱ ㄴ ㄷ": letters one by one, which may wrap between them.
bool isLetterRow(const QString& line)
{
    const QStringList letters = line.split(' ', Qt::SkipEmptyParts);
    return !letters.isEmpty() && std::ranges::all_of(letters, [](const QString& letter) { return letter.size() == 1; });
}

} // namespace

void showStepWords(Node& holder, const StepRecord& step)
{
    QStringList prose, korean;
    // Escapes are resolved before the split, so line breaks that they yield separate lines too.
    for (const QString& line : resolveEscapes(step.text("step_desc")).split('\n'))
        (isKorean(line) ? korean : prose) << line;
    holder.child("StepDesc").setText(prose.join('\n'));
    Node& words = holder.child("StepKorean");
    words.setText(korean.join('\n'));
    words.setShown(!korean.isEmpty());
    // all_of is true for an empty list, hence the separate test.
    words.setProperty("letters", !korean.isEmpty() && std::ranges::all_of(korean, isLetterRow));
}

} // namespace velmora
