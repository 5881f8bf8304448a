/*
 * Tests how the report chooser is opened and what it lists, using GoogleTest on two fixtures built
 * over the same base. The first fixture puts its own dialog factory into the chooser registry, so
 * a test can call an opening function and then read what the factory was handed, or that it never
 * ran. The second inserts units and catalogue rows into the database, builds the real chooser
 * directly and compares its lists, headings and caption with a table of cases. Opening tests set
 * the printer count and announce expected prompts before the call, because the outcome is read
 * from the recorded prompts afterwards.
 */
#include "printing/RevReportChooser.h"

#include "app/mainwindow/ChooserRegistry.h"
#include "core/clsGlobalParam.h"
#include "printing/calculation/RevReportCommands.h"
#include "printing/calculation/frmRevReport.h"
#include "tests/printing/CertificationRunFixture.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace printing_test {

namespace {

using platform::ui::PromptKind;

// Holds what the test factory and its timer callback record while a chooser is open. GoogleTest
// builds a new fixture object for each test, so the counters and flags start from their
// initialisers every time.
class RevReportChooser : public CertificationRunFixture {
protected:
    void TearDown() override
    {
        // The factory from registerChooser captures this fixture and a QAction local to the test
        // body by reference. Registering an empty factory under the same name keeps a later lookup
        // from reaching those dead objects.
        app::ChooserRegistry::instance().add(QStringLiteral("frmRevReport"), {});
        CertificationRunFixture::TearDown();
    }

    // A chooser that notes what it was handed and whether the item was checked while it was open.
    void registerChooser(QAction& item)
    {
        // The name must be the one the opening code looks up, and TearDown has to use the same
        // one. The item is captured by reference, so it must outlive the opening call.
        app::ChooserRegistry::instance().add(QStringLiteral("frmRevReport"),
            [this, &item](QWidget* parent, const core::clsGlobalParam& globeParam, qint16 family) {
                handedFamily = family;
                ++made;
                handedCounty = globeParam.CountyID;
                auto dialog = std::make_unique<QDialog>(parent);
                // The raw pointer is taken because ownership leaves with the returned unique_ptr,
                // while the callback still needs to reach the dialog.
                QDialog* shown = dialog.get();
                // A zero timer fires only once an event loop runs, which is when the dialog is
                // already open. That makes it the moment to sample the check mark, and accept()
                // then ends the dialog so the test does not wait for a user. With the dialog as
                // context object, the callback is dropped if the dialog is destroyed first.
                QTimer::singleShot(0, shown, [this, shown, &item] {
                    checkedWhileOpen = item.isChecked();
                    shown->accept();
                });
                return dialog;
            });
    }

    // Counts factory calls, so 0 proves that no chooser was built and 1 that it was built exactly
    // once.
    int made = 0;
    qint32 handedCounty = 0;
    qint16 handedFamily = 0;
    bool checkedWhileOpen = false;
};

TEST_F(RevReportChooser, WithoutPrinterOnlyThePrinterMessageShows)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    QAction item;
    registerChooser(item);
    platform::report::printerService().overrideInstalledPrinterCount(0);
    // The expected prompt is announced before the call, since the message comes up inside
    // OpenRevReport.
    prompter.expect(PromptKind::Message);

    printing::OpenRevReport(window, 3, &item);

    // ASSERT rather than EXPECT, because the next line indexes the first prompt and must not run
    // on an empty list.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_TRUE(prompter.prompts()[0].text.startsWith("Cannot print due to a problem with the current printer setup."));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(item.isChecked());
}

// The printer count is left as the base fixture has it, so this test depends on that state letting
// the opening through.
TEST_F(RevReportChooser, TheChooserGetsTheWindowsContextAndTheItemIsCheckedWhileItIsOpen)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    // A default QAction is not checkable and isChecked() then stays false. The check seen while
    // the dialog is open therefore also requires the opening code to make the item checkable.
    QAction item;
    registerChooser(item);

    printing::OpenRevReport(window, 3, &item);

    EXPECT_EQ(made, 1);
    EXPECT_EQ(handedCounty, window.GParam.CountyID);
    EXPECT_EQ(handedFamily, 3);
    EXPECT_TRUE(checkedWhileOpen);
    EXPECT_FALSE(item.isChecked());
    EXPECT_TRUE(prompter.prompts().empty());
}

// The lists, headings and caption of the chooser for a family and the user's
// group, on fixture SELPA units of a year of their own and fixture catalogue rows.
class RevReportChooserLists : public CertificationRunFixture {
protected:
    void SetUp() override
    {
        CertificationRunFixture::SetUp();
        // A null region is stored as SQL NULL rather than as an empty string, which is what the
        // "No region" row needs.
        const auto unit = [this](qint32 year, qint32 county, qint32 district, qint32 school, qint16 type,
                              const char* region, const char* status, const char* name) {
            execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, "
                    "SELPA_AU_REGION, STAT_TYPE, SELPA_NAME) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {year, county, district, school, type, region ? platform::Value(region) : platform::Value(),
                    status, name});
        };
        unit(2031, 51, 61040, 5199001, 5, "R1", "OPEN", "Marrowmere SELPA");
        // Shares district 61040 with the first unit, so a user of school 5199001 must be matched
        // by school and not just by district. Its mixed-case status also shows that "Open" counts
        // like "OPEN".
        unit(2031, 51, 61040, 5199003, 5, "R1", "Open", "Marrowmere North");
        unit(2031, 51, 61020, 5199002, 5, "R2", "OPEN", "Ostvale SELPA");
        unit(2031, 19, 64000, 1999001, 5, "R3", "OPEN", "Lakes SELPA");
        // Not SELPA units of the year: a district, no region, closed, another year.
        unit(2031, 51, 61050, 0, 2, "R1", "OPEN", "A district");
        unit(2031, 51, 61060, 5199004, 5, nullptr, "OPEN", "No region");
        unit(2031, 51, 61070, 5199005, 5, "R1", "CLOSED", "Closed SELPA");
        // Repeats the identifiers of the first unit one year earlier, so a query that ignored the
        // year would list 5199001 twice.
        unit(2030, 51, 61040, 5199001, 5, "R1", "OPEN", "Last year");
        const auto form = [this](qint32 no, const char* display, const char* name, const char* title) {
            execute("INSERT INTO OZR_MULV_FORMS (FORM_NO, FORM_DISPLAY_NAME, FORM_NAME, FORM_TITLE1) VALUES (?, ?, ?, ?)",
                {no, display, name, title});
        };
        // The rows the revenue limit families list, moved into a family's numbers by moveLimitRows.
        form(601, "A pers", "PersSfty", "Pers");
        // The form name is lower case here while the expected lists show "SuppIns". The row must
        // be recognised whatever its case, and its replacement entries carry their own spelling.
        form(602, "B supp", "suppins", "Supp");
        // Appears in none of the expected lists, so the chooser has to leave this row out for
        // every revenue limit family.
        form(603, "C adjust", "revLtAdj", "Adjust");
        form(604, "D block", "BLKFUND", "Block");
        form(605, "D block ehs", "BlkFundEhs", "Block EHS");
        form(606, "E unified", "WsCsBg", "Unified");
        form(607, "F limits", "FIXTURELIMITS", "Base Revenue Limit");
        form(661, "AB 602", "AB602", "AB 602 Funding");
        // This row and the next differ from "AB 602" only by case and by a trailing blank. Neither
        // is expected in the list, so a comparison that ignores either difference fails the family
        // 3 cases.
        form(662, "ab 602", "AB602LOWER", "Off by case");
        form(663, "AB 602 ", "AB602BLANK", "Trailing blank");
        form(664, "AB 602 Other", "AB602OTHER", "Other");
        form(671, "Infant", "INFANTFUNDINGBP", "Infant Entitlement");
        form(751, "Cost pool", "COSTPOOLFIXTURE", "Cost Pool");
        // Numbers 738 and 739 lie directly after the limit rows when those are moved to 731 to
        // 737, so they join the list of family 41 without being moved themselves.
        form(738, "Class size", "ClassSizePenalty", "Class size");
        form(739, "County supp", "CTYSUPPINS", "County");
    }

    // Shifts the block of seven rows while keeping their relative order. Going from 601 to 631,
    // row 607 becomes 607 - 601 + 631 = 637. The target range must be free of other rows, or a
    // later move would pick those up too.
    void moveLimitRows(qint32 to)
    {
        execute("UPDATE OZR_MULV_FORMS SET FORM_NO = FORM_NO - ? + ? WHERE FORM_NO BETWEEN ? AND ?",
            {limitRowsAt, to, limitRowsAt, limitRowsAt + 6});
        // Remembered because the next move finds the rows by their current position. A repeated
        // target such as 601 to 601 changes nothing.
        limitRowsAt = to;
    }

    qint32 limitRowsAt = 601;

    // Each entry of a visible list beside its hidden entry.
    static QStringList paired(const QListWidget& list, const QStringList& fields)
    {
        QStringList rows;
        // A visible entry without a hidden partner shows as "(none)", so a list that is too long
        // on either side gives a readable mismatch instead of an index out of range.
        for (int i = 0; i < list.count(); ++i)
            rows << list.item(i)->text() + " = " + fields.value(i, "(none)");
        if (fields.size() > list.count())
            rows << "(hidden extra)";
        return rows;
    }
};

TEST_F(RevReportChooserLists, ListsTheUnitsOfTheGroupAndTheReportsOfTheFamily)
{
    // Ordered by district and then by name: 61020 comes first, and within 61040 North precedes
    // SELPA although it was inserted later.
    const QStringList county51{"61020     Ostvale SELPA = 5199002", "61040     Marrowmere North = 5199003",
        "61040     Marrowmere SELPA = 5199001"};
    const QStringList own{"61040     Marrowmere SELPA = 5199001"};
    const QStringList all{"61020     Ostvale SELPA = 5199002", "61040     Marrowmere North = 5199003",
        "61040     Marrowmere SELPA = 5199001", "64000     Lakes SELPA = 1999001"};
    // One catalogue row, "A pers", becomes these three entries. The hidden part is the form name,
    // a bar and the report title.
    const QStringList pers{"School District PERS = PersSfty|School District PERS",
        "School District PERS Ostvale = PersSfty|School District PERS Ostvale",
        "School District PERS Safety Personnel = PersSfty|School District PERS Safety Personnel Report"};
    const QStringList districtSupp{
        "School District Core Academic Program Funding = SuppIns|School District Core Academic Program Funding",
        "School District Pupil Promotion Retention Program = SuppIns|School District Pupil Promotion Retention Program",
        "School District Remedial Program Funding = SuppIns|School District Remedial Program Funding"};
    const QStringList districtRest{"D block = BLKFUND|Block", "D block ehs = BlkFundEhs|Block EHS",
        "E unified = WsCsBg|Unified", "F limits = FIXTURELIMITS|Base Revenue Limit"};
    const QStringList district = pers + districtSupp + districtRest;
    // Here the three block rows are replaced by two entries each, while the district list keeps
    // them as stored. "F limits" passes through unchanged in both. Texts are compared literally,
    // including the double blank before "Unified".
    const QStringList charter = pers
        + QStringList{"(Direct-Funded) Charter School Core Academic Program Funding = "
                      "SuppIns|(Direct-Funded) Charter School Core Academic Program Funding",
            "(Direct-Funded) Charter School Pupil Promotion and Retention Program = "
            "SuppIns|(Direct-Funded) Charter School Pupil Promotion and Retention Program",
            "(Direct-Funded) Charter School Remedial Program Funding = "
            "SuppIns|(Direct-Funded) Charter School Remedial Program Funding",
            "Charter School Block Grant Funding COE = BlkFund|Charter School Block Grant Funding COE",
            "Charter School Block Grant Funding COE - Single Track Adjustment = "
            "BlkFund|Charter School Block Grant Funding COE - Single Track Adjustment",
            "Charter School Block Grant Funding EHS/SBC = BlkFundEhs|Charter School Block Grant Funding EHS/SBC",
            "Charter School Block Grant Funding EHS/SBC - Single Track Adjustment = "
            "BlkFundEhs|Charter School Block Grant Funding EHS/SBC - Single Track Adjustment",
            "Charter School Block Grant Funding  Unified = WsCsBg|Charter School Block Grant Funding  Unified",
            "Charter School Block Grant Funding Unified - Single Track Adjustment = "
            "WsCsBg|Charter School Block Grant Funding Unified - Single Track Adjustment",
            "F limits = FIXTURELIMITS|Base Revenue Limit"};
    const QString ab602 = "AB 602 = AB602|AB 602 Funding";
    struct Case {
        qint16 family;
        qint32 limitRowsAt; // where the revenue limit rows lie
        qint16 group;
        qint32 county;
        const char* title;
        QStringList leas;
        QStringList reports;
    };
    // Group 2 sees the units of its county, group 5 its own unit, and groups 1 and 3 all of them,
    // even for county 9, which has none. In family 41 the class size and county entries come
    // before "D block" despite their higher numbers, because the order follows the display name.
    // Family 7 has no title and no reports, so its caption starts with the separator.
    const std::vector<Case> cases{
        {1, 601, 2, 51, "County Revenue Limits", county51, district},
        {2, 631, 3, 51, "District Revenue Limits", all, district},
        {21, 681, 5, 51, "Charter Revenue Limits", own, charter},
        {22, 711, 1, 51, "ROC/P", all, district},
        {41, 731, 2, 19, "Revenue Limit Reports", {"64000     Lakes SELPA = 1999001"},
            pers + districtSupp
                + QStringList{"Class Size Penalty = ClassSizePenalty|Class Size Penalty Report",
                    "County Core Academic Program Funding = CtySuppIns|County Core Academic Program Funding",
                    "County Core Academic Program Funding - High School For the Arts = "
                    "CtySuppIns|County Core Academic Program Funding - High School For the Arts",
                    "County Remedial Program Funding = CtySuppIns|County Remedial Program Funding"}
                + districtRest},
        {3, 601, 2, 19, "AB 602", {"64000     Lakes SELPA = 1999001"}, {"AB 602 WM Court = AB602WMCOURT|AB 602 WM Court", ab602}},
        {3, 601, 3, 9, "AB 602", all, {"AB 602 Charter SELPA = AB602CHARTERSELPA|AB 602 Charter SELPA", ab602}},
        {3, 601, 5, 51, "AB 602", own, {ab602}},
        {5, 601, 2, 51, "Infant Entitlement", county51, {"Infant = INFANTFUNDINGBP|Infant Entitlement"}},
        {501, 601, 3, 51, "Out of Home Care", all, {"Cost pool = COSTPOOLFIXTURE|Cost Pool"}},
        {502, 601, 3, 51, "Mental Health Estimate", all, {}},
        {7, 601, 3, 51, "", all, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("family %1, group %2, county %3").arg(c.family).arg(c.group).arg(c.county).toStdString());
        // Must run before the chooser is built, since the lists are read right after construction
        // and the chooser is never shown.
        moveLimitRows(c.limitRowsAt);
        core::clsGlobalParam gp;
        gp.ReportYear = 2031;
        gp.LogonUserGroup = c.group;
        gp.CountyID = c.county;
        gp.DistrictID = 61040;
        gp.SchoolId = 5199001;
        gp.FiscalYearText = "2031-32";
        gp.PeriodText = "Second Principal";
        gp.CountyName = "Marrowmere";
        gp.DistrictName = "Marrowmere SELPA";
        printing::calculation::frmRevReport chooser(nullptr, gp, c.family);
        QStringList leas = paired(*chooser.lstleas, chooser.lstleasFields);
        // Sorting makes the comparison independent of order for groups 1 and 3. For group 2 the
        // order is part of what is tested, and group 5 has only one row.
        if (c.group != 2 && c.group != 5)
            leas.sort(); // the database's own order
        EXPECT_EQ(leas, c.leas);
        EXPECT_EQ(paired(*chooser.lstPrograms, chooser.lstProgramsFields), c.reports);
        EXPECT_EQ(chooser.lblLea->text(), "SELPA AU(s)");
        EXPECT_EQ(chooser.Label1->text(), "Reports");
        EXPECT_EQ(chooser.windowTitle(),
            QString(c.title) + " \\ 2031-32 \\ Second Principal \\ Marrowmere \\ Marrowmere SELPA");
        EXPECT_TRUE(chooser.lblStatus1->text().isEmpty());
        EXPECT_TRUE(chooser.isEnabled());
    }
}

// Every opening command says only that there is no printer; the charter
// limits command says its reports are not available.
TEST_F(RevReportChooser, CommandsWithoutPrinterAndTheCharterLimitsCommandOnlyShowTheirMessage)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    QAction item;
    registerChooser(item);
    platform::report::printerService().overrideInstalledPrinterCount(0);
    using Command = void (*)(app::frmMain&);
    // The six commands share one signature, so they can run in a loop. Adding one also means
    // changing the prompt total of 7, the loop bound of 6 and the index of the last message.
    const Command commands[] = {printing::calculation::mnu_CtyLimits_Click, printing::calculation::mnu_DstLimits_Click,
        printing::calculation::mnuAB602Report_Click, printing::calculation::mnuInfantEntitlementReport_click,
        printing::calculation::mnuECPrep_Click, printing::calculation::mnu_ROCP_Click};
    for (Command command : commands) {
        prompter.expect(PromptKind::Message);
        command(window);
    }
    prompter.expect(PromptKind::Message);
    // Runs with the printer count still 0, yet its own message is expected, so this command must
    // not report the printer first.
    printing::calculation::mnu_CharterLmt_Click(window);

    ASSERT_EQ(prompter.prompts().size(), 7u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(prompter.prompts()[i].text,
            "Cannot print due to a problem with the current printer setup.\r\nTry one or more of the following:\r\n"
            "*Check the printer by printing a test page from Windows.\r\n*Make sure the printer is turned on and "
            "online.\r\n*Reinstall the printer driver.");
    EXPECT_EQ(prompter.prompts()[6].text, "Charter Revenue Limit Reports are not available");
    // The test factory was registered under the chooser's name, so this would catch any of the
    // seven commands opening it after its message.
    EXPECT_EQ(made, 0);
}

} // namespace

} // namespace printing_test
