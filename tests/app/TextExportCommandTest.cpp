#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "exchange/text_import/frmImportAscii.h"
#include "platform/ui/QtPrompter.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/FileContents.h"
#include "tests/support/NoRoomForFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFileInfo>

#include <cerrno>
#include <memory>

namespace {

using testsupport::bytesOf;
using testsupport::putFile;
using testsupport::entriesOf;
using app::frmMain;
using platform::ui::Answer;
using platform::ui::PromptKind;
using testsupport::FailingFileCalls;

class TextExportCommand : public tests::MainWindowFixture {
protected:
    frmMain& ready(const QString& formNumbers)
    {
        frmMain& window = logOnAs("Dana Whitfield");
        window.mnuLEA_SD_Click();
        activateLea("Alder Creek Elementary School District");
        execute("UPDATE KIV_LEAS SET SELECTED = 'Yes' WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61010 "
                "AND SCHOOL_ID = 0");
        execute(QStringLiteral("UPDATE OZR_MULV_FORMS SET SELECTED = 'Yes' WHERE FORM_NO IN ") + formNumbers);
        window.RefreshTopandBottomGrid(true);
        window.Refresh_Forms_By_Category();
        return window;
    }
    // 1,200 class size rows of 61010 (form 24): a file of four blocks.
    void addClassSizeRows()
    {
        execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                "INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, "
                "full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION) "
                "SELECT 61010, 51, 2017, ?, 0, 'K', 1, 20 + i / 100.0, 3, 0.5 FROM n",
            {core::gGlobalParam.ReportPeriod});
    }

    // The export of the selected program to the path, as the user runs it.
    void exportTo(frmMain& window, const QString& path)
    {
        prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
        window.mnuNew_ExportASCII_Click();
    }

    // The files that the text import's file dialog lists in the folder with
    // "All files" chosen: the import's own prompt, shown by the program's
    // prompter, once its listing holds `listed` (a file it must show).
    QStringList importDialogListing(const QString& folder, const QString& listed)
    {
        prompter.expect(PromptKind::OpenFile, Answer::Cancel);
        exchange::frmImportAscii import;
        import.cmdAction_Click();
        platform::ui::Prompt prompt = prompter.prompts().back();
        prompt.folder = folder;
        QStringList names;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "the import's file dialog was not shown";
                return;
            }
            const QStringList filters = dialog->nameFilters().filter(QStringLiteral("All files"));
            EXPECT_EQ(filters.size(), 1) << dialog->nameFilters().join(';').toStdString();
            if (!filters.isEmpty())
                dialog->selectNameFilter(filters.first());
            auto* model = dialog->findChild<QFileSystemModel*>();
            const auto listing = [&] {
                QStringList shown;
                const QModelIndex root = model->index(folder);
                for (int row = 0; row < model->rowCount(root); ++row)
                    shown << model->fileName(model->index(row, 0, root));
                shown.sort();
                return shown;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return listing().contains(listed); }, 10000))
                << listing().join(", ").toStdString();
            QCoreApplication::processEvents();
            names = listing();
            dialog->reject();
        });
        platform::ui::QtPrompter().show(prompt);
        return names;
    }

    QStringList shownLogs;
};

TEST_F(TextExportCommand, TwoProgramsAreRefusedBeforeAnyFileIsChosen)
{
    frmMain& window = ready("(21, 115)");
    prompter.expect(PromptKind::Message);
    window.mnuNew_ExportASCII_Click();
    EXPECT_EQ(lastPrompt(), "Only one program can be selected for export. Try again");
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(TextExportCommand, ARunWritesTheFileAndShowsItsLogACancelWritesNothing)
{
    execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RegularADA_Total) "
            "VALUES (2017, ?, 51, 61010, 0, 12.5)",
        {core::gGlobalParam.ReportPeriod});
    frmMain& window = ready("(21)");
    core::setStatusWindowHandler([this](const QString& text) { shownLogs << text; });

    prompter.expect(PromptKind::SaveFile, Answer::Cancel);
    window.mnuNew_ExportASCII_Click();
    EXPECT_EQ(prompter.prompts().back().value, "Attendance School District.txt");
    EXPECT_TRUE(prompter.prompts().back().folder.endsWith("/Export"));
    EXPECT_TRUE(shownLogs.isEmpty());

    const QString path = installation.basePath() + QStringLiteral("/Export/attendance");
    prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
    window.mnuNew_ExportASCII_Click();
    core::setStatusWindowHandler({});
    ASSERT_EQ(shownLogs.size(), 1);
    const QString log = shownLogs.first();
    EXPECT_TRUE(log.startsWith("Export Date & Time: "));
    EXPECT_TRUE(log.endsWith(QStringLiteral("\r\n\r\nASCII Data FileName: ") + path
                             + "\r\n\r\nExport Group: Attendance School District\r\n"
                               "\tLEA: 61010 -- Number of Records Exported = 1\r\n"
                               "\r\n\r\nExport Operation Completed.\r\n\r\n\r\n"))
        << log.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("ATT_SD,FISCAL_YEAR,"));
    // The installation's files are the user's own: the export too.
    EXPECT_EQ(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner), 0);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.dgForms->isEnabled());
}

// A write, sync or close of the file that fails ends the run with the file
// and the cause named: no log says it completed, and the earlier file of that
// name stays as it was, with no scratch copy beside it. Once the fault is gone
// the same export is written whole; an export with no rows then deletes it.
TEST_F(TextExportCommand, AFailingWriteEndsTheRunNamingTheCauseAndKeepsTheEarlierFile)
{
    addClassSizeRows();
    frmMain& window = ready("(24)");
    core::setStatusWindowHandler([this](const QString& text) { shownLogs << text; });
    const QString folder = installation.basePath() + QStringLiteral("/Export");
    const QString path = folder + QStringLiteral("/class sizes.txt");
    const QByteArray earlier = QByteArray("BRL_SD_CSP_NEW,yesterday's export\r\n").repeated(900);
    using Call = FailingFileCalls::Call;
    using Times = FailingFileCalls::Times;
    // The second write fails, or the file has room for 20,000 bytes (the
    // second write is cut short and the next one fails), or the last steps fail.
    const struct {
        const char* name;
        Call call;
        int error;
        Times times;
        const char* cause;
    } faults[] = {
        {"an I/O error once", Call::Write, EIO, Times::Once, "Input/output error"},
        {"a disk full from there on", Call::Write, ENOSPC, Times::FromThere, "No space left on device"},
        {"room for 20,000 bytes", Call::Write, 0, Times::Once, "File too large"},
        {"a failing sync", Call::Sync, EIO, Times::Once, "Input/output error"},
        {"a failing close", Call::Close, ENOSPC, Times::Once, "No space left on device"},
    };
    putFile(path, earlier);
    const QStringList entries = entriesOf(folder); // the file, and the certified export's work folder
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        putFile(path, earlier);
        shownLogs.clear();
        const size_t reported = errors.reports().size();
        errors.expect(platform::errors::ErrorAction::Ignore);
        {
            testsupport::HealFileCallsOnExit healed;
            std::unique_ptr<testsupport::NoRoomForFiles> full;
            if (f.error != 0)
                FailingFileCalls::fail(f.call, f.call == Call::Write ? 2 : 1,
                    QFile::encodeName(folder + QLatin1Char('/')).toStdString(), f.error, f.times);
            else
                full = std::make_unique<testsupport::NoRoomForFiles>(20000);
            exportTo(window, path);
            EXPECT_EQ(FailingFileCalls::failures(), f.error != 0 ? 1 : 0);
        }
        ASSERT_EQ(errors.reports().size(), reported + 1);
        EXPECT_EQ(errors.reports().back().description,
            QStringLiteral("The file cannot be written: %1 (%2)").arg(path, QLatin1String(f.cause)));
        EXPECT_TRUE(shownLogs.isEmpty()) << shownLogs.join("\n").toStdString();
        EXPECT_TRUE(bytesOf(path) == earlier) << bytesOf(path).size() << " bytes";
        EXPECT_EQ(entriesOf(folder), entries);
        EXPECT_TRUE(window.isEnabled());
    }

    exportTo(window, path);
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().contains("\tLEA: 61010 -- Number of Records Exported = 1200\r\n"));
    const QList<QByteArray> lines = bytesOf(path).split('\n');
    ASSERT_EQ(lines.size(), 1202); // header, 1,200 rows and the empty rest after the last line end
    for (int i = 1; i <= 1200; ++i)
        ASSERT_TRUE(lines[i].startsWith("BRL_SD_CSP_NEW,61010,51,2017,")) << i;

    execute("DELETE FROM BRL_SD_CSP_NEW");
    exportTo(window, path);
    core::setStatusWindowHandler({});
    ASSERT_EQ(shownLogs.size(), 2);
    EXPECT_TRUE(shownLogs.last().contains("\tLEA: 61010 -- No Record(s) to Export.\r\n")) << shownLogs.last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(entriesOf(folder).size(), entries.size() - 1);
}

// The run ended abruptly (a kill) at a write of the file, its sync or its
// rename leaves the earlier file whole under its name; the scratch copy it
// leaves is not listed by the text import, and the next export of that file
// writes it whole and clears the copy.
TEST_F(TextExportCommand, ARunEndedMidwayLeavesTheEarlierFileAndTheNextRunWritesItWhole)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    addClassSizeRows();
    frmMain& window = ready("(24)");
    core::setStatusWindowHandler([this](const QString& text) { shownLogs << text; });
    const QString folder = installation.basePath() + QStringLiteral("/Import");
    const QString path = folder + QStringLiteral("/class sizes.txt");
    exportTo(window, path);
    const QByteArray whole = bytesOf(path);
    ASSERT_GT(whole.size(), 3 * 16 * 1024); // four blocks
    const QStringList entries = entriesOf(folder);
    const QByteArray earlier = QByteArray("BRL_SD_CSP_NEW,yesterday's export\r\n").repeated(900);
    using Call = FailingFileCalls::Call;
    const struct {
        const char* name;
        Call call;
        int at;
    } ends[] = {
        {"at the first write", Call::Write, 1},
        {"at the second write", Call::Write, 2},
        {"at the last write", Call::Write, 4},
        {"at the sync", Call::Sync, 1},
        {"at the rename", Call::Rename, 1},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        putFile(path, earlier);
        EXPECT_EXIT(
            {
                FailingFileCalls::endProcessAt(e.call, e.at, QFile::encodeName(folder + QLatin1Char('/')).toStdString());
                exportTo(window, path);
                ::_exit(0);
            },
            ::testing::ExitedWithCode(FailingFileCalls::EndedExitCode), "");
        EXPECT_TRUE(bytesOf(path) == earlier) << bytesOf(path).size() << " bytes";
        const QStringList left = entriesOf(folder);
        EXPECT_EQ(left.size(), entries.size() + 1) << left.join(", ").toStdString(); // and the killed run's copy
        EXPECT_EQ(importDialogListing(folder, QStringLiteral("class sizes.txt")), QStringList{"class sizes.txt"});

        shownLogs.clear();
        exportTo(window, path);
        EXPECT_EQ(shownLogs.size(), 1);
        EXPECT_TRUE(bytesOf(path) == whole) << bytesOf(path).size() << " bytes";
        EXPECT_EQ(entriesOf(folder), entries);
    }
    core::setStatusWindowHandler({});
}

} // namespace
