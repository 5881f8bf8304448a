#pragma once

#include "platform/ui/MaskedBox.h"
#include "platform/ui/NumberTextValidator.h"

#include <QColor>
#include <QString>

namespace platform::ui {

class BoxHint;

// The masked number box of every numeric field. It holds its value as plain
// text: an optional leading '-', digits, '.' as the decimal point, no
// grouping and no parentheses ("1234.5", "-2.5"). While the box has the
// focus it shows and edits that text; otherwise it shows the value through
// the display format ("1,234.50", "(2.50)").
//
// Code reads and writes the value through valueText()/value() and their
// setters, never through QLineEdit::text(), which is the shown text.
//
// changed() is emitted once for every change of the value text, whether the
// user typed it or code set it; a write that leaves the text as it was emits
// nothing. Focus, keys, the window's shortcuts and pasting are handled as by
// every masked box (MaskedBox); gotFocus() follows the switch to the editing
// text and its selection.
//
// A key that the box cannot take (a letter, a '.' in a box of whole numbers,
// a '-' in a box without negative numbers, a digit beyond the limits) is
// refused visibly: the box beeps and shows for a few seconds, just below
// itself and without taking the focus, what it takes ("whole numbers only",
// "no negative numbers", "at most 7 digits before the decimal point"). In a
// box of whole numbers the digits typed right after a refused '.' are
// refused too, up to the next key that is no digit, so that "2500.75" leaves
// 2500 rather than 250075.
//
// A paste takes a text that holds one number as the box shows or edits it
// ("1,234.56", "(2.50)", "-2.5", blanks around it), in place of the
// selection, when the result is a number the box can hold (its digits,
// decimals and sign); any other text is refused whole as a key is, and the
// value stays as it was.
class GTMaskNum : public MaskedBox {
    Q_OBJECT
    Q_PROPERTY(QString format READ format WRITE setFormat)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(int digits READ digits WRITE setDigits)
    Q_PROPERTY(bool negativeAllowed READ negativeAllowed WRITE setNegativeAllowed)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool bold READ isBold WRITE setBold)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText NOTIFY changed)

public:
    static constexpr auto defaultFormat = "#,##0.00;(#,##0.00)";

    explicit GTMaskNum(QWidget* parent = nullptr);

    QString format() const { return m_format; }
    void setFormat(const QString& format);

    // Digits accepted after the decimal point (0: no point).
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    // Digits accepted before the decimal point. The default, 13, keeps every
    // text with two decimals within the 15 significant digits of a double.
    int digits() const { return m_digits; }
    void setDigits(int digits);

    bool negativeAllowed() const { return m_negativeAllowed; }
    void setNegativeAllowed(bool allowed);

    QColor backColor() const;
    void setBackColor(const QColor& color);

    bool isBold() const;
    void setBold(bool bold);

    QString valueText() const { return m_valueText; }
    void setValueText(const QString& text);

    // The number the value text holds; an incomplete text ("", "-") is 0.
    double value() const;
    // Stores the number as plain text with up to 15 significant digits.
    void setValue(double value);

signals:
    void changed();

protected:
    bool beginEdit() override;
    void pasteText(const QString& text) override;
    void editWithKey(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The edited text with `inserted` in place of the selection, or at the
    // cursor where nothing is selected.
    QString textWithInsertion(const QString& inserted) const;
    // Beeps and shows beside the box what it takes instead.
    void refuse(NumberTextValidator::Refusal refusal);
    void endEdit();
    void showCurrentText();
    void onTextChanged(const QString& text);
    QString formattedText() const;

    QString m_format = QString::fromLatin1(defaultFormat);
    int m_decimals = 2;
    int m_digits = 13;
    bool m_negativeAllowed = true;
    QString m_valueText;
    bool m_editing = false;
    bool m_showing = false; // the box itself is replacing the shown text
    NumberTextValidator* m_validator; // owned by this box
    BoxHint* m_hint = nullptr; // made at the first refusal, owned by this box
    // A '.' was refused in a box of whole numbers: the digits that follow it
    // are its decimals and are refused too.
    bool m_refusingDecimals = false;
};

} // namespace platform::ui
