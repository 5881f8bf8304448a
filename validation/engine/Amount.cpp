/*
 * Does the exact arithmetic and the three-valued comparisons behind the rules. Stored values enter
 * through of or required, limits through the constructor, and all are held as decimals. The six
 * comparison operators share order, which yields no value when a side is unknown, and they turn
 * that into an unknown Truth.
 */
#include "validation/engine/Amount.h"

#include <stdexcept>

namespace ruleforge {

using platform::Decimal;
using platform::Value;

namespace {

// -1, 0 or 1 for a known pair; no value when either side is unknown.
std::optional<int> order(const Amount& a, const Amount& b)
{
    if (!a.isKnown() || !b.isKnown())
        return std::nullopt;
    const auto c = a.decimal() <=> b.decimal();
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

Amount::Amount(double constant)
    : m_value(Decimal::fromDouble(constant))
{
}

Amount Amount::of(const Value& value)
{
    if (value.isEmptyOrNull())
        return Amount();
    // Checked before the conversion, so that a text such as "abc" fails instead of being taken as
    // a number.
    if (value.type() == Value::Type::String && !value.isNumeric())
        throw std::runtime_error("Type mismatch");
    if (value.type() == Value::Type::Date)
        throw std::runtime_error("Type mismatch");
    return Amount(Decimal::fromDouble(value.toDouble()));
}

Amount Amount::required(const Value& value)
{
    // Tested ahead of of, which would quietly return an unknown amount.
    if (value.isEmptyOrNull())
        throw std::runtime_error("Invalid use of Null");
    return of(value);
}

const Decimal& Amount::decimal() const
{
    if (!m_value)
        throw std::runtime_error("Invalid use of Null");
    return *m_value;
}

Amount operator+(const Amount& a, const Amount& b)
{
    // One unknown term makes the whole sum unknown: 95 plus an empty value is not 95.
    if (!a.isKnown() || !b.isKnown())
        return Amount();
    return Amount(*a.m_value + *b.m_value);
}

Amount operator-(const Amount& a, const Amount& b)
{
    if (!a.isKnown() || !b.isKnown())
        return Amount();
    return Amount(*a.m_value - *b.m_value);
}

Truth operator<(const Amount& a, const Amount& b)
{
    const auto c = order(a, b);
    return c ? Truth(*c < 0) : Truth::unknown();
}

Truth operator<=(const Amount& a, const Amount& b)
{
    const auto c = order(a, b);
    return c ? Truth(*c <= 0) : Truth::unknown();
}

Truth operator>(const Amount& a, const Amount& b)
{
    const auto c = order(a, b);
    return c ? Truth(*c > 0) : Truth::unknown();
}

Truth operator>=(const Amount& a, const Amount& b)
{
    const auto c = order(a, b);
    return c ? Truth(*c >= 0) : Truth::unknown();
}

// Two unknown amounts do not count as equal; the answer is unknown, so test for a missing figure
// with isKnown.
Truth operator==(const Amount& a, const Amount& b)
{
    const auto c = order(a, b);
    return c ? Truth(*c == 0) : Truth::unknown();
}

Truth operator!=(const Amount& a, const Amount& b)
{
    const auto c = order(a, b);
    return c ? Truth(*c != 0) : Truth::unknown();
}

QString Amount::toString() const
{
    return m_value ? m_value->toString() : QString();
}

} // namespace ruleforge
