#include "platform/ui/GTMaskText.h"

#include "platform/value/MaskedDate.h"

#include <QKeyEvent>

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
    return m_maskMode == MaskMode::Date ? filledDateText(displayText()) : QLineEdit::text();
}

void GTMaskText::setText(const QString& text)
{
    QLineEdit::setText(m_maskMode == MaskMode::Date ? filledDateText(text) : text);
}

void GTMaskText::keyPressEvent(QKeyEvent* event)
{
    if (m_maskMode == MaskMode::Date && m_slashMovesOn && event->text() == QLatin1String("/")) {
        // On to the start of the next part; the year is the last one. A part
        // typed full has already moved the cursor on past its slash, so the
        // slash typed after it stays where the cursor is.
        const QString shown = displayText();
        const int cursor = cursorPosition();
        const bool movedOn = cursor >= 3 && shown.at(cursor - 1) == u'/'
            && !shown.mid(cursor - 3, 2).contains(u'_') && shown.mid(cursor, 2) == QLatin1String("__");
        const int next = shown.indexOf(u'/', cursor);
        if (!movedOn && next >= 0)
            setCursorPosition(next + 1);
        event->accept();
        return;
    }
    MaskedBox::keyPressEvent(event);
}

void GTMaskText::focusOutEvent(QFocusEvent* event)
{
    // The box shows the date as it is stored; the value does not change.
    if (m_maskMode == MaskMode::Date && displayText() != text())
        QLineEdit::setText(text());
    MaskedBox::focusOutEvent(event);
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
