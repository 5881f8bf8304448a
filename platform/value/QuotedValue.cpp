#include "platform/value/QuotedValue.h"

#include "platform/value/Utf8.h"

#include <QChar>

namespace platform {

namespace {

// The characters a message writes as a hexadecimal escape: those that would
// break its lines, and those that show as nothing or turn the text around
// (format characters: zero-width spaces, byte-order marks, soft hyphens,
// bidirectional controls, tags).
bool isEscaped(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) // control characters
        || code == 0x2028 || code == 0x2029              // line and paragraph separators
        || QChar::category(code) == QChar::Other_Format
        || (code >= 0xD800 && code <= 0xDFFF);           // a surrogate without its pair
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
