/*
 * Tests blank form printing at three levels: the header and footer captions written onto a report,
 * the plan that picks layouts and orientation for a program, and whole runs started from the main
 * window. The first two work on a small hand-made layout and an in-memory directory row. The run
 * tests share a fixture: they log on, open a list, tick programs and LEAs, queue the expected
 * prompts, start the run, then compare its log, PDF texts and orientations. Ticks and queued
 * prompts must come before the run, and table dumps taken before and after it show that printing
 * stores nothing.
 */
#include "printing/BlankReports.h"

#include "app/GetReport.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "tests/printing/CertificationRunFixture.h"

#include <QRegularExpression>

namespace printing_test {

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::Recordset;
using platform::ui::PromptKind;
using namespace platform::report;

// A layout with every header and footer label of a blank form, and a detail
// section of data boxes and captions.
ReportLayout blankLayout()
{
    // One label a line, wide enough to read back from a PDF.
    int line = 0;
    // The counter is captured by reference and shared by the three sections, so numbering carries
    // on from one section to the next.
    auto label = [&line](const char* name) {
        // The top position steps by 300 and wraps after eight labels. The header's eight take 0 to
        // 2100, the detail section starts again at 0, and the footer's first label, number 13
        // counting from 0, lands at 13 % 8 = 5, which is 1500. Labels within one section therefore
        // do not overlap. The caption starts out empty, so text read back later was put there by
        // the code under test.
        return ControlLayout{.kind = ControlKind::Label, .name = QString::fromLatin1(name),
            .rect = {0, 300 * (line++ % 8), 6000, 300}, .caption = QString()};
    };
    SectionLayout header{.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader};
    for (const char* name : {"lblDistrictName", "lblCountyID", "lblCountyName", "lblDistrictID", "lblSchoolID",
             "lblFiscalYear", "lblperiod", "lblformname"})
        header.controls.push_back(label(name));
    // The names mix first letters and letter case on purpose of the hiding test: three begin with
    // t or T, two do not.
    SectionLayout detail{.name = QStringLiteral("Section3"), .kind = SectionKind::Detail};
    for (const char* name : {"txtUnits", "Text1", "tFigure", "lblUnits", "Line1"})
        detail.controls.push_back(label(name));
    SectionLayout footer{.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter};
    for (const char* name : {"lblVersion", "Label4"})
        footer.controls.push_back(label(name));
    // The order of sections matters: one test removes the first header label through sections[0].
    return ReportLayout{.name = QStringLiteral("rptBlank"), .sections = {header, detail, footer}};
}

// Builds a one-record recordset with the directory columns the header is filled from. The district
// name is a Value so that a caller can pass null, and school 0 stands for the district itself. The
// caller owns the recordset and must keep it alive while the report is being filled.
std::unique_ptr<Recordset> leaRow(const Value& districtName, qint32 school)
{
    auto row = Recordset::createInMemory({FieldDefinition(QStringLiteral("SCHOOL_DISTRICT_NAME")),
        FieldDefinition(QStringLiteral("COUNTY_ID")), FieldDefinition(QStringLiteral("COUNTY_NAME")),
        FieldDefinition(QStringLiteral("SCHOOL_DISTRICT_ID")), FieldDefinition(QStringLiteral("SCHOOL_ID")),
        FieldDefinition(QStringLiteral("SCHOOL_NAME"))});
    row->addNew();
    // Values are set by column index, so these numbers must follow the order of the field list
    // above.
    row->setValue(0, districtName);
    row->setValue(1, Value(1));
    row->setValue(2, Value(QStringLiteral("Marrowmere")));
    row->setValue(3, Value(61234));
    row->setValue(4, Value(school));
    row->setValue(5, Value(QStringLiteral("Granite Charter")));
    row->update();
    // The tests hand the recordset on without positioning it, so the cursor has to be left on the
    // record here.
    row->moveFirst();
    return row;
}

// Passes the control name on as written. The checks ask for lblFormName and label4 where the
// layout spells lblformname and Label4, so they also rely on controls being found regardless of
// letter case.
QString caption(Report& report, const char* section, const char* control)
{
    return report.section(QLatin1String(section)).control(QLatin1String(control)).caption();
}

// Fills a fresh report for four kinds of row and reads the captions back. The row and the context
// hold different county and district names, so a caption taken from the wrong source shows up as a
// mismatch.
TEST(BlankReportHeader, LeaYearPeriodTitleAndFooterByKindOfRow)
{
    // The footer version joins the report year and this global, 2017 and 17.00 giving 2017-17.00,
    // so it has to be set before the report is filled.
    core::gAppVersion = QStringLiteral("17.00");
    // Eight no-break spaces, not ordinary ones; the two look alike in a failure message but do not
    // compare equal.
    const QString noBreak(8, QChar(0xA0));
    struct Case {
        const char* name;
        Value districtName;
        qint32 school;
        bool withoutLea;
        bool corrections;
        QString district, countyId, county, districtId, schoolId, fiscalYear, period;
        bool periodVisible;
        QString product;
    };
    // County 1 is expected as 01 and school 765 as 0000765, padded to two and seven digits. The
    // context's FY 2017-18 comes out as the year range after the label and two spaces, without its
    // FY. A null district name drops the District: prefix too, leaving the separator and the
    // school name.
    const Case cases[] = {
        {"district", Value(QStringLiteral("Quarry Hill")), 0, false, false, "District: Quarry Hill", "01",
            "County: Marrowmere", "61234", "", "Fiscal Year:  2017-18", "P-2", true, "Allotrix Gatherix"},
        {"charter school", Value(QStringLiteral("Quarry Hill")), 765, false, true,
            "District: Quarry Hill : Granite Charter", "01", "County: Marrowmere", "61234", "0000765",
            "Fiscal Year:  2017-18", "P-2", true, "Allotrix Gatherix - Corrections"},
        {"null district name", Value(), 765, false, false, " : Granite Charter", "01", "County: Marrowmere", "61234",
            "0000765", "Fiscal Year:  2017-18", "P-2", true, "Allotrix Gatherix"},
        {"without an LEA", Value(QStringLiteral("Quarry Hill")), 765, true, false, "District: ", "", "County: ", "", "",
            "Fiscal Year:" + noBreak, "", false, "Allotrix Gatherix"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new report for each case, because filling it changes captions and visibility that
        // would otherwise carry over to the next case.
        Report report(blankLayout());
        const auto row = leaRow(c.districtName, c.school);
        printing::BlankHeaderContext context{.withoutLea = c.withoutLea, .formTitle = QStringLiteral("Attendance Title"),
            .fiscalYearText = QStringLiteral("FY 2017-18"), .periodText = QStringLiteral("P-2"), .reportYear = 2017,
            .formDisplayName = QStringLiteral("Attendance"), .countyName = QStringLiteral("Context County"),
            .districtName = QStringLiteral("Context District"), .corrections = c.corrections};
        printing::BlankReportsClick1(report, *row, context);
        EXPECT_EQ(caption(report, "Section1", "lblDistrictName"), c.district);
        EXPECT_EQ(caption(report, "Section1", "lblCountyID"), c.countyId);
        EXPECT_EQ(caption(report, "Section1", "lblCountyName"), c.county);
        EXPECT_EQ(caption(report, "Section1", "lblDistrictID"), c.districtId);
        EXPECT_EQ(caption(report, "Section1", "lblSchoolID"), c.schoolId);
        EXPECT_EQ(caption(report, "Section1", "lblFiscalYear"), c.fiscalYear);
        EXPECT_EQ(report.section(QStringLiteral("Section1")).control(QStringLiteral("lblPeriod")).visible(),
            c.periodVisible);
        // Without an LEA the period label is hidden, and what caption it holds then is left open.
        if (c.periodVisible) {
            EXPECT_EQ(caption(report, "Section1", "lblPeriod"), c.period);
        }
        EXPECT_EQ(caption(report, "Section1", "lblFormName"), "Attendance Title");
        EXPECT_EQ(caption(report, "Sec45", "lblVersion"), "2017-17.00");
        EXPECT_EQ(caption(report, "Sec45", "label4"), c.product);
        // The window caption is the main window's context, not the LEA printed.
        EXPECT_EQ(report.caption(), "Attendance \\ FY 2017-18 \\ P-2 \\ Context County \\ Context District");
    }
}

// Removes the first header label, lblDistrictName, and expects filling to throw, so a layout that
// lacks a label is reported instead of printing with a gap.
TEST(BlankReportHeader, ALayoutWithoutAHeaderLabelIsAnError)
{
    ReportLayout layout = blankLayout();
    layout.sections[0].controls.erase(layout.sections[0].controls.begin());
    Report report(layout);
    const auto row = leaRow(Value(QStringLiteral("Quarry Hill")), 0);
    EXPECT_ANY_THROW(printing::BlankReportsClick1(report, *row, {}));
}

// Pins the choice of layouts as a table of program code, list, district type and LEA mode. An
// orientation of 1 is portrait and 2 is landscape. An empty designer list means the program has no
// layout of its own here.
TEST(BlankLayoutPlans, ByProgramListDistrictTypeAndRun)
{
    struct Case {
        const char* formCode;
        qint32 userGroup;
        const char* districtType;
        bool withoutLea;
        QStringList designers;
        int orientation;
        bool refresh;
        bool hideBoxes;
    };
    // Letter case counts for some codes and not for others: ATT_SD has its own landscape layout
    // while att_sd does not, yet att_cs_bg_u is recognised in lower case. The block grant gives
    // one layout for an elementary district and two for a unified one; without an LEA both are
    // planned even when the type says ELEMENTARY. ATTCS next to ATTCSACD shows that hiding boxes
    // goes by the whole code, not by its beginning.
    const Case cases[] = {
        {"NSS", 3, "", false, {"rptNSS"}, 1, true, false},
        {"BRL_SD_CSP_NEW", 3, "", false, {"rptBRL_SD_CSP_NEW"}, 2, false, false},
        {"ATT_SD", 3, "", false, {"rptATT_SD"}, 2, false, false},
        {"AttCoeDistFundADA", 2, "", false, {"rptAttCoeDistFundADA"}, 2, false, false},
        // Another letter case keeps the report table's report: portrait after a refresh.
        {"att_sd", 3, "", false, {}, 1, true, false},
        {"ATTCOEDISTFUNDADA", 2, "", false, {}, 1, true, false},
        {"ATT_CS_BG_U", 4, "ELEMENTARY", false, {"rptATT_CS_BG_U_11"}, 1, false, false},
        {"ATT_CS_BG_U", 4, "UNIFIED", false, {"rptATT_CS_BG_U_11", "rptATT_CS_BG_U_22"}, 1, false, false},
        {"att_cs_bg_u", 4, "ELEMENTARY", true, {"rptATT_CS_BG_U_11", "rptATT_CS_BG_U_22"}, 1, false, false},
        // Outside a charter list the block grant has no report to print.
        {"ATT_CS_BG_U", 3, "UNIFIED", false, {""}, 1, false, false},
        {"CS_BA", 4, "", false, {}, 2, false, false},
        {"SeCostPool", 5, "", false, {}, 1, false, true},
        {"SENPSLCI", 5, "", false, {}, 1, false, true},
        {"ATTCSACD", 4, "", false, {}, 1, false, true},
        {"ATTCS", 4, "", false, {}, 1, false, false},
    };
    for (const Case& c : cases) {
        // The district type is part of the trace because the block grant code appears in several
        // rows.
        SCOPED_TRACE(std::string(c.formCode) + " " + c.districtType);
        const printing::BlankLayoutPlan plan = printing::blankLayoutPlan(
            QLatin1String(c.formCode), c.userGroup, QLatin1String(c.districtType), c.withoutLea);
        EXPECT_EQ(plan.designers, c.designers);
        EXPECT_EQ(plan.orientation, c.orientation);
        EXPECT_EQ(plan.refresh, c.refresh);
        EXPECT_EQ(plan.hideDetailBoxes, c.hideBoxes);
    }
}

// Applies a plan that hides boxes and checks which detail controls go. The match is on the first
// letter in either case, so Text1 is hidden along with txtUnits, while lblUnits stays although it
// contains a t.
TEST(BlankLayoutPlans, HiddenBoxesAreTheDetailControlsBeginningWithT)
{
    Report report(blankLayout());
    // Upper case here and SeCostPool in the table above both lead to hidden boxes, so this rule
    // ignores letter case.
    printing::applyBlankLayoutPlan(report, printing::blankLayoutPlan(QStringLiteral("SECOSTPOOL"), 5, {}, false));
    const auto& detail = report.section(QStringLiteral("Section3"));
    for (const char* hidden : {"txtUnits", "Text1", "tFigure"})
        EXPECT_FALSE(detail.control(QLatin1String(hidden)).visible()) << hidden;
    for (const char* shown : {"lblUnits", "Line1"})
        EXPECT_TRUE(detail.control(QLatin1String(shown)).visible()) << shown;
    EXPECT_TRUE(report.section(QStringLiteral("Section1")).control(QStringLiteral("lblDistrictName")).visible());
}

// Shape of the log's time stamp, for example Mar-05-2018 14:30:00. It is a pattern, not literal
// text, and must go into the expression unescaped.
const QString Stamp = QStringLiteral("[A-Z][a-z]{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}");

// Matches a whole log against its fixed opening, a time stamp, the given body and the closing
// line. The body has to bring its own trailing blank line, since the closing line is joined
// straight onto it.
void expectLog(const QString& log, const QString& body)
{
    // The fixed parts are escaped because they contain dots and parentheses: unescaped, the (s) in
    // Selected LEA(s) would be a group and the literal brackets would not match. The anchors make
    // extra text before or after the log fail.
    const QRegularExpression pattern(QStringLiteral("^")
        + QRegularExpression::escape("Blank Reports Printing.. Date & Time: ") + Stamp
        + QRegularExpression::escape(QStringLiteral("\r\n\r\n") + body + "Print Operation Completed.")
        + QStringLiteral("$"));
    EXPECT_TRUE(pattern.match(log).hasMatch()) << log.toStdString();
}

// The blank report run on the demo installation; each printed form is a PDF.
class BlankReports : public CertificationRunFixture {
protected:
    void SetUp() override
    {
        CertificationRunFixture::SetUp();
        // The setter returns the previous pause, which is kept so that TearDown can put it back;
        // the setting outlives a single test. With 0 the runs do not wait.
        m_pause = core::Utilities::setTimeProcessPause(0);
    }
    void TearDown() override
    {
        // Layout factories are registered outside the fixture object, so a layout set by one test,
        // as rptNSS is further down, would still be in place for the next. Clearing them here
        // rather than in the test also covers a test that stops early on a failed ASSERT.
        for (const char* designer : {"rptATT_CS_BG_U_11", "rptATT_CS_BG_U_22", "rptNSS"})
            printing::setBlankLayoutFactory(QLatin1String(designer), {});
        core::Utilities::setTimeProcessPause(m_pause);
        CertificationRunFixture::TearDown();
    }

    // The program tables a run could write to, as text.
    QStringList tables()
    {
        // The dumps are joined in a fixed order, so two results can be compared directly. The
        // charter block grant table is not among them; its test dumps that one itself.
        QStringList all;
        for (const char* table : {"ATT_SD", "BRL_SD_CSP_NEW", "NSS", "LEA_FORMS_STATUS"})
            all += dump(QLatin1String(table));
        return all;
    }

    // State that a run must leave behind whether it completed, failed or was refused: the menu
    // item is unchecked again and the flag for printing without an LEA is back to 0, so that the
    // next run does not inherit it.
    void expectEnded()
    {
        expectRunEnded();
        EXPECT_FALSE(main().menus.mnuNew_BlankReports->isChecked());
        EXPECT_EQ(main().mlngBlankWithoutLEA, 0);
    }

    int m_pause = 0;
};

// Two programs and two LEAs give four forms. The run also has to leave the tables and the cursors
// of both grids as they were.
TEST_F(BlankReports, EachTickedProgramPrintsBlankForEachTickedLea)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    // 61040 has saved attendance; 61010 has nothing saved.
    execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
            "RegularADA_GradesTKTO3) VALUES (2017, ?, 51, 61040, 0, 12.5)",
        {core::gGlobalParam.ReportPeriod});
    // The first list holds program numbers, the second pairs of district and school number, with
    // school 0 for the district itself.
    tick({21, 24}, {{61010, 0}, {61040, 0}});
    const int leaPosition = window.rsDist()->absolutePosition();
    const int formPosition = window.rsForm()->absolutePosition();
    // Taken after the insert above, so the saved 12.5 belongs to the state that must survive the
    // run.
    const QStringList before = tables();

    // Goes through the menu action, which covers its connection to the handler; the other tests
    // call the handler directly.
    window.menus.mnuNew_BlankReports->trigger();

    ASSERT_EQ(logs.size(), 1);
    expectLog(logs[0],
        "Selected LEA(s) \r\n\r\n\t61010\r\n\t61040\r\n\r\n"
        "Selected Program(s)\r\n\r\n\tAttendance School District\r\n\tClass Size Penalties\r\n\r\n");
    const QStringList texts = printedTexts();
    // Stops the test here on a wrong count, so the indexes below stay in range. Forms come out LEA
    // by LEA: 21 and 24 for 61010, then 21 and 24 for 61040. That makes texts[2] the attendance
    // form of the LEA with the saved figure.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(orientations, (std::vector<int>{2, 2, 2, 2}));
    for (int i : {0, 1})
        EXPECT_TRUE(texts[i].contains("County: ")) << texts[i].toStdString();
    // Saved figures never show on a blank form.
    EXPECT_FALSE(texts[2].contains("12.5")) << texts[2].toStdString();
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(window.rsDist()->absolutePosition(), leaPosition);
    EXPECT_EQ(window.rsForm()->absolutePosition(), formPosition);
    expectEnded();
}

// With no LEA ticked the run still prints, one form for each of the two programs.
TEST_F(BlankReports, WithoutATickedLeaEachProgramPrintsOnceWithAnEmptyHeader)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    tick({21, 24}, {});

    window.mnuNew_BlankReports_Click();

    ASSERT_EQ(logs.size(), 1);
    // The LEA heading is left out of the log altogether, not printed with an empty list.
    expectLog(logs[0], "Selected Program(s)\r\n\r\n\tAttendance School District\r\n\tClass Size Penalties\r\n\r\n");
    const QStringList texts = printedTexts();
    ASSERT_EQ(texts.size(), 2);
    // No LEA, no period: the header's captions alone.
    EXPECT_TRUE(texts[0].contains("County: Fiscal Year: District: CDS CODE")) << texts[0].toStdString();
    expectEnded();
}

TEST_F(BlankReports, AnLeaWithoutAnOpenDirectoryRowPrintsNothingButIsLogged)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    tick({21}, {{61010, 0}, {61040, 0}});
    // Closed after ticking, so 61010 stays in the selection while its directory lookup finds no
    // open row. The log lists what was selected, not what was printed.
    execute("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0");

    window.mnuNew_BlankReports_Click();

    ASSERT_EQ(logs.size(), 1);
    expectLog(logs[0], "Selected LEA(s) \r\n\r\n\t61010\r\n\t61040\r\n\r\n"
                       "Selected Program(s)\r\n\r\n\tAttendance School District\r\n\r\n");
    ASSERT_EQ(printedTexts().size(), 1);
    expectEnded();
}

// Rebuilds the directory rows so that a lookup that ignores the year gives a visibly wrong result:
// it would print 61010 from its old open row and could pick up the former name.
TEST_F(BlankReports, TheHeaderTakesTheWorkingYearsDirectoryRow)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    tick({21}, {{61010, 0}, {61040, 0}});
    // Each LEA's earlier year, stored ahead of the working year's row: 61010 was
    // open then under another name and is closed now; 61040 was closed then.
    execute("CREATE TABLE kept AS SELECT * FROM KIV_LEAS WHERE SCHOOL_DISTRICT_ID IN (61010, 61040) "
            "AND SCHOOL_ID = 0");
    execute("DELETE FROM KIV_LEAS WHERE SCHOOL_DISTRICT_ID IN (61010, 61040) AND SCHOOL_ID = 0");
    execute("INSERT INTO KIV_LEAS SELECT * FROM kept");
    // There is no year condition, so this must run while only the first copy is back in the table;
    // after the second insert it would age both copies. A 2017 row becomes 2012 here.
    execute("UPDATE KIV_LEAS SET FISCAL_YEAR = FISCAL_YEAR - 5, SCHOOL_DISTRICT_NAME = 'Former Name', "
            "STAT_TYPE = iif(SCHOOL_DISTRICT_ID = 61010, 'OPEN', 'CLOSED') "
            "WHERE SCHOOL_DISTRICT_ID IN (61010, 61040) AND SCHOOL_ID = 0");
    // The second copy goes in unchanged as the working year's row, behind the older one.
    execute("INSERT INTO KIV_LEAS SELECT * FROM kept");
    // Limited to the working year, so the older row of 61010 stays open as the trap for a lookup
    // without a year.
    execute("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 0 "
            "AND FISCAL_YEAR = ?",
        {core::gGlobalParam.ReportYear});
    execute("DROP TABLE kept");
    const QString name = scalar("SELECT SCHOOL_DISTRICT_NAME FROM KIV_LEAS WHERE SCHOOL_DISTRICT_ID = 61040 "
                                 "AND SCHOOL_ID = 0 AND FISCAL_YEAR = ?", {core::gGlobalParam.ReportYear}).toString();

    window.mnuNew_BlankReports_Click();

    const QStringList texts = printedTexts();
    // One form, for 61040: its working year row is open, while 61010 is open only in the earlier
    // year.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts[0].contains("Former Name")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(name)) << texts[0].toStdString();
    expectEnded();
}

// A program that fails midway ends the run with a message. No log is written, and the tables and
// the position in the LEA grid are unchanged.
TEST_F(BlankReports, AFailingProgramEndsTheRunWithoutLogOrTrace)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    // The small school program has no layout in this build.
    tick({21, 115}, {{61010, 0}, {61040, 0}});
    const int leaPosition = window.rsDist()->absolutePosition();
    const QStringList before = tables();
    // Prompts are queued before the run because the handler raises them while it is running.
    prompter.expect(PromptKind::Message);

    window.mnuNew_BlankReports_Click();

    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Print job cannot be completed");
    EXPECT_TRUE(logs.isEmpty());
    // The attendance form of 61010 was already printed when program 115 failed for the same LEA.
    // The run stops there, so 61040 gets no form at all.
    EXPECT_EQ(printedTexts().size(), 1);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(window.rsDist()->absolutePosition(), leaPosition);
    expectEnded();
}

// The missing table raises two messages in turn, the specific one and then the general one, and
// both must be queued. Unlike the missing layout above, it is found before the first form is
// printed.
TEST_F(BlankReports, AProgramWithoutATableIsRefusedBeforeAnythingPrints)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    tick({21}, {{61040, 0}});
    execute("DROP TABLE ATT_SD");
    prompter.expect(PromptKind::Message);
    prompter.expect(PromptKind::Message);

    window.mnuNew_BlankReports_Click();

    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[0].text,
        "Selectable columns are not defined for this entry screen or entry screen not implemented");
    EXPECT_EQ(prompter.prompts()[1].text, "Print job cannot be completed");
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(pdfs.isEmpty());
    expectEnded();
}

// Two refusals in one test: first no program is ticked, then no printer is installed and the
// offered save dialog is cancelled.
TEST_F(BlankReports, NothingRunsWithoutPrinterOrProgramTick)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    tick({}, {{61040, 0}});
    prompter.expect(PromptKind::Message);
    window.mnuNew_BlankReports_Click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Select one or more program(s) and try again");

    // With a printer count of 0 the run asks for a file to save to instead of printing.
    platform::report::printerService().overrideInstalledPrinterCount(0);
    tick({21}, {{61040, 0}});
    prompter.expect(PromptKind::SaveFile, platform::ui::Answer::Cancel);
    window.mnuNew_BlankReports_Click();
    // The prompter keeps earlier prompts, so the count is 2 and the save dialog is at index 1. Its
    // proposed name begins with the report title.
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_TRUE(prompter.prompts()[1].value.startsWith("Blank Reports "));
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(pdfs.isEmpty());
    expectEnded();
}

TEST_F(BlankReports, OwnLayoutsPrintFromTheirFactoryInTheirOrientation)
{
    // A fixture layout stands for the small school report not yet built.
    printing::setBlankLayoutFactory(QStringLiteral("rptNSS"), [] { return std::make_unique<Report>(blankLayout()); });
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    // The same programs as in the failing run; with a factory for rptNSS, program 115 now prints.
    tick({21, 115}, {{61040, 0}});
    const QStringList before = tables();

    window.mnuNew_BlankReports_Click();

    ASSERT_EQ(logs.size(), 1);
    const QStringList texts = printedTexts();
    // Attendance comes first and the small school form second, so texts[1] is the one made from
    // the fixture layout.
    ASSERT_EQ(texts.size(), 2);
    // Attendance landscape, the small school portrait.
    EXPECT_EQ(orientations, (std::vector<int>{2, 1}));
    // The fixture layout has empty captions, so these words can only have been filled in by the
    // run; 2017- is the start of the footer's version.
    for (const char* part : {"District: Quarry Hill", "County: ", "61040", "Fiscal Year:", "2017-"})
        EXPECT_TRUE(texts[1].contains(QLatin1String(part))) << part << ": " << texts[1].toStdString();
    EXPECT_EQ(tables(), before);
    expectEnded();
}

// Runs one program under two spellings of its code and expects the same form text both times but a
// different orientation, matching the two spellings in the plan table above.
TEST_F(BlankReports, DistrictFundedProgramsPrintTheirReportWithNothingFilledIn)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_COE_Click();
    // In the table's letter case the program prints through its own layout, landscape;
    // otherwise the report the program's code names, portrait after a refresh.
    const struct {
        const char* name;
        int orientation;
    } cases[] = {{"ATTCOEDISTFUNDADA", 1}, {"AttCoeDistFundADA", 2}};
    for (const auto& [name, orientation] : cases) {
        SCOPED_TRACE(name);
        execute("UPDATE OZR_MULV_FORMS SET FORM_NAME = ? WHERE FORM_NO = 23", {QString::fromLatin1(name)});
        tick({23}, {{10512, 0}});
        // These lists collect over runs, so they are emptied before the second spelling; otherwise
        // the counts of 1 below would fail.
        pdfs.clear();
        orientations.clear();
        logs.clear();

        window.mnuNew_BlankReports_Click();

        // On failure the number of prompts is shown, which tells whether the run ended in a
        // message.
        ASSERT_EQ(logs.size(), 1) << prompter.prompts().size();
        const QStringList texts = printedTexts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(orientations, (std::vector<int>{orientation}));
        for (const char* caption :
            {"County of Residence", "TRANSFER RATES", "A-7", "B-5", "Specialized Secondary Schools"})
            EXPECT_TRUE(texts[0].contains(QLatin1String(caption))) << caption << texts[0].toStdString();
        // A Yes would be a filled-in answer, which a blank form must not carry.
        EXPECT_FALSE(texts[0].contains("Yes")) << texts[0].toStdString();
        expectEnded();
    }
}

TEST_F(BlankReports, CharterBlockGrantPrintsItsReportsWithTheSchoolHeader)
{
    // No menu opens the block-grant screen this year; the run lists it all the same here.
    execute("UPDATE OZR_MULV_FORMS SET FY_2017 = 'Y' WHERE FORM_NAME = 'ATT_CS_BG_U'");
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_Charter_Click();
    // UNIFIED is the type for which the plan names both block grant layouts; ELEMENTARY would give
    // one form instead of the two checked below.
    execute("UPDATE KIV_LEAS SET DISTRICT_TYPE = 'UNIFIED' WHERE SCHOOL_ID = 5130031");
    tick({45}, {{61040, 5130031}});
    const QStringList before = dump("ATT_CS_BG_U");

    window.mnuNew_BlankReports_Click();

    ASSERT_EQ(logs.size(), 1) << prompter.prompts().size();
    // A school is logged as district and school number joined by a hyphen, whereas a district is
    // logged by its number alone.
    expectLog(logs[0], "Selected LEA(s) \r\n\r\n\t61040-5130031\r\n\r\n"
                       "Selected Program(s)\r\n\r\n\tAttendance Charter School Block Grant\r\n\r\n");
    const QStringList texts = printedTexts();
    ASSERT_EQ(texts.size(), 2);
    // Both forms share the school header and these captions; the two checks after the loop tell
    // the resident form from the non-resident one and fix their order.
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains("5130031") && text.contains(" : ")) << text.toStdString();
        for (const char* shown : {"Did the charter school cease operation during the current fiscal year?",
                 "Total Grades 9 - 12", "A-62", "Ozr Approved Emergency Conditions Waiver", "TRACK E", "B-32"})
            EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    }
    EXPECT_TRUE(texts[0].contains("Elementary and High School ADA - Resident"));
    EXPECT_TRUE(texts[1].contains("Elementary and High School ADA - Non Resident"));
    EXPECT_EQ(dump("ATT_CS_BG_U"), before);
    expectEnded();
}

} // namespace

} // namespace printing_test
