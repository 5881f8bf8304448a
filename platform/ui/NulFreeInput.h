#pragma once

class QWidget;

namespace platform::ui {

// No text the program stores holds a NUL: a text box made to drop them takes
// the NUL characters out of whatever the user puts in (typed, pasted with
// the key, the context menu or the middle button, dropped or composed)
// before it enters the box, and keeps the rest, the cursor after it; Undo
// then takes that insertion back in one step, and the edits before it stay.
// A box of several lines also takes out a NUL the program itself puts in.
// Works on a line edit and on a box of several lines (QPlainTextEdit); any
// other control is left as it is. A line edit with a mask or a validator of
// its own takes only what that lets in, and is left to it.
void dropNulsFromInput(QWidget* control);

} // namespace platform::ui
