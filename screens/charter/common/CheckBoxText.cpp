#include "screens/charter/common/CheckBoxText.h"

#include "entry/FieldGridControl.h"

namespace screens::charter {

QString checkBoxText(const entry::FieldGridControl& page, const QString& field)
{
    return page.value(field) == 1.0 ? QStringLiteral("1") : QStringLiteral("0");
}

void setCheckBoxText(entry::FieldGridControl& page, const QString& field, const QString& text)
{
    bool number = false;
    const int state = text.trimmed().toInt(&number);
    if (number)
        page.setValue(field, state == 1 ? 1.0 : 0.0);
}

} // namespace screens::charter
