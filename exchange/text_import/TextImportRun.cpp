#include "exchange/text_import/TextImportRun.h"

#include "app/RunProgress.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/text_import/TextDataFileBlocks.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/TextImportWrite.h"
#include "exchange/text_import/WorkerChunks.h"
#include "platform/ui/Prompter.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace exchange {

namespace {

void inform(const QString& text)
{
    platform::ui::Prompt prompt;
    prompt.kind = platform::ui::PromptKind::Message;
    prompt.icon = platform::ui::PromptIcon::Information;
    prompt.title = QLatin1String(core::kAppTitle);
    prompt.text = text;
    platform::ui::prompter().show(prompt);
}

} // namespace

QString importLog(const QDateTime& start, const QString& path, const QString& summary, const QString& notes, bool completed)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("Import Date & Time: ") + c.toString(start, QStringLiteral("MMM-dd-yyyy")) + QStringLiteral("  ")
        + c.toString(start, QStringLiteral("hh:mm:ss")) + QStringLiteral("\r\n\r\n") + QStringLiteral("ASCII Data FileName: ")
        + path + QStringLiteral("\r\n\r\n\r\n\r\n\r\n") + summary + notes
        + (completed ? QStringLiteral("\r\nImport Operation Completed.") : QStringLiteral("\r\nImport Operation Stopped: nothing was written."));
}

namespace {

// What the check and the writing of a file came to.
struct RunResult {
    TextCheckResult checked;         // the refusal, when refused
    const CheckedTextFile* file = nullptr; // the file that passed
    TextImportOutcome outcome;
    QString stop;                    // why the writing stopped (nothing written then)
    bool failed = false;             // the writing failed, rather than the user stopping it, or the
                                     // database failed under the checks (no file then)
    bool stopped = false;            // the user stopped the run before the file passed
};

QString stopText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The writing of the file ended before its commit, which leaves the
// database as it was: the user stopped it, or it failed (a row the
// database refused, a status row it could not write).
void writingStopped(RunResult& result, const std::exception& e)
{
    result.outcome = {};
    result.stop = stopText(e);
    result.failed = dynamic_cast<const app::RunStopped*>(&e) == nullptr;
}

// The checks ended by a throw rather than by their verdict: the user stopped
// the run; the database failed under them (TextImportDatabaseFailure), which
// ends the run as the database failing under the writing ends it (nothing
// written, the cause in the log, no refusal of the file); anything else
// refuses the file naming it.
void checksThrew(RunResult& result, const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const app::RunStopped&) {
        result.stopped = true;
    } catch (const TextImportDatabaseFailure& e) {
        writingStopped(result, e);
    } catch (const std::exception& e) {
        result.checked.problem = stopText(e);
    }
}

// Check first, then write: the run on one thread, the file held whole.
void checkThenWrite(platform::db::Connection& connection, const QDateTime& start, StagedTextCheck& check,
    const QStringList& lines, RunResult& result)
{
    try {
        check.checkLines(lines);
    } catch (...) {
        checksThrew(result, std::current_exception());
        return;
    }
    result.checked = check.takeResult();
    if (!result.checked.file)
        return;
    result.file = &*result.checked.file;
    try {
        result.outcome = ImportRows(*result.file, connection, start);
    } catch (const std::exception& e) {
        writingStopped(result, e);
    }
}

// The lines a block of the program's rows is read in, the most blocks
// checked ahead of the writing (what bounds the rows held), and the rows
// written at a time while the checks may wait for the connection.
constexpr qsizetype BlockLines = 4096;
constexpr size_t QueuedBlocks = 3;
constexpr size_t WriteBlock = 256;

// A block of the program's rows on its way from the checks to the writing.
struct CheckedBlock {
    TextSection rows;
    TextRowBlock block;
    TextDataFileBlocks::Place place; // of its first line
};

// The rows of the program's lines from a place of the file on (a file that
// passed its checks), block by block, each made ready and handed to write.
template <class Write>
void readProgramRows(TextDataFileBlocks& file, TextDataFileBlocks::Place from, qint64 programEnd,
    const StagedTextCheck& check, Write write)
{
    file.seek(from);
    QString text;
    StagedTextCheck::Lines lines;
    TextSection rows; // each block's in the room of the one before
    while (file.place().line < programEnd) {
        const qint32 firstLine = qint32(file.place().line + 1);
        if (file.read(qsizetype(std::min<qint64>(BlockLines, programEnd - file.place().line)), text, lines) == 0)
            throw std::runtime_error("the import file changed while it was imported");
        check.readRows(lines, firstLine, rows);
        write(rows);
    }
}

// Check and write at once: the file is read a block of lines at a time on a
// thread of its own, each block's rows read and checked there and queued
// (a few blocks at most, the reading waits for room), while the writing
// takes the blocks in order and writes their rows in the import's
// transaction, letting each go once written. A row whose key is stored
// waits for the end of the checks before its question: the writing takes no
// further rows then, and once the file passed, the rows from that one on are
// read again from the file and written, asking. A file the checks refuse
// undoes every row written. Where the rows cannot be written this way (a row
// the database refuses, a row whose key needs the whole section), the
// file's rows are read whole after the checks and written as checkThenWrite
// writes them: the run asks, stores, logs and refuses what checkThenWrite
// does. Anything else that stops the writing (a failure of the database, a
// fault of the program) ends the run with it once the checks are done.
void checkWhileWriting(platform::db::Connection& connection, const QDateTime& start, TextDataFileBlocks& file,
    StagedTextCheck& check, SharedConnectionGuard& guard, std::atomic<bool>& cancel,
    const std::atomic<qint64>& checkedLines, const std::atomic<qint64>& totalLines, RunResult& result)
{
    const qint64 programEnd = file.programEndLine();
    const size_t programLines = size_t(std::max<qint64>(0, programEnd - 1));
    try {
        QString headText;
        StagedTextCheck::Lines head;
        file.read(1, headText, head);
        if (!check.readHead(head.empty() ? std::nullopt : std::optional(head.front()), programLines)) {
            result.checked = check.takeResult();
            return;
        }
    } catch (...) {
        checksThrew(result, std::current_exception());
        return;
    }
    const TextDataFileBlocks::Place firstRow = file.place();

    // What stopped the writing beside the checks, other than a refusal of the
    // database (a failure of the database, which may have ended the import's
    // transaction, or a fault of the program): the run ends with it once the
    // checks are done; the file is not written again another way.
    std::exception_ptr writingFailure;
    std::unique_ptr<TextImportWriting> writing;
    try {
        writing = std::make_unique<TextImportWriting>(check.file().main, check.file().formName, connection, start,
                                                      programLines);
    } catch (const std::exception&) {
        writingFailure = std::current_exception();
    }

    std::mutex queueGuard;
    std::condition_variable moved; // a block queued or taken, or the checks ended
    std::deque<std::unique_ptr<CheckedBlock>> queue;
    // Blocks written, whose room the next blocks read take over (rows come
    // and go in the same room instead of the heap's).
    std::vector<std::unique_ptr<CheckedBlock>> spare;
    const auto recycle = [&](std::unique_ptr<CheckedBlock>& done) {
        const std::lock_guard lock(queueGuard);
        if (spare.size() <= QueuedBlocks)
            spare.push_back(std::move(done));
        done.reset();
    };
    bool ended = false;
    std::atomic<bool> writable{writing != nullptr};
    std::atomic<bool> waiting{false}; // a row waits for its question: the writing takes no rows now
    bool passed = false;
    std::exception_ptr checkFailure;
    std::thread checker([&] {
        try {
            QString text;
            StagedTextCheck::Lines lines;
            bool refused = false;
            std::unique_ptr<CheckedBlock> next; // the block read next, when not queued the one before
            while (file.place().line < programEnd) {
                if (cancel.load())
                    throw app::RunStopped();
                if (!next) {
                    const std::lock_guard lock(queueGuard);
                    if (!spare.empty()) {
                        next = std::move(spare.back());
                        spare.pop_back();
                    }
                }
                if (!next)
                    next = std::make_unique<CheckedBlock>();
                next->block.next = 0;
                next->place = file.place();
                const qsizetype count = file.read(qsizetype(std::min<qint64>(BlockLines, programEnd - next->place.line)), text, lines);
                if (count == 0)
                    throw std::runtime_error("the import file changed while it was imported");
                if (!check.checkBlock(lines, qint32(next->place.line + 1), next->rows)) {
                    refused = true;
                    break;
                }
                // A file sure to be refused has no rows to write; the rows
                // the writing takes no more are still made ready, which tells
                // whether they can be written this way once the questions come.
                if (check.refusalAhead() || !writable.load())
                    continue;
                next->block.rows = &next->rows;
                if (!writing->prepare(next->block)) {
                    writable = false;
                    continue;
                }
                if (waiting.load())
                    continue;
                std::unique_lock lock(queueGuard);
                moved.wait(lock, [&] { return queue.size() < QueuedBlocks || cancel.load() || waiting.load(); });
                if (cancel.load())
                    throw app::RunStopped();
                if (!waiting.load())
                    queue.push_back(std::move(next));
                lock.unlock();
                moved.notify_all();
            }
            if (!refused) {
                // The lines after the program's End line: its further sections,
                // and any the program does not take (named as not read).
                QString furtherText;
                StagedTextCheck::Lines further;
                const qint32 furtherLine = qint32(programEnd + 2);
                if (programEnd < file.lineCount()) {
                    file.seek(file.place());
                    file.read(1, furtherText, further); // the End line
                    file.read(qsizetype(file.lineCount()), furtherText, further);
                }
                passed = check.checkEnd(further, furtherLine);
            }
        } catch (...) {
            checkFailure = std::current_exception();
        }
        {
            const std::lock_guard lock(queueGuard);
            ended = true;
        }
        moved.notify_all();
    });

    // Where the rows that wait for the end of the checks start: a block's
    // place in the file and its rows written before.
    std::optional<TextDataFileBlocks::Place> waitingFrom;
    size_t waitingRow = 0;
    try {
        std::unique_ptr<CheckedBlock> current;
        for (;;) {
            if (!current) {
                std::unique_lock lock(queueGuard);
                if (!queue.empty()) {
                    current = std::move(queue.front());
                    queue.pop_front();
                    lock.unlock();
                    moved.notify_all();
                } else if (ended) {
                    break;
                }
            }
            if (current && (waiting.load() || !writable.load()))
                recycle(current); // rows written after the checks (or not this way)
            if (current) {
                bool going = true;
                {
                    const std::lock_guard lock(guard);
                    try {
                        going = writing->writeRows(current->block, WriteBlock, false);
                    } catch (const app::RunStopped&) {
                        throw;
                    } catch (const TextImportRefusal&) {
                        writable = false; // written after the checks, whole, which names the refusal as one thread does
                    } catch (const std::exception&) {
                        writingFailure = std::current_exception();
                        writable = false;
                    }
                }
                guard.letWaitingGo();
                if (!writable.load()) {
                    recycle(current);
                } else if (!going) {
                    waitingFrom = current->place;
                    waitingRow = current->block.next;
                    waiting = true;
                    recycle(current);
                    moved.notify_all();
                } else if (current->block.next == current->rows.rows.size()) {
                    recycle(current); // written: the block's rows go
                }
                continue;
            }
            {
                const std::lock_guard lock(guard); // window messages may read the database
                app::runStepInWaitWindow(QStringLiteral("Lines checked"), checkedLines.load(), totalLines.load());
            }
            std::unique_lock lock(queueGuard);
            moved.wait_for(lock, std::chrono::milliseconds(20), [&] { return ended || !queue.empty(); });
        }
    } catch (const app::RunStopped&) {
        cancel = true;
        moved.notify_all();
        checker.join();
        result.stopped = true;
        return; // the writing is undone
    } catch (...) {
        cancel = true;
        moved.notify_all();
        checker.join();
        throw;
    }
    checker.join();
    if (checkFailure) {
        writing.reset(); // what was written is undone
        checksThrew(result, checkFailure);
        return;
    }
    if (!passed) {
        writing.reset();
        result.checked = check.takeResult();
        return;
    }
    result.file = &check.file();
    if (writingFailure) {
        writing.reset(); // what was written is undone
        try {
            std::rethrow_exception(writingFailure);
        } catch (const std::exception& e) {
            writingStopped(result, e);
        }
        return;
    }
    try {
        if (writable.load()) {
            if (waitingFrom) {
                bool first = true;
                readProgramRows(file, *waitingFrom, programEnd, check, [&](const TextSection& rows) {
                    TextRowBlock block;
                    block.rows = &rows;
                    writing->prepareAll(block);
                    if (first)
                        block.next = waitingRow; // written before
                    first = false;
                    writing->writeRows(block, std::numeric_limits<size_t>::max(), true);
                });
            }
            result.outcome = writing->finish(*result.file);
        } else {
            writing.reset(); // what was written is undone
            CheckedTextFile whole = *result.file;
            readProgramRows(file, firstRow, programEnd, check, [&](const TextSection& rows) {
                whole.main.rows.insert(whole.main.rows.end(), rows.rows.begin(), rows.rows.end());
                whole.main.lines.insert(whole.main.lines.end(), rows.lines.begin(), rows.lines.end());
            });
            result.outcome = ImportRows(whole, connection, start);
        }
    } catch (const std::exception& e) {
        writingStopped(result, e);
    }
}

} // namespace

std::optional<QString> runTextImport(const QString& path, const QDateTime& start)
{
    if (!QFileInfo(path).isFile()) {
        inform(QStringLiteral("Import file is not available"));
        return std::nullopt;
    }
    const app::RunScope run;
    const bool alongside = textImportThreads() > 1;
    // On one thread the file is held whole; beside the writing it is read a
    // block at a time.
    QStringList lines;
    std::optional<TextDataFileBlocks> blocks;
    try {
        if (alongside)
            blocks.emplace(path);
        else
            lines = readTextDataFile(path);
    } catch (const TextFileError& e) {
        inform(e.message());
        return std::nullopt;
    }
    if (!core::gAdoUtils)
        throw std::runtime_error("the database is not open");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    core::Utilities::ScreenMouseEnabled(false);

    RunResult result;
    SharedConnectionGuard guard;
    std::atomic<bool> cancel{false};
    std::atomic<qint64> checkedLines{0};
    std::atomic<qint64> totalLines{0};
    // Beside the writing, the checks only count their lines (the window is
    // the writing's) and end when the run was stopped.
    StagedTextCheck::Step step = app::runStepInWaitWindow;
    if (alongside) {
        step = [&](const QString&, qint64 done, qint64 total) {
            checkedLines = done;
            totalLines = total;
            if (cancel.load())
                throw app::RunStopped();
        };
    }
    StagedTextCheck check(core::gGlobalParam, connection, alongside ? &guard : nullptr, step);
    if (alongside)
        checkWhileWriting(connection, start, *blocks, check, guard, cancel, checkedLines, totalLines, result);
    else
        checkThenWrite(connection, start, check, lines, result);

    if (result.stopped) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(app::RunStoppedMessage);
        return std::nullopt;
    }
    if (!result.file && !result.failed) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(refusalMessage(result.checked));
        return std::nullopt;
    }
    QString notes;
    const bool completed = result.stop.isEmpty();
    if (!completed)
        notes += (result.failed ? QStringLiteral("The import failed: %1\r\n") : QStringLiteral("The import stopped: %1\r\n"))
                     .arg(result.stop);
    if (result.file) { // the file passed its checks: what they left out of it
        for (const QString& skipped : result.file->skippedSections)
            notes += QStringLiteral("Section skipped, it failed its checks: %1\r\n").arg(skipped);
        const QString unreadNote = result.file->skippedSections.isEmpty()
            ? QStringLiteral("Section after the last section its program takes, not read: %1\r\n")
            : QStringLiteral("Section after the skipped section, not read: %1\r\n");
        for (const QString& unread : result.file->unreadSections)
            notes += unreadNote.arg(unread);
        if (result.file->mblnBgCoeAdaSection)
            notes += QStringLiteral("Section not imported: AttCsBgCoeAda\r\n");
    }
    core::Utilities::ScreenMouseEnabled(true);
    return importLog(start, path, result.outcome.mstrImportSummary, notes, completed);
}

} // namespace exchange
