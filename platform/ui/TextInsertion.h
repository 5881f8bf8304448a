#pragma once

#include <QString>

class QApplication;
class QLineEdit;
class QWidget;

namespace platform::ui {

// Every text box of the program takes what the user puts in only as far as
// its rules let it in: every line box (QLineEdit: the masked boxes, the
// search, logon and dialog boxes among them) and every box of several lines
// (QPlainTextEdit), by every way text comes in: typed, pasted with the key,
// the context menu or the middle button, dropped, or composed by an input
// method. The rules come one after the other, on the same insertion
// (admittedText):
//   1. no NUL enters (NulFreeInput.h), and it is dropped before a box's mask
//      or validator sees the text;
//   2. a box of several lines keeps to its largest length
//      (PlainTextMaxLength.h), as a line box keeps to its own maxLength.
// What the rules leave as it is goes to the box as it came. What they change
// goes in as one edit of its own in place of the selection, so that Undo
// takes it back in one step and the edits before it stay; the cursor is
// after what entered. What they reduce to nothing changes nothing. A
// read-only box is left alone, and so is a masked box's paste (MaskedBox
// routes its pastes itself, through admittedText()).
//
// A box's owner that watches its events (a dialog that refuses some keys)
// sees them before these rules do, as it would before the box itself.
//
// Installed once on the application, where the program starts (and where
// the tests and the benchmarks start), before any widget is made.
void filterTextInsertions(QApplication& application);

// What of `text` enters `box` in place of `replaced` characters of its
// text, by the rules above.
QString admittedText(const QWidget& box, const QString& text, int replaced = 0);

// Puts `text` in place of a line box's selection as an edit of its own.
void insertAsOwnEdit(QLineEdit& line, const QString& text);

} // namespace platform::ui
