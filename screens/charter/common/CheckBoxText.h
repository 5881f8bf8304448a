#pragma once

#include <QString>

namespace entry {
class FieldGridControl;
}

namespace screens::charter {

// A check box field's state as the text the charter pages' properties use:
// "1" ticked, "2" greyed, "0" neither.
QString checkBoxText(const entry::FieldGridControl& page, const QString& field);

// Writes a check box field from such a text as a write by code (no edit): a
// number that rounds to 0, 1 or 2 clears, ticks or greys the box; any other
// text (no number, or another one) leaves the box as it is.
void setCheckBoxText(entry::FieldGridControl& page, const QString& field, const QString& text);

} // namespace screens::charter
