/*
 * Runs the printing commands from start to end and judges them by what a user would see: the run
 * log, the text of the PDFs, the prompts and the errors reported. ReportRuns ticks programs and
 * LEAs and starts the batch run, while ReportPrintSequence calls the print of a single LEA
 * directly. StatusReportRuns opens the status reports and reads either the PDF shown or the report
 * object itself, through a callback set with setReportWindow. That callback, the report log and
 * the printer's settings are global, so a callback is put back after use and the log is reset
 * before a print whose outcome is compared. Expected prompts and errors are queued before the
 * command that raises them.
 */
#include "printing/ReportRuns.h"

#include "printing/ReportPrintSequence.h"

#include "app/frmWait.h"
#include "printing/PrintChoiceDialogs.h"
#include "tests/printing/ReportRunFixture.h"
#include "tests/support/PrintedTextFits.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace printing_test {

namespace {

using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;

// A piece of a regular expression, matching for instance Dec-01-2017 10:05:00. It has to be joined
// to a pattern without being escaped.
const QString Stamp = QStringLiteral("[A-Z][a-z]{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}");

// Compares the whole log, with the time as the one variable part. The fixed text and the body are
// escaped, since phrases such as "Record(s)" hold characters with a meaning in a pattern. The body
// includes the blank lines that close each program.
void expectLog(const QString& log, const QString& body)
{
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape("Reports Printing.. Date & Time: ")
        + Stamp + QRegularExpression::escape(QStringLiteral("\r\n\r\n") + body + "\r\n Print Operation Completed.")
        + QStringLiteral("$"));
    EXPECT_TRUE(pattern.match(log).hasMatch()) << log.toStdString();
}

class ReportRuns : public ReportRunFixture {
protected:
    // A county office user at P-2 with the list of the given LEA kind.
    app::frmMain& countyOffice(void (app::frmMain::*list)())
    {
        // The logon comes first because the list is a command of the window it returns.
        app::frmMain& window = logOnAs("Dana Whitfield");
        (window.*list)();
        activateLea(list == &app::frmMain::mnuLEA_SD_Click ? "Quarry Hill Unified School District"
                                                            : "Quarry Hill Unified School District");
        return window;
    }
};

TEST_F(ReportRuns, ProgramsAreTheOuterLoopAndEachLeaLogsItsOutcome)
{
    app::frmMain& window = countyOffice(&app::frmMain::mnuLEA_SD_Click);
    // attendanceRow stamps its rows with the current report period, so it has to follow the logon.
    // The other two districts get no rows and must log that there was nothing to print.
    attendanceRow(61040, 1);
    tick({21, 115}, {{61010, 0}, {61040, 0}, {61050, 0}});
    // Kept because the run goes through several LEAs and must come back to the row the user had
    // highlighted.
    const int leaPosition = window.rsDist()->absolutePosition();

    // Triggers the menu action instead of calling the handler, so the connection between the two
    // is covered as well.
    window.menus.mnuNew_Reports->trigger();

    ASSERT_EQ(logs.size(), 1);
    // Both programs list all three LEAs under their own title, which shows the nesting: with LEAs
    // as the outer loop, each title would appear three times.
    expectLog(logs[0],
        "Attendance School District\r\n"
        "\tLEA: 61010\t- No Records to Print\r\n"
        "\tLEA: 61040\t- Number of Record(s) Printed = 1\r\n"
        "\tLEA: 61050\t- No Records to Print\r\n\r\n\r\n"
        // No district has small school rows.
        "Necessary Small School\r\n"
        "\tLEA: 61010\t- No Records to Print\r\n"
        "\tLEA: 61040\t- No Records to Print\r\n"
        "\tLEA: 61050\t- No Records to Print\r\n\r\n\r\n");
    // The output file keeps the last report printed, and here just one LEA of one program prints.
    const QString text = tests::pdfText(printed());
    EXPECT_EQ(tests::firstMissingInOrder(text, {"Quarry Hill Unified School District", "2017-"}), "");
    EXPECT_EQ(window.rsDist()->absolutePosition(), leaPosition);
    EXPECT_FALSE(core::gBatchPrint);
    expectRunEnded();
}

TEST_F(ReportRuns, TheCharterChoiceIsAskedOncePerLeaAndClosingItPrintsNothing)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_Charter_Click();
    tick({507}, {{61040, 5130031}, {61010, 5130041}});
    int asked = 0;
    // The choice is modal and blocks the menu call below, so it must be closed from a timer that
    // runs inside the dialog's own event loop. The function starts itself again every 10 ms until
    // it has closed two dialogs, and a tick that finds no dialog simply tries again.
    std::function<void()> closeChoice = [&] {
        if (auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget())) {
            ++asked;
            dialog->cmdClose->click();
        }
        if (asked < 2)
            QTimer::singleShot(10, closeChoice);
    };
    // Has to be armed before the command, which does not return while a dialog is open.
    QTimer::singleShot(0, closeChoice);

    window.mnuNew_Reports_Click();

    EXPECT_EQ(asked, 2);
    ASSERT_EQ(logs.size(), 1);
    // An LEA whose choice was closed keeps its line but gets no outcome. The lines come with 61010
    // first although 61040 was ticked first, so the log does not follow the order of ticking.
    expectLog(logs[0],
        "Attendance Charter School\r\n\tLEA: 61010-5130041\r\n\tLEA: 61040-5130031\r\n\r\n\r\n");
    EXPECT_FALSE(QFile::exists(printed()));
}

TEST_F(ReportRuns, SelpaProgramsNameTheLeaByItsTypeAndEachInfantReportHasAnOutcome)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuSelpa_Click();
    tick({102}, {{61040, 5199001}});

    window.mnuNew_Reports_Click();

    ASSERT_EQ(logs.size(), 1);
    // The LEA reads 61040-5 and not 61040-5199001, the school id that was ticked. One ticked
    // program yields three infant reports, each with its own outcome line.
    expectLog(logs[0],
        "Infant Funding\r\n\tLEA: 61040-5"
        "\r\n\t\t Infant Funding Allocation \t - No Records to Print"
        "\r\n\t\t Infant Funding Transfer \t - No Records to Print"
        "\r\n\t\t Infant Funding Justification \t - No Records to Print\r\n\r\n");
    expectRunEnded();
}

TEST_F(ReportRuns, AnLeaNoLongerOpenInTheYearIsPassedOverWithALogLine)
{
    app::frmMain& window = countyOffice(&app::frmMain::mnuLEA_SD_Click);
    // Adds a single attendance row but a status row with 2 records. The log below says 2, so the
    // run's count follows the status row and not the rows of the report.
    attendanceRow(61040, 2);
    tick({21}, {{61010, 0}, {61040, 0}});
    // The district is closed after it was ticked, so the run itself has to notice it. It logs the
    // reason and goes on to the next LEA.
    execute("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");

    window.mnuNew_Reports_Click();

    ASSERT_EQ(logs.size(), 1);
    expectLog(logs[0],
        "Attendance School District\r\n"
        "\tLEA: 61010\t - Not an open LEA in the fiscal year\r\n"
        "\tLEA: 61040\t- Number of Record(s) Printed = 2\r\n\r\n\r\n");
    EXPECT_TRUE(tests::pdfText(printed()).contains("Quarry Hill Unified School District"));
}

TEST_F(ReportRuns, NothingRunsWithoutPrinterOrTicks)
{
    app::frmMain& window = countyOffice(&app::frmMain::mnuLEA_SD_Click);
    tick({21}, {});
    // The answer is queued first, since the command asks before it returns.
    prompter.expect(PromptKind::Message);
    window.mnuNew_Reports_Click();
    EXPECT_TRUE(logs.isEmpty());

    // Without a printer the run asks for the PDF file to print into; naming none ends it.
    platform::report::printerService().overrideInstalledPrinterCount(0);
    tick({21}, {{61040, 0}});
    // Cancel names no file, which ends the run before it logs anything.
    prompter.expect(PromptKind::SaveFile, platform::ui::Answer::Cancel);
    window.mnuNew_Reports_Click();
    // Two prompts in total: the message of the run without ticks and the file question of this
    // one. The assertion also guards the call to back() below.
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_TRUE(prompter.prompts().back().value.startsWith("Reports "));
    EXPECT_TRUE(logs.isEmpty());
    expectRunEnded();
}

TEST_F(ReportRuns, AnErrorAnsweredIgnoreEndsTheRunCleanly)
{
    app::frmMain& window = countyOffice(&app::frmMain::mnuLEA_SD_Click);
    tick({21}, {{61040, 0}});
    // The report's table is gone: the print fails while the run prints in batch.
    execute("DROP TABLE ATT_SD");
    // One error is expected. It is reported by mPrintForm, inside the run, so the run can still
    // write "Print Failed" for the LEA and finish its log.
    errors.expect(ErrorAction::Ignore);

    window.mnuNew_Reports_Click();

    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, "mPrintForm");
    ASSERT_EQ(logs.size(), 1);
    expectLog(logs[0], "Attendance School District\r\n\tLEA: 61040\t - Print Failed\r\n\r\n\r\n");
    // The batch flag must be cleared after a failed print too, or later prints would still count
    // as part of a batch.
    EXPECT_FALSE(core::gBatchPrint);
    expectRunEnded();
}


// The report-print sequence through the entry-screen report of one LEA.
class ReportPrintSequence : public ReportRuns {
protected:
    // The base setup and the logon come before the inserts. No status row is added for the LEA, so
    // a test that needs a certificate number inserts its own.
    void SetUp() override
    {
        ReportRuns::SetUp();
        logOnAs("Dana Whitfield");
        // An LEA of a county with a one-digit id, with one attendance row.
        execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                "SCHOOL_DISTRICT_NAME, STAT_TYPE, LEA_TYPE) VALUES (2017, 7, 70010, 0, 'Sevenfold', "
                "'Sevenfold Unified', 'OPEN', 3)");
        execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "RegularADA_GradesTKTO3) VALUES (2017, 2, 7, 70010, 0, 12.5)");
        // The print appends its outcome to this text: "\tLEA: 70010" grows to "\tLEA: 70010\t - No
        // Records to Print\r\n". A test that prints again and compares the log must set it anew.
        core::gReportLog = "\tLEA: 70010";
    }

    // Prints to the output file when bPrint is true and shows a preview otherwise. The names
    // passed stay the same for another district, so 70020 serves as an LEA without rows. For a
    // blank form, leaHeader decides whether the header still names the LEA, the year and the
    // period.
    void print(const QString& key, bool bPrint, bool blank = false, qint16 leaHeader = 0, qint32 district = 70010)
    {
        printing::modMain::PrintEntryScreenReport(7, "Sevenfold", district, "Sevenfold Unified", 0, QString(), 2017,
            "FY 2017-18", 2, "P-2", 21, key, "Attendance School District", "District Attendance Report", key, bPrint,
            blank, leaHeader);
    }
};

TEST_F(ReportPrintSequence, TheHeaderNamesTheLeaAndTheCertificateAsEightHexadecimalDigits)
{
    struct Case {
        const char* name;
        std::optional<qint32> certificate; // nullopt: no status row
        bool nullNumber;
        const char* shown;
    };
    // 6699 is 1A2B in hexadecimal, filled to eight digits. -2 shows as its 32-bit two's
    // complement, FFFFFFFE. A Null number and a missing status row both leave the certificate line
    // out.
    for (const Case& c : {Case{"positive", 6699, false, "Certificate Number: 00001A2B"},
             Case{"negative", -2, false, "Certificate Number: FFFFFFFE"}, Case{"null", 0, true, nullptr},
             Case{"no status row", std::nullopt, false, nullptr}}) {
        SCOPED_TRACE(c.name);
        // Clears the row of the case before, so that the last case really has none.
        execute("DELETE FROM LEA_FORMS_STATUS");
        // The null case carries a 0 just to have its row inserted; the number bound is then Null.
        // Without a value no row is inserted.
        if (c.certificate)
            execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                    "FISCAL_YEAR, CERTIFICATE_NUMBER) VALUES (21, 7, 70010, 0, 2, 2017, ?)",
                {c.nullNumber ? platform::Value::null() : platform::Value(*c.certificate)});
        core::gReportLog = "\tLEA: 70010";
        print("ATT_SD", true);
        const QString text = tests::pdfText(printed());
        // County 7 prints as 07, and the year passed as "FY 2017-18" appears without its FY.
        EXPECT_EQ(tests::firstMissingInOrder(text, {"District Attendance Report", "County: Sevenfold", "07",
                      "District: Sevenfold Unified", "70010", "Fiscal Year:  2017-18", "P-2", "2017-"}),
            "");
        if (c.shown)
            EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        else
            EXPECT_FALSE(text.contains("Certificate Number")) << text.toStdString();
        // One attendance row gives a count of 1. The status rows of this test set no record count.
        EXPECT_EQ(core::gReportLog, "\tLEA: 70010\t - Number of Record(s) Printed = 1\r\n");
    }
}

TEST_F(ReportPrintSequence, TheHeaderTakesTheWorkingYearsDirectoryRow)
{
    // The earlier year's row, under its former names, stored first.
    execute("DELETE FROM KIV_LEAS WHERE COUNTY_ID = 7");
    // With the older row stored first, a lookup that ignored the year would be likely to meet the
    // former names.
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
            "SCHOOL_DISTRICT_NAME, STAT_TYPE, LEA_TYPE) VALUES (2016, 7, 70010, 0, 'Oldfold', 'Oldfold Joint', "
            "'OPEN', 3), (2017, 7, 70010, 0, 'Sevenfold', 'Sevenfold Unified', 'OPEN', 3)");
    print("ATT_SD", true);
    const QString text = tests::pdfText(printed());
    EXPECT_EQ(tests::firstMissingInOrder(text, {"County: Sevenfold", "District: Sevenfold Unified"}), "");
    EXPECT_FALSE(text.contains("Oldfold")) << text.toStdString();
}

TEST_F(ReportPrintSequence, ABlankFormPrintsOneEmptyRowInEitherHeaderMode)
{
    // A certificate number exists, so its absence below comes from the blank form and not from a
    // missing row.
    execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, "
            "CERTIFICATE_NUMBER) VALUES (21, 7, 70010, 0, 2, 2017, 6699)");
    print("ATT_SD", true, true, 0);
    QString text = tests::pdfText(printed());
    EXPECT_EQ(tests::firstMissingInOrder(text, {"District Attendance Report", "County:", "District:", "Fiscal Year:"}),
        "");
    // 12.5 is the attendance figure stored for this LEA. Its absence shows that a blank form
    // carries no data even when the LEA has some.
    for (const char* absent : {"Sevenfold", "2017-18", "Certificate Number", "12.5"})
        EXPECT_FALSE(text.contains(absent)) << absent;
    // The one empty row is counted, so a blank form logs a record like a filled one.
    EXPECT_EQ(core::gReportLog, "\tLEA: 70010\t - Number of Record(s) Printed = 1\r\n");

    // This header mode brings back the LEA, the year and the period, but neither the certificate
    // nor the data.
    print("ATT_SD", true, true, 1);
    text = tests::pdfText(printed());
    EXPECT_EQ(tests::firstMissingInOrder(text, {"County: Sevenfold", "District: Sevenfold Unified", "2017-18", "P-2"}),
        "");
    EXPECT_FALSE(text.contains("Certificate Number"));
    EXPECT_FALSE(text.contains("12.5"));
}

TEST_F(ReportPrintSequence, EmptyResultsAndMissingReportsPrintNothing)
{
    // A value other than the portrait setting 1, so that the last check can tell whether any of
    // these calls left it changed.
    platform::report::printerService().setOrientation(2);
    print("ATT_SD", true, false, 0, 70020); // an LEA without rows
    EXPECT_EQ(core::gReportLog, "\tLEA: 70010\t - No Records to Print\r\n");

    core::gReportLog = "\tLEA: 70010";
    // A key without a report returns without an outcome: the log keeps just its LEA prefix and no
    // prompt appears.
    print("MIGRANTCERT", true); // a screen without a report
    EXPECT_EQ(core::gReportLog, "\tLEA: 70010");

    // A print without rows goes to the log, while a preview without rows tells the user by a
    // message.
    prompter.expect(PromptKind::Message);
    print("ATT_SD", false, false, 0, 70020);
    prompter.expect(PromptKind::Message);
    print("ATT_SD", false, true); // a blank form is never previewed
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[0].text, "No records to print");
    EXPECT_TRUE(pdfs.isEmpty());
    // None of the calls may leave a file behind, neither a preview nor a printed report.
    EXPECT_FALSE(QFile::exists(printed()));
    EXPECT_EQ(platform::report::printerService().orientation(), 2);
}

TEST_F(ReportPrintSequence, APreviewIsPortraitAndTheOrientationComesBack)
{
    // Starts from 2 so that both changes can be seen: 1 while the preview is shown and 2 again
    // afterwards.
    platform::report::printerService().setOrientation(2);
    // Chooses a corrected period, which adds "Corrections" to the program name on the page.
    main().mnu_PY_P2_Click();
    print("ATT_SD", false);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(orientationWhileShown, 1);
    EXPECT_EQ(platform::report::printerService().orientation(), 2);
    EXPECT_EQ(windowCaption, "Attendance School District \\  2017-18 \\ P-2 \\ Sevenfold \\ Sevenfold Unified");
    EXPECT_TRUE(printedTexts()[0].contains("Allotrix Gatherix - Corrections"));
    EXPECT_EQ(core::gReportLog, "\tLEA: 70010"); // a preview logs nothing
}

} // namespace

} // namespace printing_test

namespace printing_test {

namespace {

// Builds on the certification fixture and not on the report run fixture, because these reports are
// shown and not sent to the printer's output file.
class StatusReportRuns : public CertificationRunFixture {
protected:
    // Writes a record count for county 51 in 2017. The period is passed in, so a test can add rows
    // that the report must leave out.
    void status(qint32 form, qint32 district, qint32 school, qint32 period, int records)
    {
        execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "PERIOD_ID, FISCAL_YEAR, NUM_RECORD) VALUES (?, 51, ?, ?, ?, 2017, ?)",
            {form, district, school, period, records});
    }
};

TEST_F(StatusReportRuns, TheLeaStatusReportCountsEachLeaOnItsOwnLine)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnu_PY_P2_Click(); // a corrected period
    // Clears the rows already stored, so that each count on the page comes from the lines below.
    execute("DELETE FROM LEA_FORMS_STATUS");
    status(21, 61040, 0, 2, 7);
    status(507, 61040, 5130031, 2, 3);
    // 99 is a number that appears nowhere else on the page, so finding it would mean another
    // period was counted.
    status(21, 61040, 0, 1, 99); // another period
    window.menus.mnuAttendanceStatus->trigger();
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(orientationWhileShown, 2);
    const QString text = printedTexts()[0];
    EXPECT_EQ(tests::firstMissingInOrder(text, {"LEA Programs Status - School Districts and Charter Schools",
                  "FY 2017-18", "Marrowmere", "P-2", "Quarry Hill Unified School District", "7",
                  "Quarry Hill Unified School District", "3", "Quarry Hill Discovery Charter",
                  "Allotrix Gatherix - Corrections", "2017-17.00"}),
        "") << text.toStdString();
    EXPECT_FALSE(text.contains("99"));
    EXPECT_FALSE(text.contains("Old Mill")); // not open
    // The window must accept input again once the report has been shown.
    EXPECT_TRUE(main().isEnabled());
}

// The boxes of the detail the report was shown with, by name: whether each
// shows and the column it shows.
using Boxes = std::map<QString, std::pair<bool, QString>>;

TEST_F(StatusReportRuns, TheColumnsFollowThePeriodTheChartersAndTheUser)
{
    struct Case {
        const char* contact;
        qint32 period;
        bool charterRows;
        std::vector<const char*> shown; // of the boxes bound when the report is shown
    };
    // The boxes whose column depends on the case. Each is checked in each case, so one shown by
    // mistake fails as well as one missing.
    const std::vector<const char*> bound{"txtCSP", "txtADATransfer", "txtMigrant", "txtSDAuditAdj", "txtAttCs",
        "txtAttCsACD", "txtAttCsFundADA", "txtAttCoeCs", "txtCsBA", "txtCsAuditAdj", "txtCsPhysLoc"};
    // The column each box is bound to, named by the form number whose counts it shows.
    const std::map<QString, const char*> forms{{"txtCSP", "24"}, {"txtADATransfer", "110"}, {"txtMigrant", "500"},
        {"txtSDAuditAdj", "92"}, {"txtAttCs", "507"}, {"txtAttCsACD", "41"}, {"txtAttCsFundADA", "512"},
        {"txtAttCoeCs", "511"}, {"txtCsBA", "50"}, {"txtCsAuditAdj", "513"}, {"txtCsPhysLoc", "514"}};
    // The first case has no charter row and shows no charter column. The others have one, and the
    // period and the user then decide which columns join in: at period 2 the district user gets
    // three charter columns, at period 3 the county user gets six.
    for (const Case& c : {Case{"Dana Whitfield", 2, false, {"txtCSP"}},
             Case{"Dana Whitfield", 1, true,
                 {"txtADATransfer", "txtAttCs", "txtAttCsACD", "txtAttCsFundADA", "txtAttCoeCs", "txtCsBA",
                     "txtCsPhysLoc"}},
             Case{"Dana Whitfield", 3, true,
                 {"txtMigrant", "txtSDAuditAdj", "txtAttCs", "txtAttCsACD", "txtAttCsFundADA", "txtAttCoeCs",
                     "txtCsBA", "txtCsAuditAdj"}},
             Case{"Marcus Ocampo", 2, true, {"txtCSP", "txtAttCs", "txtAttCsACD", "txtCsBA"}}}) {
        SCOPED_TRACE(std::string(c.contact) + " P" + std::to_string(c.period));
        app::frmMain& window = logOnAs(QString::fromLatin1(c.contact));
        setPeriod(c.period);
        execute("DELETE FROM LEA_FORMS_STATUS");
        status(21, 61040, 0, c.period, 7);
        if (c.charterRows)
            status(507, 61040, 5130031, c.period, 3);
        Boxes boxes;
        QString text;
        // Takes the place of the report window and receives the report itself, with its boxes
        // already bound. It runs during the menu call, so boxes and text are filled once the click
        // returns. It refers to locals of this pass through the loop and must be put back before
        // they go.
        const auto previous = printing::modMain::setReportWindow([&](platform::report::Report& report) {
            for (const platform::report::ReportControl& control : report.section("Section1").controls())
                boxes[control.name()] = {control.visible(), control.dataField()};
            const QString pdf = dir.filePath("status.pdf");
            EXPECT_TRUE(report.exportPdf(pdf));
            text = tests::pdfText(pdf);
        });
        window.mnuAttendanceStatus_Click();
        printing::modMain::setReportWindow(previous);
        for (const char* box : bound) {
            // Compares the names as text, as comparing the char pointers would compare addresses.
            const bool shown = std::find_if(c.shown.begin(), c.shown.end(),
                                   [box](const char* s) { return QLatin1String(s) == QLatin1String(box); })
                != c.shown.end();
            // A box missing from the report reads as hidden with an empty column, because the map
            // creates the entry on access.
            EXPECT_EQ(boxes[box].first, shown) << box;
            if (shown) {
                EXPECT_EQ(boxes[box].second, forms.at(box)) << box;
            }
        }
        // The layout's own columns always print.
        EXPECT_TRUE(boxes["txtAttSD"].first);
        // A district user sees the district's LEAs only.
        EXPECT_EQ(text.contains("Alder Creek"), c.contact == std::string("Dana Whitfield"));
    }
}

TEST_F(StatusReportRuns, TheSelpaStatusReportShowsTheCostPoolColumnsAtAnnual)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    setPeriod(3);
    // Moves district 61010 to county 52 but leaves it under the administrative unit county 51, and
    // takes away its region. It must then drop out of the report for want of a region.
    execute("UPDATE KIV_LEAS SET SELPA_DISTRICTREGION = NULL, AU_COUNTY = 51, COUNTY_ID = 52 "
            "WHERE SCHOOL_DISTRICT_ID = 61010");
    Boxes boxes;
    QString text;
    const auto previous = printing::modMain::setReportWindow([&](platform::report::Report& report) {
        for (const platform::report::ReportControl& control : report.section("Section1").controls())
            boxes[control.name()] = {control.visible(), control.dataField()};
        const QString pdf = dir.filePath("selpa.pdf");
        EXPECT_TRUE(report.exportPdf(pdf));
        text = tests::pdfText(pdf);
    });
    window.mnuSelpaStatus_Click();
    printing::modMain::setReportWindow(previous);
    // Each pair is visibility and column. The column is the form number, for example 100 for the
    // txtECP box.
    EXPECT_EQ(boxes["txtECP"], std::make_pair(true, QStringLiteral("100")));
    EXPECT_EQ(boxes["txtMentalHealth"], std::make_pair(true, QStringLiteral("502")));
    EXPECT_EQ(boxes["txtInfant"], std::make_pair(true, QStringLiteral("102")));
    EXPECT_FALSE(text.contains("Alder Creek")); // no SELPA district region
    EXPECT_TRUE(text.contains("Quarry Hill Unified School District"));
    EXPECT_TRUE(text.contains("Allotrix Gatherix"));
    EXPECT_FALSE(text.contains("Corrections"));
}

// The lines of the SELPA status report that carry a count: the LEA's name
// and its counts of forms 102, 100 and 502 ("-" for none), in printed order.
QStringList selpaCountLines(const platform::report::Report& report)
{
    // Items of one page with the same top edge make up one printed line. The map is ordered by
    // page and then by top, so walking it gives the lines in printed order.
    std::map<std::pair<int, int>, std::map<QString, QString>> lines; // by page and top
    const platform::report::PageModel model = report.layoutPages();
    for (int page = 0; page < model.pageCount(); ++page) {
        for (const platform::report::PageItem& item : model.pages[page].items) {
            if (item.section == u"Section1" && item.kind == platform::report::PageItemKind::Text)
                lines[{page, item.rect.top()}][item.control] = item.text;
        }
    }
    QStringList counted;
    for (auto& [place, texts] : lines) {
        QStringList counts;
        for (const char* box : {"txtInfant", "txtECP", "txtMentalHealth"}) {
            // A box with no text on this line reads as empty and becomes "-".
            const QString count = texts[QLatin1String(box)].trimmed();
            counts << (count.isEmpty() ? QStringLiteral("-") : count);
        }
        // Lines without any count are dropped. A line with 5 for form 102 alone becomes the name
        // followed by 5/-/-.
        if (counts != QStringList{"-", "-", "-"})
            counted << texts[QStringLiteral("Text1")] + u' ' + counts.join(u'/');
    }
    return counted;
}

TEST_F(StatusReportRuns, TheSelpaStatusCountsEveryStatusRowOfTheDistrictInTheWorkingYearAndPeriod)
{
    struct Row {
        qint32 form, district, school, period, year;
        int records;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        QStringList lines;
    };
    const QString selpa = QStringLiteral("Marrowmere Regional SELPA");
    const QString quarryHill = QStringLiteral("Quarry Hill Unified School District");
    const QString alderCreek = QStringLiteral("Alder Creek Elementary School District");
    // The district has four lines in the report, and all four show the same counts because these
    // are summed for the district and not for the single LEA.
    const auto onDistrict61040 = [&](const QString& counts) {
        // The SELPA unit, the district itself, Discovery Charter and Summit Ridge High.
        return QStringList{selpa + u' ' + counts, quarryHill + u' ' + counts, quarryHill + u' ' + counts,
            quarryHill + u' ' + counts};
    };
    // In the second case the district's 2 and the SELPA unit's 3 for form 100 add up to 5, giving
    // -/5/1. In the third, the 70 of 2016 and the 90 of period 2 must stay out, which leaves 1.
    const Case cases[] = {
        {"a SELPA unit's counts show on every line of its district", {{102, 61040, 5199001, 3, 2017, 5}},
            onDistrict61040("5/-/-")},
        {"the counts of a district's LEAs add up",
            {{100, 61040, 0, 3, 2017, 2}, {100, 61040, 5199001, 3, 2017, 3}, {502, 61040, 5199001, 3, 2017, 1}},
            onDistrict61040("-/5/1")},
        {"another year's and another period's rows do not add",
            {{102, 61040, 5199001, 3, 2016, 70}, {102, 61040, 5199001, 2, 2017, 90},
                {102, 61040, 5199001, 3, 2017, 1}},
            onDistrict61040("1/-/-")},
        {"each district counts its own rows", {{102, 61010, 0, 3, 2017, 4}},
            // The district, Alder Creek Arts Charter and Pinecrest Elementary.
            {alderCreek + " 4/-/-", alderCreek + " 4/-/-", alderCreek + " 4/-/-"}},
    };
    logOnAs("Dana Whitfield");
    setPeriod(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the rows of the case before, which would otherwise be added to this one.
        execute("DELETE FROM LEA_FORMS_STATUS");
        for (const Row& row : c.rows) {
            execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                    "FISCAL_YEAR, NUM_RECORD) VALUES (?, 51, ?, ?, ?, ?, ?)",
                {row.form, row.district, row.school, row.period, row.year, row.records});
        }
        QStringList lines;
        const auto previous = printing::modMain::setReportWindow(
            [&](platform::report::Report& report) { lines = selpaCountLines(report); });
        main().mnuSelpaStatus_Click();
        printing::modMain::setReportWindow(previous);
        // Joined into one text, so the comparison covers the number and order of the lines, and a
        // failure shows both lists whole.
        EXPECT_EQ(lines.join(u'\n'), c.lines.join(u'\n'));
    }
}

TEST_F(StatusReportRuns, TheRevenueLimitVariantCountsTheDistrictsRevenueAdjustmentsOnly)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    execute("DELETE FROM LEA_FORMS_STATUS");
    status(92, 61040, 0, 2, 7);
    // If the charter's 3 were added, the district would show 10 instead of 7.
    status(92, 61040, 5130031, 2, 3); // a charter school: not listed
    status(21, 61010, 0, 2, 9999);    // another program
    printing::mnuRevenueStatus_Click(window);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(orientationWhileShown, 2);
    EXPECT_EQ(windowCaption, "LEA Status Report");
    const QString text = printedTexts()[0];
    EXPECT_EQ(tests::firstMissingInOrder(text, {"LEA Programs Status - Revenue Limit", "FY 2017-18", "Marrowmere",
                  "P-2", "District Revenue Limit Adjustment", "Alder Creek", "Quarry Hill Unified School District 7",
                  "Allotrix Gatherix", "2017-17.00"}),
        "") << text.toStdString();
    EXPECT_FALSE(text.contains("Discovery Charter"));
    EXPECT_FALSE(text.contains("9999"));

    // A district user has no such report: the failure goes to the error handler.
    logOnAs("Marcus Ocampo");
    // The error is answered with Ignore, after which no second report may have been shown and the
    // window must be enabled again.
    errors.expect(platform::errors::ErrorAction::Ignore);
    printing::mnuRevenueStatus_Click(main());
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, "mnuRevenueStatus_Click");
    EXPECT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(StatusReportRuns, TheSelpaStatusReportNeedsSelpaRegionLeas)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    status(102, 61040, 5199001, 2, 5);
    window.mnuSelpaStatus_Click();
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(tests::firstMissingInOrder(printedTexts()[0],
                  {"LEA Programs Status - SELPA", "Infant Funding", "Marrowmere Regional SELPA", "5"}),
        "");

    // With no LEA left in a SELPA region the command gives a message instead of an empty report,
    // so the number of PDFs stays at one.
    execute("UPDATE KIV_LEAS SET SELPA_DISTRICTREGION = NULL");
    prompter.expect(PromptKind::Message);
    window.mnuSelpaStatus_Click();
    EXPECT_EQ(lastPrompt(), "No SELPA Found to print. ");
    EXPECT_EQ(pdfs.size(), 1);
}

// Both status reports of a county office at Annual, with counts in every
// column: every text prints whole and each report's rules print on every
// line. The PDFs are kept among the report samples to be looked at.
TEST_F(StatusReportRuns, BothStatusReportsPrintWholeFromTheDemoInstallation)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    setPeriod(3);
    execute("DELETE FROM LEA_FORMS_STATUS");
    // Programs of the district, the charter school and the SELPA unit get their own rows, because
    // each kind of LEA reports under different forms. The counts 7, 12 and 3 tell the groups apart
    // on the page.
    for (qint32 form : {21, 25, 22, 519, 115, 510, 500, 92, 51})
        status(form, 61040, 0, 3, 7);
    for (qint32 form : {507, 41, 512, 511, 50, 513})
        status(form, 61040, 5130031, 3, 12);
    for (qint32 form : {102, 100, 502})
        status(form, 61040, 5199001, 3, 3);
    const struct {
        const char* name;
        std::function<void()> run;
        const char* rule; // a rule of the detail
    } cases[] = {
        {"rptStatus", [&] { window.mnuAttendanceStatus_Click(); }, "Line7"},
        {"rptStatusSelpa", [&] { window.mnuSelpaStatus_Click(); }, "Line40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty if the report is never shown, which the assertion after the run turns into a
        // failure.
        std::optional<platform::report::PageModel> pages;
        const QString pdf = tests::reportSampleFolder() + QStringLiteral("/%1-demo.pdf").arg(QLatin1String(c.name));
        // Removes the file of an earlier run, so that finding it at the end proves this run wrote
        // it.
        QFile::remove(pdf);
        const auto previous = printing::modMain::setReportWindow([&](platform::report::Report& report) {
            pages = report.layoutPages();
            EXPECT_TRUE(report.exportPdf(pdf));
        });
        c.run();
        printing::modMain::setReportWindow(previous);
        ASSERT_TRUE(pages);
        // The helper lists texts that do not fit their boxes, so an empty list means that
        // everything prints whole.
        EXPECT_EQ(tests::cutPrintedTexts(*pages), QStringList());
        int lines = 0;
        int rules = 0;
        for (const platform::report::Page& page : pages->pages) {
            for (const platform::report::PageItem& item : page.items) {
                // Each comparison adds 0 or 1. Text1 appears once per printed line, so it serves
                // as the line count that the rule is measured against.
                lines += item.control == u"Text1";
                rules += item.control == QLatin1String(c.rule);
            }
        }
        // Without this check a report with no lines would pass, as zero rules equal zero lines.
        EXPECT_GT(lines, 1);
        EXPECT_EQ(rules, lines);
        EXPECT_TRUE(QFile::exists(pdf));
    }
}

} // namespace

} // namespace printing_test
