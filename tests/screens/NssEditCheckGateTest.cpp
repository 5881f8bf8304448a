/*
 * Runs smallSchoolEditCheckRefusal against a table of database states and checks which of three
 * messages it returns, or that it returns none. Each table entry becomes one test: the fixture
 * turns the entry into rows, the test dumps the three tables, asks for the refusal, compares it,
 * and dumps the tables again. The rows must be in place before the first dump, so that a
 * difference can come only from the call. Rows of another form, school, period and year are
 * written in every case, so a lookup with too loose a key can give a wrong answer.
 */
#include "screens/district/NSS/NssEditCheckGate.h"

#include "tests/entry/EntryTestDatabase.h"

#include <QStringList>

#include <cctype>

#include <optional>

namespace {

using screens::district::smallSchoolEditCheckRefusal;

// The messages are compared character by character, so the \r\n between the sentences is part of
// the expectation. The table of cases stores the addresses of these constants, not copies.
const QString NoRecords
    = QStringLiteral("No records in Attendance School District.\r\nCannot process edit check(s) now.");
const QString NotPassed = QStringLiteral(
    "Attendance School District has not passed the edit check process.\r\nCannot process edit check(s) now.");
const QString OutOfBounds = QStringLiteral(
    "Attendance School District ADA (Sum of Total ADA for Lines A-1 and A-5) must be greater than 0 and less than "
    "2501 to be eligible to complete this entry screen.\r\nCannot process edit check(s) now.");

// The attendance screen's status row (form 21) of the district.
enum class Status {
    // Nothing is stored under the district's exact key, although passing rows for another form,
    // another school and the next period still exist.
    None,
    NoRecords, // NUM_RECORD 0, checked since the last change
    // The other columns are those of a passed check, so only the Null count can cause the refusal;
    // it is expected to act like 0.
    NullRecords,
    Passed, // checked at the moment of the last change, no errors
    PassedWithWarnings,
    // With no change to compare against, a check date and zero errors are enough to pass.
    PassedNeverChanged, // LAST_MODIFIED_DATE Null
    CheckedBeforeChange, // one second before the last change
    NeverChecked,
    WithErrors,
    // A Null error count must not be read as zero errors; the expected answer is the refusal.
    NullErrors,
};

// The district's directory row for the 2501 test.
enum class Flag { Flagged, NotFlagged, FlaggedButClosed, NoRow };

// One entry of the table. The spans text is pasted into SQL, so it must hold exactly eight
// comma-separated values or be empty. It must not be a null pointer, because arrange reads its
// first character.
struct Case {
    const char* name;
    Status status;
    Flag flag;
    bool annual;
    // The eight spans of lines, or no attendance row when empty.
    const char* spans;
    const QString* refusal; // null: the check may run
};

// The eight values add up to exactly 2501.00, but none of them has an exact binary form. A plain
// sum of doubles may land slightly beside the bound, so this case also tests the rounding of the
// total.
constexpr const char* Total2501 = "342.79, 20.7, 30.44, 492.37, 688.23, 415.23, 275.52, 235.72";
// 2000 + 500 + 0.99 = 2500.99, spread over three columns so that no single one gives the total.
constexpr const char* Total2500_99 = "2000, 500, 0.99, 0, 0, 0, 0, 0";
// The only amount stands in the eighth column, so a sum that misses the last span gives 0 and a
// refusal.
constexpr const char* Total0_01 = "0, 0, 0, 0, 0, 0, 0, 0.01";
// The decimal total is 0, but 0.1 + 0.2 - 0.3 in doubles leaves about 5.6e-17, which is greater
// than 0. An unrounded sum would let this case through.
constexpr const char* Total0 = "0.1, 0.2, -0.3, 0, 0, 0, 0, 0";
constexpr const char* TotalNegative = "-5, 0, 0, 0, 0, 0, 0, 0";
// Counting the Null as 0 would give 300, well inside the bounds. The expected refusal shows that
// one empty span spoils the whole total.
constexpr const char* OneSpanNull = "100, 200, NULL, 0, 0, 0, 0, 0";
constexpr const char* Total2501_01 = "2501.01, 0, 0, 0, 0, 0, 0, 0";

// Several status cases are also flagged with a total of -5, which alone would give OutOfBounds;
// expecting another message there proves the order of the tests. The unflagged status cases leave
// the status row as the only possible reason for a refusal.
const Case Cases[] = {
    // The attendance screen first: its verdict comes before any bound.
    {"no attendance status row", Status::None, Flag::Flagged, false, TotalNegative, &NoRecords},
    {"no attendance records", Status::NoRecords, Flag::Flagged, false, TotalNegative, &NoRecords},
    {"attendance record count empty", Status::NullRecords, Flag::NotFlagged, false, Total2500_99, &NoRecords},
    {"checked a second before the last change", Status::CheckedBeforeChange, Flag::Flagged, false, TotalNegative,
        &NotPassed},
    {"never checked", Status::NeverChecked, Flag::NotFlagged, false, Total2500_99, &NotPassed},
    {"checked with errors", Status::WithErrors, Flag::NotFlagged, false, Total2500_99, &NotPassed},
    {"error count empty", Status::NullErrors, Flag::NotFlagged, true, Total2500_99, &NotPassed},
    {"passed, not flagged", Status::Passed, Flag::NotFlagged, false, TotalNegative, nullptr},
    {"passed with warnings", Status::PassedWithWarnings, Flag::NotFlagged, false, "", nullptr},
    {"passed, never changed", Status::PassedNeverChanged, Flag::NotFlagged, false, "", nullptr},
    // The 2501 test: both bounds excluded, outside Annual only.
    {"flagged, just inside 2501", Status::Passed, Flag::Flagged, false, Total2500_99, nullptr},
    {"flagged, at 2501", Status::Passed, Flag::Flagged, false, Total2501, &OutOfBounds},
    {"flagged, above 2501", Status::Passed, Flag::Flagged, false, Total2501_01, &OutOfBounds},
    {"flagged, just inside 0", Status::Passed, Flag::Flagged, false, Total0_01, nullptr},
    {"flagged, at 0", Status::Passed, Flag::Flagged, false, Total0, &OutOfBounds},
    {"flagged, negative", Status::Passed, Flag::Flagged, false, TotalNegative, &OutOfBounds},
    {"flagged, one span empty", Status::Passed, Flag::Flagged, false, OneSpanNull, &OutOfBounds},
    {"flagged, no attendance row", Status::Passed, Flag::Flagged, false, "", &OutOfBounds},
    {"flagged at Annual, at 2501", Status::Passed, Flag::Flagged, true, Total2501, nullptr},
    {"flagged at Annual, negative", Status::Passed, Flag::Flagged, true, TotalNegative, nullptr},
    {"flag on a closed row", Status::Passed, Flag::FlaggedButClosed, false, Total2501, nullptr},
    {"no directory row", Status::Passed, Flag::NoRow, false, Total2501, nullptr},
};

// Puts a case into the database and takes text copies of tables for comparison.
class NssEditCheckGate : public entry_test::EntryTestDatabase, public testing::WithParamInterface<Case> {
protected:
    // Every row of a table as text.
    QString dumpOf(const char* table) const
    {
        QStringList rows;
        // The fixed order by rowid makes two dumps of an unchanged table equal. The table name
        // goes in as text because SQL parameters can stand for values, not for identifiers.
        auto rs = query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromLatin1(table)));
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->value(i).keyText();
            rows << row.join(u'|');
        }
        return rows.join(u'\n');
    }

    // Writes the rows of the case and, whatever the case, the rows that must be ignored. With
    // Status::None, for example, a lookup that forgets the school would find the passing row of
    // school 1996016.
    void arrange(const Case& c) const
    {
        // Fills the first four key columns of the inserts below, in the order year, period,
        // county, district.
        const QString key = QStringLiteral("%1, %2, %3, %4").arg(Year).arg(Period).arg(County).arg(District);
        // Stays null for Status::None, and then no row is inserted for the district's own form 21.
        const char* status = nullptr; // NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE
        switch (c.status) {
        case Status::None: break;
        case Status::NoRecords: status = "0, 0, 0, '2017-10-02T09:00:00', '2017-10-02T09:05:00'"; break;
        case Status::NullRecords: status = "NULL, 0, 0, '2017-10-02T09:00:00', '2017-10-02T09:05:00'"; break;
        // Both times are equal on purpose: a check at the very moment of the last change still
        // counts as current.
        case Status::Passed: status = "1, 0, 0, '2017-10-02T09:00:00', '2017-10-02T09:00:00'"; break;
        case Status::PassedWithWarnings: status = "1, 0, 4, '2017-10-02T09:00:00', '2017-10-02T09:05:00'"; break;
        case Status::PassedNeverChanged: status = "1, 0, 0, NULL, '2017-10-02T09:05:00'"; break;
        case Status::CheckedBeforeChange: status = "1, 0, 0, '2017-10-02T09:00:00', '2017-10-02T08:59:59'"; break;
        case Status::NeverChecked: status = "1, 0, 0, '2017-10-02T09:00:00', NULL"; break;
        case Status::WithErrors: status = "1, 2, 0, '2017-10-02T09:00:00', '2017-10-02T09:05:00'"; break;
        case Status::NullErrors: status = "1, NULL, 0, '2017-10-02T09:00:00', '2017-10-02T09:05:00'"; break;
        }
        if (status) {
            // The key supplies four values, the literals 0 and 21 the school and form, and the
            // status text the last five, which makes eleven for eleven columns.
            execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                   "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, "
                                   "LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) VALUES (%1, 0, 21, %2)")
                        .arg(key, QString::fromLatin1(status)));
        }
        // Rows the gate must pass over: another form, another school, another period.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) "
                               "VALUES (%1, 0, 115, 1, 0, '2017-10-02T09:00:00', '2017-10-02T09:00:00'), "
                               "(%1, 1996016, 21, 1, 0, '2017-10-02T09:00:00', '2017-10-02T09:00:00'), "
                               "(%2, %3, %4, %5, 0, 21, 1, 0, '2017-10-02T09:00:00', '2017-10-02T09:00:00')")
                    .arg(key)
                    .arg(Year)
                    .arg(Period + 1)
                    .arg(County)
                    .arg(District));
        // The flag is stored as -1 for set and 0 for not set. FlaggedButClosed keeps -1 and
        // differs only in STAT_TYPE, so that case shows that a closed row's flag does not count.
        if (c.flag != Flag::NoRow) {
            execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                   "LEA_TYPE, STAT_TYPE, EXCEPTION_SD_2501) VALUES (?, ?, ?, 0, 3, ?, ?)"),
                {Year, County, District,
                    c.flag == Flag::FlaggedButClosed ? QStringLiteral("CLOSED") : QStringLiteral("OPEN"),
                    c.flag == Flag::NotFlagged ? 0 : -1});
        }
        // The same district flagged in another year changes nothing.
        execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "LEA_TYPE, STAT_TYPE, EXCEPTION_SD_2501) VALUES (?, ?, ?, 0, 3, 'OPEN', -1)"),
            {Year - 1, County, District});
        // An empty text leaves the district without an attendance row for its own period; the next
        // period's row below is still written, with a total of 100.
        if (*c.spans) {
            execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                   "SCHOOL_ID, RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, "
                                   "RegularADA_Grades9TO12, CommDaySchool_GradesTKTO3, CommDaySchool_Grades4TO6, "
                                   "CommDaySchool_Grades7TO8, CommDaySchool_Grades9TO12) VALUES (%1, 0, %2)")
                        .arg(key, QString::fromLatin1(c.spans)));
        }
        // Another period's attendance inside the bounds must not lift a refusal.
        execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, "
                               "RegularADA_Grades9TO12, CommDaySchool_GradesTKTO3, CommDaySchool_Grades4TO6, "
                               "CommDaySchool_Grades7TO8, CommDaySchool_Grades9TO12) "
                               "VALUES (?, ?, ?, ?, 0, 100, 0, 0, 0, 0, 0, 0, 0)"),
            {Year, Period + 1, County, District});
    }
};

TEST_P(NssEditCheckGate, RefusesWithTheFirstFailingTestsMessageAndChangesNothing)
{
    const Case& c = GetParam();
    arrange(c);
    // Taken after arrange, so the fixture's own inserts are not mistaken for changes by the gate.
    const QStringList before = {dumpOf("LEA_FORMS_STATUS"), dumpOf("KIV_LEAS"), dumpOf("ATT_SD")};

    const std::optional<QString> refusal = smallSchoolEditCheckRefusal(districtContext(), c.annual);

    // When a refusal is expected but none comes, value_or puts a readable text into the failure
    // message instead of reading an empty optional.
    if (c.refusal)
        EXPECT_EQ(refusal.value_or(QStringLiteral("<check runs>")), *c.refusal);
    else
        EXPECT_EQ(refusal, std::nullopt);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((QStringList{dumpOf("LEA_FORMS_STATUS"), dumpOf("KIV_LEAS"), dumpOf("ATT_SD")}), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, NssEditCheckGate, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must be unique.
        // "flagged, at 2501" becomes "flagged_at_2501", so two case names must differ in more than
        // punctuation.
        std::string name;
        for (const char* letter = info.param.name; *letter; ++letter) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (std::isalnum(static_cast<unsigned char>(*letter)))
                name += *letter;
            else if (*letter == ' ')
                name += '_';
        }
        return name;
    });

} // namespace
