#pragma once

#include <QEventLoop>
#include <QString>

#include <QtGlobal>

#include <functional>
#include <stdexcept>

class QWidget;

namespace app {

// Thrown where a long run lets the screen repaint, once the user asked it to
// stop: the run ends and nothing of its file is written.
class RunStopped : public std::runtime_error {
public:
    RunStopped() : std::runtime_error("the user stopped the import") {}
};

// One long run (a file read, checked and written), from its start to its
// end: while it lives a stop may be asked, and the progress its steps showed
// in the wait window goes when it ends. `events` are the window messages its
// steps let run (a run that takes no keys or clicks meanwhile passes
// QEventLoop::ExcludeUserInputEvents).
class RunScope {
public:
    explicit RunScope(QEventLoop::ProcessEventsFlags events = QEventLoop::AllEvents);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

// True while a long run is going on.
bool runGoingOn();
// Asks the running run to stop at its next step; nothing without a run.
void requestRunStop();

// What a window asks when it is closed during a run, and what it tells once
// the run has stopped.
extern const QString StopRunQuestion;
extern const QString RunStoppedMessage;
// Asks StopRunQuestion (Yes/No) in a box titled `title` and, on Yes, asks the
// run to stop. True when the answer was Yes.
bool askToStopRun(const QString& title);

// A step of a run: lets window messages run at most every 50 ms and, from one
// second into the run, hands `show` the text "<what>: <done> of <total>".
// Throws RunStopped once a stop was asked.
void runStep(const QString& what, qint64 done, qint64 total, const std::function<void(const QString&)>& show);
// As runStep, showing the text in the wait window.
void runStepInWaitWindow(const QString& what, qint64 done, qint64 total);

// When a step lets window messages run: at most every 50 ms, or at this step
// as well (the start of a larger piece of the run).
enum class StepEvents { WhenDue, Now };
// As runStepInWaitWindow, showing the text `text` makes, asked only when the
// progress is shown.
void runStepShowing(const std::function<QString()>& text, StepEvents events = StepEvents::WhenDue);

// How long into a run its progress first shows (one second); for tests.
// Returns the value set before.
qint64 setRunProgressDelay(qint64 milliseconds);

} // namespace app
