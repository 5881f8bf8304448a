#pragma once

#include "platform/value/Value.h"

#include <QString>
#include <compare>
#include <cstdint>

namespace platform {

// Exact decimal number for sums that rules compare (equal to, at most, at
// least). A double enters at 15 significant digits, so 10.1 + 20.2 equals
// 30.3 as the user sees it. Addition, subtraction and multiplication are exact;
// overflow beyond the internal range throws std::overflow_error.
class Decimal {
public:
    Decimal() = default;
    static Decimal fromDouble(double d);
    static Decimal fromValue(const Value& v); // Null/Empty give 0; text parsed as a number
    static Decimal fromString(const QString& text); // "-12.345"; throws std::invalid_argument

    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o);
    Decimal& operator-=(const Decimal& o);

    std::strong_ordering operator<=>(const Decimal& o) const;
    bool operator==(const Decimal& o) const;

    bool isZero() const;
    double toDouble() const;
    QString toString() const; // plain text without exponent, no trailing zeros: "30.3"

private:
    // value = m_units / 10^Scale
    static constexpr int Scale = 18;
    __int128 m_units = 0;
};

} // namespace platform
