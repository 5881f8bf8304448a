#pragma once

#include "entry/PageDescription.h"

#include <QRect>
#include <QString>

namespace screens::county {

// A count box of the TOLVERN adjustment pages: whole numbers with thousands
// separators ("#,##0"), a sign allowed (adjustments are net changes), no Tag.
// A count shows as the whole number it is stored as; the box takes no
// fraction, so what it shows is what is saved.
inline entry::FieldDescription wholeCountField(const char* name, int tabIndex, const QRect& rect)
{
    entry::FieldDescription field;
    field.name = QString::fromLatin1(name);
    field.tabIndex = tabIndex;
    field.rect = rect;
    field.format = QStringLiteral("#,##0");
    field.decimals = 0;
    field.digits = 9;
    field.negativeAllowed = true;
    return field;
}

} // namespace screens::county
