#include "exchange/text_import/TextImportRun.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "core/Utilities.h"
#include "exchange/text_import/ImportProgress.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/TextImportWrite.h"
#include "exchange/text_import/WorkerChunks.h"
#include "platform/ui/Prompter.h"

#include <QFileInfo>
#include <QLocale>

#include <atomic>
#include <chrono>
#include <exception>
#include <future>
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
    } catch (const ImportStopped&) {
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

// Check and write at once: once the program's lines are read into rows, the
// rest of the checks runs on a thread of its own while the rows are written
// in the import's transaction, block by block. A row whose key is stored
// waits for the end of the checks before its question, and a file the
// checks refuse undoes every row written: the run asks, stores, logs and
// refuses what checkThenWrite does.
void checkWhileWriting(platform::db::Connection& connection, const QDateTime& start, StagedTextCheck& check,
    SharedConnectionGuard& guard, std::atomic<bool>& cancel, const std::atomic<qint64>& checkedLines,
    const std::atomic<qint64>& totalLines, RunResult& result)
{
    try {
        if (!check.readRows()) {
            result.checked = check.takeResult();
            return;
        }
    } catch (const ImportStopped&) {
        result.stopped = true;
        return;
    } catch (const std::exception& e) {
        result.checked.problem = stopText(e);
        result.checked.runTimeProblem = true;
        return;
    }

    bool passed = false;
    std::exception_ptr checkFailure;
    std::promise<void> checkDone;
    std::future<void> checked = checkDone.get_future();
    std::thread checker([&] {
        try {
            passed = check.checkRest();
        } catch (...) {
            checkFailure = std::current_exception();
        }
        checkDone.set_value();
    });
    const auto checkEnded = [&] { return checked.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };

    std::unique_ptr<TextImportWriting> writing;
    std::exception_ptr writeFailure;
    try {
        try {
            const std::lock_guard lock(guard);
            writing = std::make_unique<TextImportWriting>(check.file().main, check.file().formName, connection, start);
        } catch (const ImportStopped&) {
            throw;
        } catch (const std::exception&) {
            writeFailure = std::current_exception();
        }
        // The rows that need no question, while the checks run.
        constexpr size_t Block = 256;
        while (writing && !writeFailure && !checkEnded()) {
            bool more = false;
            try {
                std::unique_lock lock(guard);
                const size_t before = writing->rowsDone();
                more = writing->writeRows(Block, false) && writing->rowsDone() - before == Block;
            } catch (const ImportStopped&) {
                throw;
            } catch (const std::exception&) {
                writeFailure = std::current_exception();
            }
            if (!more)
                break;
            guard.letWaitingGo();
        }
        while (!checkEnded()) {
            {
                const std::lock_guard lock(guard); // window messages may read the database
                importStep(QStringLiteral("Lines checked"), checkedLines.load(), totalLines.load());
            }
            checked.wait_for(std::chrono::milliseconds(20));
        }
    } catch (const ImportStopped&) {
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
        } catch (const ImportStopped&) {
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
    if (writeFailure) {
        writing.reset();
        try {
            std::rethrow_exception(writeFailure);
        } catch (const std::exception& e) {
            result.stop = stopText(e);
        }
        return;
    }
    try {
        result.outcome = writing->finish(*result.file);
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
    const TextImportRunScope run;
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
    StagedTextCheck::Step step = importStep;
    if (alongside) {
        step = [&](const QString&, qint64 done, qint64 total) {
            checkedLines = done;
            totalLines = total;
            if (cancel.load())
                throw ImportStopped();
        };
    }
    StagedTextCheck check(lines, core::gGlobalParam, connection, alongside ? &guard : nullptr, step);
    if (alongside)
        checkWhileWriting(connection, start, check, guard, cancel, checkedLines, totalLines, result);
    else
        checkThenWrite(connection, start, check, result);

    if (result.stopped) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(QStringLiteral("The import was stopped: nothing was written."));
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
