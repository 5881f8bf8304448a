#pragma once

#include <QPointer>

#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace platform::ui {

// Keeps the command buttons of a window from running anything while the
// window closes. A click may still be pending when a close begins: an access
// key (Alt+S) presses its button and clicks it a moment later, from whatever
// event loop runs then, the close's own questions and waits included, and
// the button's being disabled does not stop it. A held button emits no
// signal until it is released. Option buttons and check boxes are left
// alone (a refused close must find them as their signals left them), and so
// are the buttons of the other windows the window owns (its dialogs).
// Use from the user-interface thread.
class HeldButtons {
public:
    // Runs the questions and waits of a close of window (closes answers
    // whether they let it close) with its buttons held from the start. A
    // close they refuse gives the buttons back; one they let go on keeps
    // them held, as the window goes. Returns what closes answered.
    bool throughClose(QWidget& window, const std::function<bool()>& closes);

private:
    // Holds the buttons of window; false (and nothing done) while they are
    // held already.
    bool hold(QWidget& window);
    // Gives the held buttons their signals back.
    void release();

    std::vector<QPointer<QAbstractButton>> m_buttons;
    bool m_held = false;
};

} // namespace platform::ui
