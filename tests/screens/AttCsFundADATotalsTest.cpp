/*
 * Checks the totals of the funded ADA tables, one row for the school and one per track, against
 * hand-worked figures. Each test stores a row, clears the columns its formula table mentions,
 * writes its own figures and runs the totals on the row in place. The school cases are repeated
 * for three site types with the same expected results, while the track row has a single test. The
 * formula tables supply both the columns to clear and the targets to compare, and their sizes are
 * pinned separately.
 */
#include "core/Globals.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCSFUNDADA/AttCsFundADATotals.h"
#include "screens/charter/common/TotalsRunner.h"

#include "tests/entry/EntryTestDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using platform::Value;

namespace {

using Figures = std::map<QString, double>;

// Keeps the table's order and any repeated target, which the uniqueness check further down relies
// on.
QStringList targetsOf(const formulas::FormulaTable& table)
{
    QStringList targets;
    for (const formulas::FormulaStep& step : table)
        targets << step.target;
    return targets;
}

// The keys of expected have to be targets of the formula table, because the test walks the targets
// and looks each one up; a target without an entry must come out as 0.
struct TotalsCase {
    const char* name;
    Figures entered;
    Figures expected;
};

// Lets gtest show a case by its name instead of its bytes.
void PrintTo(const TotalsCase& c, std::ostream* out) { *out << c.name; }

// One stored row of the table, every figure the totals read or write 0 and
// the site type as given, the entered figures written over it.
class FundAdaTotals : public entry_test::EntryTestDatabase {
protected:
    std::unique_ptr<platform::db::Recordset> rowWith(const QString& table, const formulas::FormulaTable& totals,
        const Figures& entered, const QString& siteType = {})
    {
        // A track row carries a TrackNumber besides the school's key, so the column and its value
        // 1 are added to the statement together, or both left empty.
        const bool track = table.endsWith(QLatin1String("Track"));
        execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID%2) "
                               "VALUES (2017, 2, 51, 10512, 5130021%3)")
                    .arg(table, track ? QStringLiteral(", TrackNumber") : QString(),
                        track ? QStringLiteral(", 1") : QString()));
        // Nothing narrows this query, so the table must hold no other row when it runs.
        auto row = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM ") + table);
        // Clearing comes first and the entered figures last, so an entered figure may also stand
        // in a target column, as the 99 in ADATotal_Total does.
        for (const formulas::FormulaStep& step : totals)
            for (const QString& column : QStringList{step.target} + step.operands)
                row->setValue(column, 0.0);
        // An empty site type leaves the column untouched; the track test passes none.
        if (!siteType.isEmpty())
            row->setValue(QStringLiteral("SiteType"), siteType);
        for (const auto& [column, figure] : entered)
            row->setValue(column, figure);
        return row;
    }
};

// The parameter is added in a subclass so that the plain TEST_F tests below can use the same row
// helper without one.
class FundAdaSchoolTotals : public FundAdaTotals, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(FundAdaSchoolTotals, AreThePlainSumsAndDifferencesOfTheStoredFigures)
{
    // The expected figures do not vary with the site type, so a formula that began to depend on it
    // would fail in at least one pass.
    for (const char* siteType : {"Site-based", "Independent Study", "Combination"}) {
        SCOPED_TRACE(siteType);
        // Each pass inserts the same key again and reads the table without a filter, so the row of
        // the previous pass has to go first.
        execute(QStringLiteral("DELETE FROM AttCsFundADA"));
        auto row = rowWith(QStringLiteral("AttCsFundADA"), screens::charter::attCsFundADASchoolTotals(),
            GetParam().entered, QString::fromLatin1(siteType));
        screens::charter::runTotals(*row, QStringLiteral("AttCsFundADA"));
        for (const QString& target : targetsOf(screens::charter::attCsFundADASchoolTotals())) {
            const auto expected = GetParam().expected.find(target);
            EXPECT_DOUBLE_EQ(row->value(target).toDouble(),
                expected == GetParam().expected.end() ? 0.0 : expected->second)
                << target.toStdString();
        }
    }
}

// The _NCB columns are the plain total less the _CB total: 1.25 - 0.25 = 1.0 for the first span
// and 12.0 - 1.0 = 11.0 overall. The second case uses powers of two, so a wrong sum tells which
// line is missing: 1 + 2 + 4 + 8 + 16 = 31, and 31 - 32 = -1 shows that a negative difference is
// kept. In the last case NCBAdaTotal is 1.0 + 2.0 = 3.0, and the entered ADATotal_Total of 99
// falls back to 0 because none of those lines enters the ADA totals.
INSTANTIATE_TEST_SUITE_P(Cases, FundAdaSchoolTotals,
    ::testing::Values(
        TotalsCase{"county_community_schools",
            {{"CountyCommunitySchools_GradesTKTO3", 1.25}, {"CountyCommunitySchools_Grades4TO6", 2.5},
                {"CountyCommunitySchools_Grades7TO8", 3.75}, {"CountyCommunitySchools_Grades9TO12", 4.5},
                {"CountyCommunitySchools_GradesTKTO3_CB", 0.25}, {"CountyCommunitySchools_Grades4TO6_CB", 0.25},
                {"CountyCommunitySchools_Grades7TO8_CB", 0.25}, {"CountyCommunitySchools_Grades9TO12_CB", 0.25}},
            {{"CountyCommunitySchools_Total", 12.0}, {"CountyCommunitySchools_Total_CB", 1.0},
                {"ADATotal_GradesTKTO3", 1.25}, {"ADATotal_Grades4TO6", 2.5}, {"ADATotal_Grades7TO8", 3.75},
                {"ADATotal_Grades9TO12", 4.5}, {"ADATotal_GradesTKTO3_CB", 0.25}, {"ADATotal_Grades4TO6_CB", 0.25},
                {"ADATotal_Grades7TO8_CB", 0.25}, {"ADATotal_Grades9TO12_CB", 0.25},
                {"ADATotal_GradesTKTO3_NCB", 1.0}, {"ADATotal_Grades4TO6_NCB", 2.25},
                {"ADATotal_Grades7TO8_NCB", 3.5}, {"ADATotal_Grades9TO12_NCB", 4.25}, {"ADATotal_Total", 12.0},
                {"ADATotal_Total_CB", 1.0}, {"ADATotal_Total_NCB", 11.0}}},
        // Each of the five lines adds into the ADA totals of its span.
        TotalsCase{"every_line_in_one_span",
            {{"CountyCommunitySchools_Grades7TO8", 1.0}, {"SpEd_SpecialDayClass_Grades7TO8", 2.0},
                {"SpEd_56366_Grades7TO8", 4.0}, {"ExtYearSpEd_56366_Grades7TO8", 8.0}, {"Other_Grades7TO8", 16.0},
                {"Other_Grades7TO8_CB", 32.0}},
            {{"CountyCommunitySchools_Total", 1.0}, {"SpEd_SpecialDayClass_Total", 2.0}, {"SpEd_56366_Total", 4.0},
                {"ExtYearSpEd_56366_Total", 8.0}, {"Other_Total", 16.0}, {"Other_Total_CB", 32.0},
                {"ADATotal_Grades7TO8", 31.0}, {"ADATotal_Grades7TO8_CB", 32.0}, {"ADATotal_Grades7TO8_NCB", -1.0},
                {"ADATotal_Total", 31.0}, {"ADATotal_Total_CB", 32.0}, {"ADATotal_Total_NCB", -1.0}}},
        TotalsCase{"lines_other",
            {{"ADA_TransK_GradesTKTO3", 3.5}, {"NCBAdaTKTO3", 1.0}, {"NCBAdaGrades9TO12", 2.0},
                {"CourseBasedIndStudy_Grades4TO6", 0.5}, {"CourseBasedIndStudy_Grades9TO12", 0.25},
                {"CourseBasedIndStudyNotElig_GradesTKTO3", 7.0}, {"ADATotal_Total", 99.0}},
            {{"ADA_TransK_Total", 3.5}, {"NCBAdaTotal", 3.0}, {"CourseBasedIndStudy_Total", 0.75},
                {"CourseBasedIndStudyNotElig_Total", 7.0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FundAdaTotals, TheSchoolRowHas29TotalsAndATrackRow20)
{
    // The school's nine extra totals are the five _NCB differences and the totals of the four
    // lines in the lines_other case.
    EXPECT_EQ(targetsOf(screens::charter::attCsFundADASchoolTotals()).size(), 29);
    EXPECT_EQ(targetsOf(screens::charter::attCsFundADATrackTotals()).size(), 20);
    // removeDuplicates returns how many entries it removed, so 0 means that no column is computed
    // twice.
    EXPECT_EQ(targetsOf(screens::charter::attCsFundADASchoolTotals()).removeDuplicates(), 0);
    EXPECT_EQ(targetsOf(screens::charter::attCsFundADATrackTotals()).removeDuplicates(), 0);
}

// Grades9TO12 gets 4.0 + 8.0 = 12.0, so the grand total is 1.5 + 2.0 + 12.0 = 15.5, replacing the
// entered 99, and the _CB grand total is 0.5 + 3.0 = 3.5.
TEST_F(FundAdaTotals, ATrackRowAddsItsLinesWithoutNonClassroomBasedParts)
{
    auto row = rowWith(QStringLiteral("AttCsFundADATrack"), screens::charter::attCsFundADATrackTotals(),
        {{"CountyCommunitySchools_GradesTKTO3", 1.5}, {"SpEd_SpecialDayClass_GradesTKTO3_CB", 0.5},
            {"SpEd_56366_Grades4TO6", 2.0}, {"ExtYearSpEd_56366_Grades9TO12", 4.0}, {"Other_Grades9TO12", 8.0},
            {"Other_Grades9TO12_CB", 3.0}, {"ADATotal_Total", 99.0}});
    screens::charter::runTotals(*row, QStringLiteral("AttCsFundADATrack"));
    const Figures expected{{"CountyCommunitySchools_Total", 1.5}, {"SpEd_SpecialDayClass_Total_CB", 0.5},
        {"SpEd_56366_Total", 2.0}, {"ExtYearSpEd_56366_Total", 4.0}, {"Other_Total", 8.0}, {"Other_Total_CB", 3.0},
        {"ADATotal_GradesTKTO3", 1.5}, {"ADATotal_Grades4TO6", 2.0}, {"ADATotal_Grades9TO12", 12.0},
        {"ADATotal_GradesTKTO3_CB", 0.5}, {"ADATotal_Grades9TO12_CB", 3.0}, {"ADATotal_Total", 15.5},
        {"ADATotal_Total_CB", 3.5}};
    // Targets missing from the expected figures are checked for 0, such as
    // SpEd_SpecialDayClass_Total, which must not pick up the 0.5 entered in its _CB cell.
    for (const QString& target : targetsOf(screens::charter::attCsFundADATrackTotals())) {
        const auto wanted = expected.find(target);
        EXPECT_DOUBLE_EQ(row->value(target).toDouble(), wanted == expected.end() ? 0.0 : wanted->second)
            << target.toStdString();
    }
}

} // namespace
