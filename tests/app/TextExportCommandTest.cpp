#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "tests/app/MainWindowFixture.h"

#include <QFile>

namespace {

using app::frmMain;
using platform::ui::Answer;
using platform::ui::PromptKind;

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

} // namespace
