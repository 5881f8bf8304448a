/*
 * Puts up a notice and gets it painted while the caller keeps the thread busy. The constructor and
 * setMessage both fit and centre the frame and then paint through repaintNow; the destructor takes
 * it off the screen.
 */
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace platform::ui {

namespace {

void centreOverActiveWindow(QWidget& window)
{
    // The size must fit the label first, since the centring works from the frame's geometry.
    window.adjustSize();
    QRect area;
    if (const QWidget* active = QApplication::activeWindow())
        area = active->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        QRect geometry = window.frameGeometry();
        geometry.moveCenter(area.center());
        window.move(geometry.topLeft());
    }
}

} // namespace

WaitWindow::WaitWindow(const QString& message)
    : m_window(std::make_unique<QFrame>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint))
{
    auto* frame = static_cast<QFrame*>(m_window.get());
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setWindowModality(Qt::NonModal);
    // Activation stays where it was, so activeWindow() does not turn to this notice when
    // setMessage centres again.
    frame->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 16, 24, 16);
    m_label = new QLabel(message, frame);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    centreOverActiveWindow(*frame);
    frame->show();
    frame->raise();
    repaintNow();
}

WaitWindow::~WaitWindow()
{
    m_window->hide();
}

QString WaitWindow::message() const { return m_label->text(); }

void WaitWindow::setMessage(const QString& message)
{
    m_label->setText(message);
    centreOverActiveWindow(*m_window);
    repaintNow();
}

void WaitWindow::repaintNow()
{
    m_window->repaint();
    // User input stays queued for later, but other handlers can run inside this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform::ui
