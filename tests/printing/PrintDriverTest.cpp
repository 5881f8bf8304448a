/*
 * Drives mPrintForm from a working context to its outcome: a report window, the printer or just a
 * line in the log. A recording window exports the report to a temporary PDF, and a report run
 * prints to the same path through the printer service, so both ways can be checked by text, page
 * count and page size. The driver takes much of its input from globals, among them gBatchPrint,
 * gReportSelection and gGlobalParam, which have to be set before print() is called. Printer
 * settings and the screen catalogue are shared by the whole process, so the fixture or a local
 * guard puts them back.
 */
#include "printing/PrintForm.h"

#include "app/GetReport.h"
#include "app/ScreenCatalogue.h"
#include "screens/ScreenCatalogue.h"
#include "platform/report/PrinterService.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "printing/ReportHeader.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace printing_test {

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;
using printing::modMain::mPrintForm;
using printing::modMain::ReportWindow;
using printing::modMain::setReportWindow;

// Prints through the driver with a window that records what it was given. Tests that need another
// window install their own, and TearDown still restores the one found at the start.
class PrintDriverTest : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        previous = setReportWindow([this](platform::report::Report& report) {
            ++shown;
            // Read inside the callback because the driver changes the orientation just while the
            // window is open.
            orientationWhileShown = platform::report::printerService().orientation();
            proposedFolder = report.pdfFolder();
            proposedName = report.pdfFileName();
            EXPECT_TRUE(report.exportPdf(pdf));
        });
        // Starts from landscape, so a test can see the driver switch to a form's portrait page and
        // then return to 2.
        platform::report::printerService().setOrientation(2);
    }
    void TearDown() override
    {
        setReportWindow(previous);
        platform::report::printerService().setOutputFile(QString());
        // An empty value ends the override, so later tests see the real number of printers again.
        platform::report::printerService().overrideInstalledPrinterCount(std::nullopt);
        platform::report::printerService().setOrientation(1);
        PrintingFixture::TearDown();
    }

    // Without a key the form's own name is used. With choiceMade the report in gReportSelection
    // counts as chosen already and no choice dialog opens; otherwise a charter form such as ATTCS
    // asks first.
    void print(const QString& form, QString key = QString(), bool choiceMade = false)
    {
        core::clsGlobalParam context = districtContext();
        context.formname = form;
        if (key.isEmpty())
            key = form;
        mPrintForm(context, key, false, choiceMade);
        printedKey = key;
    }

    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ReportWindow previous;
    int shown = 0;
    int orientationWhileShown = 0;
    QString proposedFolder;
    QString proposedName;
    QString printedKey;
};

} // namespace

TEST_F(PrintDriverTest, ShowsTheDistrictReportWithItsHeaderAndPutsThePrinterBackAfterwards)
{
    core::gPeriodMode = QStringLiteral("PY_P2"); // a corrected period
    print(QStringLiteral("ATT_SD"));
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(orientationWhileShown, 1); // the form's orientation while the window is open
    EXPECT_EQ(platform::report::printerService().orientation(), 2);
    // The texts must appear in this order, and an empty result means none was missing. They trace
    // back to the fixture: the amount 1234.5 prints as 1,234.50, certificate number 255 as
    // 000000FF, and the footer joins the year 2017 to the version 17.00.
    const QString missing = tests::firstMissingInOrder(tests::pdfText(pdf),
        {"Attendance School District", "County: Marrowmere", "Fiscal Year: 2017-18",
            "District: Quarry Hill Unified", "P-2", "CDS CODE 19 64733", "Certificate Number: 000000FF", "A-1",
            "1,234.50", "Allotrix Gatherix - Corrections", "2017-17.00"});
    EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    EXPECT_TRUE(core::gReportLog.isEmpty());
    // "Save as PDF" proposes the Export folder and a name from form, CDS code and period.
    EXPECT_EQ(proposedFolder, u"/base/Export/");
    EXPECT_EQ(proposedName, u"ATT_SD_19-64733-0000000_P-2.pdf");
}

TEST_F(PrintDriverTest, ThePreviewsSaveAsPdfProposesTheExportFolderAndTheFormsName)
{
    setReportWindow({}); // the real preview window
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::SaveFile, Answer::Cancel);
    bool triggered = false;
    // The preview blocks print() until it is closed, so the click is queued first and runs inside
    // the preview's event loop.
    QTimer::singleShot(0, [&triggered] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* save = dialog->findChild<QAction*>(QStringLiteral("saveAsPdfAction"))) {
            save->trigger();
            triggered = true;
        }
        // Ends the preview even when the action was not found; otherwise print() would not return
        // and the test would hang instead of failing.
        dialog->reject();
    });
    print(QStringLiteral("ATT_SD"));
    // Without this a preview that never appeared, or one lacking the action, would show up just as
    // a missing prompt.
    ASSERT_TRUE(triggered);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].folder, u"/base/Export/");
    EXPECT_EQ(prompter.prompts()[0].value, u"ATT_SD_19-64733-0000000_P-2.pdf");
}

TEST_F(PrintDriverTest, ACertificateNumberIsShownAsEightHexDigitsAndAMissingOneKeepsTheLayoutsCaption)
{
    struct Case {
        const char* name;
        const char* statusChange;
        const char* expected; // empty: the layout's caption stays
    };
    // The cases run on one database and build on each other, so their order matters: the first
    // needs the fixture's untouched 255, and the last deletes the row the others change. The
    // number is shown as 32 bits, so -1 becomes FFFFFFFF.
    const std::vector<Case> cases{
        {"255", "", "Certificate Number: 000000FF"},
        {"minus one", "UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1", "Certificate Number: FFFFFFFF"},
        {"null", "UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = NULL", ""},
        {"no status row", "DELETE FROM LEA_FORMS_STATUS", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.statusChange)
            execute(QString::fromLatin1(c.statusChange));
        // A value no case expects, so a window that was never called cannot pass for an empty
        // caption.
        QString caption = QStringLiteral("unset");
        setReportWindow([&caption](platform::report::Report& report) {
            caption = report.section(QStringLiteral("Section1")).control(QStringLiteral("lblCertKey")).caption();
        });
        print(QStringLiteral("ATT_SD"));
        EXPECT_EQ(caption, QString::fromLatin1(c.expected));
    }
}

TEST_F(PrintDriverTest, InAReportRunTheReportIsPrintedWithoutAWindowAndItsCountLogged)
{
    // Pretends that one printer is installed, so the run does not depend on the machine's own
    // printers.
    platform::report::printerService().overrideInstalledPrinterCount(1);
    platform::report::printerService().setOutputFile(pdf);
    core::gBatchPrint = true;
    print(QStringLiteral("ATT_SD"));
    EXPECT_EQ(shown, 0);
    // The count is that of the status row, NUM_RECORD = 1, and not the number of pages, which is
    // 4.
    EXPECT_EQ(core::gReportLog, u"\t- Number of Record(s) Printed = 1\r\n");
    EXPECT_EQ(tests::pdfPageCount(pdf), 4);
    EXPECT_TRUE(tests::pdfText(pdf).contains(u"Certificate Number: 000000FF"));
}

TEST_F(PrintDriverTest, AfterAFailedHeaderStepTheCountLineStillTakesTheStatusRow)
{
    // A report of header labels stands in for the basic aid supplement's; a
    // charter filled in by its district, in a county whose office is missing
    // from the directory: the header's district step fails.
    static const app::ScreenCatalogueLine lines[] = {{"CS_BA", nullptr, [] {
        using namespace platform::report;
        // Builds a section whose labels all share one small rectangle. Just their names matter,
        // since the header step looks its labels up by name.
        const auto section = [](const char* name, SectionKind kind, std::initializer_list<const char*> labels) {
            SectionLayout layout{.name = QLatin1String(name), .kind = kind, .height = 300};
            for (const char* label : labels)
                layout.controls.push_back(
                    {.kind = ControlKind::Label, .name = QLatin1String(label), .rect = {0, 0, 3000, 240}});
            return layout;
        };
        return std::make_unique<Report>(ReportLayout{.name = QStringLiteral("rptCS_BA"),
            .sections = {section("Section1", SectionKind::PageHeader,
                             {"lblFormName", "LBLFISCALYEAR", "LBLPERIOD", "lblCertKey", "lblCountyID", "lblCountyName",
                                 "lblDistrictID", "lblDistrictName", "lblSchoolID"}),
                section("Section3", SectionKind::Detail, {}),
                section("Sec45", SectionKind::PageFooter, {"lblVersion", "label4"})}});
    }}};
    app::installScreenCatalogue(lines);
    // A destructor does this so that the usual catalogue returns however the test is left.
    struct PutBack {
        ~PutBack() { screens::installScreenCatalogue(); }
    } putBack;
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, "
                           "STAT_TYPE, CS_BA_Charter_Fill_By_Dist) VALUES (2017, 19, 64733, 9, 4, 'OPEN', 1)"));
    // The row belongs to school 0, the district, although the charter added above is school 9:
    // that charter is marked as filled in by its district.
    execute(QStringLiteral("INSERT INTO CS_BA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) VALUES (2017, 2, 19, 64733, 0, 19, 64733)"));
    // 3 differs from the single CS_BA row, so the logged count can come from nowhere but the
    // status row.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 3"));
    ScriptedPrompter prompter;
    platform::errors::ScriptedErrorHandler errors;
    platform::report::printerService().overrideInstalledPrinterCount(1);
    platform::report::printerService().setOutputFile(pdf);
    core::gBatchPrint = true;
    print(QStringLiteral("CS_BA"));
    // The failed header step is neither reported nor shown to the user, and the run goes on to log
    // its count.
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(core::gReportLog, u"\t- Number of Record(s) Printed = 3\r\n");
}

TEST_F(PrintDriverTest, WithoutRowsOnlyALineIsLogged)
{
    execute(QStringLiteral("DELETE FROM ATT_SD"));
    struct Case {
        bool batch;
        qint32 formNo;
        const char* line;
    };
    // The line gets three tabs only when both conditions hold, a report run and form number 100.
    // Either one alone gives a single tab.
    for (const Case& c : {Case{false, 21, "\t- No Records to Print\r\n"}, Case{true, 21, "\t- No Records to Print\r\n"},
             Case{true, 100, "\t\t\t- No Records to Print\r\n"}, Case{false, 100, "\t- No Records to Print\r\n"}}) {
        SCOPED_TRACE(c.formNo);
        core::gBatchPrint = c.batch;
        core::gGlobalParam.FormNo = c.formNo;
        // Emptied for each case, so that the comparison sees one line alone.
        core::gReportLog.clear();
        print(QStringLiteral("ATT_SD"));
        EXPECT_EQ(core::gReportLog, QString::fromLatin1(c.line));
    }
    EXPECT_EQ(shown, 0);
}

TEST_F(PrintDriverTest, AFormWithoutAReportSaysSoAndPrintsNothing)
{
    struct Case {
        const char* form;
        qint16 choice;
    };
    // Some forms have no report at all, others none for the choice given. The choice is passed as
    // made, so no dialog opens before the message.
    for (const Case& c : {Case{"MigrantCert", 1}, Case{"ATT_CS_BG_U", 1}, Case{"ATTCSACD", 3}, Case{"ATTCOECS", 3},
             Case{"ATTCS", 4}}) {
        SCOPED_TRACE(c.form);
        ScriptedPrompter prompter;
        prompter.expect(PromptKind::Message);
        core::gReportSelection = c.choice;
        print(QString::fromLatin1(c.form), QString(), true);
        ASSERT_EQ(prompter.prompts().size(), 1u);
        EXPECT_EQ(prompter.prompts()[0].text, u"No report available");
        EXPECT_EQ(prompter.prompts()[0].title, u"TQ Gatherix");
    }
    EXPECT_EQ(shown, 0);
}

TEST_F(PrintDriverTest, AKeyThatIsNoTableOfTheDatabaseIsRefusedAsAFailureOfTheDriver)
{
    // The last two keys begin with the name of a real table, so the whole key has to match and a
    // matching start is not enough.
    for (const char* key : {"NoSuchTable", "ATT_SD; DROP TABLE ATT_SD", "ATT_SD\" WHERE 1=1 --"}) {
        SCOPED_TRACE(key);
        platform::errors::ScriptedErrorHandler handler;
        handler.expect(platform::errors::ErrorAction::Abort); // the driver ends whatever the answer
        print(QStringLiteral("ATT_SD"), QString::fromLatin1(key));
        ASSERT_EQ(handler.reports().size(), 1u);
        EXPECT_EQ(handler.reports()[0].module, u"modMain");
        EXPECT_EQ(handler.reports()[0].procedure, u"mPrintForm");
        // Although the scripted answer is Abort, the program is not ended; the driver merely gives
        // up this report.
        EXPECT_TRUE(handler.terminations().empty());
    }
    EXPECT_EQ(shown, 0);
    // The fixture's single row is still there, so nothing contained in the keys was run as a
    // statement.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD")).toLong(), 1);
}

TEST_F(PrintDriverTest, AClosedCharterChoicePrintsNothingAndLogsNothing)
{
    // Closes the choice dialog from inside its own event loop. The selection then becomes 999,
    // which the driver takes as a reason to stop without a window or a log line.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    print(QStringLiteral("ATTCS"));
    EXPECT_EQ(core::gReportSelection, 999);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(core::gReportLog.isEmpty());
}

// The forms that print portrait beside forms that print landscape: the form,
// the LEA's school, the report chosen, the report table's key of the report
// printed, its orientation as made and the page it prints on.
struct FormPage {
    const char* form;
    qint32 school;
    qint16 choice;
    const char* key;
    // 0 means the report sets no orientation and follows the printer, 2 that it asks for
    // landscape.
    int madeOrientation;
    bool landscape;
};

// The key differs from the form where a choice leads to another report: ATTCOECS with choice 2
// prints ATTCOECSTRACK. A new row here also needs a data row in the test below, or its report has
// nothing to print.
const FormPage FormPages[] = {
    {"AICF", 0, 1, "AICF", 0, false},
    {"ATTCOECS", 67, 1, "ATTCOECS", 0, false},
    {"ATTCOECS", 67, 2, "ATTCOECSTRACK", 0, false},
    // The class size form turns its page when it prints.
    {"BRL_SD_CSP_NEW", 0, 1, "BRL_SD_CSP_NEW", 0, true},
    {"ATTCS", 67, 1, "ATTCS", 2, true},
};

// The fixture leaves the printer at landscape, so the portrait forms, which set no orientation
// themselves, come out right only if the driver turns the page for them.
TEST_F(PrintDriverTest, EachFormPrintsOnItsPageFromTheScreenAndInAReportRun)
{
    execute(QStringLiteral(
        "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
        "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, CHARTER_NO, LEA_TYPE, STAT_TYPE) VALUES (2017, 19, 64733, 67, "
        "'Marrowmere', 'Quarry Hill Unified', 'Granite Ridge Community Charter Academy', '1234', 4, 'OPEN');"));
    for (const char* row : {
             "INSERT INTO AICF (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
             "AdultsInCorrectionalFacilities, AICFParticipation) VALUES (2017, 2, 19, 64733, 0, 1234.5, 1)",
             "INSERT INTO AttCoeCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
             "CeaseOperationYN, SiteType, ProbationHigh) VALUES (2017, 2, 19, 64733, 67, 0, 'Combination', 3.25)",
             "INSERT INTO AttCoeCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
             "TrackNumber, NumberOfSchDayMT) VALUES (2017, 2, 19, 64733, 67, 1, 160)",
             "INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
             "VALUES (2017, 2, 19, 64733, 67)",
             "INSERT INTO BRL_SD_CSP_NEW (SCHOOL_DISTRICT_ID, COUNTY_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, "
             "full_period, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE) VALUES (64733, 19, 2017, 2, 0, 'K', 0, 30, 2)"})
        execute(QString::fromLatin1(row));
    platform::report::printerService().overrideInstalledPrinterCount(1);
    // PDF sizes are in points, 72 to the inch, so 612 by 792 is a letter page of 8.5 by 11 inches.
    const QByteArray portrait("/MediaBox [0 0 612 792]");
    const QByteArray landscape("/MediaBox [0 0 792 612]");
    for (const FormPage& c : FormPages) {
        for (const bool run : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (run ? " in a report run" : " from its screen"));
            // Removes the file of the pass before; if nothing is printed, opening it below then
            // fails instead of reading old pages.
            QFile::remove(pdf);
            core::gGlobalParam.SchoolId = c.school;
            core::gReportSelection = c.choice;
            core::gBatchPrint = run;
            // In a report run the printer service writes the file. From the screen the fixture's
            // window exports it, so the service gets no output file.
            platform::report::printerService().setOutputFile(run ? pdf : QString());
            print(QString::fromLatin1(c.form), QString(), true);
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const int pages = tests::pdfPageCount(pdf);
            EXPECT_GE(pages, 1);
            // As many boxes of the expected size as pages, and below none of the other size, so a
            // report that mixed the two would fail.
            EXPECT_EQ(bytes.count(c.landscape ? landscape : portrait), pages);
            EXPECT_EQ(bytes.count(c.landscape ? portrait : landscape), 0);
        }
    }
}

// As the report table makes them: the forms that print portrait set no page
// of their own and follow the printer, and every control they show stands
// within the 10800 twips between the margins of a portrait letter page, as a
// landscape form's stand within the 14400 of a landscape page. Every caption
// prints whole.
TEST(ReportTablePages, EachFormIsMadeForThePageItPrintsOn)
{
    // This test has no fixture to reset the printer, so a guard does it.
    struct PutBack {
        ~PutBack() { platform::report::printerService().setOrientation(1); }
    } putBack;
    for (const FormPage& c : FormPages) {
        SCOPED_TRACE(c.key);
        const auto report = app::modMain::GetReport(QString::fromLatin1(c.key));
        ASSERT_TRUE(report);
        EXPECT_EQ(report->orientation(), c.madeOrientation);
        // In twips, 1440 to the inch: 12240 is 8.5 inches and 15840 is 11, each less one inch for
        // both margins together. That leaves 10800 or 14400.
        const int pageWidth = c.landscape ? 15840 - 1440 : 12240 - 1440;
        for (const platform::report::ReportSection& section : report->sections()) {
            for (const platform::report::ReportControl& control : section.controls()) {
                // A hidden control does not print, so it may stand outside the page.
                if (!control.visible())
                    continue;
                EXPECT_LE(control.layout().rect.left() + control.layout().rect.width(), pageWidth)
                    << section.name().toStdString() << " " << control.name().toStdString();
            }
        }
        // Must come before layoutPages(), because a report made with orientation 0 takes its page
        // from the printer.
        platform::report::printerService().setOrientation(c.landscape ? 2 : 1);
        EXPECT_EQ(tests::cutPrintedTexts(report->layoutPages()), QStringList());
    }
}

} // namespace printing_test
