#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/FailingFileCalls.h"
#include "tests/support/NoRoomForFiles.h"

#include <QFile>

#include <cerrno>
#include <memory>

namespace {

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

// A write that fails midway ends the run with the file and the cause named,
// as a failed last write does: no log says it completed (a file written
// through QFile's buffer lost the bytes of that write, and its last flush
// succeeded). Once the fault is gone the same export is written whole.
TEST_F(TextExportCommand, AWriteThatFailsMidwayEndsTheRunNamingTheFileAndTheCause)
{
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
            "INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, "
            "full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION) "
            "SELECT 61010, 51, 2017, ?, 0, 'K', 1, 20 + i / 100.0, 3, 0.5 FROM n",
        {core::gGlobalParam.ReportPeriod});
    frmMain& window = ready("(24)");
    core::setStatusWindowHandler([this](const QString& text) { shownLogs << text; });
    const QString path = installation.basePath() + QStringLiteral("/Export/class sizes.txt");
    // The second write fails, or the file has room for 20,000 bytes: the
    // second write is cut short and the next one fails.
    const struct {
        const char* name;
        int error;
        FailingFileCalls::Times times;
        const char* cause;
    } faults[] = {
        {"an I/O error once", EIO, FailingFileCalls::Times::Once, "Input/output error"},
        {"a disk full from there on", ENOSPC, FailingFileCalls::Times::FromThere, "No space left on device"},
        {"room for 20,000 bytes", 0, FailingFileCalls::Times::Once, "File too large"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        shownLogs.clear();
        const size_t reported = errors.reports().size();
        prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
        errors.expect(platform::errors::ErrorAction::Ignore);
        {
            testsupport::HealFileCallsOnExit healed;
            std::unique_ptr<testsupport::NoRoomForFiles> full;
            if (f.error != 0)
                FailingFileCalls::fail(FailingFileCalls::Call::Write, 2, QFile::encodeName(path).toStdString(), f.error, f.times);
            else
                full = std::make_unique<testsupport::NoRoomForFiles>(20000);
            window.mnuNew_ExportASCII_Click();
            EXPECT_EQ(FailingFileCalls::failures(), f.error != 0 ? 1 : 0);
        }
        ASSERT_EQ(errors.reports().size(), reported + 1);
        EXPECT_EQ(errors.reports().back().description,
            QStringLiteral("The file cannot be written: %1 (%2)").arg(path, QLatin1String(f.cause)));
        EXPECT_TRUE(shownLogs.isEmpty()) << shownLogs.join("\n").toStdString();
        EXPECT_TRUE(window.isEnabled());
    }

    prompter.expect(PromptKind::SaveFile, Answer::Ok, path);
    window.mnuNew_ExportASCII_Click();
    core::setStatusWindowHandler({});
    ASSERT_EQ(shownLogs.size(), 1);
    EXPECT_TRUE(shownLogs.first().contains("\tLEA: 61010 -- Number of Records Exported = 1200\r\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 1202); // header, 1,200 rows and the empty rest after the last line end
    for (int i = 1; i <= 1200; ++i)
        ASSERT_TRUE(lines[i].startsWith("BRL_SD_CSP_NEW,61010,51,2017,")) << i;
}

} // namespace
