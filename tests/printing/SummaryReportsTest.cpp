/*
 * Tests the summary reports from the key of a program to the text of the printed PDFs and the line
 * each summary adds to the run's log. Some tests start the whole run through the main window,
 * while others call the print procedure for one key through summarize(), which leaves its result
 * in core::gReportLog. Who is logged on and which LEA list is open decide the rows and the
 * headings, so the tests log on first and store rows for the working period afterwards. Further
 * fixtures add rows for the basic aid supplement and the miscellaneous funds.
 */
#include "printing/summary/SummaryLayouts.h"
#include "printing/summary/SummaryReports.h"

#include "printing/PrintChoiceDialogs.h"
#include "tests/printing/CertificationRunFixture.h"
#include "tests/support/PdfInk.h"
#include "tests/support/PrintedTextFits.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace printing_test {

namespace {

using platform::Value;
using platform::errors::ErrorAction;

// A pattern for the time stamp, matching text of the form "Abc-12-3456 12:34:56". The moment of
// printing differs in each run, so the logs can only be matched, not compared.
const QString Stamp = QStringLiteral("[A-Z][a-z]{2}-\\d{2}-\\d{4} \\d{2}:\\d{2}:\\d{2}");

// The columns a summary layout reads: every field and sum of its sections.
QStringList columnsOf(const QStringList& layouts)
{
    QStringList columns;
    for (const QString& name : layouts) {
        const platform::report::ReportLayout* layout = printing::summary::summaryLayout(name);
        // EXPECT_NE is used because ASSERT_NE cannot stand in a function that returns a value. An
        // unknown layout fails the test here, and the loop goes on with the next name.
        EXPECT_NE(layout, nullptr) << name.toStdString();
        if (!layout)
            continue;
        for (const auto& section : layout->sections) {
            // Names are compared without regard to case, as SQL does with plain column names.
            // Layouts may spell a column in several ways, and CREATE TABLE would refuse the second
            // one.
            for (const QString& column : section.groupOn)
                if (!columns.contains(column, Qt::CaseInsensitive))
                    columns.append(column);
            // Labels and other controls without a data field are passed over, as they read no
            // column.
            for (const auto& control : section.controls)
                if (!control.dataField.isEmpty() && !columns.contains(control.dataField, Qt::CaseInsensitive))
                    columns.append(control.dataField);
        }
    }
    return columns;
}

// Supplies the rows, the calls and the expected log lines for the summary tests. The base class
// provides the logon, the main window and the lists of logs and PDFs that the tests examine.
class SummaryReports : public CertificationRunFixture {
protected:
    // A saved query of the database as a fixture table: the key columns and
    // every column the layouts read.
    void source(const QString& name, const QStringList& layouts, const QStringList& keys = {})
    {
        // These three come first because row() fills them in for each table it is used on, whether
        // or not a layout reads them.
        QStringList columns{QStringLiteral("county_id"), QStringLiteral("fiscal_year"), QStringLiteral("period_id")};
        for (QString key : keys + columnsOf(layouts)) {
            key = key.section(QLatin1Char('.'), -1); // "kiv_leas.county_id" reads the plain column
            if (!columns.contains(key, Qt::CaseInsensitive))
                columns.append(key);
        }
        QStringList definitions;
        // One type has to do for names and amounts alike, since a layout tells which columns it
        // reads but not what they hold.
        for (const QString& column : columns)
            definitions.append(column + QStringLiteral(" NUMERIC"));
        // The fixture table stands in for the saved query, which the schema may hold.
        dropTableOrView(name);
        execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, definitions.join(QStringLiteral(", "))));
    }

    // One row of a fixture source in the working county, year and period unless the values say otherwise.
    void row(const QString& table, std::map<QString, Value> values)
    {
        // try_emplace leaves a value the caller gave untouched. The map distinguishes upper and
        // lower case, so a caller that wants another year must write fiscal_year exactly like
        // this; FISCAL_YEAR would name the column twice in the INSERT.
        values.try_emplace(QStringLiteral("county_id"), Value(51));
        values.try_emplace(QStringLiteral("fiscal_year"), Value(2017));
        values.try_emplace(QStringLiteral("period_id"), Value(core::gGlobalParam.ReportPeriod));
        QStringList names;
        QStringList marks;
        std::vector<Value> params;
        // Names, marks and values are collected in one pass over the map, which keeps each
        // question mark in the place of its value.
        for (const auto& [name, value] : values) {
            names.append(name);
            marks.append(QStringLiteral("?"));
            params.push_back(value);
        }
        execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            params);
    }

    // The district attendance rows of two districts of the working period,
    // and one of another period. Alder Creek has directory rows of two years.
    void districtAttendance()
    {
        // The total attendance is stored as twice the regular one. This lets a test tell the two
        // sums apart: 3,500.75 for the regular attendance of both districts and 7,001.50 for the
        // total.
        const auto district = [this](qint32 id, double regular, qint32 period) {
            execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                    "RegularADA_GradesTKTO3, RegularADA_Total, ADATotal_Total) VALUES (2017, ?, 51, ?, 0, ?, ?, ?)",
                {period, id, regular, regular, regular * 2});
        };
        // Read when the rows are stored, so a test must log on and choose its period before it
        // calls this function.
        const qint32 period = core::gGlobalParam.ReportPeriod;
        district(61010, 1200.5, period);
        district(61040, 2300.25, period);
        // The third district gets the other period. Its name or its 777.00 in a print would show
        // that the period was ignored.
        district(61050, 777.0, period == 1 ? 2 : 1);
    }

    // Calls the summary procedure for one key as the run does.
    void summarize(const char* key, const char* title = "Summary Title", const char* display = "Summary Program")
    {
        // Opens a run and closes its wait window, as if the summary were called in the middle of a
        // print. The log is emptied afterwards, so that whatever it holds at the end was added by
        // this one summary.
        printing::PrintRun run(main(), QStringLiteral("Summary"));
        run.begin(QString());
        run.endWait();
        core::gReportLog.clear();
        printing::mnuFile_Summary_Print_Click(
            run, QString::fromLatin1(key), QString::fromLatin1(title), QString::fromLatin1(display));
        // A summary may show the wait window while it works but has to take it down again, also
        // when it prints nothing or meets an unknown key.
        EXPECT_EQ(visibleWindow<app::frmWait>(), nullptr) << key;
    }

    // Answers the tax choice once it is up (the branch yields before it opens):
    // the option and Print, or Cancel without an option.
    void answerTaxChoice(QRadioButton* printing::frmTaxSummary::*option)
    {
        // The timer is used for several answers. Without the disconnect, the handler of an earlier
        // call would stay attached and click its own option too.
        m_answer.disconnect();
        m_answer.setInterval(5);
        // The dialog is modal and holds up the calling code, so the answer has to come from its
        // event loop. The timer looks every 5 ms and does nothing until the active modal window is
        // the tax choice.
        QObject::connect(&m_answer, &QTimer::timeout, [this, option] {
            auto* dialog = dynamic_cast<printing::frmTaxSummary*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the clicks, so that no further tick answers a dialog that is already
            // closing.
            m_answer.stop();
            // The option is a pointer to a member of the dialog, which lets a test name the button
            // before any dialog exists. A null pointer means Cancel.
            if (option) {
                (dialog->*option)->click();
                dialog->cmdView->click();
            } else {
                dialog->cmdClose->click();
            }
        });
        m_answer.start();
    }

    // Builds the log line of one summary: a tab, the program's name, a number of tabs that differs
    // by program, the result and an empty line. The result brings its own leading " - ".
    static QString line(const char* display, int tabs, const char* result)
    {
        return QLatin1Char('\t') + QString::fromLatin1(display) + QString(tabs, QLatin1Char('\t'))
            + QString::fromLatin1(result) + QStringLiteral("\r\n\r\n");
    }

private:
    // A member and not a local, because answerTaxChoice() returns before the dialog opens and the
    // timer has to go on running.
    QTimer m_answer;
};

TEST(SummaryRunLines, NotApplicableProgramsCarryTheTabsOfTheirFormNumber)
{
    struct Case {
        qint32 form;
        int tabs;
        const char* text;
    };
    // The number of tabs depends on the form, from one for 110 to six for 26. Forms 24 and 89 also
    // end in a blank, which is part of the expected text and must not be trimmed.
    for (const Case& c : {Case{24, 4, " - Not Applicable "}, Case{89, 4, " - Not Applicable "},
             Case{110, 1, " - Not Applicable"}, Case{212, 1, " - Not Applicable"}, Case{80, 2, " - Not Applicable"},
             Case{92, 3, " - Not Applicable"}, Case{45, 4, " - Not Applicable"}, Case{96, 5, " - Not Applicable"},
             Case{26, 6, " - Not Applicable"}, Case{101, 6, " - Not Applicable"}, Case{115, 5, " - Not Applicable"}}) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(printing::summary::notApplicableLine(c.form, QStringLiteral("Program")),
            QStringLiteral("\tProgram") + QString(c.tabs, QLatin1Char('\t')) + QString::fromLatin1(c.text)
                + QStringLiteral("\r\n\r\n"));
    }
    // The block grant has a summary of its own, but the run never asks for it.
    EXPECT_FALSE(printing::summary::hasSummary(45));
    EXPECT_TRUE(printing::summary::hasSummary(519));
}

TEST_F(SummaryReports, TheRunPrintsEachTickedSummaryAndLogsTheOthersAsNotApplicable)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    activateLea("Quarry Hill Unified School District");
    // Has to come before the rows are stored, since districtAttendance() uses the period that is
    // current at that moment.
    window.mnu_PY_P2_Click(); // a corrected period
    districtAttendance();
    // Four programs with the outcomes a run can log here: 21 prints, 22 has a summary but no rows,
    // and 24 and 115 have no summary.
    tick({21, 22, 24, 115}, {});

    printing::mnuNew_SummaryPrint_Click(window);

    ASSERT_EQ(logs.size(), 1);
    const QString after = QStringLiteral("\r\n\r\n") + line("Attendance School District", 4, " - Report Printed")
        + line("Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer", 3, " - No Records to Print")
        + line("Class Size Penalties", 4, " - Not Applicable ")
        + line("Necessary Small School", 5, " - Not Applicable") + QStringLiteral("\r\n\r\n Print Operation Completed.");
    // The fixed parts are escaped because they hold dots, an ampersand and a slash, and the dots
    // would otherwise match anything. The anchors at both ends make sure that the log contains
    // nothing else.
    const QRegularExpression pattern(QStringLiteral("^") + QRegularExpression::escape(QStringLiteral(
                                                               "Summary Reports Printing.. Date & Time: "))
        + Stamp + QRegularExpression::escape(after) + QStringLiteral("$"));
    EXPECT_TRUE(pattern.match(logs[0]).hasMatch()) << logs[0].toStdString();
    // The run hands its text to the status window and must leave the global log empty, or the next
    // run would begin with old lines.
    EXPECT_TRUE(core::gReportLog.isEmpty());

    // Three sections of the attendance summary, in landscape; the county office sees every district of the
    // county in the period, with report totals over both.
    ASSERT_EQ(pdfs.size(), 3);
    EXPECT_EQ(orientations, (std::vector<int>{2, 2, 2}));
    const QStringList texts = printedTexts();
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_TRUE(texts[section].contains(QStringLiteral("Section %1 Page 1 of 1").arg(section + 1)));
        EXPECT_TRUE(texts[section].contains("Allotrix Gatherix - Corrections"));
        EXPECT_TRUE(texts[section].contains("County: Marrowmere"));
        EXPECT_TRUE(texts[section].contains("CDS CODE 51"));
        EXPECT_TRUE(texts[section].contains("School District Report of Average Daily Attendance"));
        EXPECT_TRUE(texts[section].contains("61010 Alder Creek Elementary School District"));
        EXPECT_TRUE(texts[section].contains("61040 Quarry Hill Unified School District"));
        // The district has directory rows of two years. A join that ignored the year would list it
        // twice.
        EXPECT_EQ(texts[section].count("Alder Creek Elementary School District"), 1);
        // The district whose row belongs to the other period.
        EXPECT_FALSE(texts[section].contains("Saltmarsh"));
        // For the county office the heading names the county only; a district is named there for a
        // district user.
        EXPECT_FALSE(texts[section].contains("District: "));
        EXPECT_TRUE(texts[section].contains("E - Elementary H - High T - Total"));
    }
    EXPECT_TRUE(texts[0].contains("A-1 A-2 A-3 A-4 A-5 A-6 A-7 A-8 A-9"));
    EXPECT_TRUE(texts[0].contains("E 1,200.50"));
    // 1,200.50 and 2,300.25 add up to 3,500.75.
    EXPECT_TRUE(texts[0].contains("E 0.00 3,500.75")); // the report footer's sums over both districts
    EXPECT_TRUE(texts[1].contains("A-10 A-11 A-12 A-13 A-14 A-15 A-16 B-1 B-2"));
    // Twice the regular attendance of each district: 2,401.00 and 4,600.50.
    EXPECT_TRUE(texts[1].contains("7,001.50")); // B-2 total ADA over both districts
    EXPECT_TRUE(texts[2].contains("C-1 C-2 C-3"));
    expectRunEnded();
}

TEST_F(SummaryReports, ADistrictUserSeesTheOwnDistrictWithoutItsGroupLines)
{
    // The district user belongs to 61040, so of the stored rows only the one with 2,300.25 may
    // appear.
    logOnAs("Marcus Ocampo");
    districtAttendance();

    summarize("ATT_SD");

    EXPECT_EQ(core::gReportLog, line("Summary Program", 4, " - Report Printed"));
    ASSERT_EQ(pdfs.size(), 3);
    const QString first = printedTexts()[0];
    EXPECT_TRUE(first.contains("District: Quarry Hill Unified School District")) << first.toStdString();
    EXPECT_TRUE(first.contains("CDS CODE 51 61040"));
    EXPECT_FALSE(first.contains("Alder Creek"));
    // The group header that would repeat the own district is hidden.
    EXPECT_EQ(first.count("Quarry Hill Unified School District"), 1);
    // The figure stands after its "E" in the detail lines, which are still printed although their
    // group header is hidden.
    EXPECT_TRUE(first.contains("E 2,300.25"));
}

// The run as a main window user starts it: File > Print > Summary Reports,
// the item right after Reports, prints the ticked program's summary.
TEST_F(SummaryReports, TheSummaryReportsItemOfThePrintMenuPrintsTheTickedProgramsSummary)
{
    districtAttendance();
    // The same menu item for two kinds of user. The district user opens no list, hence the null
    // pointer, and gets one district; the county office opens the list of school districts and
    // gets both with their sum.
    const struct {
        const char* contact;
        void (app::frmMain::*list)();
        std::vector<const char*> printed;
        const char* notPrinted;
    } cases[] = {
        {"Marcus Ocampo", nullptr,
            {"District: Quarry Hill Unified School District", "CDS CODE 51 61040", "E 2,300.25"}, "Alder Creek"},
        {"Dana Whitfield", &app::frmMain::mnuLEA_SD_Click,
            {"County: Marrowmere", "61010 Alder Creek Elementary School District",
                "61040 Quarry Hill Unified School District", "E 0.00 3,500.75"},
            "District: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        app::frmMain& window = logOnAs(QString::fromLatin1(c.contact));
        if (c.list)
            (window.*c.list)();
        activateLea("Quarry Hill Unified School District");
        tick({21}, {});
        // The cases share the lists of PDFs and logs, and the counts below are meant for one case
        // only.
        pdfs.clear();
        logs.clear();

        const QList<QAction*> items = window.menus.mnuNew_PrintMenu->actions();
        // Returns the position in the menu and not the item, so that the neighbourhood of two
        // entries can be checked by adding one.
        const auto named = [&items](const char* text) {
            return std::find_if(items.begin(), items.end(),
                [text](const QAction* item) { return item->text() == QLatin1String(text); });
        };
        const auto summaries = named("&Summary Reports");
        // Both entries must be known to exist before the positions are used: the end of the list
        // can be neither advanced nor dereferenced.
        ASSERT_NE(summaries, items.end());
        ASSERT_NE(named("&Reports"), items.end());
        EXPECT_EQ(summaries, named("&Reports") + 1) << "right after Reports";
        EXPECT_TRUE(window.menus.mnuNew_Print->isEnabled());
        EXPECT_TRUE((*summaries)->isVisible());
        EXPECT_TRUE((*summaries)->isEnabled());
        (*summaries)->trigger();

        ASSERT_EQ(logs.size(), 1);
        EXPECT_TRUE(logs[0].contains(line("Attendance School District", 4, " - Report Printed"))) << logs[0].toStdString();
        ASSERT_EQ(pdfs.size(), 3) << "the three sections of the attendance summary";
        const QString first = printedTexts()[0];
        EXPECT_TRUE(first.contains("School District Report of Average Daily Attendance")) << first.toStdString();
        for (const char* text : c.printed)
            EXPECT_TRUE(first.contains(QLatin1String(text))) << text << "\n" << first.toStdString();
        EXPECT_FALSE(first.contains(QLatin1String(c.notPrinted)));
        expectRunEnded();
    }
}

// The three programs kept per district of residence print from their views
// of the installation: one block per district of residence in the district's
// group, and the report footer's sums.
TEST_F(SummaryReports, TheProgramsByDistrictOfResidencePrintTheirScreensRows)
{
    // The county office user sees the rows of district 61020 without having to open its list.
    logOnAs("Dana Whitfield");
    // The three tables have the same columns and their summaries the same shape, so one set of
    // rows and expectations serves them all.
    for (const char* table : {"ATT_SD_BS", "ATT_SD_BAOE", "ATT_SD_SUPP"}) {
        SCOPED_TRACE(table);
        for (const auto& [residence, name, regular] : {std::tuple{61010, "Alder Creek Elementary", 10.25},
                 std::tuple{61050, "Saltmarsh Unified", 20.5}})
            execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                   "RES_COUNTY_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME, "
                                   "RegularADA_GradesTKTO3, RegularADA_Total, ADATotal_Grades9TO12, ADATotal_Total) "
                                   "VALUES (2017, ?, 51, 61020, 0, 51, 'Marrowmere', ?, ?, ?, ?, 1.5, ?)")
                        .arg(QLatin1String(table)),
                {Value(core::gGlobalParam.ReportPeriod), Value(residence), Value(QString::fromLatin1(name)),
                    Value(regular), Value(regular), Value(regular + 1.5)});
        // Each table is expected to give two PDFs of its own.
        pdfs.clear();
        summarize(table);
        ASSERT_EQ(pdfs.size(), 2);
        const QStringList texts = printedTexts();
        // The order matters as well as the content: the district's group, then its two districts
        // of residence by number, then the report's sum, 10.25 and 20.50 giving 30.75.
        EXPECT_EQ(tests::firstMissingInOrder(texts[0], {"County: Marrowmere", "61020", "51 Marrowmere", "61010",
                      "Alder Creek Elementary", "E 10.25", "61050", "Saltmarsh Unified", "E 20.50", "E 0.00 30.75"}),
            "")
            << texts[0].toStdString();
        // Each total is the regular attendance and 1.5, so 11.75 and 22.00 give 33.75.
        EXPECT_TRUE(texts[1].contains("33.75")) << texts[1].toStdString(); // the total ADA over both
    }
}

TEST_F(SummaryReports, KeysAreComparedAsTheirBranchAsks)
{
    logOnAs("Marcus Ocampo");
    districtAttendance();
    // This program's key is compared with its case, so "att_sd" finds no branch, just like a key
    // that does not exist. Such a call neither prints nor adds a line.
    for (const char* key : {"att_sd", "NO_SUCH_PROGRAM", "CS_BA_X"}) {
        SCOPED_TRACE(key);
        summarize(key);
        EXPECT_TRUE(core::gReportLog.isEmpty());
    }
    EXPECT_TRUE(pdfs.isEmpty());
    // Blanks around the key are cut off before it is compared.
    summarize(" ATT_SD ");
    EXPECT_EQ(pdfs.size(), 3);
}

TEST_F(SummaryReports, TheTaxSummaryPrintsTheChosenTaxRows)
{
    logOnAs("Dana Whitfield");
    // The installation's own Tax and TaxMisc tables, rows of the county office.
    const std::map<QString, Value> office{{QStringLiteral("SCHOOL_DISTRICT_ID"), Value(10512)},
        {QStringLiteral("SCHOOL_ID"), Value(0)}, {QStringLiteral("RES_COUNTY_ID"), Value(51)}};
    // Each row starts from a copy of the office's columns. The lambda captures the map by value,
    // so the rows do not influence one another. The tax type separates the two choices of the
    // dialog.
    const auto tax = [this, office](qint32 type, qint32 district, const char* name, const char* kind, double secured) {
        std::map<QString, Value> values = office;
        values.insert(
            {{QStringLiteral("TaxType"), Value(type)}, {QStringLiteral("RES_SCHOOL_DISTRICT_ID"), Value(district)},
                {QStringLiteral("ResSchoolDistName"), Value(QString::fromLatin1(name))},
                {QStringLiteral("ResDistrictType"), Value(QString::fromLatin1(kind))},
                {QStringLiteral("Secured"), Value(secured)}, {QStringLiteral("Explanation"), Value(QStringLiteral("note"))}});
        row(QStringLiteral("Tax"), values);
    };
    // Stored out of name order, so that the sorted print cannot come from the order of the rows.
    // The amounts give the subtotals 1000 - 40 = 960 and 250, and the grand total 1,210.
    tax(1, 61040, "Quarry Hill", "Unified", 1000);
    tax(1, 61010, "Alder Creek", "Elementary", 250);
    tax(1, 61050, "Saltmarsh", "Unified", -40);
    // The only row of type 0, and so the only one the county choice may show.
    tax(0, 10512, "County Office", "County Office", 5000);
    std::map<QString, Value> misc = office;
    misc.insert({{QStringLiteral("RES_SCHOOL_DISTRICT_ID"), Value(61040)},
        {QStringLiteral("ResSchoolDistName"), Value(QStringLiteral("Quarry Hill"))},
        {QStringLiteral("ResDistrictType"), Value(QStringLiteral("Unified"))},
        {QStringLiteral("RoyaltiesBonuses"), Value(12)}});
    // The miscellaneous funds do not depend on the tax choice, so this row has to print in each of
    // the three cases.
    row(QStringLiteral("TaxMisc"), misc);
    struct Case {
        const char* name;
        QRadioButton* printing::frmTaxSummary::*option; // none: cancelled
        const char* title;
    };
    for (const Case& c : {Case{"School District", &printing::frmTaxSummary::optDistrict, " - District"},
             Case{"COE", &printing::frmTaxSummary::optCOE, " - County"}, Case{"Cancel", nullptr, nullptr}}) {
        SCOPED_TRACE(c.name);
        pdfs.clear();
        // Set up before the call, because summarize() does not return until the dialog has been
        // answered.
        answerTaxChoice(c.option);
        summarize("tax", "Report of Property Taxes", "Taxes");
        // Copied at once, since the next summarize() empties the global log.
        const QString taxLog = core::gReportLog;
        summarize("TAXMISC", "Report of Miscellaneous Funds", "Miscellaneous Funds");

        if (!c.option) {
            // Nothing of the taxes and no line; the miscellaneous funds still print.
            EXPECT_TRUE(taxLog.isEmpty());
            // 999 is left in the global as the mark of a cancelled choice. The run looks at it
            // later to decide whether to show its log.
            EXPECT_EQ(core::gTaxTypeChoice, 999);
            ASSERT_EQ(pdfs.size(), 1);
            EXPECT_TRUE(printedTexts()[0].contains("61040 Quarry Hill 12"));
            continue;
        }
        EXPECT_EQ(taxLog, line("Taxes", 4, " - Report Printed"));
        EXPECT_EQ(core::gReportLog, line("Miscellaneous Funds", 2, " - Report Printed"));
        // Three sections of the taxes and one page of the miscellaneous funds.
        ASSERT_EQ(pdfs.size(), 4);
        const QStringList texts = printedTexts();
        for (int section = 0; section < 3; ++section)
            EXPECT_TRUE(texts[section].contains(QStringLiteral("Section %1 Page 1 of 1").arg(section + 1)));
        EXPECT_TRUE(texts[0].contains("Report of Property Taxes" + QString::fromLatin1(c.title)));
        EXPECT_TRUE(texts[0].contains("A-4 : Misc Taxes/Other Appropriate Local Revenues or Subventions"));
        EXPECT_TRUE(texts[2].contains("Explanation"));
        // The same three tax sections are laid out differently: districts are grouped by type with
        // subtotals, while the county choice gives a single list with a grand total.
        if (c.option == &printing::frmTaxSummary::optDistrict) {
            // Grouped by district type, ordered by name within a group, with subtotals.
            EXPECT_TRUE(texts[0].contains("Unified 61040 Quarry Hill 1,000 61050 Saltmarsh (40) Sub Total 960"))
                << texts[0].toStdString();
            EXPECT_TRUE(texts[0].contains("Elementary 61010 Alder Creek 250 Sub Total 250"));
            EXPECT_TRUE(texts[0].contains("Grand Total 1,210"));
            // The county office's own row has the other tax type.
            EXPECT_FALSE(texts[0].contains("10512 County Office"));
        } else {
            EXPECT_TRUE(texts[0].contains("10512 County Office 5,000"));
            // Without groups there is nothing to subtotal; the one row of 5,000 is the grand total
            // as well.
            EXPECT_FALSE(texts[0].contains("Sub Total"));
            EXPECT_TRUE(texts[0].contains("Grand Total 5,000"));
        }
        // The miscellaneous funds were asked for last, so theirs is the fourth PDF.
        EXPECT_TRUE(texts[3].contains("61040 Quarry Hill 12"));
    }
}

TEST_F(SummaryReports, OnlyATaxChoiceCancelledInTheRunHidesItsLog)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_COE_Auditor_Click();
    activateLea("Marrowmere County Office of Zerirovad");
    source(QStringLiteral("TaxMisc"), {QStringLiteral("rptTaxMisc_11")});
    // TaxType is given as a key so that the column exists whatever the layout reads. The table
    // stays empty, as the choice is cancelled before any row matters.
    source(QStringLiteral("Tax"), {QStringLiteral("rptTaxSUMMARY_11")}, {QStringLiteral("TaxType")});
    row(QStringLiteral("TaxMisc"), {{QStringLiteral("ResSchoolDistName"), Value(QStringLiteral("Quarry Hill"))}});

    // Program 30 alone opens no tax dialog. The leftover 999 must not be taken for a cancellation
    // in this run, so the log has to appear.
    core::gTaxTypeChoice = 999; // cancelled in an earlier print
    tick({30}, {});
    printing::mnuNew_SummaryPrint_Click(window);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].contains(line("Miscellaneous Funds", 2, " - Report Printed")));

    // Now the taxes are ticked too and their choice is cancelled. The run goes on to program 30
    // but keeps its log to itself.
    tick({29, 30}, {});
    answerTaxChoice(nullptr);
    printing::mnuNew_SummaryPrint_Click(window);
    EXPECT_EQ(logs.size(), 1); // no second log
    // One from each of the two runs.
    EXPECT_EQ(pdfs.size(), 2); // the miscellaneous funds printed all the same
    expectRunEnded();
}

TEST_F(SummaryReports, TheCountyOfficeSummariesGroupByDistrictOfResidence)
{
    logOnAs("Dana Whitfield");
    const QStringList layouts{QStringLiteral("rptATTCOECHCCSESUMMARY_11"), QStringLiteral("rptATTCOECHCCSESUMMARY_22")};
    source(QStringLiteral("AttCoeCHCcSeSummary"), layouts);
    // Created without rows, so that the second summary below finds its source but nothing to
    // print.
    source(QStringLiteral("AttCoeCcSeSummary"), {QStringLiteral("rptATTCOECCSESUMMARY_11")});
    // The districts are stored out of order; the print has to sort them by number.
    for (const auto& [district, name] : {std::pair{61040, "Quarry Hill"}, std::pair{61010, "Alder Creek"},
             std::pair{61050, "Saltmarsh"}})
        row(QStringLiteral("AttCoeCHCcSeSummary"),
            {{QStringLiteral("RES_COUNTY_ID"), Value(51)}, {QStringLiteral("RES_SCHOOL_DISTRICT_ID"), Value(district)},
                {QStringLiteral("ResCountyName"), Value(QStringLiteral("Marrowmere"))},
                {QStringLiteral("ResSchoolDistName"), Value(QString::fromLatin1(name))},
                {QStringLiteral("TotalADAElementary"), Value(10.5)}, {QStringLiteral("TotalADA"), Value(12.25)}});

    // In contrast to ATT_SD, this key is accepted in lower case.
    summarize("attcoechccse");

    EXPECT_EQ(core::gReportLog, line("Summary Program", 2, " - Report Printed"));
    ASSERT_EQ(pdfs.size(), 2);
    const QString second = printedTexts()[1];
    // In order of the district of residence, one group each, and the sums over the three.
    const qsizetype alder = second.indexOf("51 61010 Marrowmere Alder Creek");
    const qsizetype quarry = second.indexOf("51 61040 Marrowmere Quarry Hill");
    const qsizetype salt = second.indexOf("51 61050 Marrowmere Saltmarsh");
    EXPECT_TRUE(alder >= 0 && alder < quarry && quarry < salt) << second.toStdString();
    // No high school attendance was stored, so its place after the "H" stays blank in the groups,
    // whereas the sums below show 0.00.
    EXPECT_EQ(second.count("E 10.50 H T 12.25"), 3);
    // A-15, the seventh column, sums the total ADA.
    EXPECT_TRUE(second.contains("Elementary 0.00 0.00 0.00 0.00 0.00 0.00 31.50 0.00 High"));
    // Three times 12.25 gives 36.75, as three times 10.50 gives 31.50 in the line before.
    EXPECT_TRUE(second.contains("Grand Total 0.00 0.00 0.00 0.00 0.00 0.00 36.75 0.00"));

    summarize("ATTCOECCSE");
    EXPECT_EQ(core::gReportLog, line("Summary Program", 2, " - No Records to Print"));
    // The count is unchanged from the first summary: nothing was printed for the empty source.
    EXPECT_EQ(pdfs.size(), 2);
}

TEST_F(SummaryReports, TheRocpSummaryCoversTheScopeOfTheUserAndTheList)
{
    struct Case {
        const char* contact;
        void (app::frmMain::*list)();
        QStringList shown;
        QStringList hidden;
    };
    const QStringList all{QStringLiteral("Alder Creek ROP school"), QStringLiteral("Quarry Hill ROP school")};
    // The same two rows seen three ways: a district user gets the own district, the county office
    // with the list of districts gets both, and with the list of county offices it gets neither,
    // since no row is stored for the office itself.
    for (const Case& c : {
             Case{"Marcus Ocampo", nullptr, {QStringLiteral("Quarry Hill ROP school")},
                 {QStringLiteral("Alder Creek ROP school")}},
             Case{"Dana Whitfield", &app::frmMain::mnuLEA_SD_Click, all, {}},
             Case{"Dana Whitfield", &app::frmMain::mnuLEA_COE_Click, {},
                 all}, // the county office's own rows only: none here
         }) {
        SCOPED_TRACE(c.contact);
        app::frmMain& window = logOnAs(QString::fromLatin1(c.contact));
        if (c.list)
            (window.*c.list)();
        // The loop passes here once for each case, so the table of the case before has to go
        // first.
        execute("DROP TABLE IF EXISTS RocpSchool");
        execute("CREATE TABLE RocpSchool (county_id, FISCAL_YEAR, period_id, SCHOOL_DISTRICT_ID, ROP, ROPNAME, "
                "ROP_DISTRICT, ROPDISTNAME, SCHOOL_NAME, ADA)");
        for (const auto& [district, name, ada] :
            {std::tuple{61040, "Quarry Hill ROP school", 5.5}, std::tuple{61010, "Alder Creek ROP school", 4.0}})
            execute("INSERT INTO RocpSchool VALUES (51, 2017, ?, ?, 7, 'Valley ROP', 10512, 'Marrowmere COE', ?, ?)",
                {core::gGlobalParam.ReportPeriod, district, QString::fromLatin1(name), ada});
        pdfs.clear();

        // The key is given with blanks around it and in mixed case.
        summarize(" RocpSchool ");

        // An empty list stands for the case without records: a log line but no PDF.
        if (c.shown.isEmpty()) {
            EXPECT_EQ(core::gReportLog, line("Summary Program", 1, " - No Records to Print"));
            EXPECT_TRUE(pdfs.isEmpty());
            continue;
        }
        EXPECT_EQ(core::gReportLog, line("Summary Program", 1, " - Report Printed"));
        ASSERT_EQ(pdfs.size(), 1);
        const QString text = printedTexts()[0];
        for (const QString& shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << text.toStdString();
        for (const QString& hidden : c.hidden)
            EXPECT_FALSE(text.contains(hidden));
        // The row of Quarry Hill is visible in both cases that print, so its full line can be
        // checked for either of them.
        EXPECT_TRUE(text.contains("ADA 7 Valley ROP 10512 Marrowmere COE 61040 Quarry Hill ROP school 5.50"));
        EXPECT_TRUE(text.contains("CDS CODE 51 " + QString::number(main().GParam.DistrictID)));
        EXPECT_TRUE(text.contains("District: " + main().GParam.DistrictName));
    }
}

TEST_F(SummaryReports, TheBlockGrantPrintsNineSectionsOverItsTwoViewsForTheOwnSchool)
{
    logOnAs("Priya Raman"); // the charter school 5130031 of district 61040
    // Block-grant lines of two charter schools: resident (TYPE 1) lines read
    // by the first five sections, non-resident (TYPE 11) by the last four.
    const auto store = [this](qint32 school, qint32 type, double elementary, double high) {
        execute("INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, RES_ELEM_ADA_TOT, RES_HIGH_ADA_TOT) "
                "VALUES (2017, ?, 51, 61040, ?, 51, 61010, ?, 45, ?, ?)",
            {core::gGlobalParam.ReportPeriod, school, type, elementary, high});
    };
    // Gives 80.50 for the own school. The row of the other charter school with 999 must not enter
    // the sums.
    store(5130031, 1, 80.0, 0.5);
    store(5130121, 1, 999.0, 0.0);
    // The companion row of the answers is no line.
    store(5130031, 2, 5000.0, 0.0);

    summarize("ATT_CS_BG_U");

    // An empty second view ends the summary after the five sections of the first.
    EXPECT_EQ(pdfs.size(), 5);
    EXPECT_EQ(core::gReportLog, line("Summary Program", 3, " - No Records to Print"));

    // 12 and 0.25 give the 12.25 that the last four sections show.
    store(5130031, 11, 12.0, 0.25);
    pdfs.clear();
    summarize("ATT_CS_BG_U");

    EXPECT_TRUE(core::gReportLog.isEmpty()); // no line when it printed
    ASSERT_EQ(pdfs.size(), 9);
    const QStringList texts = printedTexts();
    for (int pass = 0; pass < 9; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(texts[pass].contains(QStringLiteral("Section %1 Page 1 of 1").arg(pass + 1)));
        // The header names the logged-on school; its lines hide the school's number and name.
        const QString header = "District: Quarry Hill Unified School District : Quarry Hill Discovery Charter";
        EXPECT_TRUE(texts[pass].contains(header)) << texts[pass].toStdString();
        EXPECT_TRUE(texts[pass].contains("CDS CODE 51 61040 5130031"));
        EXPECT_FALSE(texts[pass].contains("Summit Ridge"));
        // The school's name may stand in the heading only. The heading is taken out of a copy, and
        // the rest of the page is searched for the name.
        EXPECT_FALSE(QString(texts[pass]).remove(header).contains("Discovery"));
        // The line and the grand total have to agree. 80.50 also shows that neither the other
        // school's 999 nor the 5,000 of the companion row was added.
        EXPECT_TRUE(texts[pass].contains(pass < 5 ? "80.50 Grand Total 80.50" : "12.25 Grand Total 12.25"));
    }
}

// The basic aid supplement's levels read the summary views over CS_BA rows
// of two periods and two fiscal years, with directory rows of both years.
class BasicAidSummary : public SummaryReports {
protected:
    // One CS_BA row of county of residence 52; its page lines
    // total `ada`, 1, 0.25, 0, 0.5, 0.
    void basicAidRow(qint32 year, qint32 period, qint32 district, qint32 school, qint32 residence,
        const char* name, double ada, const char* countyName = "Riverbend")
    {
        // The last column gets 66 in each row. It is not among the six amounts of the summary, so
        // a printed 66.00 would betray a wrong column.
        execute("INSERT INTO CS_BA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
                "RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME, RegularADA_Total, "
                "RegularADA_Total_CB, ExtYearSpEd_Total, ExtYearSpEd_Total_CB, SpEd_56366_Total, SpEd_56366_Total_CB, "
                "ExtYearSpEd_56366_Total) VALUES (?, ?, 51, ?, ?, 52, ?, ?, ?, ?, 1, 0.25, 0, 0.5, 0, 66)",
            {year, period, district, school, residence, QString::fromLatin1(countyName), QString::fromLatin1(name),
                ada});
    }

    // Quarry Hill's two charter schools' rows of the working period for one
    // district of residence, 40 and 5 ADA, that store the names of their
    // county and district of residence differently (one of each empty).
    void residenceNamedTwice()
    {
        // Both rows count for the same number, 62003, while the names differ. A summary that
        // grouped by name as well would print two lines.
        const qint32 period = core::gGlobalParam.ReportPeriod;
        basicAidRow(2017, period, 61040, 5130031, 62003, "Riverbend East", 40.0);
        basicAidRow(2017, period, 61040, 5130121, 62003, "", 5.0, "");
    }

    // One line for the county and the district of residence, each with the sums of its own two rows.
    static void expectOneLineOfTheirOwnSums(const QString& text)
    {
        // The number may appear once only; a second line for the other spelling would repeat it.
        EXPECT_EQ(text.count(QStringLiteral("62003")), 1) << text.toStdString();
        EXPECT_TRUE(text.contains("62003 Riverbend East 45.00 2.00 0.50 0.00 1.00 0.00")) << text.toStdString();
        EXPECT_TRUE(text.contains("Total ADA and Classroom based ADA 45.00 2.00 0.50 0.00 1.00"));
        // Twice 45, 40 and 5. Such figures come out when rows are joined to each spelling of the
        // name and so are counted more than once.
        for (const char* doubled : {"90.00", "80.00", "10.00"})
            EXPECT_FALSE(text.contains(QLatin1String(doubled))) << doubled;
    }

    void levels()
    {
        // Copies the county's directory rows to a second fiscal year, with "Old " before the
        // district names. A join without the year would then show an "Old " name or double the
        // sums.
        execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) SELECT 2018, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "COUNTY_NAME, 'Old ' || SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE FROM KIV_LEAS "
                "WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51");
        // Both periods are taken from the current setting, so the tests hold in whichever period
        // the user starts.
        const qint32 period = core::gGlobalParam.ReportPeriod;
        const qint32 otherPeriod = period == 1 ? 2 : 1;
        // Alder Creek's charter pupils live in two districts of Riverbend; Quarry Hill's in one.
        basicAidRow(2017, period, 61010, 5130041, 62001, "Riverbend North", 10.0);
        // The second charter school of the same district adds 5 to the 10 before it, so the line
        // for 62001 must show 15.00 and, in the next column, 2.00.
        basicAidRow(2017, period, 61010, 5130101, 62001, "Riverbend North", 5.0);
        basicAidRow(2017, period, 61010, 5130041, 62002, "Riverbend South", 2.0);
        basicAidRow(2017, period, 61040, 5130031, 62003, "Riverbend East", 40.0);
        // Rows of another period and another year print nowhere.
        basicAidRow(2017, otherPeriod, 61010, 5130041, 62001, "Riverbend North", 700.0);
        // The large amounts, 700 and 800, are easy to recognise: found in a print or in a sum,
        // they tell which condition was missing.
        basicAidRow(2017, otherPeriod, 61040, 5130031, 62003, "Riverbend East", 700.0);
        basicAidRow(2018, period, 61040, 5130031, 62003, "Riverbend East", 800.0);
    }
};

TEST_F(BasicAidSummary, TheCountyOfficeLeavesOutDistrictsThatEnterTheirChartersData)
{
    logOnAs("Dana Whitfield");
    levels();
    // A directory row of any year marks the district.
    execute("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0 "
            "AND FISCAL_YEAR = 2018");

    // With the mark set, the rows of Quarry Hill's charters stay out and only Alder Creek is left.
    summarize("CS_BA");

    EXPECT_EQ(core::gReportLog, line("Summary Program", 4, " - Report Printed"));
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    EXPECT_FALSE(text.contains("Quarry Hill Unified")) << text.toStdString();
    EXPECT_TRUE(text.contains("61010 Alder Creek Elementary School District 52 Riverbend 62001 Riverbend North "
                              "15.00 2.00 0.50 0.00 1.00 0.00"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("62002 Riverbend South 2.00 1.00 0.25"));
    // 15.00 and 2.00 from the two districts of residence give 17.00. Each of the three rows adds
    // 1, 0.25 and 0.5 to the other columns, hence 3.00, 0.75 and 1.50.
    EXPECT_TRUE(text.contains("Total ADA and Classroom based ADA 17.00 3.00 0.75 0.00 1.50"));
    EXPECT_FALSE(text.contains("700.00"));
    EXPECT_FALSE(text.contains("66.00")); // line A-7 is no column
    EXPECT_FALSE(text.contains("Old "));

    // Taking the mark off brings the district back, which shows that the mark and nothing else had
    // kept it out.
    execute("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = 0");
    pdfs.clear();
    summarize("CS_BA");
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(printedTexts()[0].contains("61040 Quarry Hill Unified School District 52 Riverbend 62003 Riverbend "
                                           "East 40.00"))
        << printedTexts()[0].toStdString();
    EXPECT_FALSE(printedTexts()[0].contains("800.00"));
}

TEST_F(BasicAidSummary, TheDistrictSeesItsOwnDistrictOfResidenceTotalsWithoutCountyLines)
{
    logOnAs("Marcus Ocampo");
    // The rows cover two districts, two periods and two years; of these the district user may see
    // only the 40.00 of the working period.
    levels();

    summarize("CS_BA");

    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    EXPECT_TRUE(text.contains("District: Quarry Hill Unified School District")) << text.toStdString();
    EXPECT_TRUE(text.contains("52 Riverbend 62003 Riverbend East 40.00 1.00"));
    EXPECT_TRUE(text.contains("Total ADA and Classroom based ADA 40.00"));
    // The report for a single district ends with its own total line, so there is no grand total as
    // there would be for a county.
    EXPECT_FALSE(text.contains("Grand Total"));
    EXPECT_FALSE(text.contains("Alder Creek"));
    EXPECT_FALSE(text.contains("Riverbend North"));
    EXPECT_FALSE(text.contains("700.00"));
    EXPECT_FALSE(text.contains("800.00"));
}

TEST_F(BasicAidSummary, ResidenceNamesStoredDifferentlyGiveTheCountyOfficeOneLineEach)
{
    logOnAs("Dana Whitfield");
    // The two rows belong to two charter schools of one district, so the county office has to add
    // them up in a single line.
    residenceNamedTwice();

    summarize("CS_BA");

    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    EXPECT_TRUE(text.contains("61040 Quarry Hill Unified School District 52 Riverbend 62003 Riverbend East 45.00"))
        << text.toStdString();
    // The line above proves the place and the first amount; this checks the remaining columns, the
    // total and that nothing was doubled.
    expectOneLineOfTheirOwnSums(text);
}

TEST_F(BasicAidSummary, ResidenceNamesStoredDifferentlyGiveTheDistrictOneLineEach)
{
    logOnAs("Marcus Ocampo");
    residenceNamedTwice();

    summarize("CS_BA");

    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    EXPECT_TRUE(text.contains("52 Riverbend 62003 Riverbend East 45.00 2.00")) << text.toStdString();
    // The expected sums are the same as for the county office, though another layout prints them.
    expectOneLineOfTheirOwnSums(text);
    // The second text includes the next column on purpose, because "5.00" alone would also be
    // found in the correct 45.00.
    for (const char* row : {"40.00", "5.00 1.00"})
        EXPECT_FALSE(text.contains(QLatin1String(row))) << "the rows themselves print nowhere: " << row;
}

// The school's rows of every fiscal year and period print, each combination
// with the county of residence its own group: a header line and a total line.
TEST_F(BasicAidSummary, TheCharterSchoolPrintsItsRowsOfEveryYearAndPeriodEachInItsOwnGroup)
{
    logOnAs("Priya Raman");
    levels();
    const qint32 period = core::gGlobalParam.ReportPeriod;
    // Joins the group of the working period: 40.00 and 0.50 give 40.50, and the other columns
    // double to 2.00, 0.50 and 1.00.
    basicAidRow(2017, period, 61040, 5130031, 62004, "Riverbend West", 0.5);
    // The row of another school in the same district, with an amount that occurs nowhere else.
    basicAidRow(2017, period, 61040, 5130121, 62001, "Riverbend North", 99.0);

    summarize("CS_BA");

    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    EXPECT_TRUE(text.contains("CDS CODE 51 61040 5130031")) << text.toStdString();
    EXPECT_TRUE(text.contains("District: " + core::gGlobalParam.DistrictName + " : " + core::gGlobalParam.SchoolName));
    EXPECT_FALSE(text.contains("99.00")) << "another school's row";
    const QString total = QStringLiteral("Total ADA and Classroom based ADA ");
    // Each group is searched from the top of the text, so the order within a group is checked but
    // not the order of the groups.
    for (const QStringList& group : {QStringList{"62003 Riverbend East 40.00 1.00", "62004 Riverbend West 0.50 1.00",
                                         total + "40.50 2.00 0.50 0.00 1.00"},
             QStringList{"62003 Riverbend East 700.00 1.00", total + "700.00 1.00 0.25"},
             QStringList{"62003 Riverbend East 800.00 1.00", total + "800.00 1.00 0.25"}})
        EXPECT_EQ(tests::firstMissingInOrder(text, group), QString());
    // The header of the county of residence is followed directly by the group's first district
    // number, so this text occurs once for each group.
    EXPECT_EQ(text.count(QStringLiteral("52 Riverbend 6200")), 3) << "a header line per group";
    EXPECT_EQ(text.count(total), 3);
    // 740.50 would be the 40.50 of the working period and the 700.00 of the other one taken
    // together.
    EXPECT_FALSE(text.contains("740.50")) << "no group sums the rows of another";
}

// The three summaries printed over rows whose districts of residence carry
// the directory's long names, and enough of them to fill a second page:
// every text prints whole, on the paper, in its report's place.
struct BasicAidPrintCase {
    // The user decides the layout: the district, the charter school and the county office each get
    // one of their own for the same key CS_BA.
    const char* user;
    const char* layout;
    int pages;
    // Given in the order in which they stand on the page, since they are looked for one after the
    // other.
    QStringList inOrder; // lines of the first page

    // GoogleTest finds this function through its argument and prints the layout's name for a case
    // instead of its bytes.
    friend void PrintTo(const BasicAidPrintCase& c, std::ostream* out) { *out << c.layout; }
};

class BasicAidSummaryPrint : public BasicAidSummary, public testing::WithParamInterface<BasicAidPrintCase> {
protected:
    // The directory's longest name of a district of residence.
    static inline const QString LongestName = QStringLiteral("Marrowmere Joint Union High School District");

    // A CS_BA row of the working period with its six amounts.
    void store(qint32 district, qint32 school, qint32 county, const char* countyName, qint32 residence,
        const QString& name, std::array<double, 6> amounts)
    {
        // The six amounts follow the order of the columns A-1 to A-6 on the report.
        execute("INSERT INTO CS_BA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
                "RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME, RegularADA_Total, "
                "RegularADA_Total_CB, ExtYearSpEd_Total, ExtYearSpEd_Total_CB, SpEd_56366_Total, SpEd_56366_Total_CB) "
                "VALUES (2017, ?, 51, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {core::gGlobalParam.ReportPeriod, district, school, county, residence, QString::fromLatin1(countyName),
                name, amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5]});
    }

    void rows()
    {
        // Together with the row of 10 from the other school below, this gives the 1,244.50 and
        // 1,210.25 of the district and county reports. The charter school's report shows 1,234.50,
        // its own row only.
        store(61040, 5130031, 51, "Marrowmere", 61010, "Alder Creek Elementary School District",
            {1234.5, 1200.25, 12.25, 10, 3.5, 0});
        store(61040, 5130031, 52, "Fenwick", 62040, "Lantern Valley Elementary School District",
            {87.75, 80, 0, 0, -2.5, 0});
        store(61040, 5130121, 51, "Marrowmere", 61030, "Marrowmere Joint Union High School District",
            {15432.25, 15000, 120.5, 100, 45.75, 30});
        // Adds to the row of the other school: 15,432.25 and 250.00 make 15,682.25. For the
        // charter school it is the only row with the longest name.
        store(61040, 5130031, 51, "Marrowmere", 61030, LongestName, {250, 240, 2.5, 2, 1, 0.5});
        store(61040, 5130121, 51, "Marrowmere", 61010, "Alder Creek Elementary School District", {10, 10, 0, 0, 0, 0});
        store(61010, 5130041, 51, "Marrowmere", 61050, "Saltmarsh Unified School District", {55.5, 50, 1, 1, 0, 0});
        // Thirty more districts, each with a row from both schools, push the reports onto a second
        // page. Their numbers start at 62101, behind 62040, so the lines looked for on the first
        // page keep their places.
        for (int filler = 1; filler <= 30; ++filler)
            for (qint32 school : {5130031, 5130121})
                store(61040, school, 52, "Fenwick", 62100 + filler,
                    QStringLiteral("Fenwick Residence District %1").arg(filler), {1, 1, 0, 0, 0, 0});
    }
};

TEST_P(BasicAidSummaryPrint, PrintsEveryTextWholeOnThePaper)
{
    const BasicAidPrintCase& c = GetParam();
    logOnAs(QString::fromLatin1(c.user));
    rows();
    QStringList cut;
    QStringList crowded;
    int printedPages = 0;
    const QString sample = QDir(tests::reportSampleFolder()).filePath(QString::fromLatin1(c.layout) + ".pdf");
    // Takes the place of the fixture's print job to get hold of the report itself. The laid-out
    // pages tell the box of each text, which the finished PDF does not, so cut or overlapping
    // texts are collected here and judged after the run.
    const auto fixtureJob = printing::PrintRun::setPrintJob([&](platform::report::Report& report) {
        EXPECT_EQ(report.name(), QString::fromLatin1(c.layout));
        const platform::report::PageModel model = report.layoutPages();
        printedPages = model.pageCount();
        cut += tests::cutPrintedTexts(model);
        // Whatever box the longest name takes holds nothing else.
        for (const platform::report::Page& page : model.pages)
            for (const platform::report::PageItem& name : page.items)
                if (name.text == LongestName)
                    for (const platform::report::PageItem& other : page.items)
                        if (&other != &name && other.rect.intersects(name.rect))
                            crowded += other.section + u'.' + other.control + u' ' + other.text;
        // The result of the export goes back to the run, which needs it to log the report as
        // printed.
        return report.exportPdf(sample); // a sample to look at
    });

    summarize("CS_BA", "Basic Aid Supplement Summary");
    // Put back before the first check, because the job refers to local variables and a failed
    // ASSERT would leave the function at once.
    printing::PrintRun::setPrintJob(fixtureJob);

    EXPECT_EQ(core::gReportLog, line("Summary Program", 4, " - Report Printed"));
    // Compared with an empty list and not just tested for emptiness, so that a failure shows the
    // texts concerned.
    EXPECT_EQ(cut, QStringList());
    EXPECT_EQ(crowded, QStringList());
    EXPECT_EQ(printedPages, c.pages);
    const QStringList pages = tests::pdfPages(sample);
    // The PDF must have as many pages as the layout. This has to hold before the first and last
    // page are read.
    ASSERT_EQ(pages.size(), c.pages);
    EXPECT_EQ(tests::firstMissingInOrder(pages[0], c.inOrder).toStdString(), "") << pages[0].toStdString();
    EXPECT_TRUE(pages.back().contains("Page 2 of 2"));
    // The bars run to the right end of the report's width; nothing prints beyond the paper.
    const QRect ink = tests::pdfInkBounds(sample);
    // 864 twips at 20 to the point come to 43 in whole numbers, the left edge expected of the ink.
    // The right limit of 792 points is 11 inches, the width of a letter page in landscape.
    EXPECT_EQ(ink.left(), (720 + 144) / 20);
    EXPECT_LE(ink.right(), 792);
}

// The name of each case is its layout without the leading "rpt", such as CS_BASUMMARY_11.
// GoogleTest needs these names to be unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(BasicAidSummaries, BasicAidSummaryPrint,
    testing::Values(
        BasicAidPrintCase{"Marcus Ocampo", "rptCS_BASUMMARY_11", 2,
            {"Basic Aid Supplement Summary", "County: Marrowmere", "District: Quarry Hill Unified School District",
                "CDS CODE 51 61040", "A-1 A-2 A-3 A-4 A-5 A-6", "51 Marrowmere",
                "61010 Alder Creek Elementary School District 1,244.50 1,210.25 12.25 10.00 3.50 0.00",
                "61030 Marrowmere Joint Union High School District 15,682.25 15,240.00 123.00 102.00 46.75 30.50",
                "52 Fenwick", "62040 Lantern Valley Elementary School District 87.75 80.00 0.00 0.00 (2.50) 0.00"}},
        BasicAidPrintCase{"Priya Raman", "rptCS_BACHARTERSUMMARY_11", 2,
            {"Basic Aid Supplement Summary", "District: Quarry Hill Unified School District : Quarry Hill Discovery "
                                             "Charter",
                "CDS CODE 51 61040 5130031", "A-1 A-2 A-3 A-4 A-5 A-6", "51 Marrowmere",
                "61010 Alder Creek Elementary School District 1,234.50 1,200.25 12.25 10.00 3.50 0.00",
                // The longest name wraps, its last word on a line of its own below.
                "61030 Marrowmere Joint Union High School 250.00 240.00 2.50 2.00 1.00 0.50 District",
                "Total ADA and Classroom based ADA 1,484.50 1,440.25 14.75 12.00 4.50 0.50", "52 Fenwick",
                "62040 Lantern Valley Elementary School District 87.75 80.00 0.00 0.00 (2.50) 0.00"}},
        BasicAidPrintCase{"Dana Whitfield", "rptCSBACOUNTYSUMMARY_11", 2,
            {"Basic Aid Supplement Summary", "County: Marrowmere", "CDS CODE 51", "A-1 A-2 A-3 A-4 A-5 A-6",
                "61010 Alder Creek Elementary School District", "51 Marrowmere",
                "61050 Saltmarsh Unified School District 55.50 50.00 1.00 1.00 0.00 0.00",
                "Total ADA and Classroom based ADA 55.50 50.00 1.00 1.00 0.00 0.00",
                "61040 Quarry Hill Unified School District", "51 Marrowmere",
                "61010 Alder Creek Elementary School District 1,244.50 1,210.25 12.25 10.00 3.50 0.00",
                "61030 Marrowmere Joint Union High School District 15,682.25 15,240.00 123.00 102.00 46.75 30.50",
                "52 Fenwick", "62040 Lantern Valley Elementary School District 87.75 80.00 0.00 0.00 (2.50) 0.00"}}),
    [](const testing::TestParamInfo<BasicAidPrintCase>& info) { return std::string(info.param.layout).substr(3); });

TEST_F(SummaryReports, AUserGroupWithoutACommandGoesToTheErrorHandler)
{
    logOnAs("Priya Raman"); // a charter school user
    districtAttendance();
    // The error has to be announced before the call; Ignore lets the procedure carry on after it
    // was reported.
    errors.expect(ErrorAction::Ignore);

    summarize("ATT_SD");

    ASSERT_EQ(errors.reports().size(), 1u);
    // The report names the print procedure itself, so the error was handled there and not passed
    // on to the caller.
    EXPECT_EQ(errors.reports()[0].procedure, "mnuFile_Summary_Print_Click");
    EXPECT_TRUE(pdfs.isEmpty());
    // The failed summary adds no line, neither for a print nor for missing records.
    EXPECT_TRUE(core::gReportLog.isEmpty());
}

} // namespace

} // namespace printing_test

namespace printing_test {

namespace {

// Miscellaneous funds rows of the county office in the installation's own
// TaxMisc table: two district types, one row with a negative amount.
class TaxMiscSummary : public SummaryReports {
protected:
    void SetUp() override
    {
        // The order matters: the base class prepares the database, the logon sets the working
        // period, and row() then stores that period with each row.
        SummaryReports::SetUp();
        logOnAs("Dana Whitfield");
        const auto misc = [this](qint32 district, const char* name, const char* kind, double royalties,
                              double payments) {
            // The total is stored with the row as the sum of its two amounts, for example 1020.4
            // for the first one.
            row(QStringLiteral("TaxMisc"),
                {{QStringLiteral("SCHOOL_DISTRICT_ID"), Value(10512)}, {QStringLiteral("SCHOOL_ID"), Value(0)},
                    {QStringLiteral("RES_COUNTY_ID"), Value(51)},
                    {QStringLiteral("RES_SCHOOL_DISTRICT_ID"), Value(district)},
                    {QStringLiteral("ResSchoolDistName"), Value(QString::fromLatin1(name))},
                    {QStringLiteral("ResDistrictType"), Value(QString::fromLatin1(kind))},
                    {QStringLiteral("RoyaltiesBonuses"), Value(royalties)},
                    {QStringLiteral("FederalStateCountyLieuofTaxe"), Value(payments)},
                    {QStringLiteral("Total"), Value(royalties + payments)}});
        };
        // The 0.4 tests the rounding: the row prints as 1,000, and the sums 960.4, 1,210.4 and
        // 1,235.4 as 960, 1,210 and 1,235. The negative row has to show (40) and (35).
        misc(61040, "Quarry Hill", "UNIFIED", 1000.4, 20);
        misc(61050, "Saltmarsh", "UNIFIED", -40, 5);
        misc(61010, "Alder Creek", "ELEMENTARY", 250, 0);
    }
};

} // namespace

TEST_F(TaxMiscSummary, GroupsByDistrictTypeWithSubTotalsAndAGrandTotalOfTheirSum)
{
    // Laid out over the rows the summary reads.
    platform::report::Report report(*printing::summary::summaryLayout(QStringLiteral("rptTaxMisc_11")));
    // Sorting by name puts Alder Creek first and the two UNIFIED rows next to each other, so that
    // each district type forms one unbroken group.
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM TaxMisc WHERE county_id = 51 ORDER BY ResSchoolDistName"));
    report.setDataSource(*rows);
    const platform::report::PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 1);
    const platform::report::Page& page = model.pages[0];
    const QString laidOut = page.texts().join(u' ');
    EXPECT_TRUE(laidOut.contains("A-1 A-2 A-3")) << laidOut.toStdString();
    EXPECT_TRUE(laidOut.contains("UNIFIED 61040 Quarry Hill 1,000 20 1,020 61050 Saltmarsh (40) 5 (35) "
                                 "Sub Total 960 25 985"))
        << laidOut.toStdString();
    EXPECT_TRUE(laidOut.contains("ELEMENTARY 61010 Alder Creek 250 0 250 Sub Total 250 0 250"));
    EXPECT_TRUE(laidOut.contains("Grand Total 1,210 25 1,235"));
    // One for each district type; a third would mean that a group had been split.
    EXPECT_EQ(page.texts().count(QStringLiteral("Sub Total")), 2);
    for (const platform::report::PageItem& item : page.items) {
        // Only texts have a font worth checking, so other items of the page are passed over.
        if (item.kind != platform::report::PageItemKind::Text)
            continue;
        EXPECT_EQ(item.font.family, u"Courier New") << item.text.toStdString();
        // The form name in the heading is the one text in a larger size.
        EXPECT_EQ(item.font.size, item.control == u"lblformname" ? 10.5 : 9.0) << item.text.toStdString();
    }
    // The three columns must have printed something, since front() below is not allowed on an
    // empty list.
    for (const char* column : {"txtRoyaltiesBonuses", "txtFederalStateCountyLieuofTaxe", "txtTotal"})
        ASSERT_FALSE(page.itemsOf(QLatin1String(column)).empty()) << column;
    // The first amount column has to start exactly where its heading starts.
    EXPECT_EQ(page.itemsOf(QStringLiteral("txtRoyaltiesBonuses")).front()->rect.left(),
        page.itemsOf(QStringLiteral("lblHeading1")).front()->rect.left());

    // And printed by name through the summary run.
    summarize("TAXMISC", "Report of Miscellaneous Funds", "Miscellaneous Funds");
    ASSERT_EQ(pdfs.size(), 1);
    const QString printed = printedTexts()[0];
    EXPECT_TRUE(printed.contains("Section 1 Page 1 of 1")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Report of Miscellaneous Funds"));
    EXPECT_EQ(printed.count("Sub Total"), 2);
    // Any white space is accepted between the figures, as the distance between columns may come
    // out of the PDF in different ways.
    EXPECT_TRUE(printed.contains(QRegularExpression("Grand Total\\s+1,210\\s+25\\s+1,235")));
    EXPECT_EQ(core::gReportLog, line("Miscellaneous Funds", 2, " - Report Printed"));
}

} // namespace printing_test
