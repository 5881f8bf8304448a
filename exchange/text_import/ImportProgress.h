#pragma once

#include <QString>

#include <QtGlobal>

#include <stdexcept>

namespace exchange {

// Thrown where a text import lets the screen repaint, once the user asked the
// run to stop: the run ends and nothing of the file is written.
class ImportStopped : public std::runtime_error {
public:
    ImportStopped() : std::runtime_error("the user stopped the import") {}
};

// One run of the text import, from its start to its end: while it lives a
// stop may be asked, and the progress it showed goes when it ends.
class TextImportRunScope {
public:
    TextImportRunScope();
    ~TextImportRunScope();
    TextImportRunScope(const TextImportRunScope&) = delete;
    TextImportRunScope& operator=(const TextImportRunScope&) = delete;
};

// True while a text import runs.
bool textImportRunning();
// Asks the running text import to stop at its next step; nothing without a run.
void requestTextImportStop();

// A step of a run: lets window messages run at most every 50 ms, and from
// one second into the run shows "<what>: <done> of <total>" in the wait
// window. Throws ImportStopped once a stop was asked.
void importStep(const QString& what, qint64 done, qint64 total);

} // namespace exchange
