#pragma once

#include <QString>

#include <optional>
#include <string>

namespace platform::detail {

// Reads plain decimal text ("-12.5", "1e3", "1.5D-2"; no grouping, no blanks)
// without regard to the process locale. Throws std::overflow_error when the
// number does not fit a double; a number too small for a double reads as 0.
double decimalTextToDouble(const std::string& text);

// The number a text holds as a whole, as a conversion to a number reads it:
// blanks around it, a sign or enclosing parentheses for a negative number,
// ',' grouping in the integer part, '.' decimals, an exponent, or the
// "&H"/"&O" hexadecimal and octal forms. Empty optional when the text is not
// a number. Throws std::overflow_error when the number does not fit a double.
std::optional<double> parseNumberText(const QString& text);

// The value of "&H"/"&O" digits: up to 16 bits reads as a signed 16-bit
// number, up to 32 bits as a signed 32-bit number ("&HFFFF" is -1).
double radixDigitsValue(const QString& digits, int radix);

} // namespace platform::detail
