/*
 * Strips every NUL from its own copy of a text, leaving the caller's string untouched.
 */
#include "platform/ui/NulFreeInput.h"

namespace platform::ui {

QString withoutNuls(QString text)
{
    text.remove(QChar(0));
    return text;
}

} // namespace platform::ui
