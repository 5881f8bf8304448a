#pragma once

#include <string>

namespace platform::detail {

// A number as decimal digits: value = (negative ? -1 : 1) * 0.<digits> * 10^point.
// 12.75 is {"1275", 2}, 0.001 is {"1", -2}, zero has no digits. The digits
// carry no leading or trailing zeros. Rounding is half away from zero, as the
// Basic runtime rounds decimal text.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;

    // The double rounded to `significant` digits from its exact binary value.
    // The value must be finite.
    static DecimalDigits ofDouble(double d, int significant = 15);

    bool isZero() const { return digits.empty(); }
    int exponent() const { return point - 1; } // of the first digit: 12.75 -> 1
    void roundToDecimals(int decimals);

    // Digits before the point ("" when the integer part is zero).
    std::string integerDigits() const;
    // The first `decimals` digits after the point, padded with zeros.
    std::string fractionDigits(int decimals) const;
};

} // namespace platform::detail
