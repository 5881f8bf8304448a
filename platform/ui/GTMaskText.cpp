#include "platform/ui/GTMaskText.h"

namespace platform::ui {

namespace {

// Two digits, two digits, four digits; '_' marks a place not yet typed.
const QString dateInputMask = QStringLiteral("99/99/9999;_");

} // namespace

GTMaskText::GTMaskText(QWidget* parent)
    : MaskedBox(parent)
{
    connect(this, &QLineEdit::textChanged, this, &GTMaskText::onTextChanged);
}

void GTMaskText::setMaskMode(MaskMode mode)
{
    m_maskMode = mode;
    setInputMask(mode == MaskMode::Date ? dateInputMask : QString());
    QLineEdit::clear();
    m_lastText = text(); // a new mode is set-up, not a change of the value
}

QString GTMaskText::text() const
{
    return m_maskMode == MaskMode::Date ? displayText() : QLineEdit::text();
}

void GTMaskText::setText(const QString& text)
{
    if (m_maskMode != MaskMode::Date) {
        QLineEdit::setText(text);
        return;
    }
    // The mask places each digit; anything else (slashes, blanks, '_') only
    // stands where no digit was typed.
    QString digits;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
    QString masked = QString::fromLatin1(emptyDate);
    qsizetype next = 0;
    for (qsizetype i = 0; i < masked.size() && next < digits.size(); ++i)
        if (masked.at(i) == u'_')
            masked[i] = digits.at(next++);
    QLineEdit::setText(masked);
}

void GTMaskText::onTextChanged()
{
    const QString current = text();
    if (current == m_lastText)
        return;
    m_lastText = current;
    emit changed();
}

} // namespace platform::ui
