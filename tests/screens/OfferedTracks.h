#pragma once

#include "entry/FieldGridControl.h"

#include <QComboBox>
#include <QStringList>

namespace tests {

// The texts a charter track page's list offers, in their order.
inline QStringList offeredTracks(const entry::FieldGridControl& page)
{
    QStringList texts;
    if (const auto* list = page.findChild<QComboBox*>(QStringLiteral("cboTrack")))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

} // namespace tests
