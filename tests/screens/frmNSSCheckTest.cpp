/*
 * Runs Check/Save on the NSS screen and shows that saving and checking are separate steps, the
 * second depending on the district's attendance. For each row of Cases, SetUp builds the
 * attendance figures and their status row, and the test then compares the saved data, prompts and
 * error reports with one of three outcomes: refused, checked with a finding, or passed. A second
 * fixture changes a school's funding answer to NO, where a confirmation question comes before the
 * save.
 */
#include "screens/district/NSS/frmNSS.h"

#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "screens/district/NSS/ctlNSS_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QComboBox>

#include <ostream>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::district::frmNSS;

// This has to be defined before the messages built from it, since these globals are initialised
// from top to bottom.
const QString CannotCheck = QStringLiteral("\r\nCannot process edit check(s) now.");
const QString NoRecords = QStringLiteral("No records in Attendance School District.") + CannotCheck;
const QString NotPassed
    = QStringLiteral("Attendance School District has not passed the edit check process.") + CannotCheck;
const QString OutOfBounds
    = QStringLiteral("Attendance School District ADA (Sum of Total ADA for Lines A-1 and A-5) must be greater than 0 "
                     "and less than 2501 to be eligible to complete this entry screen.")
    + CannotCheck;

// Quarry Hill Unified (61040) reports Summit Ridge High; Alder Creek
// Elementary (61010), flagged for the 2501 test, reports Pinecrest Elementary.
constexpr qint32 QuarryHill = 61040;
constexpr qint32 AlderCreek = 61010;

// The states differ in the status row of form 21: none added, a check date one second older than
// the modified date, or both dates equal. Equal dates count as passed.
enum class Attendance { NoStatusRow, CheckedBeforeLastChange, Passed };

// The last two fields select the outcome: a refusal is a message and no check, a finding is an
// error report after the check, and neither means the passed message. No row of Cases sets both.
struct Case {
    const char* name;
    qint32 district;
    qint32 period;
    const char* mode;
    Attendance attendance;
    // The eight spans of lines of the district's attendance row.
    const char* spans;
    // The box typed into before Check/Save, and what is typed.
    const char* field;
    const char* typed;
    const QString* refusal; // null: the check runs
    // What the check's report says of the school; null: the rows pass.
    const char* finding;
};

// GoogleTest calls this to print the parameter in its output; without it a struct like this is
// shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char* const NoCertification
    = "A valid necessary small high school certification selection must be made for Summit Ridge High.";
const char* const AboveDistrictLineA1 = "Sum of Line C-2 in TK/K-3 Column for all records must be less than or equal "
                                        "to Line A-1 in TK/K-3 Column of the Attendance School District entry screen.";

// A total of exactly 2501 that a sum of doubles would read as just below it.
constexpr const char* Total2501 = "342.79, 20.7, 30.44, 492.37, 688.23, 415.23, 275.52, 235.72";

const Case Cases[] = {
    {"no_attendance_status_row", QuarryHill, 2, "2", Attendance::NoStatusRow, "10, 10, 10, 10, 0, 0, 0, 0",
        "RegularADA_Grades9TO12", "80", &NoRecords, nullptr},
    {"attendance_changed_since_its_check", QuarryHill, 2, "2", Attendance::CheckedBeforeLastChange,
        "10, 10, 10, 10, 0, 0, 0, 0", "RegularADA_Grades9TO12", "80", &NotPassed, nullptr},
    {"attendance_passed", QuarryHill, 2, "2", Attendance::Passed, "10, 10, 10, 10, 0, 0, 0, 0",
        "RegularADA_Grades9TO12", "80", nullptr, NoCertification},
    {"flagged_district_at_2501", AlderCreek, 2, "2", Attendance::Passed,
        Total2501, "RegularADA_GradesTKTO3", "3000", &OutOfBounds, nullptr},
    {"flagged_district_negative", AlderCreek, 2, "2", Attendance::Passed, "-1, 0, 0, 0, 0, 0, 0, 0",
        "RegularADA_GradesTKTO3", "3000", &OutOfBounds, nullptr},
    {"flagged_district_just_inside_2501", AlderCreek, 2, "2", Attendance::Passed, "2000, 500, 0.99, 0, 0, 0, 0, 0",
        "RegularADA_GradesTKTO3", "3000", nullptr, AboveDistrictLineA1},
    {"flagged_district_at_2501_at_Annual", AlderCreek, 3, "3", Attendance::Passed,
        Total2501, "ExtYearSpEd_GradesTKTO3", "30", nullptr, nullptr},
    {"flagged_district_at_2501_at_corrected_Annual", AlderCreek, 3, "PY_ANNUAL", Attendance::Passed,
        Total2501, "ExtYearSpEd_GradesTKTO3", "30", nullptr, nullptr},
};

// Check/Save on the screen of a district whose attendance screen is in a
// given state: the rows are always saved; they are checked only when the
// district's attendance allows it.
class frmNSSCheckTest : public tests::ProgramFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        const Case& c = GetParam();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(c.period, QString::fromLatin1(c.mode));
        selectScreen(QStringLiteral("NSS"), {51, c.district, 0});
        const qint32 year = core::gGlobalParam.ReportYear;
        m_school = c.district == QuarryHill ? 5130121 : 5130101;

        // The eight spans go into the SQL text as one piece, since a single bound value cannot
        // fill eight columns. The placeholders then take year, period and district, in that order.
        execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, "
                               "RegularADA_Grades9TO12, CommDaySchool_GradesTKTO3, CommDaySchool_Grades4TO6, "
                               "CommDaySchool_Grades7TO8, CommDaySchool_Grades9TO12) VALUES (?, ?, 51, ?, 0, %1)")
                    .arg(QString::fromLatin1(c.spans)),
            {year, c.period, c.district});
        // Without this row the screen must refuse with NoRecords even though ATT_SD has figures,
        // so it is the status row and not the data that decides.
        if (c.attendance != Attendance::NoStatusRow) {
            execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 AND SCHOOL_DISTRICT_ID = ?"),
                {c.district});
            // The passed state also records two warnings, so warnings alone do not hold the check
            // back. With the modified date at 09:00:00, a check date of 08:59:59 means the
            // attendance changed after its check, and the result is NotPassed.
            execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                   "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                                   "LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) "
                                   "VALUES (21, 51, ?, 0, ?, ?, 1, 0, 2, 17, '2017-10-02T09:00:00', ?)"),
                {c.district, c.period, year,
                    c.attendance == Attendance::Passed ? QStringLiteral("2017-10-02T09:00:00")
                                                       : QStringLiteral("2017-10-02T08:59:59")});
        }
        execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "FundAsNSSYN, NumberOfFTTeachers, NumberOfFTEEmployees) "
                               "VALUES (?, ?, 51, ?, ?, -1, 3, 4)"),
            {year, c.period, c.district, m_school});
        // The findings of an earlier check, which only a check replaces.
        execute(QStringLiteral("INSERT INTO Error_Log (TableName, ErrorMsg) VALUES ('ATT_SD', 'earlier finding')"));
    }

    Value stored(const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM NSS WHERE SCHOOL_ID = ?").arg(QString::fromLatin1(column)),
            {m_school});
    }
    // Counts the marker row that SetUp puts in Error_Log: 1 means no check has replaced it, 0
    // means one ran.
    qint64 earlierFindings()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log WHERE ErrorMsg = 'earlier finding'")).toLong();
    }

    qint32 m_school = 0;
};

TEST_P(frmNSSCheckTest, SavesTheRowsAndChecksThemOnlyWhenTheAttendanceAllows)
{
    const Case& c = GetParam();
    prompter.expect(PromptKind::Message); // the opening notice
    auto screen = openScreen<frmNSS>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->page()->SCHOOL_ID(), QString::number(m_school));
    tests::typeInto(*screen, QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
    ASSERT_TRUE(screen->isDirty());
    // A finding comes up as an error report and not as a prompt, so no message is queued for it.
    // The scriptDone() test at the end fails if a queued answer was not used.
    if (c.refusal || !c.finding)
        prompter.expect(PromptKind::Message);

    check(*screen);

    // Saved and keyed either way; the status row is the district's.
    EXPECT_EQ(stored(c.field).toDouble(), QString::fromLatin1(c.typed).toDouble());
    EXPECT_NE(stored("CERT_KEY").toLong(), 0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 115 AND SCHOOL_ID <> 0"))
                  .toLong(),
        0);

    if (c.refusal) {
        ASSERT_EQ(prompter.prompts().size(), 2u);
        EXPECT_EQ(prompter.prompts()[1].text, *c.refusal);
        EXPECT_EQ(prompter.prompts()[1].title, u"TQ Gatherix");
        EXPECT_EQ(prompter.prompts()[1].icon, platform::ui::PromptIcon::Information);
        // Three signs together show that no check ran: no check date, the earlier finding still
        // logged, and no report shown.
        EXPECT_TRUE(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        EXPECT_EQ(earlierFindings(), 1);
        EXPECT_TRUE(shownErrorReports.empty());
    } else if (c.finding) {
        // The small school rules ran over the saved rows and report the school.
        EXPECT_FALSE(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        EXPECT_GT(statusValue(115, QStringLiteral("NUM_ERROR")).toLong(), 0);
        EXPECT_EQ(earlierFindings(), 0);
        EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log WHERE TableName = 'NSS'")).toLong(), 0);
        ASSERT_EQ(shownErrorReports.size(), 1u);
        EXPECT_TRUE(shownErrorReports[0].contains(QString::fromLatin1(c.finding)))
            << shownErrorReports[0].join(u'\n').toStdString();
    } else {
        ASSERT_EQ(prompter.prompts().size(), 2u);
        EXPECT_EQ(prompter.prompts()[1].text, u"The data has passed the edit check process");
        EXPECT_FALSE(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        EXPECT_EQ(statusValue(115, QStringLiteral("NUM_ERROR")).toLong(), 0);
        // The marker row was logged for ATT_SD, so its absence shows that checking this screen
        // also clears findings of another table.
        EXPECT_EQ(earlierFindings(), 0);
    }
    EXPECT_TRUE(prompter.scriptDone());
}

// Case names become part of the test names, which GoogleTest limits to letters, digits and
// underscores and requires to be unique, so new cases must follow that.
INSTANTIATE_TEST_SUITE_P(Attendance, frmNSSCheckTest, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A funded school answered "NO": Check/Save goes through the withdrawal
// question first; only a confirmed withdrawal is saved and then gated.
class frmNSSCheckWithdrawalTest : public tests::ProgramFixture, public testing::WithParamInterface<bool> {};

TEST_P(frmNSSCheckWithdrawalTest, TheGateRunsOnlyAfterAConfirmedWithdrawal)
{
    const bool withdraw = GetParam();
    logOnAs(QStringLiteral("Marcus Ocampo"));
    setPeriod(2, QStringLiteral("2"));
    selectScreen(QStringLiteral("NSS"), {51, QuarryHill, 0});
    // The row starts as funded (-1), so that choosing NO is a change that raises the withdrawal
    // question.
    execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                           " FundAsNSSYN, NumberOfFTEEmployees) VALUES (?, 2, 51, ?, 5130121, -1, 4)"),
        {core::gGlobalParam.ReportYear, QuarryHill});
    prompter.expect(PromptKind::Message); // the opening notice
    auto screen = openScreen<frmNSS>();
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("7"));
    QComboBox* answer = screen->page()->list(QStringLiteral("cboFundAsNSSYN"));
    answer->setCurrentIndex(answer->findText(QStringLiteral("NO")));
    // The withdrawal question comes before the save. Yes leads on to the save and then the refused
    // check, hence one more message; No ends Check/Save there.
    prompter.expect(PromptKind::YesNo, withdraw ? platform::ui::Answer::Yes : platform::ui::Answer::No);
    if (withdraw)
        prompter.expect(PromptKind::Message);

    check(*screen);
    // Declined: the typed figure stays on the page, unsaved.
    if (!withdraw) {
        EXPECT_DOUBLE_EQ(tests::shownValue(*screen, QStringLiteral("NumberOfFTEEmployees")), 7.0);
        EXPECT_TRUE(screen->isDirty());
    }

    const Value funded = scalar(QStringLiteral("SELECT FundAsNSSYN FROM NSS WHERE SCHOOL_ID = 5130121"));
    EXPECT_EQ(funded.toBool(), !withdraw);
    // Quarry Hill's attendance screen has no records: a saved withdrawal is refused its check.
    EXPECT_EQ(tests::messagesOf(prompter).contains(NoRecords), withdraw);
    // After No there is no record count, since nothing was saved. After Yes the save fills it in,
    // but the refusal still leaves the check date null.
    EXPECT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).isNull(), !withdraw);
    EXPECT_TRUE(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_TRUE(shownErrorReports.empty());
    EXPECT_TRUE(prompter.scriptDone());
}

// Bool() gives false and then true, so instance 0 is the declined withdrawal and instance 1 the
// confirmed one.
INSTANTIATE_TEST_SUITE_P(YesAndNo, frmNSSCheckWithdrawalTest, testing::Bool());

} // namespace
