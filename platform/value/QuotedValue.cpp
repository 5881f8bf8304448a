#include "platform/value/QuotedValue.h"

#include "platform/value/Utf8.h"

#include <QChar>

namespace platform {

namespace {

// Unicode's Default_Ignorable_Code_Point: the characters a text shows as
// nothing where it has no particular use for them (joiners, variation
// selectors, fillers, tags, format characters, and code points kept for
// more of them). Qt has no such property.
struct CodeRange {
    char32_t first;
    char32_t last;
};
constexpr CodeRange DefaultIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool isDefaultIgnorable(char32_t code)
{
    for (const CodeRange& range : DefaultIgnorable) {
        if (code < range.first)
            return false;
        if (code <= range.last)
            return true;
    }
    return false;
}

// The characters a message writes as a hexadecimal escape: those that would
// break its lines, those that show as nothing or turn the text around
// (format characters and the other default-ignorable ones: zero-width
// spaces, byte-order marks, soft hyphens, bidirectional controls, joiners,
// variation selectors, Hangul fillers, tags), the spaces that read as a
// plain one, and the ellipsis, which the message writes where it cuts a
// value.
bool isEscaped(char32_t code)
{
    if (code >= 0x20 && code < 0x7F)
        return false;
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) // control characters
        || code == 0x2028 || code == 0x2029              // line and paragraph separators
        || code == 0x2026                                // the ellipsis of a value cut short
        || (code >= 0xD800 && code <= 0xDFFF)            // a surrogate without its pair
        || QChar::category(code) == QChar::Other_Format
        || QChar::category(code) == QChar::Separator_Space // every space but U+0020, which is ASCII
        || isDefaultIgnorable(code);
}

QString hexDigits(char32_t code, int digits)
{
    return QString::number(code, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString hexEscape(char32_t code)
{
    if (code < 0x80)
        return QStringLiteral("\\x") + hexDigits(code, 2);
    if (code <= 0xFFFF)
        return QStringLiteral("\\u") + hexDigits(code, 4);
    return QStringLiteral("\\U") + hexDigits(code, 8);
}

// Gathers the characters of a value in order: the first ones as the message
// shows them, while they fit, and how many there are.
class Quote {
public:
    void character(char32_t code)
    {
        if (counted())
            return;
        if (isEscaped(code))
            shown(hexEscape(code));
        else if (code == u'\\' || code == u'"')
            shown(QLatin1Char('\\') + QChar(char16_t(code)));
        else if (code > 0xFFFF)
            shown(QString::fromUcs4(&code, 1));
        else
            shown(QString(QChar(char16_t(code))));
    }

    // A byte that begins no well-formed character.
    void wrongByte(unsigned char byte)
    {
        if (!counted())
            shown(QStringLiteral("\\x") + hexDigits(byte, 2));
    }

    QString text() const
    {
        const QString quoted = QLatin1Char('"') + m_text + QLatin1Char('"');
        return m_cut ? quoted + cutValueNote(m_count, "characters") : quoted;
    }

private:
    // Counts a character; true once the value is cut, when it is only counted.
    bool counted()
    {
        ++m_count;
        return m_cut;
    }

    void shown(const QString& piece)
    {
        if (m_text.size() + piece.size() <= MostQuotedCharacters) {
            m_text += piece;
            // Where the text would end should it be cut: room for the ellipsis.
            if (m_text.size() < MostQuotedCharacters)
                m_cutAt = m_text.size();
            return;
        }
        m_cut = true;
        m_text.truncate(m_cutAt);
        m_text += QChar(0x2026);
    }

    QString m_text;
    qsizetype m_cutAt = 0;
    qsizetype m_count = 0;
    bool m_cut = false;
};

} // namespace

QString quotedText(QStringView text)
{
    Quote quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            quote.character(QChar::surrogateToUcs4(unit, text[i + 1]));
            ++i;
        } else {
            quote.character(unit.unicode());
        }
    }
    return quote.text();
}

QString quotedUtf8(QByteArrayView bytes)
{
    Quote quote;
    for (qsizetype i = 0; i < bytes.size();) {
        const Utf8Character next = firstUtf8Character(bytes.sliced(i));
        if (next.length == 0) {
            quote.wrongByte(static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            quote.character(next.code);
            i += next.length;
        }
    }
    return quote.text();
}

QString cutValueNote(qsizetype count, const char* units)
{
    return QStringLiteral(" (%1 %2)").arg(count).arg(QLatin1String(units));
}

} // namespace platform
