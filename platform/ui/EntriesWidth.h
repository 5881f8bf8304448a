#pragma once

class QAbstractItemView;
class QWidget;

namespace platform::ui {

// The width a list or tree needs to show every entry whole: the widest
// entry (its icon, text and margins, and in a tree the indentation of its
// depth, collapsed entries included) plus the frame and a vertical scroll
// bar.
int entriesWidth(const QAbstractItemView& view);

// Gives every entry that needs more than a view of `width` shows its whole
// text as tool tip: where the screen leaves a view too narrow, the entry is
// read there.
void tipEntriesWiderThan(QAbstractItemView& view, int width);

// The width of the screen that shows `widget` (the primary screen when it is
// on none yet) that a window can use.
int availableScreenWidth(const QWidget* widget);

} // namespace platform::ui
