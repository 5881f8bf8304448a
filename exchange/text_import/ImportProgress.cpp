/*
 * Holds the state of the text import run in a single process-wide record that long loops report
 * to. TextImportRunScope resets the record at both ends of a run; in between, importStep lets
 * window messages through, shows progress and turns a stop request into ImportStopped. Outside a
 * run, steps and stop requests do nothing.
 */
#include "exchange/text_import/ImportProgress.h"

#include "app/modMainDialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

namespace exchange {

namespace {

struct RunState {
    bool running = false;
    bool stopAsked = false;
    bool shown = false;
    QElapsedTimer sinceStart;
    QElapsedTimer sinceYield;
};

RunState& run()
{
    static RunState state;
    return state;
}

// Runs shorter than this show no progress.
constexpr qint64 ShowAfterMs = 1000;
constexpr qint64 YieldEveryMs = 50;

} // namespace

TextImportRunScope::TextImportRunScope()
{
    RunState& state = run();
    state.running = true;
    state.stopAsked = false;
    state.shown = false;
    state.sinceStart.start();
    state.sinceYield.start();
}

TextImportRunScope::~TextImportRunScope()
{
    RunState& state = run();
    // Only a run that showed progress clears the wait text; a short run leaves it untouched.
    if (state.shown)
        app::modMain::ShowWaitMsg(QString());
    state.running = false;
    state.stopAsked = false;
    state.shown = false;
}

bool textImportRunning()
{
    return run().running;
}

void requestTextImportStop()
{
    if (run().running)
        run().stopAsked = true;
}

void importStep(const QString& what, qint64 done, qint64 total)
{
    RunState& state = run();
    if (!state.running)
        return;
    if (state.sinceYield.elapsed() >= YieldEveryMs) {
        if (state.sinceStart.elapsed() >= ShowAfterMs) {
            const QLocale c = QLocale::c();
            app::modMain::ShowWaitMsg(QStringLiteral("%1: %2 of %3").arg(what, c.toString(done), c.toString(total)));
            state.shown = true;
        }
        QCoreApplication::processEvents();
        state.sinceYield.start();
    }
    // Tested after processEvents, whose handlers may just have called requestTextImportStop, and
    // also on steps that did not yield.
    if (state.stopAsked)
        throw ImportStopped();
}

} // namespace exchange
