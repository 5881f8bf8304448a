#pragma once

#include <QString>

namespace entry {
class FieldGridControl;
}

namespace screens::charter {

// A check box field's state as the text the charter pages' properties use:
// "1" ticked, "0" not.
QString checkBoxText(const entry::FieldGridControl& page, const QString& field);

// Writes a check box field from such a text as a write by code (no edit): "1"
// ticks, another whole number unticks, and a text that is no whole number
// leaves the box as it is.
void setCheckBoxText(entry::FieldGridControl& page, const QString& field, const QString& text);

} // namespace screens::charter
