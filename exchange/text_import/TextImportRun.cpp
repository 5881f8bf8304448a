#include "exchange/text_import/TextImportRun.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "core/Utilities.h"
#include "exchange/text_import/ImportProgress.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportCheck.h"
#include "exchange/text_import/TextImportWrite.h"
#include "platform/ui/Prompter.h"

#include <QFileInfo>
#include <QLocale>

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
    TextCheckResult checked;
    try {
        checked = CheckImportFile(lines, core::gGlobalParam, connection);
    } catch (const ImportStopped&) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(QStringLiteral("The import was stopped: nothing was written."));
        return std::nullopt;
    } catch (const std::exception& e) {
        checked.problem = QString::fromUtf8(e.what());
        checked.runTimeProblem = true;
    }
    if (!checked.file) {
        core::Utilities::ScreenMouseEnabled(true);
        inform(refusalMessage(checked));
        return std::nullopt;
    }
    TextImportOutcome outcome;
    QString notes;
    bool completed = true;
    try {
        outcome = ImportRows(*checked.file, connection, start);
    } catch (const std::exception& e) {
        // The file is written in one transaction: a stop leaves the database as it was.
        completed = false;
        notes += QStringLiteral("The import stopped: %1\r\n").arg(QString::fromUtf8(e.what()));
    }
    for (const QString& refused : outcome.refusedRows)
        notes += QStringLiteral("Not written, the database refused the row of %1\r\n").arg(refused);
    for (const QString& skipped : checked.file->skippedSections)
        notes += QStringLiteral("Section skipped, it failed its checks: %1\r\n").arg(skipped);
    if (checked.file->mblnBgCoeAdaSection)
        notes += QStringLiteral("Section not imported: AttCsBgCoeAda\r\n");
    core::Utilities::ScreenMouseEnabled(true);
    return importLog(start, path, outcome.mstrImportSummary, notes, completed);
}

} // namespace exchange
