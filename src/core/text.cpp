/*
 * Turns texts and numbers into the form in which they are shown, sent or counted, and judges typed
 * text by its visible part. The functions keep no state of their own and build on one another:
 * escapeForQuery reworks the result of MyEscapeURL, hasVisibleLength measures what visiblePart
 * cuts out, and InsertZeroWidthSpace ends with resolveEscapes.
 */
#include "core/text.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

QString randomText(QStringView alphabet, int length)
{
    QString text;
    while (text.size() < length)
        text += alphabet[QRandomGenerator::global()->bounded(alphabet.size())];
    return text;
}

bool showsNothing(UChar32 c)
{
    const auto type = UCharCategory(u_charType(c));
    return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || type == U_CONTROL_CHAR ||
           type == U_FORMAT_CHAR;
}

} // namespace

QString resolveEscapes(QString serverText)
{
    return serverText.remove("\\r").replace("\\n", "\n");
}

QString groupDigits(double value)
{
    // The "C" locale of a bare system has no grouping at all.
    QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    // The default locale may carry number options of its own, such as leaving out the separators.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Rounding beyond what a qint64 holds is undefined; a number so large shows as the largest it holds.
    const double largest = std::nextafter(0x1p63, 0.0);
    return locale.toString(qIsFinite(value) ? qRound64(std::clamp(value, -largest, largest)) : 0);
}

QString escapeForQuery(const QString& text)
{
    // A plus sign in the text is already "%2b" here, so each "+" put in stands for a blank.
    return MyEscapeURL(text).replace("%20", "+");
}

QString MyEscapeURL(const QString& text)
{
    QByteArray escaped = QUrl::toPercentEncoding(text, "()*");
    // A "%" of the text itself has become "%25", so each one found starts a group of three: "é"
    // goes from "%C3%A9" to "%c3%a9".
    for (qsizetype at = escaped.indexOf('%'); at >= 0; at = escaped.indexOf('%', at + 1))
        escaped.replace(at, 3, escaped.mid(at, 3).toLower());
    return QString::fromLatin1(escaped);
}

QString yesNo(bool flag)
{
    return flag ? "Y" : "N";
}

// The result points into the caller's characters, which must outlive it.
QStringView visiblePart(QStringView text)
{
    qsizetype start = -1, end = 0;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype next = at + (pair ? 2 : 1);
        // Half a surrogate pair on its own is tested as it stands and counts as visible.
        if (!showsNothing(pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode())) {
            start = start < 0 ? at : start;
            // Moves on with each visible character, so blanks between them stay: " a b " gives
            // start 1, end 4 and "a b".
            end = next;
        }
        at = next;
    }
    return start < 0 ? QStringView() : text.sliced(start, end - start);
}

bool hasVisibleLength(QStringView text, qsizetype least, qsizetype most)
{
    const qsizetype length = visiblePart(text).size();
    return least <= length && length <= most;
}

QString CommonUtility::InsertZeroWidthSpace(QString input)
{
    // Full-width parentheses are turned first, so that they get their line break too: "a（b）"
    // becomes "a", a break, "(b)".
    return resolveEscapes(input.replace("（", "(").replace("）", ")").replace("(", "\n("));
}

int CommonUtility::CountOf(const QString& target, const QStringList& needles)
{
    qsizetype count = 0;
    for (const QString& needle : needles) {
        // An empty needle would split between all characters. Otherwise n matches give n + 1
        // pieces: "aa" in "aaa" leaves two, so one match.
        if (!needle.isEmpty())
            count += target.split(needle).size() - 1;
    }
    return static_cast<int>(count);
}

int CommonUtility::Min(const QList<int>& values)
{
    return values.isEmpty() ? 0 : std::ranges::min(values);
}

QString CommonUtility::RandomNickName()
{
    return randomText(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 6) + randomText(u"0123456789", 2);
}

} // namespace velmora
