/*
 * Checks which entry screens the main window lists for an LEA, and how the status rows that let a
 * screen appear come to exist. The window tests log a contact on, call menu slots, click the first
 * LEA and read the grids back, so what they compare is the outcome of the whole path. One test
 * calls the list query directly for a state the menus do not reach. The StatusRows tests leave the
 * window out and call initializeFormsStatus on a database of their own; there, as in the direct
 * query, the rows are created before they are read.
 */
#include "app/mainwindow/FormsListQuery.h"
#include "app/mainwindow/FormsStatusRows.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QLabel>

namespace {

using app::frmMain;

// A contact has to be logged on before the helper is used, because it works on the grids of the
// current window.
class EntryScreenList : public tests::MainWindowFixture {
protected:
    // The form codes listed for the first LEA of the list, once it is activated.
    QStringList formsOfFirstLea()
    {
        // With no LEA there is no row 0 to click; the empty list then joins to an empty string in
        // the comparison.
        if (main().dgLEA->recordsetModel()->rowCount() == 0)
            return {};
        // Column -1 clicks the row outside its columns, so the LEA is activated without setting
        // off a column's own action.
        click(main().dgLEA, 0, -1);
        // The names come in grid order, so the expected strings below fix the order of the screens
        // as well as their presence.
        return column(main().dgForms, "FORM_NAME");
    }
};

// Each case goes through logon, an optional period menu and an optional LEA kind menu, then
// compares the screens, the list caption and the correction columns.
TEST_F(EntryScreenList, ListsTheScreensOfTheKindPeriodAndCorrectionMode)
{
    // Two catalogue rows that corrected P-2 leaves out.
    execute("INSERT INTO OZR_MULV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, CATEGORY, REPORTING_PERIOD, OrderNo, "
            "program_type, COE, SCHD, CHARTER, SELPA, FY_2017) VALUES "
            "(27, 'REVLIM_COE', 'Revenue Limit COE', 'A', 'P-1, P-2, Annual', 111, '2', 'Y', 'N', 'N', 'N', 'Y'), "
            "(28, 'REVLIM_COE2', 'Revenue Limit COE 2', 'A', 'P-1, P-2, Annual', 112, '2', 'Y', 'N', 'N', 'N', 'Y')");
    // A null period or kind keeps what the logon itself chose. The forms string is the grid's
    // FORM_NAME column joined by blanks: for Dana Whitfield the two REVLIM rows inserted above are
    // present at first, disappear after mnu_PY_P2_Click and are back after mnu_PY_Annual_Click.
    const struct {
        const char* contact;
        void (frmMain::*period)();
        void (frmMain::*kind)();
        const char* caption;
        const char* forms;
    } cases[] = {
        {"Dana Whitfield", nullptr, nullptr, "County Offices of Zerirovad",
            "AICF ATTCOE REVLIM_COE REVLIM_COE2 ATTCOEDISTFUNDADA SELPAADAALLOC FOSTERYOUTHNSHS COUNTYTOLVERNDATAADJ"},
        {"Dana Whitfield", &frmMain::mnu_PY_P2_Click, nullptr, "County Offices of Zerirovad",
            "AICF ATTCOE ATTCOEDISTFUNDADA SELPAADAALLOC FOSTERYOUTHNSHS COUNTYTOLVERNDATAADJ"},
        {"Dana Whitfield", &frmMain::mnu_PY_Annual_Click, nullptr, "County Offices of Zerirovad",
            "AICF ATTCOE REVLIM_COE REVLIM_COE2 ATTCOEDISTFUNDADA SELPAADAALLOC FOSTERYOUTHNSHS COUNTYTOLVERNDATAADJ "
            "COUNTYTOLVERNDATAAUDITADJ"},
        {"Dana Whitfield", nullptr, &frmMain::mnuLEA_SD_Click, "District(s)",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE BRL_SD_CSP_NEW NSS AICF"},
        {"Dana Whitfield", &frmMain::mnuPeriod_P1_Click, &frmMain::mnuLEA_SD_Click, "District(s)",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE ADATRANSFER NSS AICF"},
        {"Dana Whitfield", nullptr, &frmMain::mnuLEA_Charter_Click, "Charter School(s)",
            "CHARTERSTATUS ATTCS ATTCSACD ATTCSFUNDADA ATTCOECS CS_BA CHARTERTOLVERNDATAADJ"},
        {"Dana Whitfield", nullptr, &frmMain::mnuLEA_COE_Auditor_Click, "County Auditor", "TAX TAXMISC SPEDTAXALLOC"},
        {"Dana Whitfield", &frmMain::mnuPeriod_Annual_Click, &frmMain::mnuSelpa_Click, "SELPA LEA(s)",
            "SECOSTPOOL INFANTFUNDING SELPAMENTALHEALTH"},
        // The county auditor's own list leaves out the SELPA tax allocation and the miscellaneous funds.
        {"Tomas Lindqvist", nullptr, nullptr, "County Auditor", "TAX"},
        {"Marcus Ocampo", &frmMain::mnuPeriod_Annual_Click, nullptr, "District(s)",
            "ATT_SD ATT_SD_SUPP ATT_SD_BS ATT_SD_BAOE NSS AICF MIGRANTCERT SDTOLVERNDATAAUDITADJ"},
        // A charter school chartered by its district gets the CHARTER screens.
        {"Priya Raman", nullptr, nullptr, "Charter School(s)", "CHARTERSTATUS ATTCS ATTCSACD CS_BA"},
        {"Priya Raman", &frmMain::mnuPeriod_P1_Click, nullptr, "Charter School(s)",
            "CHARTERSTATUS ATTCS ATTCSACD CS_BA CHARTERPHYSICALLOCATION"},
        {"Helen Stroud", nullptr, nullptr, "SELPA LEA(s)", "INFANTFUNDING"},
        {"Helen Stroud", &frmMain::mnuPeriod_Annual_Click, nullptr, "SELPA LEA(s)",
            "SECOSTPOOL INFANTFUNDING SELPAMENTALHEALTH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contact << " / " << c.forms);
        // The menus of the case before may have moved the period or the correction mode. The
        // stored period, the global one and the mode are all put back before the logon, so that
        // every case starts from plain P-2.
        execute("UPDATE ReportPeriod SET PeriodID = '2'");
        core::gGlobalParam.ReportPeriod = 2;
        core::gPeriodMode.clear();
        frmMain& window = logOnAs(c.contact);
        // The period is chosen before the kind, and the forms are read only after both, since each
        // choice can change the lists.
        if (c.period)
            (window.*c.period)();
        if (c.kind)
            (window.*c.kind)();
        EXPECT_EQ(formsOfFirstLea().join(' '), c.forms);
        EXPECT_EQ(window.lblLeaList->text(), c.caption);
        // The correction columns show only in a correction mode.
        const bool correction = window.correctionMode();
        // The form columns are checked only when the form list has rows. Comparing "width above 0"
        // with the mode tests both directions: shown in a correction mode, hidden outside it.
        if (window.rsForm() && window.rsForm()->recordCount() > 0) {
            EXPECT_EQ(window.dgForms->columnWidthTwips("CORRECTED") > 0, correction);
            EXPECT_EQ(window.dgForms->columnWidthTwips("REASON_CODE") > 0, correction);
        }
        // The LEA grid is held to the same rule without the row check.
        EXPECT_EQ(window.dgLEA->columnWidthTwips("CORRECTED") > 0, correction);
    }
    // None of the menu choices in the table may raise a message; a refused one would show up here.
    EXPECT_TRUE(prompter.prompts().empty());
}

// The values are written behind the window's back and must then appear in the grid in their
// display form.
TEST_F(EntryScreenList, ShowsEachScreensStatusAndKeepsAScreenWithoutReasonRow)
{
    frmMain& window = logOnAs("Marcus Ocampo");
    // -1 and the unmatched reason code 77 are the edge values here: the first tests how a negative
    // certificate is shown, the second whether the list drops a screen whose reason cannot be
    // looked up.
    execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 1, NUM_ERROR = 2, NUM_WARNING = 3, CERTIFICATE_NUMBER = -1, "
            "PY_REASON_CODE = 77 WHERE FORM_NO = 21 AND SCHOOL_DISTRICT_ID = 61040 AND PERIOD_ID = 2");
    execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 10 WHERE FORM_NO = 25 AND SCHOOL_DISTRICT_ID = 61040");
    // The updates went straight to the database, so the list has to be rebuilt before the grid can
    // show them.
    window.Refresh_Forms_By_Category();
    EXPECT_EQ(column(window.dgForms, "FORM_NAME").first(), "ATT_SD"); // a reason code without its row is kept
    // Certificates appear as eight hexadecimal digits of the 32-bit value: -1 becomes FFFFFFFF and
    // 10 becomes 0000000A, padded with zeros.
    EXPECT_EQ(column(window.dgForms, "CERTIFICATE_NUMBER").mid(0, 2), (QStringList{"FFFFFFFF", "0000000A"}));
    EXPECT_EQ(column(window.dgForms, "NUM_ERROR").first(), "2");
    EXPECT_EQ(window.dgForms->columnCaption("FORM_DISPLAY_NAME"), "ENTRY SCREEN NAME");
    // Width 0 hides a column but keeps it in the recordset, which is why FORM_NAME can still be
    // read by name above.
    EXPECT_EQ(window.dgForms->columnWidthTwips("FORM_NAME"), 0);
    EXPECT_EQ(window.dgForms->columnWidthTwips("PY_REASON_CODE"), 0);
    // At least the width given; wider where a screen's name needs it.
    EXPECT_GE(window.dgForms->columnWidthTwips("FORM_DISPLAY_NAME"), 5000 - 15);
    // The LEA grid shows county ids with two digits and school ids with seven.
    EXPECT_EQ(column(window.dgLEA, "SCHOOL_ID"), QStringList{"0000000"});
    EXPECT_EQ(window.dgLEA->columnWidthTwips("FISCAL_YEAR"), 0);
    EXPECT_EQ(window.dgLEA->columnWidthTwips("LEA_TYPE"), 0);
}

// Runs the list query twice on the same LEA, without and with corrected P-2. SPEDTAXALLOC is
// missing both times; TAXMISC is missing only in the first.
TEST_F(EntryScreenList, TheAuditorsCorrectedP2ListLeavesOutTheSelpaTaxButNotTheMiscellaneousFunds)
{
    // The menus never reach this state (the auditor kind refuses corrected P-2); the list query still knows it.
    core::clsGlobalParam context;
    // The context is a local one, filled by hand, so the result does not depend on a logon or on
    // the window's global state.
    context.LogonUserGroup = 7;
    context.CountyID = 51;
    context.DistrictID = 10512;
    context.ReportPeriod = 2;
    context.PeriodText = "P-2";
    platform::db::Connection connection;
    connection.open(installation.databasePath());
    for (const bool correctedP2 : {false, true}) {
        SCOPED_TRACE(correctedP2);
        app::FormsListRequest request{"COE", QStringLiteral("T"), std::nullopt, correctedP2};
        // The status rows have to be there before the list is queried. The second pass finds them
        // already present, so both passes query the same rows and differ only in the correctedP2
        // flag.
        app::initializeFormsStatus(connection, context, false);
        // The query comes back as SQL text with its parameters, and the two must be run together.
        const app::SqlQuery query = app::formsListQuery(connection, request, context);
        const auto rows = connection.query(query.sql, query.params);
        QStringList forms;
        for (; !rows->eof(); rows->moveNext())
            forms.append(rows->value("FORM_NAME").toString());
        EXPECT_EQ(forms.join(' '), correctedP2 ? "TAX TAXMISC" : "TAX");
    }
}

// The status rows that make screens appear, for the logged-on group.
class StatusRows : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on an installation
    // that was not set up. P-2 is the starting period; a test that wants another sets both the
    // number and the text.
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid());
        connection.open(installation.databasePath());
        context.ReportPeriod = 2;
        context.PeriodText = "P-2";
    }

    // Returns the form numbers stored for exactly this LEA and the context's current period. The
    // ORDER BY makes the joined text comparable without regard to insertion order.
    QStringList rowsOf(qint32 county, qint32 district, qint32 school)
    {
        const auto rows
            = connection.query("SELECT FORM_NO FROM LEA_FORMS_STATUS WHERE COUNTY_ID = ? AND "
                               "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND PERIOD_ID = ? ORDER BY FORM_NO",
                {county, district, school, context.ReportPeriod});
        QStringList forms;
        for (; !rows->eof(); rows->moveNext())
            forms.append(rows->value(0).toString());
        return forms;
    }

    // Members are destroyed in reverse order, so the connection goes before the installation whose
    // database it has open.
    tests::FreshInstallation installation;
    platform::db::Connection connection;
    core::clsGlobalParam context;
};

TEST_F(StatusRows, FollowTheLoggedOnGroupAndThePeriod)
{
    // The forms string holds the form numbers expected after one call on an empty table. The two
    // cases for school 5130031 differ only in charterChecked: with it five rows are added, without
    // it none. Group 9 gets no rows at all.
    const struct {
        qint32 logonGroup;
        qint32 county, district, school;
        qint32 period;
        bool charterChecked;
        const char* forms;
    } cases[] = {
        // A county office user gets the rows of every pair, district and SELPA screens too, each once.
        {2, 51, 61010, 0, 2, false, "21 22 23 24 25 26 29 30 41 45 50 51 88 89 91 102 115 507 510 511 512 516 517 519"},
        {7, 51, 10512, 0, 2, false, "29 30 89"},
        {3, 51, 61040, 0, 3, false, "21 22 25 41 45 50 51 92 100 102 115 500 502 507 510 513 519"},
        {5, 51, 61040, 5199001, 2, false, "102"},
        {4, 51, 61040, 5130031, 2, true, "41 45 50 51 507"},
        {4, 51, 61040, 5130031, 2, false, ""},
        // A charter school of a county office, or of charter type 5, reports the COE-flagged charter screens.
        {4, 51, 10512, 5130021, 2, true, "41 45 50 51 507 511 512 516"},
        {4, 51, 61010, 5130041, 2, true, "41 45 50 51 507 511 512 516"},
        {9, 51, 61040, 0, 2, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logonGroup << " " << c.district << " " << c.school);
        context.LogonUserGroup = c.logonGroup;
        context.CountyID = c.county;
        context.DistrictID = c.district;
        context.SchoolId = c.school;
        context.ReportPeriod = c.period;
        // The period number and its text must agree. The cases use only 2 and 3, so whatever is
        // not 3 is P-2.
        context.PeriodText = c.period == 3 ? "Annual" : "P-2";
        // Emptying the table gives each case a clean start; rows left from an earlier case would
        // lower the count of added rows.
        connection.execute("DELETE FROM LEA_FORMS_STATUS");
        const int added = app::initializeFormsStatus(connection, context, c.charterChecked);
        const QStringList forms = rowsOf(c.county, c.district, c.school);
        EXPECT_EQ(forms.join(' '), c.forms);
        // Since the table was empty, equal counts also show that no row went to another LEA or
        // period. The auditor case, for example, must return 3 for forms 29, 30 and 89.
        EXPECT_EQ(added, forms.size());
        // Run twice, it adds nothing.
        EXPECT_EQ(app::initializeFormsStatus(connection, context, c.charterChecked), 0);
    }
}

// An existing row holds a user's entries, so initializing may add the rows beside it but must
// leave its values as they are.
TEST_F(StatusRows, NeverChangeARowThatExists)
{
    context.LogonUserGroup = 3;
    context.CountyID = 51;
    context.DistrictID = 61040;
    // Form 21 gets values that a newly added row would not have, so an overwrite would be noticed.
    connection.execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                       "FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER, PY_FORMS_CORRECTED, PY_REASON_CODE) "
                       "VALUES (21, 51, 61040, 0, 2, 2017, 4, 1234, 'Yes', 3)");
    app::initializeFormsStatus(connection, context, false);
    const auto row
        = connection.query("SELECT NUM_RECORD, CERTIFICATE_NUMBER, PY_FORMS_CORRECTED, PY_REASON_CODE, "
                           "NUM_ERROR FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 AND SCHOOL_DISTRICT_ID = 61040");
    // Exactly one row: the existing one was neither replaced nor duplicated. The query has no
    // period condition, so a second row in another period would fail here too.
    ASSERT_EQ(row->recordCount(), 1);
    EXPECT_EQ(row->value(0).toLong(), 4);
    EXPECT_EQ(row->value(1).toLong(), 1234);
    EXPECT_EQ(row->value(2).toString(), "Yes");
    EXPECT_EQ(row->value(3).toLong(), 3);
    // Form 22 had no row, so it shows what an added one starts with: not corrected, reason 0, and
    // null rather than 0 for the record count and the certificate.
    const auto added = connection.query("SELECT PY_FORMS_CORRECTED, PY_REASON_CODE, NUM_RECORD, CERTIFICATE_NUMBER "
                                        "FROM LEA_FORMS_STATUS WHERE FORM_NO = 22 AND SCHOOL_DISTRICT_ID = 61040");
    ASSERT_EQ(added->recordCount(), 1);
    EXPECT_EQ(added->value(0).toString(), "No");
    EXPECT_EQ(added->value(1).toLong(), 0);
    EXPECT_TRUE(added->value(2).isNull());
    EXPECT_TRUE(added->value(3).isNull());
}

} // namespace
