#include "platform/value/MaskedDate.h"

#include <QStringList>

#include <array>

namespace platform {

namespace {

constexpr std::array<int, 3> PartWidths{2, 2, 4};

bool isAsciiDigit(QChar c) { return c.isDigit() && c.unicode() < 128; }

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    return digits;
}

// One part of the date: its digits, at most its width, a month or day with
// a leading zero, the rest unfilled.
QString filledPart(const QString& part, int width)
{
    QString digits = digitsOf(part).left(width);
    if (digits.isEmpty())
        return QString(width, u'_');
    if (width == 2 && digits.size() == 1)
        digits.prepend(u'0');
    return digits + QString(width - digits.size(), u'_');
}

} // namespace

QString filledDateText(const QString& text)
{
    const QStringList parts = text.split(u'/');
    QStringList filled;
    if (parts.size() == 3) {
        for (int i = 0; i < 3; ++i)
            filled << filledPart(parts.at(i), PartWidths[size_t(i)]);
        return filled.join(u'/');
    }
    // No parts to go by: the digits fill the places in order.
    const QString digits = digitsOf(text);
    qsizetype next = 0;
    for (const int width : PartWidths) {
        QString part = digits.mid(next, width);
        next += part.size();
        filled << part + QString(width - part.size(), u'_');
    }
    return filled.join(u'/');
}

bool isBlankDateText(const QString& text) { return digitsOf(text).isEmpty(); }

} // namespace platform
