// The dispatcher: form codes, the state every row carries, and the caller's
// record position.
#include "RuleTestSupport.h"

#include "validation/DispatchValidation.h"
#include "validation/modGeneralRoutines.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using modGeneralRoutines::DispatchValidation;

// The where text for the record made by keyOf(1). Just the last part, School_ID = 1, tells it from
// the other records of these tests.
const QString firstWhere =
    "Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 7 AND School_District_ID = 12345 AND School_ID = 1";

// The cost decides the outcome: a student with 1.0 passes and one with 0.0 gives a single row. The
// other fields are filled so that they add no rows. Each student gets a different school, by which
// the tests tell the rows apart.
Row costPoolStudent(int schoolId, double cost)
{
    return with(keyOf(schoolId),
        {{"LicenseNumber", "L"}, {"Name", "N"}, {"TotalNonPubSinglePlace", cost},
            {"StudentPlacementDate", "09/01/2010"}});
}

using Dispatch = InstallationFixture;

TEST_F(Dispatch, MatchesTheCodeWithoutCaseAndKeepsItAsPassed)
{
    // The first student passes, so the where text comes from a record that has no row of its own,
    // while the rows name schools 2 and 3.
    const auto records = recordsOf({costPoolStudent(1, 1.0), costPoolStudent(2, 0.0), costPoolStudent(3, 0.0)});
    const auto failures = DispatchValidation("secostpool", *records, nullptr);
    EXPECT_EQ(columnOf(failures, "Table_Name"), (std::vector<QString>{"secostpool", "secostpool"}));
    EXPECT_EQ(columnOf(failures, "Form_No"), (std::vector<QString>{"100", "100"}));
    // Every row carries the where text of the first record, whatever record it names.
    EXPECT_EQ(columnOf(failures, "Where_Clause_Description"), (std::vector<QString>{firstWhere, firstWhere}));
    EXPECT_EQ(columnOf(failures, "School_ID"), (std::vector<QString>{"2", "3"}));
}

// 2017.0 must appear as 2017, without a decimal part, and the county given as the string 7 must
// read like a number. Moving to the last record first shows that the text is taken from the first
// record and not from the current one.
TEST_F(Dispatch, BuildsTheWhereTextFromTheFirstRecordWithNumbersAsDigits)
{
    const auto records = recordsOf({{{"Fiscal_Year", 2017.0}, {"Period_ID", 2}, {"County_ID", "7"},
                                        {"School_District_ID", 12345.0}, {"School_ID", 0}, {"TaxPer", 50.0}},
        with(keyOf(9), {{"TaxPer", 49.0}})});
    records->moveLast();
    const auto failures = DispatchValidation("SPEDTAXALLOC", *records, nullptr);
    EXPECT_EQ(modGeneralRoutines::CurrentWhereClause(),
        "Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 7 AND School_District_ID = 12345 AND School_ID = 0");
    EXPECT_EQ(columnOf(failures, "Where_Clause"), std::vector<QString>{modGeneralRoutines::CurrentWhereClause()});
    EXPECT_EQ(columnOf(failures, "School_ID"), std::vector<QString>{"0"});
}

// Three places are tried: on a record, past the last one and before the first. The last two have
// no record position to return to, so they must be restored as states. The call with an unknown
// code shows that this does not depend on a rule set having run.
TEST_F(Dispatch, PutsTheCallersRecordsBackWhereTheyStood)
{
    const auto records = recordsOf({costPoolStudent(1, 1.0), costPoolStudent(2, 0.0), costPoolStudent(3, 0.0)});
    records->setAbsolutePosition(3);
    DispatchValidation("SECOSTPOOL", *records, nullptr);
    EXPECT_EQ(records->absolutePosition(), 3);

    records->moveLast();
    records->moveNext();
    DispatchValidation("SECOSTPOOL", *records, nullptr);
    EXPECT_TRUE(records->eof());

    records->moveFirst();
    records->movePrevious();
    DispatchValidation("UNKNOWN", *records, nullptr);
    EXPECT_TRUE(records->bof());
}

TEST_F(Dispatch, PutsTheRecordsBackAfterATrappedOrAFailingRuleSet)
{
    // NSS: the school has no directory row, so the rule set ends with its
    // unexpected-error row in the middle of the walk.
    const auto schools = recordsOf({keyOf(1), keyOf(2)});
    schools->moveLast();
    const auto failures = DispatchValidation("NSS", *schools, nullptr);
    EXPECT_EQ(columnOf(failures, "FieldName"), std::vector<QString>{"NSS"});
    EXPECT_EQ(schools->absolutePosition(), 2);

    // ATTCOE lets its error through: the call fails.
    const auto countyOffices = recordsOf({keyOf(), keyOf(1)});
    countyOffices->moveLast();
    // The exception must not skip the restoring of the position, so the dispatcher has to do it on
    // the way out of a failed call too.
    EXPECT_ANY_THROW(DispatchValidation("ATTCOE", *countyOffices, nullptr));
    EXPECT_EQ(countyOffices->absolutePosition(), 2);
}

// The where text needs every key part of the first record. The second record is complete, but it
// is not used in its place: the call fails, and the position is still put back.
TEST_F(Dispatch, ANullKeyOfTheFirstRecordFailsTheCall)
{
    const auto records = recordsOf({with(keyOf(), {{"County_ID", Value::null()}, {"TaxPer", 100.0}}), keyOf(1)});
    records->moveLast();
    EXPECT_ANY_THROW(DispatchValidation("SPEDTAXALLOC", *records, nullptr));
    EXPECT_EQ(records->absolutePosition(), 2);
}

TEST_F(Dispatch, AnEmptyScreenKeepsTheWhereTextAndPasses)
{
    // The where text outlives a call, so a known value is set first. An empty recordset has no
    // first record to build a new text from.
    modGeneralRoutines::SetCurrentWhereClause("earlier where text");
    const auto records = recordsOf({});
    const auto failures = DispatchValidation("ATT_SD", *records, nullptr);
    ASSERT_NE(failures, nullptr);
    EXPECT_EQ(failures->recordCount(), 0);
    EXPECT_EQ(modGeneralRoutines::CurrentWhereClause(), "earlier where text");
}

// The first call leaves form number 100 behind. The second code is not in the catalogue and must
// give 0, not the number left over from the call before.
TEST_F(Dispatch, ACodeMissingFromTheCatalogueGivesFormNumberZero)
{
    const auto students = recordsOf({costPoolStudent(1, 0.0)});
    DispatchValidation("SECOSTPOOL", *students, nullptr);
    EXPECT_EQ(modGeneralRoutines::CurrentFormNo(), 100);

    insert("ATT_SD",
        {{"FISCAL_YEAR", 2017}, {"PERIOD_ID", 2}, {"COUNTY_ID", County}, {"SCHOOL_DISTRICT_ID", District},
            {"SCHOOL_ID", 0}});
    const auto schools = recordsOf({with(keyOf(1),
        {{"NumberOfFTTeachers", 0.0}, {"ADATotal_Total", 10.0}, {"RegularADA_GradesTKTO3", 0.0},
            {"RegularADA_Grades4TO6", 0.0}, {"RegularADA_Grades7TO8", 0.0}, {"ExtYearSpEd_GradesTKTO3", 0.0},
            {"ExtYearSpEd_Grades4TO6", 0.0}, {"ExtYearSpEd_Grades7TO8", 0.0}})});
    const auto failures = DispatchValidation("BRL_SD_NSES_ADA", *schools, nullptr);
    EXPECT_EQ(columnOf(failures, "Form_No"), std::vector<QString>{"0"});
}

// A null pointer means that the code has no rules, whereas an empty recordset means that the rules
// ran and found nothing. Callers must tell the two apart before reading the result. The table name
// is set even so.
TEST_F(Dispatch, CodesWithoutRulesGiveNoRecordset)
{
    const auto records = recordsOf({keyOf()});
    EXPECT_EQ(DispatchValidation("NOSUCHSCREEN", *records, nullptr), nullptr);
    EXPECT_EQ(modGeneralRoutines::CurrentTableName(), "NOSUCHSCREEN");
}

TEST_F(Dispatch, ADatabaseThatCannotBeOpenedFailsTheCall)
{
    modGeneralRoutines::SetCurrentConnectionString("Data Source=" + installation.basePath() + "/Data/missing.db");
    const auto records = recordsOf({keyOf()});
    EXPECT_ANY_THROW(DispatchValidation("ATT_SD", *records, nullptr));
    // SQLite creates a missing file by default when it opens a database. The check makes sure that
    // the failed call left no empty database behind.
    EXPECT_FALSE(QFile::exists(installation.basePath() + "/Data/missing.db"));
}

} // namespace
} // namespace ruleforge::testing
