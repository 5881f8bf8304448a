/*
 * Gives the screens one set of calls for focus, pointer, pauses, questions and printing, and
 * passes most of them straight on to the platform services. Two values outlive a call: the pause
 * length, kept here, and gMessageBoxResult, which holds the last answer for code that reads it
 * later.
 */
#include "core/Utilities.h"

#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "platform/report/PrinterService.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>

namespace core::Utilities {

void DisableControl(QWidget* control)
{
    platform::ui::disableControl(control);
}

void EnableControl(QWidget* control)
{
    platform::ui::enableControl(control);
}

void MySendKey(int KeyAscii, QWidget* from)
{
    platform::ui::moveFocusOnEnter(from, KeyAscii);
}

void MySendKeyForm(QWidget* from)
{
    platform::ui::moveFocusToNext(from);
}

void ScreenMouseEnabled(bool enabled)
{
    platform::ui::setScreenMouseEnabled(enabled);
}

namespace {
int pauseMilliseconds = 1001;
}

int setTimeProcessPause(int milliseconds)
{
    const int previous = pauseMilliseconds;
    pauseMilliseconds = milliseconds;
    return previous;
}

void Time_Process()
{
    // Copied on entry, because an event handled during the pause may set another length; that one
    // applies from the next pause.
    const int PauseMilliseconds = pauseMilliseconds;
    QElapsedTimer clock;
    clock.start();
    // If the inner loop ends early, the clock is checked again and only the rest is waited: after
    // 990 of 1001 ms, 11 more. A length of zero or less returns at once without handling events.
    while (clock.elapsed() < PauseMilliseconds) {
        QEventLoop loop;
        QTimer::singleShot(int(PauseMilliseconds - clock.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

qint32 GetProcessID()
{
    return qint32(QCoreApplication::applicationPid());
}

qint16 MessageBox(const QString& message, const QString& title)
{
    // Returns before the reset, so gMessageBoxResult keeps the answer to the previous question.
    if (message.isEmpty())
        return 0;
    constexpr qint16 No = 7;
    gMessageBoxResult = 0;
    const platform::ui::Answer answer = platform::ui::prompter().ask(platform::ui::PromptKind::YesNoAll, title,
        message, platform::ui::PromptIcon::Question, platform::ui::Answer::Yes);
    const qint16 result = platform::ui::yesNoAllResult(answer);
    // A result of 0 means that no button answered, and is stored as No, so callers see 0 only for
    // an empty message.
    gMessageBoxResult = result != 0 ? result : No;
    return gMessageBoxResult;
}

void TransferStatus(const QString& text)
{
    showStatusWindow(text);
}

bool SetPrinterOrientation(qint16 orientation)
{
    if (orientation != 1 && orientation != 2)
        return false;
    platform::report::printerService().setOrientation(orientation);
    return true;
}

} // namespace core::Utilities
