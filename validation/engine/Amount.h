#pragma once

#include "validation/engine/Truth.h"

#include "platform/value/Decimal.h"
#include "platform/value/Value.h"

#include <QString>

#include <optional>

namespace ruleforge {

// A figure as the rules compare it: an exact decimal (each double taken at its
// 15 significant digits, so 10.1 + 20.2 equals 30.3 as the user sees it), or
// unknown when the value is empty (Null). Sums with an unknown term are
// unknown, and every comparison with an unknown side is unknown.
class Amount {
public:
    Amount() = default; // unknown
    // A limit written in a rule (0, 5, 96.49, 15000 ...).
    Amount(double constant);

    // The amount of a stored value: Null and Empty are unknown, numbers and
    // Booleans (-1/0) are taken as they are, a text must read fully as a
    // number. Any other value throws std::runtime_error ("Type mismatch").
    static Amount of(const platform::Value& value);
    // As of(), but an empty value is a run-time error ("Invalid use of Null"):
    // for figures that a rule converts without asking whether they are there.
    static Amount required(const platform::Value& value);

    bool isKnown() const { return m_value.has_value(); }
    // The exact value; throws std::runtime_error when unknown.
    const platform::Decimal& decimal() const;

    friend Amount operator+(const Amount& a, const Amount& b);
    friend Amount operator-(const Amount& a, const Amount& b);
    Amount& operator+=(const Amount& other) { return *this = *this + other; }

    friend Truth operator<(const Amount& a, const Amount& b);
    friend Truth operator<=(const Amount& a, const Amount& b);
    friend Truth operator>(const Amount& a, const Amount& b);
    friend Truth operator>=(const Amount& a, const Amount& b);
    friend Truth operator==(const Amount& a, const Amount& b);
    friend Truth operator!=(const Amount& a, const Amount& b);

    QString toString() const; // "" when unknown; for messages of tests

private:
    explicit Amount(const platform::Decimal& value)
        : m_value(value)
    {
    }
    std::optional<platform::Decimal> m_value;
};

} // namespace ruleforge
