#pragma once

class QWidget;

namespace platform::ui {

// No text the program stores holds a NUL: a text box made to drop them takes
// the NUL characters out of whatever the user puts in (typed, pasted, dropped
// or composed) and keeps the rest, the cursor after it. Works on a line edit
// and on a box of several lines; any other control is left as it is. A line
// edit with a mask or a validator of its own takes only what that lets in,
// and is left to it.
void dropNulsFromInput(QWidget* control);

} // namespace platform::ui
