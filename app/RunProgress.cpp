/*
 * Keeps the state of the run in one static record, which RunScope sets up and clears and the step
 * functions consult. A step may let window messages run, and a handler called there can ask for a
 * stop; the flag is read right after, so that same step throws RunStopped. Without a run, steps do
 * nothing.
 */
#include "app/RunProgress.h"

#include "app/modMainDialogs.h"
#include "platform/ui/Prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <utility>

namespace app {

namespace {

struct RunState {
    bool running = false;
    bool stopAsked = false;
    bool inWaitWindow = false; // a step showed the progress in the wait window
    QEventLoop::ProcessEventsFlags events = QEventLoop::AllEvents;
    qint64 showAfterMs = 1000; // runs shorter than this show no progress
    QElapsedTimer sinceStart;
    QElapsedTimer sinceYield;
};

RunState& state()
{
    static RunState run;
    return run;
}

constexpr qint64 YieldEveryMs = 50;

QString progressText(const QString& what, qint64 done, qint64 total)
{
    // The C locale keeps the numbers the same under any regional settings. One arg call fills all
    // three places in a single pass, so a "%2" inside `what` stays as it is.
    const QLocale c = QLocale::c();
    return QStringLiteral("%1: %2 of %3").arg(what, c.toString(done), c.toString(total));
}

// Every step comes down to this: `show` runs when the progress is due.
void step(const std::function<void()>& show, StepEvents events)
{
    RunState& run = state();
    if (!run.running)
        return;
    // A delay of 0 makes every step due, without waiting out the 50 ms.
    const bool due = run.sinceYield.elapsed() >= YieldEveryMs || run.showAfterMs == 0;
    if (due || events == StepEvents::Now) {
        // StepEvents::Now lets messages run early but shows nothing early: 20 ms after the last
        // yield, `show` is skipped and only the events run.
        if (due && run.sinceStart.elapsed() >= run.showAfterMs)
            show();
        QCoreApplication::processEvents(run.events);
        // Restarted after the handlers return, so the time they took does not count towards the
        // next 50 ms.
        run.sinceYield.start();
    }
    if (run.stopAsked)
        throw RunStopped();
}

void showInWaitWindow(const QString& text)
{
    modMain::ShowWaitMsg(text);
    state().inWaitWindow = true;
}

} // namespace

const QString StopRunQuestion = QStringLiteral("An import is running. Stop it? Nothing of the file will be written.");
const QString RunStoppedMessage = QStringLiteral("The import was stopped: nothing was written.");

// Scopes must not nest: they share the one record, so the end of an inner one would mark the outer
// run as over.
RunScope::RunScope(QEventLoop::ProcessEventsFlags events)
{
    RunState& run = state();
    run.running = true;
    run.stopAsked = false;
    run.inWaitWindow = false;
    run.events = events;
    run.sinceStart.start();
    run.sinceYield.start();
}

RunScope::~RunScope()
{
    RunState& run = state();
    // A run that never used the wait window leaves it alone.
    if (run.inWaitWindow)
        modMain::ShowWaitMsg(QString());
    run.running = false;
    run.stopAsked = false;
    run.inWaitWindow = false;
    run.events = QEventLoop::AllEvents;
}

bool runGoingOn()
{
    return state().running;
}

void requestRunStop()
{
    if (state().running)
        state().stopAsked = true;
}

bool askToStopRun(const QString& title)
{
    if (platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, title, StopRunQuestion)
        != platform::ui::Answer::Yes)
        return false;
    requestRunStop();
    return true;
}

void runStep(const QString& what, qint64 done, qint64 total, const std::function<void(const QString&)>& show)
{
    step([&] { show(progressText(what, done, total)); }, StepEvents::WhenDue);
}

void runStepInWaitWindow(const QString& what, qint64 done, qint64 total)
{
    step([&] { showInWaitWindow(progressText(what, done, total)); }, StepEvents::WhenDue);
}

void runStepShowing(const std::function<QString()>& text, StepEvents events)
{
    step([&] { showInWaitWindow(text()); }, events);
}

qint64 setRunProgressDelay(qint64 milliseconds)
{
    return std::exchange(state().showAfterMs, milliseconds);
}

} // namespace app
