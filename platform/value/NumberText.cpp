/*
 * Converts number text to a double in two stages. parseNumberText() strips blanks, sign,
 * parentheses and grouping and rebuilds the rest as plain ASCII text, which decimalTextToDouble()
 * reads with std::from_chars; the hexadecimal and octal forms go to radixDigitsValue() instead.
 * Text that is not a number gives parseNumberText() an empty result, while a number too large
 * throws, so callers have two kinds of failure to handle.
 */
#include "platform/value/NumberText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace platform::detail {

namespace {

// Limited to ASCII, unlike QChar::isDigit(), so the casts to char below lose nothing.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isRadixDigit(QChar c, int radix)
{
    if (radix == 8)
        return c >= u'0' && c <= u'7';
    return isDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f');
}

// Decimal exponent of the first significant digit of plain decimal text,
// used to tell an overflow from an underflow.
long magnitudeOf(const std::string& text)
{
    long position = 0; // digits before the point, counted from the first nonzero one
    bool seenNonZero = false;
    bool afterPoint = false;
    long leadingFractionZeros = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0')
                seenNonZero = true;
            // "0.001" counts two zeros and gives -2; "12e400" gives 2 + 400.
            if (!afterPoint && seenNonZero)
                ++position;
            else if (afterPoint && !seenNonZero)
                ++leadingFractionZeros;
        } else if (c == 'e' || c == 'E') {
            break;
        }
    }
    long exponent = 0;
    if (i < text.size()) {
        const char* begin = text.data() + i + 1;
        // std::from_chars does not accept a leading '+'.
        if (*begin == '+')
            ++begin;
        std::from_chars(begin, text.data() + text.size(), exponent);
    }
    return (position > 0 ? position : -leadingFractionZeros) + exponent;
}

} // namespace

double decimalTextToDouble(const std::string& text)
{
    std::string plain = text;
    // std::from_chars knows the exponent letter 'e' but not 'd'.
    for (char& c : plain)
        if (c == 'd' || c == 'D')
            c = 'e';
    bool negative = false;
    std::size_t start = 0;
    if (!plain.empty() && (plain[0] == '+' || plain[0] == '-')) {
        negative = plain[0] == '-';
        start = 1;
    }
    const std::string unsignedText = plain.substr(start);
    double value = 0.0;
    const auto [end, error] = std::from_chars(unsignedText.data(), unsignedText.data() + unsignedText.size(), value);
    // std::from_chars reports too large and too small with the same code, so the magnitude
    // decides: "1e400" throws and "1e-400" gives 0.
    if (error == std::errc::result_out_of_range) {
        if (magnitudeOf(unsignedText) > 0)
            throw std::overflow_error("Overflow");
        return 0.0;
    }
    if (error != std::errc() || end != unsignedText.data() + unsignedText.size())
        throw std::invalid_argument("not a number: " + text);
    return negative ? -value : value;
}

double radixDigitsValue(const QString& digits, int radix)
{
    std::uint64_t value = 0;
    for (QChar c : digits) {
        value = value * static_cast<std::uint64_t>(radix)
            + static_cast<std::uint64_t>(isDigit(c) ? c.unicode() - u'0' : c.toLower().unicode() - u'a' + 10);
        // Checking after each digit keeps the 64-bit value from wrapping on long input.
        if (value > std::numeric_limits<std::uint32_t>::max())
            throw std::overflow_error("Overflow");
    }
    // Leading zeros do not matter, as the size of the value picks the width: &H8000 is -32768 and
    // &H10000 is 65536.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<double> parseNumberText(const QString& text)
{
    QString s = text.trimmed();
    if (s.size() > 2 && s[0] == u'&' && (s[1].toLower() == u'h' || s[1].toLower() == u'o')) {
        const int radix = s[1].toLower() == u'h' ? 16 : 8;
        const QString digits = s.mid(2);
        for (QChar c : digits)
            if (!isRadixDigit(c, radix))
                return std::nullopt;
        return radixDigitsValue(digits, radix);
    }

    bool negative = false;
    // Parentheses replace a sign, so "(5)" is -5 but "(-5)" is refused, as the inner '-' is no
    // digit.
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    } else if (s.startsWith(u'+') || s.startsWith(u'-')) {
        negative = s[0] == u'-';
        s = s.mid(1).trimmed();
    }

    std::string plain = negative ? "-" : "";
    qsizetype i = 0;
    int integerDigits = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            plain.push_back(static_cast<char>(s[i].unicode()));
            ++integerDigits;
        } else if (s[i] == u',' && integerDigits > 0 && i + 1 < s.size() && isDigit(s[i + 1])) {
            // Group sizes are not checked, so "1,2,3" reads as 123; a comma without a digit on
            // both sides ends the integer part.
            continue;
        } else {
            break;
        }
    }
    int fractionDigits = 0;
    if (i < s.size() && s[i] == u'.') {
        plain.push_back('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++fractionDigits)
            plain.push_back(static_cast<char>(s[i].unicode()));
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i].toLower() == u'e' || s[i].toLower() == u'd')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            plain.push_back(static_cast<char>(s[i++].unicode()));
        int exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i, ++exponentDigits)
            plain.push_back(static_cast<char>(s[i].unicode()));
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over, as in "12abc", makes the whole text no number.
    if (i != s.size())
        return std::nullopt;
    return decimalTextToDouble(plain);
}

} // namespace platform::detail
