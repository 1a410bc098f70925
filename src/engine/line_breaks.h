#pragma once

#include <QString>

namespace engine {

/// The text with word joiners where a line must not break, so that a layout breaks it as ICU's line breaker does with
/// phrases kept whole: Japanese between its phrases, Korean between its words (not after every syllable, as Unicode's
/// default allows), other scripts by the default rules, and so unchanged.
///
/// A phrase too long for a line of `lineChars` full-width characters is broken between its words instead, and a word
/// too long for any line wherever the line ends.
QString keepPhrasesWhole(const QString& text, int lineChars);

} // namespace engine
