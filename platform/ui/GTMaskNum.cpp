/*
 * Keeps a number as plain text and switches the line edit between that text while editing and its
 * formatted form otherwise. Typed keys and pastes are first tried on the text they would produce;
 * a refusal by the validator beeps and shows a hint, and the text stays. Accepted input reaches
 * setValueText, through textChanged or directly, and that is where the value is stored and
 * changed() emitted. The flags m_editing and m_showing steer this: the first picks the text to
 * show, the second keeps the box's own redisplay from being read as input.
 */
#include "platform/ui/GTMaskNum.h"

#include "platform/ui/Beep.h"
#include "platform/ui/BoxHint.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/NumberTextValidator.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform::ui {

namespace {

constexpr int significantDigits = 15;

// Plain decimal text without an exponent: at most 15 significant digits,
// trailing zeros dropped ("1234.5", "-0.001", "100000000000000000000").
QString plainNumberText(double value)
{
    // Zero has no logarithm, so it must leave before the magnitude is taken; infinities and NaN
    // also become "0".
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 1234.5 the magnitude is 3, which gives 11 decimals, and the zeros are chopped
    // afterwards. For 0.001 it is -3, which gives 17, so small numbers keep their digits.
    const int decimals = std::max(0, significantDigits - 1 - magnitude);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

bool allDigits(const QString& text)
{
    // An empty text passes, which lets "5." and ".5" through; the caller checks that there is at
    // least one digit. QChar::isDigit also takes digits of other scripts, hence the limit to
    // ASCII.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

// The plain text of one number written as the box shows or edits it: blanks
// around it, a leading '-' or enclosing parentheses for a negative number,
// ',' between groups of three digits of the integer part, '.' before the
// decimals ("(1,234.50)" gives "-1234.50"). Decimal zeros beyond `decimals`
// are dropped. Nothing for any other text.
std::optional<QString> plainTextOfShownNumber(const QString& text, int decimals)
{
    QString s = text.trimmed();
    bool negative = false;
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    } else if (s.startsWith(u'-')) {
        negative = true;
        s.remove(0, 1);
    }
    const qsizetype point = s.indexOf(u'.');
    const QStringList groups = (point < 0 ? s : s.left(point)).split(u',');
    QString fraction = point < 0 ? QString() : s.mid(point + 1);
    QString integer;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& group = groups.at(i);
        // A single group may have any length, so "1234" passes. With commas, "1,234" passes, while
        // "12,34" and ",234" fail.
        const bool sized = groups.size() == 1 || (i == 0 ? group.size() >= 1 && group.size() <= 3 : group.size() == 3);
        if (!sized || !allDigits(group))
            return std::nullopt;
        integer += group;
    }
    // Refuses texts without a digit, such as "-", "." and "()".
    if (!allDigits(fraction) || integer.size() + fraction.size() == 0)
        return std::nullopt;
    // Nothing but zeros is dropped: with one decimal, "2.50" becomes "2.5", but "2.25" stays
    // whole, so that the validator judges it instead of the paste being rounded.
    while (fraction.size() > decimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString plain = negative ? QStringLiteral("-") : QString();
    plain += integer;
    // In a box of whole numbers "5.00" has lost its zeros by now and gives "5" without a point.
    if (point >= 0 && (!fraction.isEmpty() || decimals > 0))
        plain += u'.' + fraction;
    return plain;
}

using Refusal = NumberTextValidator::Refusal;

QString digitCount(int digits)
{
    return digits == 1 ? QStringLiteral("1 digit") : QStringLiteral("%1 digits").arg(digits);
}

// What a box with these limits takes, told when it refuses a text.
QString hintText(Refusal refusal, int digits, int decimals)
{
    switch (refusal) {
    case Refusal::NotANumber:
        return decimals == 0 ? QStringLiteral("whole numbers only") : QStringLiteral("numbers only");
    case Refusal::Fraction:
        return QStringLiteral("whole numbers only");
    case Refusal::SecondPoint:
        return QStringLiteral("one decimal point only");
    case Refusal::Negative:
        return QStringLiteral("no negative numbers");
    case Refusal::MinusNotInFront:
        return QStringLiteral("a minus sign only in front");
    case Refusal::DigitsBeforePoint:
        return decimals == 0 ? QStringLiteral("at most %1").arg(digitCount(digits))
                             : QStringLiteral("at most %1 before the decimal point").arg(digitCount(digits));
    case Refusal::DigitsAfterPoint:
        return QStringLiteral("at most %1 after the decimal point").arg(digitCount(decimals));
    case Refusal::None:
        break;
    }
    return {};
}

// The text that the line edit inserts for the key, if any: a printable
// character typed without Ctrl (AltGr, which is Ctrl+Alt, types characters).
QString typedText(const QKeyEvent& event)
{
    // The keypad flag is removed so that Ctrl with a keypad key still compares equal to Ctrl
    // alone.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    const QString text = event.text();
    // Backspace, Enter and the like carry control characters as text; these are not printable and
    // count as no typing.
    return !text.isEmpty() && text.front().isPrint() ? text : QString();
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr
        || key == Qt::Key_Meta;
}

} // namespace

GTMaskNum::GTMaskNum(QWidget* parent)
    : MaskedBox(parent)
    , m_validator(new NumberTextValidator(this))
{
    m_validator->setDecimals(m_decimals);
    m_validator->setDigits(m_digits);
    m_validator->setNegativeAllowed(m_negativeAllowed);
    setValidator(m_validator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, &GTMaskNum::onTextChanged);
    showCurrentText();
}

void GTMaskNum::setFormat(const QString& format)
{
    m_format = format;
    showCurrentText();
}

void GTMaskNum::setDecimals(int decimals)
{
    // A new limit leaves the value already held as it is; the same goes for setDigits and
    // setNegativeAllowed.
    m_decimals = std::max(0, decimals);
    m_validator->setDecimals(m_decimals);
}

void GTMaskNum::setDigits(int digits)
{
    m_digits = std::max(0, digits);
    m_validator->setDigits(m_digits);
}

void GTMaskNum::setNegativeAllowed(bool allowed)
{
    m_negativeAllowed = allowed;
    m_validator->setNegativeAllowed(allowed);
}

// Reads the Active group because the Disabled one holds the closed look.
QColor GTMaskNum::backColor() const { return palette().color(QPalette::Active, QPalette::Base); }

void GTMaskNum::setBackColor(const QColor& color) { platform::ui::setBackColor(this, color); }

bool GTMaskNum::isBold() const { return font().bold(); }

void GTMaskNum::setBold(bool bold)
{
    QFont boxFont = font();
    boxFont.setBold(bold);
    setFont(boxFont);
}

void GTMaskNum::setValueText(const QString& text)
{
    // Besides sparing listeners a needless signal, this ends the round trip when a listener writes
    // the same text back. The limits are not checked here: text set by code is stored as given.
    if (text == m_valueText)
        return;
    m_valueText = text;
    m_validator->setAcceptedText(text);
    showCurrentText();
    // Comes last, so that listeners find the value and the shown text already in step.
    emit changed();
}

double GTMaskNum::value() const { return platform::val(m_valueText); }

void GTMaskNum::setValue(double value) { setValueText(plainNumberText(value)); }

void GTMaskNum::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus for a moment; the edit goes on.
    if (event->reason() != Qt::PopupFocusReason)
        endEdit();
}

void GTMaskNum::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    if (m_hint)
        m_hint->hide();
}

QString GTMaskNum::textWithInsertion(const QString& inserted) const
{
    QString result = text();
    if (hasSelectedText())
        result.replace(selectionStart(), selectionLength(), inserted);
    else
        result.insert(cursorPosition(), inserted);
    return result;
}

void GTMaskNum::refuse(Refusal refusal)
{
    beep();
    if (!isVisible())
        return; // no place on the screen to show the hint at
    if (!m_hint)
        m_hint = new BoxHint(this);
    m_hint->showText(hintText(refusal, m_digits, m_decimals));
}

void GTMaskNum::pasteText(const QString& text)
{
    m_refusingDecimals = false;
    // Stands for a text that does not parse as one number; a parsed one replaces it with the
    // validator's answer.
    Refusal refusal = Refusal::NotANumber;
    if (const std::optional<QString> plain = plainTextOfShownNumber(text, m_decimals)) {
        // The number takes the place of the selection, as typing would; a
        // box that is not being edited takes it as its whole value.
        const QString result = m_editing ? textWithInsertion(*plain) : *plain;
        refusal = m_validator->refusalOf(result);
        if (refusal == Refusal::None) {
            // While editing, insert() keeps the cursor and selection handling of the line edit,
            // and the value follows through textChanged. Otherwise the box shows formatted text,
            // into which nothing can be inserted, so the value is set directly.
            if (m_editing)
                insert(*plain);
            else
                setValueText(result);
            return;
        }
    }
    refuse(refusal);
}

void GTMaskNum::editWithKey(QKeyEvent* event)
{
    const QString typed = typedText(*event);
    // Modifier keys leave the state alone, so pressing Shift between two refused decimals does not
    // let the second one in.
    if (!isModifierKey(event->key())) {
        const bool digit = typed.size() == 1 && typed.front().isDigit();
        // Must come before the validator is asked: after "2500" and a refused '.', the text
        // "25007" would pass as a whole number.
        if (m_refusingDecimals && digit) {
            refuse(Refusal::Fraction);
            event->accept();
            return;
        }
        m_refusingDecimals = false;
    }
    if (!typed.isEmpty() && !isReadOnly()) {
        // Asked before the line edit sees the key, while the text is unchanged and the reason for
        // the hint can still be told.
        const Refusal refusal = m_validator->refusalOf(textWithInsertion(typed));
        if (refusal != Refusal::None) {
            refuse(refusal);
            m_refusingDecimals = refusal == Refusal::Fraction;
            // An accepted event goes no further, so the parent widgets do not get the refused key.
            event->accept();
            return;
        }
    }
    MaskedBox::editWithKey(event);
}

bool GTMaskNum::beginEdit()
{
    if (m_editing)
        return false;
    // Set before the redisplay, which chooses the text by this flag. The value itself does not
    // change, so no changed() follows.
    m_editing = true;
    showCurrentText();
    return true;
}

void GTMaskNum::endEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    m_refusingDecimals = false;
    if (m_hint)
        m_hint->hide();
    showCurrentText();
}

void GTMaskNum::showCurrentText()
{
    const QString shown = m_editing ? m_valueText : formattedText();
    // While the user types, the shown text already equals the value text. Setting it again would
    // send the cursor to the end and clear the undo history.
    if (shown == text())
        return;
    // Without this flag the formatted "1,234.50" would come back through onTextChanged and be
    // stored as the value text.
    m_showing = true;
    setText(shown);
    m_showing = false;
}

void GTMaskNum::onTextChanged(const QString& text)
{
    if (m_showing)
        return;
    // An edit by the user, or QLineEdit::setText() from code: either way the
    // text is the new plain value.
    setValueText(text);
}

// Formats the number, not the text: a box left empty shows 0 in its format while its value text
// stays empty.
QString GTMaskNum::formattedText() const { return platform::format(Value(value()), m_format); }

} // namespace platform::ui
