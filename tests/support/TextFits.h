#pragma once

#include <QStringList>

class QLineEdit;
class QTableView;
class QWidget;

namespace tests {

// Texts a user would see cut, measured with the fonts and the style in use,
// the way Qt lays each kind of control out. Each entry names the control, its
// text and the pixels it needs against the pixels it has; empty when every
// text shows whole.

// Every label, line edit, combo box (its current text and every entry of its
// list), list and tree (every entry shown) of `root` that is visible to it;
// `root` included.
QStringList cutTexts(const QWidget& root);

// The pixels a line edit has for its text: its contents less its frame and
// the margins it keeps beside its text.
int lineEditTextWidth(const QLineEdit& box);

// The column headers of a grid's visible columns that are shorter than their text.
QStringList cutHeaders(const QTableView& grid);

// The cells of one column of a grid that show less than their text.
QStringList cutCells(const QTableView& grid, int column);

} // namespace tests
