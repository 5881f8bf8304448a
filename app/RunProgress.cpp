#include "app/RunProgress.h"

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

} // namespace

const QString StopRunQuestion = QStringLiteral("An import is running. Stop it? Nothing of the file will be written.");
const QString RunStoppedMessage = QStringLiteral("The import was stopped: nothing was written.");

RunScope::RunScope()
{
    RunState& run = state();
    run.running = true;
    run.stopAsked = false;
    run.sinceStart.start();
    run.sinceYield.start();
}

RunScope::~RunScope()
{
    state().running = false;
    state().stopAsked = false;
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
    RunState& run = state();
    if (!run.running)
        return;
    if (run.sinceYield.elapsed() >= YieldEveryMs || run.showAfterMs == 0) {
        if (run.sinceStart.elapsed() >= run.showAfterMs) {
            const QLocale c = QLocale::c();
            show(QStringLiteral("%1: %2 of %3").arg(what, c.toString(done), c.toString(total)));
        }
        QCoreApplication::processEvents();
        run.sinceYield.start();
    }
    if (run.stopAsked)
        throw RunStopped();
}

qint64 setRunProgressDelay(qint64 milliseconds)
{
    return std::exchange(state().showAfterMs, milliseconds);
}

} // namespace app
