/*
 * Converts text to and from single-byte Windows-1252, with one 32-entry table serving both
 * directions: encoding searches it for a character, decoding indexes it by byte. Bytes outside
 * 0x80-0x9F equal their character codes and bypass the table. The round trip can lose data, since
 * whatever has no counterpart becomes a question mark.
 */
#include "platform/value/Windows1252.h"

namespace platform {

namespace {

// Marks the five bytes without a character; U+0000 itself is encoded before the table is searched.
constexpr char16_t Undefined = 0;

// Characters of the bytes 0x80-0x9F; the rest of the code page is Latin-1.
constexpr char16_t HighControlRange[32] = {
    0x20AC, Undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030,    0x0160, 0x2039, 0x0152, Undefined, 0x017D, Undefined, // 88-8F
    Undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122,    0x0161, 0x203A, 0x0153, Undefined, 0x017E, 0x0178, // 98-9F
};

// U+2122 sits at index 25 and gives 0x99; U+0081 matches neither range nor table and gives '?'.
char byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (HighControlRange[i] != Undefined && HighControlRange[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append('?'); // one mark for the whole character beyond the 16-bit range
            ++i;
        } else if (c.isSurrogate()) {
            bytes.append('?');
        } else {
            bytes.append(byteOf(c.unicode()));
        }
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        // Where char is signed, 0x80 would read as -128 and miss the range test.
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte <= 0x9F) {
            const char16_t c = HighControlRange[byte - 0x80];
            *out++ = c == Undefined ? QChar(u'?') : QChar(c);
        } else {
            *out++ = QChar(byte);
        }
    }
    return text;
}

} // namespace platform
