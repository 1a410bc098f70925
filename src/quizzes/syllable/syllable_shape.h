#pragma once

#include <QPointF>
#include <QString>

#include <optional>

namespace velmora {

/// A syllable with one letter missing.
struct SyllablePuzzle {
    QString char1, char2; ///< the given letters; the second may be empty
    /// Where the missing one joins: "1" and "3" as the initial, over or beside the vowel; "2" below the given letters;
    /// "4" as the vowel beside the initial.
    QString connect_pos;
};

/// Where the three pieces of a syllable frame stand; a piece without a place is not moved.
struct SyllableShape {
    std::optional<QPointF> char1{}, char2{}, slot{};
    bool operator==(const SyllableShape&) const = default;
};

/// Before any pick. A given letter without a place is hidden. Nothing for an unknown connect position.
std::optional<SyllableShape> shapeBeforePick(const SyllablePuzzle& puzzle);

struct ComposedSyllable {
    QString text;
    SyllableShape shape;
};

/// With `pick` in place of the missing letter; nothing when the letter cannot stand there.
std::optional<ComposedSyllable> compose(const SyllablePuzzle& puzzle, const QString& pick);

} // namespace velmora
