/*
 * Keeps decimal numbers as a signed 128-bit count of units of 10^-18. Text and doubles come in as
 * decimal digits and pass through unitsOf, which rounds them to 18 places. Sums and comparisons
 * work on the units directly, while a product is built from magnitudes and gets its sign at the
 * end. A result out of range throws std::overflow_error instead of wrapping.
 */
#include "platform/value/Decimal.h"

#include "platform/value/DecimalDigits.h"
#include "platform/value/NumberText.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using Units = __int128;
using Magnitude = unsigned __int128;

constexpr Magnitude pow10(int n)
{
    Magnitude p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

constexpr int ScaleDigits = 18;
constexpr Magnitude One = pow10(ScaleDigits);
// The largest signed 128-bit value, which leaves room for numbers up to about 1.7 * 10^20.
constexpr Magnitude MaxMagnitude = (Magnitude(1) << 127) - 1;

[[noreturn]] void overflow() { throw std::overflow_error("Decimal overflow"); }

Magnitude add(Magnitude a, Magnitude b)
{
    Magnitude r;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

Magnitude multiply(Magnitude a, Magnitude b)
{
    Magnitude r;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

// The lowest value has no positive counterpart, so one is added before negating and again after:
// -5 becomes 4, then 5.
Magnitude magnitudeOf(Units u) { return u < 0 ? Magnitude(-(u + 1)) + 1 : Magnitude(u); }

Units signedUnits(Magnitude m, bool negative)
{
    if (m > MaxMagnitude)
        overflow();
    return negative ? -Units(m) : Units(m);
}

// The units of a number given as decimal digits, rounded to the scale.
Units unitsOf(detail::DecimalDigits dd)
{
    dd.roundToDecimals(ScaleDigits);
    if (dd.isZero())
        return 0;
    Magnitude m = 0;
    for (char c : dd.digits)
        m = add(multiply(m, 10), Magnitude(c - '0'));
    // Zeros still owed to reach whole units: "12.5" has digits 125 and point 2, so 2 + 18 - 3 = 17
    // zeros follow.
    const int shift = dd.point + ScaleDigits - static_cast<int>(dd.digits.size());
    for (int i = 0; i < shift; ++i)
        m = multiply(m, 10);
    return signedUnits(m, dd.negative);
}

std::string digitsOf(Magnitude m)
{
    if (m == 0)
        return "0";
    std::string text;
    while (m > 0) {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    return text;
}

} // namespace

Decimal Decimal::fromDouble(double d)
{
    static_assert(Scale == ScaleDigits);
    // NaN and the infinities have no digits to convert and are reported as overflow.
    if (!std::isfinite(d))
        overflow();
    Decimal r;
    r.m_units = unitsOf(detail::DecimalDigits::ofDouble(d));
    return r;
}

Decimal Decimal::fromValue(const Value& v)
{
    if (v.isEmptyOrNull())
        return {};
    if (v.type() == Value::Type::String) {
        try {
            // Read digit by digit first, so the text need not pass through a double. Only a
            // malformed text falls through; an overflow goes on to the caller.
            return fromString(v.toString());
        } catch (const std::invalid_argument&) {
            // Grouped, signed in parentheses or otherwise written: read as a number.
        }
    }
    return fromDouble(v.toDouble());
}

Decimal Decimal::fromString(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    detail::DecimalDigits dd;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        dd.negative = s[i++] == u'-';
    std::string digits;
    int point = 0;
    // isDigit() also accepts digits of other scripts; the limit of 128 keeps to ASCII, which the
    // cast to char needs.
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i, ++point)
        digits.push_back(static_cast<char>(s[i].unicode()));
    if (i < s.size() && s[i] == u'.')
        for (++i; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i)
            digits.push_back(static_cast<char>(s[i].unicode()));
    // "5." and ".5" pass, while an empty text, a lone "." and "1e3" are refused.
    if (digits.empty() || i != s.size())
        throw std::invalid_argument("not a decimal number: " + text.toStdString());

    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    dd.digits = digits.substr(first);
    // Each leading zero dropped moves the point: "0.05" collects "005" with point 1, and becomes
    // "5" with point -1.
    dd.point = point - static_cast<int>(first);
    dd.digits.erase(dd.digits.find_last_not_of('0') + 1);
    Decimal r;
    r.m_units = unitsOf(dd);
    return r;
}

Decimal Decimal::operator+(const Decimal& o) const
{
    Decimal r;
    if (__builtin_add_overflow(m_units, o.m_units, &r.m_units))
        overflow();
    return r;
}

Decimal Decimal::operator-(const Decimal& o) const
{
    Decimal r;
    if (__builtin_sub_overflow(m_units, o.m_units, &r.m_units))
        overflow();
    return r;
}

Decimal Decimal::operator*(const Decimal& o) const
{
    // (ah + al) * (bh + bl) in whole and fractional parts, so that no partial
    // product leaves 128 bits unless the result itself does.
    const Magnitude a = magnitudeOf(m_units), b = magnitudeOf(o.m_units);
    // For 1.5 * 2.5 the parts add up as 2 + 0.5 + 1 + 0.25 = 3.75. Both fractions are below 10^18,
    // so their product needs no overflow check.
    const Magnitude ah = a / One, al = a % One, bh = b / One, bl = b % One;
    Magnitude m = multiply(multiply(ah, bh), One);
    m = add(m, multiply(ah, bl));
    m = add(m, multiply(al, bh));
    m = add(m, (al * bl + One / 2) / One); // the last place rounded half away from zero
    Decimal r;
    r.m_units = signedUnits(m, (m_units < 0) != (o.m_units < 0));
    return r;
}

Decimal Decimal::operator-() const
{
    Decimal r;
    // Checked because the lowest value cannot be negated.
    if (__builtin_sub_overflow(Units(0), m_units, &r.m_units))
        overflow();
    return r;
}

// The sum is complete before it is assigned, so an overflow leaves the left side unchanged.
Decimal& Decimal::operator+=(const Decimal& o) { return *this = *this + o; }
Decimal& Decimal::operator-=(const Decimal& o) { return *this = *this - o; }

std::strong_ordering Decimal::operator<=>(const Decimal& o) const
{
    if (m_units < o.m_units)
        return std::strong_ordering::less;
    if (m_units > o.m_units)
        return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

bool Decimal::operator==(const Decimal& o) const { return m_units == o.m_units; }

bool Decimal::isZero() const { return m_units == 0; }

// The units can hold more digits than a double, so casting them and then dividing could round
// twice.
double Decimal::toDouble() const { return detail::decimalTextToDouble(toString().toStdString()); }

QString Decimal::toString() const
{
    const Magnitude m = magnitudeOf(m_units);
    std::string text = m_units < 0 ? "-" : "";
    text += digitsOf(m / One);
    std::string fraction = digitsOf(m % One);
    // Restores the zeros right after the point: for 1.05 the remainder has 17 digits and gets one
    // zero in front.
    fraction.insert(0, static_cast<std::size_t>(ScaleDigits) - fraction.size(), '0');
    // For a whole number no digit is found, npos + 1 wraps to 0 and the fraction is emptied, so no
    // point is written.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        text += "." + fraction;
    return QString::fromStdString(text);
}

} // namespace platform
