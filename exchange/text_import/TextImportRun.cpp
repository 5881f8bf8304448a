#include "exchange/text_import/TextImportRun.h"

#include "app/RunProgress.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/TextImportWrite.h"
#include "exchange/text_import/WorkerChunks.h"
#include "platform/ui/Prompter.h"

#include <QFileInfo>
#include <QLocale>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <exception>
#include <memory>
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
    bool stopped = false;            // the user stopped the run before the file passed
};

QString stopText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Check first, then write: the run on one thread.
void checkThenWrite(platform::db::Connection& connection, const QDateTime& start, StagedTextCheck& check, RunResult& result)
{
    try {
        if (check.readRows())
            check.checkRest();
    } catch (const app::RunStopped&) {
        result.stopped = true;
        return;
    } catch (const std::exception& e) {
        result.checked.problem = stopText(e);
        result.checked.runTimeProblem = true;
        return;
    }
    result.checked = check.takeResult();
    if (!result.checked.file)
        return;
    result.file = &*result.checked.file;
    try {
        result.outcome = ImportRows(*result.file, connection, start);
    } catch (const std::exception& e) {
        // The file is written in one transaction: a stop leaves the database as it was.
        result.outcome = {};
        result.stop = stopText(e);
    }
}

// Check and write at once: once the head line is read, the program's lines
// are read into rows block by block and then checked on a thread of their
// own, while the rows read so far are written in the import's transaction.
// A row whose key is stored waits for the end of the checks before its
// question, a file the checks refuse undoes every row written, and rows
// whose keys need the whole section are written after the checks as
// checkThenWrite writes them: the run asks, stores, logs and refuses what
// checkThenWrite does.
void checkWhileWriting(platform::db::Connection& connection, const QDateTime& start, StagedTextCheck& check,
    SharedConnectionGuard& guard, std::atomic<bool>& cancel, const std::atomic<qint64>& checkedLines,
    const std::atomic<qint64>& totalLines, RunResult& result)
{
    try {
        if (!check.readHead()) {
            result.checked = check.takeResult();
            return;
        }
    } catch (const app::RunStopped&) {
        result.stopped = true;
        return;
    } catch (const std::exception& e) {
        result.checked.problem = stopText(e);
        result.checked.runTimeProblem = true;
        return;
    }

    const size_t rows = check.rowCount();
    // Whatever keeps the rows from being written this way (a failure, a row
    // whose key needs the whole section) leaves the writing to the end of
    // the checks, where ImportRows meets it as checkThenWrite would.
    std::unique_ptr<TextImportWriting> writing;
    try {
        writing = std::make_unique<TextImportWriting>(check.file().main, check.file().formName, connection, start,
                                                      TextImportWriting::RowsFollow::Yes);
    } catch (const std::exception&) {
        writing.reset();
    }

    // The rows read (and ready to be written) so far, in blocks from the first.
    std::mutex readGuard;
    std::condition_variable moved; // more rows read, or the checks ended
    std::atomic<size_t> ready{0};
    std::atomic<bool> writable{writing != nullptr};
    std::atomic<bool> ended{false};
    bool passed = false;
    std::exception_ptr checkFailure;
    const auto tell = [&](const std::function<void()>& change) {
        {
            const std::lock_guard lock(readGuard);
            change();
        }
        moved.notify_all();
    };
    std::thread checker([&] {
        try {
            constexpr size_t ReadBlock = 8192;
            for (size_t begin = 0; begin < rows; begin += ReadBlock) {
                if (cancel.load())
                    throw app::RunStopped();
                const size_t end = std::min(rows, begin + ReadBlock);
                check.parseRows(begin, end);
                if (writable.load() && !writing->prepareRows(begin, end))
                    writable = false;
                tell([&] { ready = end; });
            }
            passed = check.checkRest();
            if (passed && writable.load())
                writing->prepareGroupNumber(); // beside the writing still going on
        } catch (...) {
            checkFailure = std::current_exception();
        }
        tell([&] { ended = true; });
    });

    try {
        // The rows that need no question, while the checks run.
        constexpr size_t WriteBlock = 256;
        bool writes = writable.load();
        while (!ended.load()) {
            writes = writes && writable.load();
            const size_t done = writes ? writing->rowsDone() : 0;
            const size_t available = writes ? ready.load() : 0;
            if (writes && available > done) {
                try {
                    const std::lock_guard lock(guard);
                    const size_t count = std::min(WriteBlock, available - done);
                    writes = writing->writeRows(count, false) && writing->rowsDone() - done == count;
                } catch (const app::RunStopped&) {
                    throw;
                } catch (const std::exception&) {
                    writable = false;
                    writes = false;
                }
                guard.letWaitingGo();
                continue;
            }
            {
                const std::lock_guard lock(guard); // window messages may read the database
                app::runStepInWaitWindow(QStringLiteral("Lines checked"), checkedLines.load(), totalLines.load());
            }
            std::unique_lock lock(readGuard);
            moved.wait_for(lock, std::chrono::milliseconds(20), [&] { return ended.load() || (writes && ready.load() > done); });
        }
    } catch (const app::RunStopped&) {
        cancel = true;
        checker.join();
        result.stopped = true;
        return; // the writing is undone
    } catch (...) {
        cancel = true;
        checker.join();
        throw;
    }
    checker.join();
    if (checkFailure) {
        writing.reset();
        try {
            std::rethrow_exception(checkFailure);
        } catch (const app::RunStopped&) {
            result.stopped = true;
        } catch (const std::exception& e) {
            result.checked.problem = stopText(e);
            result.checked.runTimeProblem = true;
        }
        return;
    }
    if (!passed) {
        writing.reset();
        result.checked = check.takeResult();
        return;
    }
    result.file = &check.file();
    try {
        if (writable.load()) {
            result.outcome = writing->finish(*result.file);
        } else {
            writing.reset(); // what was written is undone
            result.outcome = ImportRows(*result.file, connection, start);
        }
    } catch (const std::exception& e) {
        result.outcome = {};
        result.stop = stopText(e);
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
    QStringList lines;
    try {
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
    const bool alongside = textImportThreads() > 1;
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
    StagedTextCheck check(lines, core::gGlobalParam, connection, alongside ? &guard : nullptr, step);
    if (alongside)
        checkWhileWriting(connection, start, check, guard, cancel, checkedLines, totalLines, result);
    else
        checkThenWrite(connection, start, check, result);

    if (result.stopped) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(app::RunStoppedMessage);
        return std::nullopt;
    }
    if (!result.file) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(refusalMessage(result.checked));
        return std::nullopt;
    }
    QString notes;
    const bool completed = result.stop.isEmpty();
    if (!completed)
        notes += QStringLiteral("The import stopped: %1\r\n").arg(result.stop);
    for (const QString& refused : result.outcome.refusedRows)
        notes += QStringLiteral("Not written, the database refused the row of %1\r\n").arg(refused);
    for (const QString& skipped : result.file->skippedSections)
        notes += QStringLiteral("Section skipped, it failed its checks: %1\r\n").arg(skipped);
    if (result.file->mblnBgCoeAdaSection)
        notes += QStringLiteral("Section not imported: AttCsBgCoeAda\r\n");
    core::Utilities::ScreenMouseEnabled(true);
    return importLog(start, path, result.outcome.mstrImportSummary, notes, completed);
}

} // namespace exchange
