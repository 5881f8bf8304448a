#include "screens/charter/common/CheckBoxText.h"

#include "entry/FieldGridControl.h"

#include <cmath>

namespace screens::charter {

QString checkBoxText(const entry::FieldGridControl& page, const QString& field)
{
    return QString::number(int(page.value(field)));
}

void setCheckBoxText(entry::FieldGridControl& page, const QString& field, const QString& text)
{
    bool number = false;
    const double written = text.trimmed().toDouble(&number);
    if (!number)
        return;
    // Rounded half to even, as a number text becomes a whole number.
    const double state = std::nearbyint(written);
    if (state == 0.0 || state == 1.0 || state == 2.0)
        page.setValue(field, state);
}

} // namespace screens::charter
