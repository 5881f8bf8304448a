#pragma once

#include <functional>

class QWidget;

namespace platform::ui {

// Moves the focus from `from` (the focused widget when null) to the next
// widget of its window's tab chain that takes the focus by Tab: enabled,
// visible within the window and accepting Tab focus, wrapping after the last.
// This is the move a Tab key stroke makes; no key is sent. Returns whether a
// widget was given the focus.
bool moveFocusToNext(QWidget* from = nullptr);

// The same move, passing over every widget `passOver` answers true for.
bool moveFocusToNext(QWidget* from, const std::function<bool(const QWidget*)>& passOver);

// The key routine of every field box: Enter (character code 13) moves the
// focus on as Tab does (moveFocusToNext); every other code does nothing.
// Returns whether the focus moved.
bool moveFocusOnEnter(QWidget* from, int charCode);

} // namespace platform::ui
