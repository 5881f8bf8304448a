// The foster youth necessary small high school screen opened from the main
// window by the Marrowmere county office at P-2: its school from the
// directory, the total, the county office attendance gate before the edit
// check, Cancel, Delete and the print.
#include "screens/county/FOSTERYOUTHNSHS/frmFosterYouthNSHS.h"

#include "screens/county/FOSTERYOUTHNSHS/ctlFosterYouthNSHS_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmFosterYouthNSHS;

// The form number of this screen's own status row, read back through statusValue after each
// command. The gate test also writes it as a literal 91 in its SQL, so the two must stay equal;
// the county office attendance row is form 26.
constexpr qint32 FosterForm = 91;
const QString Passed = QStringLiteral("The data has passed the edit check process");

class frmFosterYouthNSHSTest : public tests::ProgramFixture {
protected:
    // The log-on, the period and the selected key are all in place before a test opens the screen.
    // The key carries school 0, as the attendance rows do, so the school number the page shows
    // cannot have come from the selection.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("FOSTERYOUTHNSHS"), {51, 10512, 0});
    }

    // Opens the screen, which shows its notice once.
    std::unique_ptr<frmFosterYouthNSHS> openWithNotice()
    {
        // The prompt has to be queued before the screen is opened, because the notice appears
        // while it opens. Reading it with value(0) gives an empty string when nothing was shown,
        // so a missing notice fails the comparison instead of indexing past the end.
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmFosterYouthNSHS>();
        EXPECT_EQ(tests::messagesOf(prompter).value(0), frmFosterYouthNSHS::revalidateNotice());
        return screen;
    }

    // Types one employee count and three attendance lines without saving. The expected total is
    // 1.5 + 2 + 0.25 = 3.75; the 4 employees take no part in it. The tests rely on these numbers,
    // so a change here changes their expected totals.
    void typeFigures(frmFosterYouthNSHS& screen)
    {
        tests::typeInto(screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("4"));
        tests::typeInto(screen, QStringLiteral("CountyGroupHomeInstitutionPupils"), QStringLiteral("1.5"));
        tests::typeInto(screen, QStringLiteral("JuvenileHallsHomesCamps"), QStringLiteral("2"));
        tests::typeInto(screen, QStringLiteral("Probation"), QStringLiteral("0.25"));
    }

    // The county office attendance screen's status row (form 26), with a
    // certificate number (a status write drops the rows without one).
    void attendanceStatus(const Value& records, const Value& errors, const Value& checked, const Value& modified)
    {
        // The old row goes first so that each call leaves exactly one row for form 26. The key,
        // period 2 and year 2017 are fixed to the ones the screen is opened under; just the four
        // values that decide the gate are bound.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 26"));
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE, "
                               "LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) VALUES (26, 51, 10512, 0, 2, 2017, ?, ?, ?, ?, 5)"),
            {records, errors, checked, modified});
    }

    // The column name is placed in the SQL text because a bound parameter cannot stand for a
    // column. The filter is the district alone, which is enough as long as the table holds one
    // row, as the first test confirms after its second save.
    Value stored(const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM FosterYouthNSHS WHERE SCHOOL_DISTRICT_ID = 10512").arg(column));
    }
};

} // namespace

// Follows one record from the directory's school through a first save, which creates the row and
// its status, to a second save, which must update the same row.
TEST_F(frmFosterYouthNSHSTest, TheCountysFosterSchoolIsShownAndSavedWithItsTotal)
{
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    const auto& page = *screen->page();
    EXPECT_EQ(page.COUNTY_ID(), u"51");
    EXPECT_EQ(page.SCHOOL_DISTRICT_ID(), u"10512");
    EXPECT_EQ(page.SCHOOL_ID(), u"5130131");
    EXPECT_EQ(page.SCHOOL_NAME(), u"Marrowmere Foster Youth High");
    // The total is calculated, so its box does not accept typing.
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("ADATotal"))->isEnabled());

    typeFigures(*screen);
    // This button saves as well as calculates: straight after the click the screen is no longer
    // dirty and the row can be read from the table.
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(stored(QStringLiteral("SCHOOL_ID")).toLong(), 5130131);
    EXPECT_EQ(stored(QStringLiteral("SCHOOLNAME")).toString(), u"Marrowmere Foster Youth High");
    EXPECT_EQ(stored(QStringLiteral("ADATotal")).toDouble(), 3.75);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("ADATotal")), 3.75);
    EXPECT_FALSE(stored(QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(statusValue(FosterForm, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // The number in the status row must be the one the screen holds in its own parameters. The
    // check date is still Null, since saving alone does not count as an edit check.
    EXPECT_EQ(statusValue(FosterForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_TRUE(statusValue(FosterForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    // A second save rewrites the same row.
    tests::typeInto(*screen, QStringLiteral("Probation"), QStringLiteral("1"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FosterYouthNSHS")).toLong(), 1);
    // With Probation raised from 0.25 to 1 the total becomes 1.5 + 2 + 1 = 4.5, so the second save
    // recalculated instead of keeping 3.75.
    EXPECT_EQ(stored(QStringLiteral("ADATotal")).toDouble(), 4.5);
}

namespace {

// One state of the attendance status row and the outcome it must lead to. The four values go
// unchanged into attendanceStatus, and the name labels a failure through SCOPED_TRACE.
struct GateCase {
    const char* name;
    Value records;
    Value errors;
    Value checked;
    Value modified;
    // The text "no" selects the NoRecords message, and another non-null text selects NotPassed.
    const char* refusal; // null: the edit check runs
};

const QString NoRecords = QStringLiteral("No records in Attendance COE.\r\nCannot process edit check(s) now.");
const QString NotPassed
    = QStringLiteral("Attendance COE has not passed the edit check process.\r\nCannot process edit check(s) now.");
// Two times on the same day. Giving one to the check and the other to the last change, then
// swapping them, covers a check that follows the change and one that precedes it.
const Value Morning(QDateTime(QDate(2017, 3, 1), QTime(9, 0)));
const Value Noon(QDateTime(QDate(2017, 3, 1), QTime(12, 0)));

} // namespace

// Runs the edit check against each state of the attendance row. The button first saves and
// calculates, then looks at the gate, and runs the rules just when the gate is open.
TEST_F(frmFosterYouthNSHSTest, CheckSaveChecksOnlyOnceTheCountyOfficeAttendanceHasPassed)
{
    // The county office attendance's high school columns that limit lines.
    execute(QStringLiteral("INSERT INTO AttCoe (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "CountyGroupHomeInstitutionPupilsHigh, JuvenileHallsHomesCampsHigh, ProbationHigh) "
                           "VALUES (2017, 2, 51, 10512, 0, 10, 10, 10)"));
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    typeFigures(*screen);
    // A zero or Null record count is answered as no records. A missing check, a check at 9:00
    // before a change at 12:00, or an error count of 2 or Null is answered as not passed. A Null
    // change date does not block the check.
    const GateCase cases[] = {
        {"no records", Value(0), Value(0), Noon, Morning, "no"},
        {"a null count", Value::null(), Value(0), Noon, Morning, "no"},
        {"never checked", Value(1), Value(0), Value::null(), Morning, "not"},
        {"checked before its last change", Value(1), Value(0), Morning, Noon, "not"},
        {"with errors", Value(1), Value(2), Noon, Morning, "not"},
        {"null errors", Value(1), Value::null(), Noon, Morning, "not"},
        {"passed, never changed", Value(1), Value(0), Noon, Value::null(), nullptr},
        {"passed", Value(1), Value(0), Noon, Morning, nullptr},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        attendanceStatus(c.records, c.errors, c.checked, c.modified);
        // Clears the check date left by the previous pass. Without this the last case would find
        // the date set by "passed, never changed" and succeed even if its own check had not run.
        execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FORM_NO = 91"));
        prompter.expect(PromptKind::Message);
        screen->cmdEditCheck->click();
        // Holds for the refused cases too, which shows that the save comes before the gate and is
        // not undone by a refusal.
        EXPECT_EQ(stored(QStringLiteral("ADATotal")).toDouble(), 3.75) << "saved and calculated";
        if (c.refusal) {
            EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.refusal) == u"no" ? NoRecords : NotPassed);
            EXPECT_TRUE(statusValue(FosterForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
        } else {
            EXPECT_EQ(prompter.prompts().back().text, Passed);
            EXPECT_FALSE(statusValue(FosterForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
            EXPECT_EQ(statusValue(FosterForm, QStringLiteral("NUM_ERROR")).toLong(), 0);
        }
    }
    // No status row at all refuses as no records; the rules report a total above the limit.
    execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 26"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, NoRecords);
    // Opens the gate again, so that the next click reaches the rules.
    attendanceStatus(Value(1), Value(0), Noon, Morning);
    tests::typeInto(*screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("0"));
    // With 0 employees against an ADA of 3.75 the rules find one error. A report is shown instead
    // of the passed message, so no prompt is queued here, and the size of 1 also shows that the
    // passing cases opened no report.
    screen->cmdEditCheck->click();
    EXPECT_EQ(statusValue(FosterForm, QStringLiteral("NUM_ERROR")).toLong(), 1);
    EXPECT_EQ(shownErrorReports.size(), 1u);
}

// When the directory has no foster school for the county, the page stays closed and a save is
// refused, so a row without a school cannot be written.
TEST_F(frmFosterYouthNSHSTest, WithoutAFosterSchoolNothingCanBeSaved)
{
    // The directory names none for the county.
    execute(QStringLiteral("UPDATE KIV_LEAS SET IsFosterYouthSchool = 0 WHERE SCHOOL_ID = 5130131"));
    // Opening now raises two messages, the usual notice and the missing school. The test looks for
    // the second one by content and does not fix their order.
    prompter.expect(PromptKind::Message).expect(PromptKind::Message);
    auto screen = openScreen<frmFosterYouthNSHS>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(tests::messagesOf(prompter).contains(frmFosterYouthNSHS::noFosterSchoolMessage()));
    EXPECT_FALSE(screen->page()->isEnabled());
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().back().text, frmFosterYouthNSHS::noFosterSchoolMessage());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FosterYouthNSHS")).toLong(), 0);
}

// With no stored row to go back to, Cancel clears the school as well as the typed figures. The
// save that follows must then be refused, which the empty table confirms.
TEST_F(frmFosterYouthNSHSTest, CancelWithoutARowEmptiesTheSchoolAndClosesThePage)
{
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    typeFigures(*screen);
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->page()->SCHOOL_ID(), u"");
    EXPECT_EQ(screen->page()->SCHOOL_NAME(), u"");
    EXPECT_FALSE(screen->page()->isEnabled());
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FosterYouthNSHS")).toLong(), 0)
        << "no row without its school";
}

// Delete answers with a plain message while nothing is stored and asks a question once a row
// exists.
TEST_F(frmFosterYouthNSHSTest, DeleteEmptiesTheFiguresAndTheStatusRowAndKeepsTheSchool)
{
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    typeFigures(*screen);
    screen->cmdRecalculate->click();
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FosterYouthNSHS")).toLong(), 0);
    // The status row is reset along with the data, so its change date is Null again.
    EXPECT_TRUE(statusValue(FosterForm, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("CountyGroupHomeInstitutionPupils")), 0.0);
    // Unlike Cancel without a row, Delete leaves the school in place and the page open, so new
    // figures can be entered at once.
    EXPECT_EQ(screen->page()->SCHOOL_ID(), u"5130131");
    EXPECT_TRUE(screen->page()->isEnabled());
}

// Printing needs a stored row: before the save the command answers with a message, and after it
// the text of the printed page is examined.
TEST_F(frmFosterYouthNSHSTest, ThePrintNamesTheSchoolAndEveryLine)
{
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    typeFigures(*screen);
    // Replaces the 4 from typeFigures with a number large enough to show the thousands separator.
    tests::typeInto(*screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("1234"));
    screen->cmdRecalculate->click();
    const QString text = print(*screen);
    for (const char* expected :
        {"School District Report of Average Daily Attendance for New Necessary Small High School",
            "Marrowmere Foster Youth High", "FTE Certificated Employees", "Grades 9-12",
            "Total High School ADA (Sum of A-2 through A-4)", "1,234", "3.75", "0.25"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // The three numbers of the key must stand next to each other in this order; the pattern
    // accepts whatever white space the print layout puts between them.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("51\\s+10512\\s+5130131")))) << text.toStdString();
    // The employee count prints as a whole number, while the attendance lines keep their decimals,
    // such as 3.75.
    EXPECT_FALSE(text.contains(QStringLiteral("1,234.00")));
}
