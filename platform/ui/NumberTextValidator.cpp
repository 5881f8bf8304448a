#include "platform/ui/NumberTextValidator.h"

#include <algorithm>

namespace platform::ui {

namespace {

struct NumberShape {
    bool wellFormed = true;
    bool negative = false;
    int points = 0;
    int integerDigits = 0;
    int decimalDigits = 0;
};

NumberShape shapeOf(const QString& text)
{
    NumberShape shape;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            ++(shape.points == 0 ? shape.integerDigits : shape.decimalDigits);
        } else if (c == u'.') {
            ++shape.points;
        } else if (c == u'-' && i == 0) {
            shape.negative = true;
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

QValidator::State NumberTextValidator::validate(QString& input, int& /*pos*/) const
{
    const NumberShape shape = shapeOf(input);
    if (input == m_acceptedText)
        return shape.wellFormed ? Acceptable : Intermediate;
    if (!shape.wellFormed)
        return Invalid;

    NumberShape accepted = shapeOf(m_acceptedText);
    if (!accepted.wellFormed)
        accepted = NumberShape();
    const bool negativeAllowed = m_negativeAllowed || accepted.negative;
    const int maxPoints = std::max(m_decimals > 0 ? 1 : 0, accepted.points);
    const int maxIntegerDigits = std::max(m_digits, accepted.integerDigits);
    const int maxDecimalDigits = std::max(m_decimals, accepted.decimalDigits);
    if ((shape.negative && !negativeAllowed) || shape.points > maxPoints
        || shape.integerDigits > maxIntegerDigits || shape.decimalDigits > maxDecimalDigits)
        return Invalid;

    return shape.integerDigits + shape.decimalDigits > 0 ? Acceptable : Intermediate;
}

} // namespace platform::ui
