#pragma once

#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskNum.h"

#include <QString>

#include <algorithm>

namespace screens_test {

// Puts into each number box of a page the widest value a user can type (at
// most seven digits before the point), negative where the box takes a sign,
// so a check of the texts shows whether every figure fits its box.
inline void fillWidest(const entry::FieldGridControl& page)
{
    for (const entry::FieldDescription& field : page.description().fields) {
        platform::ui::GTMaskNum* box = page.box(field.name);
        if (!box || field.kind != entry::FieldKind::Number)
            continue;
        const QString nines = QString(std::min(box->digits(), 7), u'9') + u'.' + QString(box->decimals(), u'9');
        box->setValue((box->negativeAllowed() ? -1 : 1) * nines.toDouble());
    }
}

} // namespace screens_test
