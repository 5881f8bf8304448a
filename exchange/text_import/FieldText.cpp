#include "exchange/text_import/FieldText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace exchange {

namespace {

using platform::db::FieldType;

// The ASCII text of a plain number: an optional '-', digits and, where a
// decimal point is allowed, one '.' among them; nothing else. Sets
// `negative` and gives the bytes after the sign, or 0 when the text is no
// such number or is longer than the buffer.
qsizetype plainNumber(QStringView text, bool allowPoint, char (&out)[32], bool& negative)
{
    qsizetype at = 0;
    negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++at;
    qsizetype size = 0;
    bool point = false;
    bool digit = false;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (size == qsizetype(sizeof out))
            return 0;
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && allowPoint && !point) {
            point = true;
        } else {
            return 0;
        }
        out[size++] = char(c);
    }
    return digit ? size : 0;
}

} // namespace

platform::Value fieldValue(QStringView text, FieldType type)
{
    char digits[32];
    bool negative = false;
    if (type == FieldType::Long) {
        // Up to nine digits always fit 32 bits, and a whole number rounds to itself.
        const qsizetype size = plainNumber(text, false, digits, negative);
        if (size > 0 && size <= 9) {
            qint32 number = 0;
            for (qsizetype i = 0; i < size; ++i)
                number = number * 10 + (digits[i] - '0');
            return platform::Value(negative ? -number : number);
        }
    } else if (type == FieldType::Double) {
        // The same reading as the number parser's: the unsigned digits, then the sign.
        const qsizetype size = plainNumber(text, true, digits, negative);
        double number = 0.0;
        if (size > 0) {
            const auto [end, error] = std::from_chars(digits, digits + size, number);
            if (error == std::errc() && end == digits + size)
                return platform::Value(negative ? -number : number);
        }
    } else if (type == FieldType::Text) {
        return platform::Value(text.toString());
    }
    return platform::db::convertToFieldType(platform::Value(text.toString()), type);
}

QString significantText(double number)
{
    // When the shortest text that reads back as the number has at most 15
    // digits, every correct rounding to 15 digits gives those digits, and the
    // layout ('e' form below 1e-4 or from 1e15) is the one QString::number uses.
    if (std::isfinite(number) && std::fabs(number) >= std::numeric_limits<double>::min()) {
        char text[64];
        const auto shortest = std::to_chars(text, text + sizeof text, number, std::chars_format::scientific);
        int digits = 0;
        for (const char* p = text; p < shortest.ptr && *p != 'e'; ++p)
            digits += *p >= '0' && *p <= '9';
        if (shortest.ec == std::errc() && digits <= 15) {
            const auto general = std::to_chars(text, text + sizeof text, number, std::chars_format::general, 15);
            if (general.ec == std::errc())
                return QString::fromLatin1(text, general.ptr - text);
        }
    }
    return QString::number(number, 'g', 15);
}

} // namespace exchange
