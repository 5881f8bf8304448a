#pragma once

#include <QString>

#include <memory>

class QLabel;
class QWidget;

namespace platform::ui {

// A small frameless window on top of the program that tells the user to wait
// during long work. It is shown and painted at once (pending paint and
// window events are processed, user input is not), and closed when the
// object goes out of scope.
class WaitWindow {
public:
    explicit WaitWindow(const QString& message = QStringLiteral("Please wait..."));
    ~WaitWindow();
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;

    QString message() const;
    // Shows another text and paints it at once.
    void setMessage(const QString& message);

    // The window itself, for placing it or for tests.
    QWidget* window() const { return m_window.get(); }

private:
    void repaintNow();

    std::unique_ptr<QWidget> m_window;
    QLabel* m_label; // owned by m_window
};

} // namespace platform::ui
