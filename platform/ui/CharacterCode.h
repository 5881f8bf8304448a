#pragma once

class QKeyEvent;

namespace platform::ui {

// The character code that a key stroke types, as the boxes hand it to their
// key handlers: 13 for Enter and Return, 8 for Backspace, 27 for Escape, 9 for
// Tab, otherwise the first character of the typed text. Keys that type no
// character (arrows, function keys, a lone Shift) give -1.
int characterCode(const QKeyEvent& event);

} // namespace platform::ui
