#include "platform/ui/GTMaskNum.h"

#include "platform/ui/CharacterCode.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/NumberTextValidator.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

constexpr int significantDigits = 15;

// Plain decimal text without an exponent: at most 15 significant digits,
// trailing zeros dropped ("1234.5", "-0.001", "100000000000000000000").
QString plainNumberText(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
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

} // namespace

GTMaskNum::GTMaskNum(QWidget* parent)
    : QLineEdit(parent)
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
    if (text == m_valueText)
        return;
    m_valueText = text;
    m_validator->setAcceptedText(text);
    showCurrentText();
    emit changed();
}

double GTMaskNum::value() const { return platform::val(m_valueText); }

void GTMaskNum::setValue(double value) { setValueText(plainNumberText(value)); }

void GTMaskNum::focusInEvent(QFocusEvent* event)
{
    beginEdit();
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void GTMaskNum::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus for a moment; the edit goes on.
    if (event->reason() != Qt::PopupFocusReason)
        endEdit();
}

void GTMaskNum::keyPressEvent(QKeyEvent* event)
{
    beginEdit();
    const int code = characterCode(*event);
    if (code >= 0) {
        const bool hadFocus = hasFocus();
        emit keyPressed(code);
        if (hadFocus && !hasFocus()) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void GTMaskNum::beginEdit()
{
    if (m_editing)
        return;
    m_editing = true;
    showCurrentText();
}

void GTMaskNum::endEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    showCurrentText();
}

void GTMaskNum::showCurrentText()
{
    const QString shown = m_editing ? m_valueText : formattedText();
    if (shown == text())
        return;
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

QString GTMaskNum::formattedText() const { return platform::format(Value(value()), m_format); }

} // namespace platform::ui
