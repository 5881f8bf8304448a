#pragma once

#include "entry/PageDescription.h"

#include <QRect>
#include <QString>

namespace entry {
class FieldGridControl;
}

namespace screens::charter {

// What the block-grant pages build alike.

// A grey box that fills a line's cell without a figure: named `name` (not
// "txt..."), so the field binding never copies it; no property, never reached.
entry::FieldDescription fillerBox(const QString& name, QRect rect, const QString& format, int tabIndex);

// A box that only shows what its host loads (a total): disabled, grey, no
// tab stop; the binding copies it as any "txt" box, its property reads and
// writes it.
entry::FieldDescription displayBox(const QString& name, QRect rect, const QString& format, int tabIndex);

// Closes the page's boxes without a tab stop (fillers and totals); the
// fillers show 0 in their format.
void closeDisplayBoxes(entry::FieldGridControl& page);

// Taking the focus, the field's box brings the canvas back to its top, so the
// questions above it show; the frame's own scrolling runs first.
void scrollToTopOnFocus(entry::FieldGridControl& page, const QString& field);

} // namespace screens::charter
