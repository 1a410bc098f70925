#pragma once

#include <QString>

// Media file names spell their Korean in ASCII, letter for letter, so a name is all the renderer needs.
namespace media {

/// The syllable made of these letters, or "" when one of them cannot stand in its place. `last` may be empty.
QString composeSyllable(const QString& initial, const QString& vowel, const QString& last);

/// What an audio file says: "audio/mul_ju-se-yo.mp3" gives "물 주세요". Empty when the name is misspelt.
QString spokenText(const QString& fileName);

/// The letter a picture shows: "images/letters/eo.png" gives "ㅓ". Empty when there is no such letter.
QString picturedLetter(const QString& fileName);

} // namespace media
