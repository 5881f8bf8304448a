/*
 * Judges a number text by counting its points and digits and noting its minus signs in one pass,
 * then comparing the result with the limits. validate() builds on refusalOf(), so the state it
 * gives and the reason a box can show agree. Each limit stretches to what the last accepted text
 * already used, which is why that text must be kept up to date through setAcceptedText().
 */
#include "platform/ui/NumberTextValidator.h"

#include <algorithm>

namespace platform::ui {

namespace {

struct NumberShape {
    bool wellFormed = true; // nothing but digits, '.' and '-'
    bool negative = false;
    bool misplacedMinus = false;
    int points = 0;
    int integerDigits = 0;
    int decimalDigits = 0;
};

NumberShape shapeOf(const QString& text)
{
    NumberShape shape;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isDigit() also takes the digits of other scripts; the bound keeps to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            ++(shape.points == 0 ? shape.integerDigits : shape.decimalDigits);
        } else if (c == u'.') {
            ++shape.points;
        } else if (c == u'-') {
            (i == 0 ? shape.negative : shape.misplacedMinus) = true;
        } else {
            shape.wellFormed = false;
        }
    }
    return shape;
}

} // namespace

NumberTextValidator::NumberTextValidator(QObject* parent)
    : QValidator(parent)
{
}

NumberTextValidator::Refusal NumberTextValidator::refusalOf(const QString& input) const
{
    if (input == m_acceptedText)
        return Refusal::None;
    const NumberShape shape = shapeOf(input);
    if (!shape.wellFormed)
        return Refusal::NotANumber;

    // An accepted text that is itself malformed stretches nothing: the zero counts leave the set
    // limits in force.
    NumberShape accepted = shapeOf(m_acceptedText);
    if (!accepted.wellFormed || accepted.misplacedMinus)
        accepted = NumberShape();
    const bool negativeAllowed = m_negativeAllowed || accepted.negative;
    const int maxPoints = std::max(m_decimals > 0 ? 1 : 0, accepted.points);
    if (shape.misplacedMinus)
        return negativeAllowed ? Refusal::MinusNotInFront : Refusal::Negative;
    if (shape.negative && !negativeAllowed)
        return Refusal::Negative;
    if (shape.points > maxPoints)
        return maxPoints == 0 ? Refusal::Fraction : Refusal::SecondPoint;
    if (shape.integerDigits > std::max(m_digits, accepted.integerDigits))
        return Refusal::DigitsBeforePoint;
    // With 2 decimals set and "1.2345" accepted, "1.234" passes, as 3 is within max(2, 4), but
    // "1.23456" is refused.
    if (shape.decimalDigits > std::max(m_decimals, accepted.decimalDigits))
        return Refusal::DigitsAfterPoint;
    return Refusal::None;
}

QValidator::State NumberTextValidator::validate(QString& input, int& /*pos*/) const
{
    const NumberShape shape = shapeOf(input);
    // The accepted text is never Invalid, however malformed, so a value set by code can stay in
    // the box.
    if (input == m_acceptedText)
        return shape.wellFormed && !shape.misplacedMinus ? Acceptable : Intermediate;
    if (refusalOf(input) != Refusal::None)
        return Invalid;
    return shape.integerDigits + shape.decimalDigits > 0 ? Acceptable : Intermediate;
}

} // namespace platform::ui
