#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

/// Resolves the escapes of a server text: backslash-r is dropped, backslash-n becomes a line break.
QString resolveEscapes(QString serverText);

/// The nearest whole number with the device's group separators: 12345.6 gives "12,346".
QString groupDigits(double value);

/// Escapes a text for a URL query, in lower-case hex and with "+" for a blank (share links).
QString escapeForQuery(const QString& text);
/// The same with "%20" for a blank (mail links).
QString MyEscapeURL(const QString& text);

/// "Y" or "N", the form in which flags are stored and sent.
QString yesNo(bool flag);

/// The text without what shows as nothing at either end: white space, zero-width spaces and joiners, the byte-order
/// mark, Hangul fillers and the other marks that Unicode lets a renderer ignore.
QStringView visiblePart(QStringView text);
/// What a learner typed has from `least` to `most` UTF-16 units, counting only its visible part. So a text of blanks
/// and invisible marks has none.
bool hasVisibleLength(QStringView text, qsizetype least, qsizetype most);

namespace CommonUtility {

/// Prepares a quiz question: ASCII parentheses, a line break before each "(", escapes resolved.
QString InsertZeroWidthSpace(QString input);

/// How often the `needles` occur in `target`, added up; matches of one needle do not overlap.
int CountOf(const QString& target, const QStringList& needles);

/// The smallest of the values; 0 when there are none.
int Min(const QList<int>& values);

/// Six random letters and two digits: the first nickname of a new account.
QString RandomNickName();

} // namespace CommonUtility
} // namespace velmora
