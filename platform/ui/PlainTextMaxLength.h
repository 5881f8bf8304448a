#pragma once

#include <QString>

class QPlainTextEdit;

namespace platform::ui {

// The largest length of a box of several lines (QPlainTextEdit), kept as a
// line box keeps its maxLength (QLineEdit::maxLength): what the user puts in
// enters only as far as there is room, what does not fit is cut from what
// comes in, and the text already in the box is never cut. A key typed into a
// full box with nothing selected enters nothing; one that replaces a
// selection enters. A line break takes one place, and so does a Windows line
// end ("\r\n") in a paste. Text the program sets (setPlainText) is shown
// whole: a stored text longer than the largest length stays as it is, may
// be shortened, and takes nothing in until it fits.
//
// The insertion filter (TextInsertion.h) applies it to every way text comes
// in. 0, the default, is no largest length.
void setMaxLength(QPlainTextEdit& box, int length);
int maxLength(const QPlainTextEdit& box);

// The part of `text` that enters `box` in place of `replaced` characters of
// its text: the whole text when the box has no largest length; else the text
// as the box takes it (a Windows line end as one line break), cut at the
// room left.
QString fittingText(const QPlainTextEdit& box, const QString& text, int replaced);

} // namespace platform::ui
