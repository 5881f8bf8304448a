/*
 * Lets QLineEdit finish its focus handling, then emits focusEntered whatever the focus reason.
 */
#include "entry/FocusSentinel.h"

namespace entry {

FocusSentinel::FocusSentinel(QWidget* parent)
    : QLineEdit(parent)
{
}

void FocusSentinel::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}

} // namespace entry
