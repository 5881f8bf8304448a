/*
 * Checks whether an entry screen may open for an LEA, and what the main window does when the user
 * asks for one. The Applicability tests read the directory values into a context and then ask
 * testEntryScreen for a verdict, without a window. The EntryScreenOpening tests go through the
 * grids instead: log on, activate an LEA, click a screen's row, and expect either one message or
 * the dialog built by the factory in the registry. The global context, the registry and
 * RecordingScreen's static members outlive a single opening, so tests reset or restore what they
 * change there.
 */
#include "app/mainwindow/ApplicabilityTests.h"
#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/EntryScreenRegistry.h"
#include "core/Globals.h"
#include "app/CorrectionReasonDialog.h"
#include "platform/db/Connection.h"
#include "tests/app/MainWindowFixture.h"

#include <QDialog>
#include <QTimer>

#include <functional>

namespace {

using app::frmMain;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

// The opening table's tests on the demo directory, without the window.
class Applicability : public ::testing::Test {
protected:
    // The tests start at P-2 in county 51. The district and school are left to verdictFor, which
    // sets them for each call.
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid());
        connection.open(installation.databasePath());
        context.ReportPeriod = 2;
        context.PeriodText = "P-2";
        context.CountyID = 51;
    }

    // Asks for the verdict on one screen and one LEA. The results also stay in the shared context,
    // where tests read the grade span and the district flags afterwards. School 0 stands for the
    // district itself.
    app::OpeningVerdict verdictFor(
        const QString& code, qint32 district, qint32 school = 0, const app::LeaRowTexts& leaRow = {})
    {
        context.DistrictID = district;
        context.SchoolId = school;
        // The directory is looked up by the ids in the context, so they must be set first, and the
        // verdict needs the values read here.
        app::readDistrictDirectoryValues(connection, context);
        return app::testEntryScreen(connection, context, tests, code, leaRow);
    }

    // The district's ATT_SD row of the fiscal year and period with its extended-year ADA.
    void insertAttendance(qint32 district, const char* grades9to12, const char* total)
    {
        // The two ADA values are spliced in as SQL text so that a case can pass NULL; the keys are
        // bound. Period and county come from the context, so a caller sets those before inserting.
        connection.execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                          "SCHOOL_ID, ExtYearSpEd_Grades9TO12, ExtYearSpEd_Total) "
                                          "VALUES (2017, ?, ?, ?, 0, %1, %2)")
                               .arg(QLatin1String(grades9to12), QLatin1String(total)),
            {context.ReportPeriod, context.CountyID, district});
    }

    // The order of these members matters: the connection is closed before the installation goes,
    // and the tests object comes last because its initializer uses the connection and the context.
    tests::FreshInstallation installation;
    platform::db::Connection connection;
    core::clsGlobalParam context;
    // The lambda hands out the connection when it is called, not when the object is built, so it
    // does not matter that SetUp opens the connection later.
    app::ApplicabilityTests tests{[this]() -> platform::db::Connection& { return connection; }, context};
};

// Walks the district screens through the directory flags, the grade span and the district type.
// The same district can give different verdicts when only the type changes, as the NSS cases for
// 61010 show.
TEST_F(Applicability, DistrictScreensByDirectoryGradeSpanAndDistrictType)
{
    const struct {
        const char* code;
        qint32 district;
        const char* districtType;
        bool applicable;
    } cases[] = {
        // Saltmarsh is an all-charter district: only three district screens go on to their own tests.
        {"ATT_SD", 61050, "UNIF", false},
        {"NSS", 61050, "UNIF", false},
        {"AICF", 61050, "UNIF", false},
        {"ATT_SD_BAOE", 61050, "UNIF", false},
        {"BRL_SD_CSP_NEW", 61050, "UNIF", true},
        {"ATT_SD_SUPP", 61050, "UNIF", false}, // its own test: no supplement exception
        // Class size penalties need a lowest grade of 8 or below.
        {"BRL_SD_CSP_NEW", 61030, "HIGH", false},
        {"BRL_SD_CSP_NEW", 61010, "ELEM", true},
        // The small school screen needs one of five district types, letter case included.
        {"NSS", 61010, "ELEM", true},
        {"NSS", 61010, "Elem", false},
        {"NSS", 61010, "UNIFIED SCHOOL", false},
        // Directory flags of the district.
        {"ATT_SD_BS", 61020, "ELEM", true},
        {"ATT_SD_BS", 61010, "ELEM", false},
        {"ATT_SD_BAOE", 61020, "ELEM", true},
        {"ATT_SD_SUPP", 61020, "ELEM", true},
        {"AICF", 61030, "HIGH", true},
        {"AICF", 10512, "UNIF", true},
        {"AICF", 61010, "ELEM", false},
        {"FOSTERYOUTHNSHS", 10512, "", true},
        {"FOSTERYOUTHNSHS", 61010, "", false},
        {"SPEDTAXALLOC", 10512, "", true},
        {"ATT_SD", 61040, "UNIF", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.district << " " << c.districtType);
        // Reading the directory can set this flag, as it does for 61050, so it is cleared before
        // each case.
        context.AllCharterDistrict = false;
        // The type is taken from the case and not from the directory, which lets 61010 be tried
        // with spellings it does not really have.
        context.DistrictType = c.districtType;
        const app::OpeningVerdict verdict = verdictFor(c.code, c.district);
        // A refused screen is still a known one: known says that the table has the code,
        // applicable says whether this LEA may use it.
        EXPECT_TRUE(verdict.known);
        EXPECT_EQ(verdict.applicable, c.applicable);
        // No charter status is asked for with these codes, so the status counts as complete even
        // where the screen is refused.
        EXPECT_TRUE(verdict.statusComplete);
    }
    // The class size penalty screen takes the grade span and size of its district.
    context.AllCharterDistrict = false;
    // Called for its effect on the context: district 61010 must leave the span 0 to 8 and the
    // small district mark behind.
    verdictFor("BRL_SD_CSP_NEW", 61010);
    EXPECT_EQ(context.GradeEditLow, 0);
    EXPECT_EQ(context.GradeEditHigh, 8);
    EXPECT_TRUE(context.SmallDistrict);
    EXPECT_FALSE(context.AllCharterDistrict);
    verdictFor("ATT_SD", 61050);
    EXPECT_TRUE(context.AllCharterDistrict);
    EXPECT_EQ(context.GradeEditLow, 0); // ATT_SD opens without reading an all-charter district's span
}

// A missing lowest grade becomes 0 and a missing highest grade 12, each on its own: "4" with NULL
// gives 4 to 12, and NULL with "8" gives 0 to 8.
TEST_F(Applicability, AGradeSpanTheDirectoryLeavesOpenIsTheFullRange)
{
    const struct {
        const char* code;
        const char* lowest; // the district row's LOWEST_GRADE and HIGHEST_GRADE, as SQL
        const char* highest;
        qint16 low, high;
    } cases[] = {
        {"ATT_SD", "NULL", "NULL", 0, 12},
        {"ATT_SD", "4", "NULL", 4, 12},
        {"ATT_SD", "NULL", "8", 0, 8},
        {"BRL_SD_CSP_NEW", "NULL", "NULL", 0, 12},
        {"BRL_SD_CSP_NEW", "2", "6", 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.lowest << "-" << c.highest);
        // The limits are put in as SQL text because some are the word NULL. The LEA_TYPE condition
        // confines the change to the district's own row.
        connection.execute(QStringLiteral("UPDATE KIV_LEAS SET LOWEST_GRADE = %1, HIGHEST_GRADE = %2 "
                                          "WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61040 AND LEA_TYPE = 3")
                               .arg(QLatin1String(c.lowest), QLatin1String(c.highest)));
        context.AllCharterDistrict = false;
        context.DistrictType = "UNIF";
        // 7 is not an expected limit in any case, so a limit that the call leaves untouched is
        // caught.
        context.GradeEditLow = 7;
        context.GradeEditHigh = 7;
        // The screens must also stay applicable: an open lowest grade counts as 0, which passes
        // the class size test's limit of 8.
        EXPECT_TRUE(verdictFor(c.code, 61040).applicable);
        EXPECT_EQ(context.GradeEditLow, c.low);
        EXPECT_EQ(context.GradeEditHigh, c.high);
    }
}

// At Annual the small school screen opens for a district with migrant population or with
// extended-year ADA that is not 0. One non-zero value is enough, as "2.5" with "0" shows.
TEST_F(Applicability, TheSmallSchoolScreenAtAnnualNeedsMigrantsOrExtendedYearAda)
{
    context.ReportPeriod = 3;
    context.PeriodText = "Annual";
    context.DistrictType = "ELEM";
    const struct {
        qint32 county, district;
        const char* grades9to12; // the ATT_SD row's extended-year values; no row when null
        const char* total;
        bool applicable;
    } cases[] = {
        {52, 62010, nullptr, nullptr, true}, // migrant population, no attendance row
        {51, 61010, "0", "0", false},
        {51, 61010, "0", "NULL", true}, // an empty total is not 0
        {51, 61010, "2.5", "0", true},
        {51, 61020, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.district << " " << (c.total ? c.total : "no row"));
        // Without this the rows of 61010 would pile up, and a case that expects no attendance row
        // could find one.
        connection.execute("DELETE FROM ATT_SD");
        // The county has to be set before the insert, which takes it from the context.
        context.CountyID = c.county;
        if (c.total)
            insertAttendance(c.district, c.grades9to12, c.total);
        const app::OpeningVerdict verdict = verdictFor("NSS", c.district);
        EXPECT_EQ(verdict.applicable, c.applicable);
        // The district type passes in every case, so each refusal here comes from the small-school
        // test and must be flagged as such. The window picks its message by this flag.
        EXPECT_EQ(verdict.smallSchoolRefused, !c.applicable);
    }
    // At P-2 the small-school test always passes.
    context.ReportPeriod = 2;
    // Only the period number goes back to P-2 while PeriodText still says Annual, so the pass
    // below has to come from ReportPeriod. The attendance table is emptied to show that no ADA is
    // needed.
    context.CountyID = 51;
    connection.execute("DELETE FROM ATT_SD");
    EXPECT_TRUE(verdictFor("NSS", 61010).applicable);
}

// Tries eight screens on seven schools, then follows the charter status check as rows are added.
TEST_F(Applicability, CharterScreensByCharterTypeAndStatus)
{
    // Adds the kinds of charter school the cases still need: one without a type, one that is
    // closed although its type would pass, and one of type 3.
    connection.execute(
        "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, LEA_TYPE, "
        "STAT_TYPE, CHARTER_ID, CHARTER_TYPE) VALUES "
        "(2017, 51, 61040, 5130991, 'Untyped Charter', 4, 'OPEN', 'Y', NULL), "
        "(2017, 51, 61040, 5130992, 'Closed Charter', 4, 'CLOSED', 'Y', 4), "
        "(2017, 51, 61040, 5130993, 'Three Charter', 4, 'OPEN', 'Y', 3)");
    // The order is fixed: the letters in the cases below refer to these codes by position.
    const QStringList codes{"ATTCS", "ATTCSACD", "ATTCSFUNDADA", "ATTCOECS", "CS_BA", "CHARTERTOLVERNDATAADJ",
        "CHARTERTOLVERNDATAAUDITADJ", "CHARTERPHYSICALLOCATION"};
    // Read a string against the codes from left to right: "ynnnynyy" for 5130031 allows ATTCS,
    // CS_BA, CHARTERTOLVERNDATAAUDITADJ and CHARTERPHYSICALLOCATION and refuses the other four.
    const struct {
        qint32 district, school;
        const char* applicable; // one letter per code above: y applicable, n not
    } cases[] = {
        {61050, 5130061, "nynnnnnn"}, // type 6
        {10512, 5130021, "nnyynyyy"}, // type 1
        {61040, 5130031, "ynnnynyy"}, // type 4
        {61040, 5130993, "ynnnynyy"}, // type 3
        {61040, 5130991, "ynnnnnyy"}, // no type
        {61040, 5130992, "nnnnnnnn"}, // not open
        {61040, 5130121, "nnnnnnnn"}, // a school that is no charter school
    };
    for (const auto& c : cases) {
        for (int i = 0; i < codes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.school << " " << codes[i].toStdString());
            // Each school and code gets its own call and trace, so a failure names the exact pair.
            EXPECT_EQ(verdictFor(codes[i], c.district, c.school).applicable, c.applicable[i] == 'y');
        }
    }

    // The charter status row of the period decides; its columns do not matter.
    EXPECT_FALSE(verdictFor("ATTCS", 61040, 5130031).statusComplete);
    // A row of period 1 does not count, because the context is at period 2. Only the insert for
    // period 2 further down turns the answer to true.
    connection.execute("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                       "VALUES (2017, 1, 51, 61040, 5130031)");
    EXPECT_FALSE(verdictFor("ATTCS", 61040, 5130031).statusComplete);
    connection.execute("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                       "VALUES (2017, 2, 51, 61040, 5130031)");
    EXPECT_TRUE(verdictFor("ATTCS", 61040, 5130031).statusComplete);
    EXPECT_TRUE(verdictFor("CS_BA", 61040, 5130031).statusComplete); // not asked for the other screens
    // Asked directly about CS_BA the check says false, although the row exists by now and the
    // verdict above calls the status complete. The two results are therefore not interchangeable.
    EXPECT_FALSE(tests.IsCharterStatusFilled("CS_BA"));
}

TEST_F(Applicability, TaxSelpaAndInfantScreensByTheLeaRow)
{
    // The context stays at district 10512 in all the TAX cases, so their verdict comes from the
    // row's own text: "10512" and "100" begin with 10 and pass, "61010" and "1" do not.
    // INFANTFUNDING passes when the second and third texts agree, as with 5101 and 5101, and fails
    // with 5101 and 5102. SELPAADAALLOC turns on the logon group, SELPAMENTALHEALTH on the school.
    const struct {
        const char* code;
        qint32 logonGroup;
        qint32 district, school;
        app::LeaRowTexts row;
        bool applicable;
    } cases[] = {
        {"TAX", 2, 10512, 0, {"10512", "", ""}, true},
        {"TAX", 2, 10512, 0, {"100", "", ""}, true},
        {"TAX", 2, 10512, 0, {"61010", "", ""}, false},
        {"TAX", 2, 10512, 0, {"1", "", ""}, false},
        {"SELPAADAALLOC", 2, 10512, 0, {}, true},
        {"SELPAADAALLOC", 3, 10512, 0, {}, false},
        {"SELPAMENTALHEALTH", 5, 61040, 5199001, {}, true},
        {"SELPAMENTALHEALTH", 5, 61040, 0, {}, false},
        {"INFANTFUNDING", 5, 61040, 5199001, {"61040", "5101", "5101"}, true},
        {"INFANTFUNDING", 5, 61040, 5199001, {"61040", "5101", "5102"}, false},
        {"TAXMISC", 2, 10512, 0, {}, true},
        {"ADATRANSFER", 3, 61040, 0, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.row.districtId.toStdString());
        // The group belongs to the logon and not to the LEA, so verdictFor does not set it.
        context.LogonUserGroup = c.logonGroup;
        const app::OpeningVerdict verdict = verdictFor(c.code, c.district, c.school, c.row);
        EXPECT_TRUE(verdict.known);
        EXPECT_EQ(verdict.applicable, c.applicable);
    }
    // A code that is not in the table is reported as unknown, which is different from being
    // refused.
    EXPECT_FALSE(verdictFor("ATT_CS_BG_U", 61040).known);
    EXPECT_FALSE(verdictFor("att_sd", 61040).known); // the table knows codes in upper case only
}

// A refreshed directory may store a Yes as 1 rather than -1: any non-zero is Yes.
TEST_F(Applicability, DirectoryFlagsStoredAsOneCountAsYes)
{
    // A column name cannot be a bound parameter, so it is spliced in, and arg fills both places of
    // %1. The WHERE clause leaves the zeros alone, so a No stays a No.
    for (const char* column : {"EXCEPTION_ATT_SUPP", "selpaTax", "selpaada", "NSSelpa", "InfantProgram",
             "AllCharterDistrict"})
        connection.execute(QStringLiteral("UPDATE KIV_LEAS SET %1 = 1 WHERE %1 <> 0").arg(QLatin1String(column)));
    const struct {
        const char* code;
        qint32 logonGroup;
        qint32 district, school;
        app::LeaRowTexts row;
    } cases[] = {
        {"ATT_SD_SUPP", 3, 61020, 0, {}},
        {"SPEDTAXALLOC", 2, 10512, 0, {}},
        {"SELPAADAALLOC", 2, 10512, 0, {}},
        {"SELPAMENTALHEALTH", 5, 61040, 5199001, {}},
        {"INFANTFUNDING", 5, 61040, 5199001, {"61040", "5101", "5101"}},
    };
    // Each of these screens depends on one of the rewritten flags, so a test that compares with -1
    // would refuse it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        context.LogonUserGroup = c.logonGroup;
        context.AllCharterDistrict = false;
        context.DistrictType = "ELEM";
        EXPECT_TRUE(verdictFor(c.code, c.district, c.school, c.row).applicable);
    }
    // The all-charter flag is checked through the context, because for ATT_SD a Yes leads to a
    // refusal and not to an opening.
    verdictFor("ATT_SD", 61050);
    EXPECT_TRUE(context.AllCharterDistrict);
}

// The way back from the eight digits shown in the grid to the signed 32-bit key.
TEST(CertificateKey, ReadsTheShownHexadecimalDigitsBack)
{
    // Digits are read in either letter case and the top bit gives the sign, so "ffffffff" is -1
    // and "80000000" the smallest value. Blanks around the text are dropped: "  1F " is 31. A
    // character that is no digit counts as 0 in its place, so "1G" gives 1 * 16 + 0 = 16.
    const struct {
        const char* text;
        qint32 key;
    } cases[] = {{"0000000A", 10}, {"ffffffff", -1}, {"80000000", -2147483648}, {"", 0}, {"  1F ", 31},
        {"7FFFFFFF", 2147483647}, {"1G", 16}, {"00000100", 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app::certificateKeyFromText(c.text), c.key);
    }
}

// A stand-in entry screen: it notes what the working context holds when it
// loads and closes itself at once.
class RecordingScreen : public QDialog {
public:
    // These are static because the dialog belongs to the code that opens it and may be gone by the
    // time the test looks at the results.
    static inline core::clsGlobalParam seen;
    // Counts on across tests, so a test sets it to 0 before it relies on the number.
    static inline int openings = 0;
    // Starts as true, so finding false later proves that the screen was shown while the main
    // window was disabled.
    static inline bool mainEnabled = true;

protected:
    // The context is recorded at the moment of showing, which is when a real screen would load its
    // values from it.
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        ++openings;
        core::gGlobalParam.CopyTo(seen);
        // The certificate key is taken over by its own assignment, so seen holds it whatever
        // CopyTo carries.
        seen.CertKey = core::gGlobalParam.CertKey;
        mainEnabled = frmMain::instance()->isEnabled();
        // The closing waits for the event loop. Accepting inside the show event would come before
        // a modal exec has started its loop, and that loop would then have nothing to end it.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

class EntryScreenOpening : public tests::MainWindowFixture {
protected:
    // The registry is shared by the whole process, so a recording screen left under this code
    // would be opened by later tests too.
    void TearDown() override
    {
        app::EntryScreenRegistry::instance().remove("ATT_SD");
        MainWindowFixture::TearDown();
    }

    // Clicks the screen's row outside every column and expects one message.
    void expectMessage(const QString& formCode, const QString& text)
    {
        SCOPED_TRACE(formCode.toStdString());
        // The prompter keeps all prompts of the test, so the count before the click is what shows
        // that exactly one was added.
        const std::size_t before = prompter.prompts().size();
        // The answer must be queued before the click, because the message comes up while
        // openScreen is still running.
        prompter.expect(PromptKind::Message);
        openScreen(formCode);
        // Asserted, not just expected, because the checks below read the last prompt and need one
        // to be there.
        ASSERT_EQ(prompter.prompts().size(), before + 1);
        EXPECT_EQ(prompter.prompts().back().text, text);
        EXPECT_EQ(prompter.prompts().back().title, "TQ Gatherix");
        EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
        // The main window is disabled while a screen is open; after a refusal it has to be usable
        // at once.
        EXPECT_TRUE(main().isEnabled());
    }
};

// The wording depends on which test refused the screen, and most messages name the LEA highlighted
// at that moment.
TEST_F(EntryScreenOpening, RefusalsSayWhyForTheHighlightedLea)
{
    // An Annual row with both values 0: the district has reported attendance but no extended-year
    // ADA, which makes the small-school test refuse it further down.
    execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
            "ExtYearSpEd_Grades9TO12, ExtYearSpEd_Total) VALUES (2017, 3, 51, 61010, 0, 0, 0)");
    logOnAs("Dana Whitfield");
    main().mnuLEA_SD_Click();
    activateLea("Marrowmere Joint Union High School District");
    expectMessage(
        "BRL_SD_CSP_NEW", "This entry screen is not applicable for Marrowmere Joint Union High School District");
    expectMessage("ATT_SD_BAOE", "This entry screen is not applicable for Marrowmere Joint Union High School District");
    // This notice is about the screen as such, so it does not name the district.
    expectMessage("AICF", "Adults in Correctional Facilities currently under process");

    activateLea("Saltmarsh Unified School District"); // an all-charter district
    expectMessage("NSS", "This entry screen is not applicable for Saltmarsh Unified School District");
    {
        // The all-charter district passes the class size penalty test: its screen opens.
        app::EntryScreenRegistry& registry = app::EntryScreenRegistry::instance();
        // The factory is kept and put back by hand, since TearDown removes only the ATT_SD entry.
        const app::EntryScreenFactory built = registry.find("BRL_SD_CSP_NEW");
        RecordingScreen::openings = 0;
        registry.add("BRL_SD_CSP_NEW",
            [](QWidget*) -> std::unique_ptr<QDialog> { return std::make_unique<RecordingScreen>(); });
        // An opening without refusal must leave the number of prompts unchanged.
        const std::size_t before = prompter.prompts().size();
        openScreen("BRL_SD_CSP_NEW");
        registry.add("BRL_SD_CSP_NEW", built);
        EXPECT_EQ(RecordingScreen::openings, 1);
        EXPECT_EQ(prompter.prompts().size(), before);
    }

    // The period change rebuilds the lists, so an LEA is activated again before the next screen is
    // tried.
    main().mnuPeriod_Annual_Click();
    activateLea("Alder Creek Elementary School District");
    // This long text belongs to a refusal by the small-school test; the other refusals of NSS name
    // the district.
    expectMessage("NSS",
        "This entry screen is only applicable at Annual if the school district has Extended Year "
        "Special Zerirovad ADA in the Attendance School District screen, or the Annual Migrant ADA "
        "Increase box is checked in the Annual Migrant ADA Increase screen.");
    // Refused by the all-charter test this time: the district message, whatever the last small-school test said.
    activateLea("Saltmarsh Unified School District");
    expectMessage("NSS", "This entry screen is not applicable for Saltmarsh Unified School District");
}

// Both LEAs are in the county office list, but only the one whose district code begins with 10 may
// open the tax screen.
TEST_F(EntryScreenOpening, CountyOfficesTaxScreensNeedADistrictCodeFrom10)
{
    // Adds a second county-level LEA in the same county with code 61999, which the tax test must
    // refuse.
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
            "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES (2017, 51, 61999, 0, 'Marrowmere', "
            "'Marrowmere Joint Powers Office', 2, 'OPEN')");
    logOnAs("Tomas Lindqvist");
    EXPECT_EQ(column(main().dgLEA, "DISTRICT_NAME"),
        (QStringList{"Marrowmere County Office of Zerirovad", "Marrowmere Joint Powers Office"}));
    activateLea("Marrowmere County Office of Zerirovad");
    // The county office's screen opens, waiting for a tax type.
    QString opened;
    // openScreen does not return while the dialog is open, so the closing is queued beforehand and
    // runs in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : visibleWindows()) {
            // The main window is visible as well and must stay open; only another dialog is taken
            // as the screen.
            if (window != &main() && qobject_cast<QDialog*>(window)) {
                opened = window->objectName();
                window->close();
            }
        }
    });
    openScreen("TAX");
    // If no dialog had been found, the name would still be empty and this would fail.
    EXPECT_EQ(opened, "frmTax");
    activateLea("Marrowmere Joint Powers Office");
    expectMessage("TAX", "This entry screen is not applicable for Marrowmere Joint Powers Office");
}

// Takes one charter school through the refusal, the missing charter status and the opening, then
// removes the chosen school.
TEST_F(EntryScreenOpening, CharterScreensNeedTheirTypeAndTheCharterStatus)
{
    logOnAs("Priya Raman");
    activateLea("Quarry Hill Unified School District");
    // Activating the LEA puts the school's name in the global context, and the refusal below uses
    // that name instead of the district's.
    EXPECT_EQ(core::gGlobalParam.SchoolName, "Quarry Hill Discovery Charter");
    expectMessage("ATTCS", "You must complete Charter Status before accessing this entry screen");
    // Not applicable and no status: the refusal wins, named by the school.
    expectMessage("ATTCSACD", "This entry screen is not applicable for Quarry Hill Discovery Charter");
    // The charter status screen itself opens without a status row.
    QString opened;
    // Limits the polling: the function looks at most 100 times, 10 ms apart, so a screen that
    // never appears does not keep it rescheduling forever.
    int attempts = 0;
    // Kept in a std::function so that it can schedule itself again. It looks repeatedly because
    // the screen may not be visible yet when the event loop first runs.
    std::function<void()> closeScreen = [&] {
        for (QWidget* window : visibleWindows()) {
            if (window != &main() && qobject_cast<QDialog*>(window)) {
                opened = window->objectName();
                window->close();
                // Once the screen is closed no further look is scheduled.
                return;
            }
        }
        if (++attempts < 100)
            QTimer::singleShot(10, closeScreen);
    };
    QTimer::singleShot(0, closeScreen);
    openScreen("CHARTERSTATUS");
    EXPECT_EQ(opened, "frmCharterStatus");
    // A row for the current period is all that the status check asks for, so the keys are enough.
    execute("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
            "VALUES (2017, 2, 51, 61040, 5130031)");
    // With its charter status the school's attendance screen opens.
    bool attendanceOpened = false;
    QTimer::singleShot(0, [&attendanceOpened] {
        QWidget* screen = QApplication::activeModalWidget();
        // The name is compared so that a message box in place of the screen does not pass as an
        // opening. Without any modal window the pointer is null.
        if (screen && screen->objectName() == "frmAttCs") {
            attendanceOpened = true;
            screen->close();
        }
    });
    openScreen("ATTCS");
    EXPECT_TRUE(attendanceOpened);

    // With charter schools in view and no school chosen, every click only asks for the LEA again.
    core::gGlobalParam.SchoolName = "  ";
    // The name set above is only blanks and still counts as no school. The request to re-select
    // comes before any column's own action, so the row, the selection mark and the name column all
    // give the same message.
    for (int col : {-1, 0, 1}) {
        prompter.expect(PromptKind::Message);
        click(main().dgForms, 0, col);
        EXPECT_EQ(lastPrompt(), "Please re-select the LEA.");
    }
}

// Follows one opening from the click to the closing: the row's values reach the context, the main
// window is locked meanwhile, and afterwards both lists are back where they were.
TEST_F(EntryScreenOpening, OpensTheRegisteredScreenWithTheRowsValuesAndHighlightsTheSameLeaAfterwards)
{
    RecordingScreen::openings = 0;
    // Registered in lower case and opened as ATT_SD below, so the registry's lookup must not
    // depend on letter case.
    app::EntryScreenRegistry::instance().add(
        "att_sd", [](QWidget*) -> std::unique_ptr<QDialog> { return std::make_unique<RecordingScreen>(); });
    // Written before the logon so that the first list already contains it. The values all differ,
    // so two columns swapped on their way to the context would be noticed.
    execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, "
            "NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, PY_FORMS_CORRECTED, "
            "PY_REASON_CODE) VALUES (21, 51, 61040, 0, 2, 2017, 1, 2, 3, -16, '2017-11-02T10:20:30', 'No', 0)");
    logOnAs("Dana Whitfield");
    main().mnuLEA_SD_Click();
    activateLea("Quarry Hill Unified School District");
    // Remembered to compare with the highlighted LEA once the screen is closed and the list
    // rebuilt.
    const int position = main().rsDist()->absolutePosition();
    EXPECT_EQ(position, 4);

    openScreen("ATT_SD");
    EXPECT_EQ(RecordingScreen::openings, 1);
    EXPECT_FALSE(RecordingScreen::mainEnabled);
    const core::clsGlobalParam& seen = RecordingScreen::seen;
    EXPECT_EQ(seen.formname, "ATT_SD");
    EXPECT_EQ(seen.FormNo, 21);
    EXPECT_EQ(seen.FormDisplayName, "Attendance School District");
    EXPECT_EQ(seen.FormDisplayTitle, "School District Report of Average Daily Attendance");
    EXPECT_EQ(seen.NumRecord, 1);
    EXPECT_EQ(seen.NumError, 2);
    EXPECT_EQ(seen.NumWarning, 3);
    // As 32 bits, -16 is FFFFFFF0, so this shows that a key with its top bit set reaches the
    // screen with its sign.
    EXPECT_EQ(seen.CertKey, -16);
    EXPECT_EQ(seen.LastModifiedDate, QDateTime(QDate(2017, 11, 2), QTime(10, 20, 30)));
    // The inserted row has no edit check date, and the context must then hold an invalid date, not
    // some leftover one.
    EXPECT_FALSE(seen.EditCheckDate.isValid());
    EXPECT_EQ(seen.DistrictID, 61040);
    // The span is not part of the form row; it comes from the directory test made on opening.
    EXPECT_EQ(seen.GradeEditLow, 0);
    EXPECT_EQ(seen.GradeEditHigh, 12);

    // Closed: both lists rebuilt, the same LEA highlighted, the window usable.
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(main().rsDist()->absolutePosition(), position);
    EXPECT_EQ(core::gGlobalParam.DistrictID, 61040);
    EXPECT_EQ(column(main().dgForms, "FORM_NAME").first(), "ATT_SD");
    EXPECT_EQ(core::gSavedFormPosition, 1);
    EXPECT_TRUE(prompter.prompts().empty());
}

// The target is the name cell; the same gesture on the selection mark must not open the screen.
TEST_F(EntryScreenOpening, ADoubleClickOnAScreensNameOpensItAndElsewhereDoesNot)
{
    RecordingScreen::openings = 0;
    app::EntryScreenRegistry::instance().add(
        "att_sd", [](QWidget*) -> std::unique_ptr<QDialog> { return std::make_unique<RecordingScreen>(); });
    logOnAs("Marcus Ocampo");
    activateLea("Quarry Hill Unified School District");
    platform::ui::RecordsetGrid* grid = main().dgForms;
    const int row = rowOf(grid, "FORM_NAME", "ATT_SD");
    // Columns are looked up by field name, so the test does not depend on the position of the name
    // column.
    const int name = grid->recordsetModel()->columnOf("FORM_DISPLAY_NAME");
    // A negative row means that the screen is not listed, and there would be no cell to click.
    ASSERT_GE(row, 0);
    // Target widget and point are worked out anew for each double click, because the grid is
    // rebuilt after a screen closes.
    const auto doubleClick = [grid, row](int column) {
        QTest::mouseDClick(grid->pressTargetOf(row, column), Qt::LeftButton, {}, grid->pointOf(row, column));
    };
    doubleClick(name);
    EXPECT_EQ(RecordingScreen::openings, 1);
    EXPECT_EQ(RecordingScreen::seen.formname, "ATT_SD");
    EXPECT_TRUE(main().isEnabled());
    // On the selection mark a double click is no opening.
    doubleClick(0);
    // The count is still the one from the first double click.
    EXPECT_EQ(RecordingScreen::openings, 1);
    EXPECT_TRUE(prompter.prompts().empty());
}

// Goes through the grid column by column: the selection mark toggles, the name and other columns
// ignore a single click, and the correction column opens the reason dialog only for a screen with
// records.
TEST_F(EntryScreenOpening, TheSelectionAndCorrectionColumnsAndNoOtherAct)
{
    logOnAs("Marcus Ocampo");
    activateLea("Quarry Hill Unified School District");
    platform::ui::RecordsetGrid* grid = main().dgForms;
    // Reads the mark from the database, so a click has to be stored and not merely drawn in the
    // grid.
    const auto selectedOf = [this](int form) {
        return scalar("SELECT SELECTED FROM OZR_MULV_FORMS WHERE FORM_NO = ?", {form}).toString();
    };
    click(grid, 0, 0);
    EXPECT_EQ(selectedOf(21), "Yes");
    EXPECT_EQ(column(grid, "SELECTED").first(), "Yes");
    click(grid, 0, 0);
    EXPECT_EQ(selectedOf(21), "No");
    // A mark that is neither "Yes" nor "No" is left alone.
    execute("UPDATE OZR_MULV_FORMS SET SELECTED = NULL WHERE FORM_NO = 25");
    main().Refresh_Forms_By_Category();
    // Row 1 is form 25, whose mark was just set to null. There is no opposite to switch to, so it
    // has to remain null.
    click(grid, 1, 0);
    EXPECT_TRUE(scalar("SELECT SELECTED FROM OZR_MULV_FORMS WHERE FORM_NO = 25").isNull());
    // The screen's name and every other column do nothing.
    click(grid, 0, 1);
    click(grid, 0, 8);
    EXPECT_TRUE(prompter.prompts().empty());

    // The correction column, in corrected P-2: the reason dialog for a screen with records.
    main().mnu_PY_P2_Click();
    // The correction menu rebuilds the lists, so the LEA is chosen again before its forms are
    // clicked.
    activateLea("Quarry Hill Unified School District");
    int dialogs = 0;
    // Replaces the dialog with a function that counts its calls and stores what a user's choice
    // would store. It finds the form through gPYCorrectionFormNo, so the click must set that
    // before the dialog opens.
    const auto previous = app::setCorrectionReasonDialogOpener([&dialogs, this] {
        ++dialogs;
        execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 2 WHERE FORM_NO = ? "
                "AND SCHOOL_DISTRICT_ID = 61040 AND PERIOD_ID = 2",
            {core::gPYCorrectionFormNo});
    });
    click(grid, 0, 2); // no records: nothing
    EXPECT_EQ(dialogs, 0);
    // One record is enough to make the same click count. The refresh is needed because the grid
    // still holds the row without records.
    execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 1, CERTIFICATE_NUMBER = 5 WHERE FORM_NO = 21 "
            "AND SCHOOL_DISTRICT_ID = 61040 AND PERIOD_ID = 2");
    main().Refresh_Forms_By_Category();
    click(grid, 0, 2);
    // The replacement refers to local variables of this test, so the former opener is put back
    // before they go out of scope.
    app::setCorrectionReasonDialogOpener(previous);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(core::gPYCorrectionFormNo, 21);
    // The replacement dialog wrote only the form's status row, so the mark on the LEA itself must
    // come from the window's handling of the click.
    EXPECT_EQ(scalar("SELECT PY_LEA_CORRECTED FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 61040 "
                     "AND SCHOOL_ID = 0")
                  .toString(),
        "Yes");
    EXPECT_EQ(column(grid, "CORRECTED").first(), "Yes");
    // The grid shows the text of reason 2 instead of its number, and both grids show the change
    // without a refresh by the test.
    EXPECT_EQ(column(grid, "REASON_CODE").first(), "Audit finding");
    EXPECT_EQ(column(main().dgLEA, "CORRECTED").first(), "Yes");
    EXPECT_TRUE(prompter.prompts().empty());
}

} // namespace
