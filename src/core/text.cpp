#include "core/text.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>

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

} // namespace

QString resolveEscapes(QString serverText)
{
    return serverText.remove("\\r").replace("\\n", "\n");
}

QString groupDigits(double value)
{
    // The "C" locale of a bare system has no grouping at all.
    QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Rounding beyond what a qint64 holds is undefined; a number so large shows as the largest it holds.
    const double largest = std::nextafter(0x1p63, 0.0);
    return locale.toString(qIsFinite(value) ? qRound64(std::clamp(value, -largest, largest)) : 0);
}

QString escapeForQuery(const QString& text)
{
    return MyEscapeURL(text).replace("%20", "+");
}

QString MyEscapeURL(const QString& text)
{
    QByteArray escaped = QUrl::toPercentEncoding(text, "()*");
    for (qsizetype at = escaped.indexOf('%'); at >= 0; at = escaped.indexOf('%', at + 1))
        escaped.replace(at, 3, escaped.mid(at, 3).toLower());
    return QString::fromLatin1(escaped);
}

QString yesNo(bool flag)
{
    return flag ? "Y" : "N";
}

QString CommonUtility::InsertZeroWidthSpace(QString input)
{
    return resolveEscapes(input.replace("（", "(").replace("）", ")").replace("(", "\n("));
}

int CommonUtility::CountOf(const QString& target, const QStringList& needles)
{
    qsizetype count = 0;
    for (const QString& needle : needles) {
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
