#pragma once

#include <QValidator>

namespace platform::ui {

// Accepts the plain text of a number as it is typed: digits, at most one
// '.', a '-' only in front and only when negatives are allowed, at most
// `digits` digits before the point and `decimals` after it (no point at all
// with 0 decimals). Texts that hold no digit yet ("", "-", ".") are
// intermediate.
//
// A value put into the box by code may break the limits (a stored figure
// with more decimals than the box shows). An edit of such a text is refused
// only when it goes further beyond a limit than the accepted text did, so the
// user can still shorten it; the box reports every accepted text through
// setAcceptedText().
class NumberTextValidator : public QValidator {
    Q_OBJECT
public:
    // Why a text is refused, so that the box can tell the user what it takes.
    enum class Refusal {
        None,
        NotANumber, // a character that is no digit, '.' or '-'
        Fraction, // a '.' where the box takes whole numbers only
        SecondPoint,
        Negative, // a '-' where the box takes no negative numbers
        MinusNotInFront,
        DigitsBeforePoint,
        DigitsAfterPoint,
    };

    explicit NumberTextValidator(QObject* parent = nullptr);

    void setDecimals(int decimals) { m_decimals = decimals; }
    void setDigits(int digits) { m_digits = digits; }
    void setNegativeAllowed(bool allowed) { m_negativeAllowed = allowed; }
    void setAcceptedText(const QString& text) { m_acceptedText = text; }

    Refusal refusalOf(const QString& input) const;
    State validate(QString& input, int& pos) const override;

private:
    int m_decimals = 2;
    int m_digits = 13;
    bool m_negativeAllowed = true;
    QString m_acceptedText;
};

} // namespace platform::ui
