// The results of each form code's formula table on one record: every field
// the table uses starts at 0, the case sets its inputs, and the dispatcher
// runs the calculation of the code.

#include "CalculationRecords.h"

#include "calculation/modGeneralRoutines.h"

#include <gtest/gtest.h>

#include <set>

namespace calculation_tests {
namespace {

using platform::Value;
using sumforge::modGeneralRoutines::DispatchCalculation;

// Defined above the case tables on purpose: objects in one source file are initialized in order of
// definition, and the tables copy this value while they are being built.
const Value Null = Value::null();

// One row of a case table: what is stored in a single record, and what the record must hold after
// the calculation.
struct FormulaCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its instantiation.
    std::string name;
    // Used as written both to find the table and to dispatch. Both take it in any case.
    QString formCode;
    // Fields left out start at 0. If a column appears twice, the later value is the one stored.
    Values inputs;
    // Only the fields named here are checked. Unlike the inputs, a column named twice would be
    // checked against both values.
    Values expected;
};

// GoogleTest finds this overload by argument lookup, so it must stay in the namespace of
// FormulaCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds no state. Each case builds its own recordset in the test body, so the cases do not depend
// on their order.
class FormulaTables : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTables, GiveTheResultsOfTheirForm)
{
    const FormulaCase& c = GetParam();
    // Columns from the inputs and the expectations are added to those of the table. A case can
    // thus name a field that no formula uses and check that it keeps its value.
    Values columnsNamed = c.inputs;
    columnsNamed.insert(columnsNamed.end(), c.expected.begin(), c.expected.end());
    auto records = recordsetWith(columnsOf(formulasFor(c.formCode)), columnsNamed);
    // Only the inputs are stored. To show that a total is overwritten, a case gives it a stale
    // value such as 999 among its inputs.
    addRecord(*records, c.inputs);
    records->moveFirst();

    EXPECT_TRUE(DispatchCalculation(c.formCode, *records, nullptr));
    expectFields(*records, c.expected, c.name);
}

// Unequal amounts, so that a swapped or missing span changes the result. All four add up to 100,
// the first three to 60.
const Values districtRegularSpans{{"RegularADA_GradesTKTO3", 10.0}, {"RegularADA_Grades4TO6", 20.0},
                                  {"RegularADA_Grades7TO8", 30.0}, {"RegularADA_Grades9TO12", 40.0}};

// Appends without removing duplicates, which is how a case overrides a shared input. With
// districtRegularSpans and a Null for RegularADA_Grades9TO12, the list holds 40 and then Null, and
// addRecord leaves Null in the field. The base is taken by value, so the shared constant is
// unchanged.
Values with(Values base, const Values& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Totals run both ways: along a line over its spans, and down a span over its lines. The five
// lines for grades 4 to 6 hold 1, 2, 4, 8 and 16, so the sum 31 shows that each was counted once;
// with 0.5 from grades 9 to 12 the grand total is 31.5. One Null makes each sum it enters Null and
// leaves the others alone. Negative amounts are added as they are: 5 - 3 = 2 for the regular line,
// -3 + 0.5 = -2.5 for grades 7 to 8, and 2.5 overall.
const FormulaCase districtCases[] = {
    {"ATT_SD_regular_spans_add_up_to_the_line_and_the_totals", "ATT_SD", districtRegularSpans,
     {{"RegularADA_Total", 100.0}, {"ADATotal_Total", 100.0}, {"ADATotal_GradesTKTO3", 10.0},
      {"ADATotal_Grades4TO6", 20.0}, {"ADATotal_Grades7TO8", 30.0}, {"ADATotal_Grades9TO12", 40.0}}},
    {"ATT_SD_every_line_enters_the_span_totals", "ATT_SD",
     {{"RegularADA_Grades4TO6", 1.0}, {"ExtYearSpEd_Grades4TO6", 2.0}, {"SpEd_56366_Grades4TO6", 4.0},
      {"ExtYearSpEd_56366_Grades4TO6", 8.0}, {"CommDaySchool_Grades4TO6", 16.0}, {"CommDaySchool_Grades9TO12", 0.5}},
     {{"ADATotal_Grades4TO6", 31.0}, {"CommDaySchool_Total", 16.5}, {"ADATotal_Grades9TO12", 0.5},
      {"ADATotal_Total", 31.5}}},
    {"ATT_SD_a_null_span_makes_its_line_and_span_totals_null", "ATT_SD",
     with(districtRegularSpans, {{"ExtYearSpEd_Grades7TO8", Null}, {"ExtYearSpEd_Grades4TO6", 1.5}}),
     {{"ExtYearSpEd_Total", Null}, {"ADATotal_Grades7TO8", Null}, {"ADATotal_Total", Null},
      {"RegularADA_Total", 100.0}, {"ADATotal_Grades4TO6", 21.5}, {"ADATotal_GradesTKTO3", 10.0},
      {"SpEd_56366_Total", 0.0}}},
    {"ATT_SD_transitional_kindergarten_and_continuation_totals_copy_one_span", "ATT_SD",
     {{"ADA_TransK_GradesTKTO3", 3.5}, {"ADA_TransK_Grades4TO6", 7.0}, {"ADA_Continuation_Grades9TO12", 2.25},
      {"ADA_Continuation_GradesTKTO3", 9.0}},
     {{"ADA_TransK_Total", 3.5}, {"ADA_Continuation_Total", 2.25}}},
    {"ATT_SD_a_null_transitional_kindergarten_span_is_copied", "ATT_SD", {{"ADA_TransK_GradesTKTO3", Null}},
     {{"ADA_TransK_Total", Null}}},
    {"ATT_SD_other_program_lines", "ATT_SD",
     {{"ADA_IndStudy_GradesTKTO3", 1.0}, {"ADA_IndStudy_Grades9TO12", 2.0}, {"ADA_NEIndStudy_Grades7TO8", 3.0},
      {"CourseBasedIndStudy_Grades4TO6", 4.0}, {"CourseBasedIndStudyNotElig_Grades9TO12", 5.0}},
     {{"ADA_IndStudy_Total", 3.0}, {"ADA_NEIndStudy_Total", 3.0}, {"CourseBasedIndStudy_Total", 4.0},
      {"CourseBasedIndStudyNotElig_Total", 5.0}, {"ADATotal_Total", 0.0}}},
    {"ATT_SD_gains_and_losses_add_with_their_signs", "ATT_SD",
     {{"GainLoss_RegularADA_GradesTKTO3", 5.0}, {"GainLoss_RegularADA_Grades7TO8", -3.0},
      {"GainLoss_ExtYearSpEd_Grades7TO8", 0.5}},
     {{"GainLoss_RegularADA_Total", 2.0}, {"GainLoss_ExtYearSpEd_Total", 0.5}, {"GainLoss_Total_GradesTKTO3", 5.0},
      {"GainLoss_Total_Grades7TO8", -2.5}, {"GainLoss_ADA_Total", 2.5}}},
    {"ATT_SD_prior_year_groups_stay_apart", "ATT_SD",
     {{"PY_AttCharterSchool_RegularADA_GradesTKTO3", 1.0}, {"PY_AttCharterSchool_ExtYearSpEd_Grades9TO12", 2.0},
      {"PY_AttNonCharterSchool_RegularADA_Grades4TO6", 10.0}, {"PY_AttNonCharterSchool_ExtYearSpEd_Grades4TO6", 20.0},
      {"PY_DistResNonCharterSchool_RegularADA_Grades9TO12", 100.0}},
     {{"PY_AttCharterSchool_RegularADA_Total", 1.0}, {"PY_AttCharterSchool_ExtYearSpEd_Total", 2.0},
      {"PY_AttCharterSchool_Total_Grades9TO12", 2.0}, {"PY_AttCharterSchool_ADA_Total", 3.0},
      {"PY_AttNonCharterSchool_Total_Grades4TO6", 30.0}, {"PY_AttNonCharterSchool_ADA_Total", 30.0},
      {"PY_DistResNonCharterSchool_Total_Grades9TO12", 100.0}, {"PY_DistResNonCharterSchool_ADA_Total", 100.0},
      {"GainLoss_ADA_Total", 0.0}}},
    {"ATT_SD_stale_totals_and_the_opportunity_line_are_left_alone", "ATT_SD",
     with(districtRegularSpans, {{"RegularADA_Total", 999.0}, {"ADA_Opportunity_Total", 77.0},
                                 {"ADA_Opportunity_Grades9TO12", 5.0}}),
     {{"RegularADA_Total", 100.0}, {"ADATotal_Total", 100.0}, {"ADA_Opportunity_Total", 77.0},
      {"ADA_Opportunity_Grades9TO12", 5.0}}},
};

// ATTCOE splits its lines into elementary and high, and ATTCOEDISTFUNDADA into four grade spans.
// In both, a Null spreads along its own line, its own level or span, and the grand total. With
// Null in the high juvenile halls value and 2 in the elementary one, TotalADAHigh and TotalADA are
// Null while TotalADAElementary stays 2. Some lines get a total of their own but do not enter
// TotalADA, which is why 5, 7, 1, 2 and 3 leave it at 0.
const FormulaCase countyOfficeCases[] = {
    {"ATTCOE_probation_enters_the_county_office_totals", "ATTCOE",
     {{"ProbationElementary", 1.5}, {"ProbationHigh", 2.5}},
     {{"ProbationTotal", 4.0}, {"TotalADA", 4.0}, {"TotalADAElementary", 1.5}, {"TotalADAHigh", 2.5}}},
    {"ATTCOE_a_null_high_school_value_nulls_only_the_high_totals", "ATTCOE",
     {{"JuvenileHallsHomesCampsHigh", Null}, {"JuvenileHallsHomesCampsElementary", 2.0}, {"ProbationHigh", 1.0}},
     {{"JuvenileHallsHomesCampsTotal", Null}, {"TotalADAHigh", Null}, {"TotalADA", Null},
      {"TotalADAElementary", 2.0}, {"ProbationTotal", 1.0}}},
    {"ATTCOE_adult_and_independent_study_lines_stay_out_of_TotalADA", "ATTCOE",
     {{"AICFElementary", 5.0}, {"HandicappedAdultsHigh", 7.0}, {"ADAStudentsFulltimeIndependentStudyElem", 1.0},
      {"ADANotEligIndependentStudyHigh", 2.0}, {"CourseBasedIndStudyNotEligElem", 3.0}},
     {{"AICFTotal", 5.0}, {"HandicappedAdultsTotal", 7.0}, {"ADAStudentsFulltimeIndependentStudyTotal", 1.0},
      {"ADANotEligIndependentStudyTotal", 2.0}, {"CourseBasedIndStudyNotEligTotal", 3.0}, {"TotalADA", 0.0}}},
    {"ATTCOE_transitional_kindergarten_adds_both_levels", "ATTCOE",
     {{"ADAForTransKElem", 1.25}, {"ADAForTransKHigh", 2.0}}, {{"ADAForTransKTotal", 3.25}}},
    {"ATTCOEDISTFUNDADA_a_null_tuition_span", "ATTCOEDISTFUNDADA",
     {{"Tuition_Grades7TO8", Null}, {"Tuition_Grades4TO6", 2.0}, {"Other_Grades7TO8", 1.0},
      {"CountyCommunitySchools_GradesTKTO3", 3.0}},
     {{"Tuition_Total", Null}, {"ADATotal_Grades7TO8", Null}, {"ADATotal_Total", Null},
      {"ADATotal_Grades4TO6", 2.0}, {"Other_Total", 1.0}, {"CountyCommunitySchools_Total", 3.0},
      {"ADATotal_GradesTKTO3", 3.0}}},
    {"ATTCOEDISTFUNDADA_rates_and_rate_choices_are_left_alone", "ATTCOEDISTFUNDADA",
     {{"DFCPPerADATrans_Rate1_GradesTKTO3", 123.45}, {"DFCPPerADATrans_Rate2_Grades9TO12", 6.5},
      {"Tuition_Rate1", 1.0}, {"Tuition_Rate2", 0.0}, {"SpEd_SpecialDayClass_Grades9TO12", 4.0}},
     {{"DFCPPerADATrans_Rate1_GradesTKTO3", 123.45}, {"DFCPPerADATrans_Rate2_Grades9TO12", 6.5},
      {"Tuition_Rate1", 1.0}, {"Tuition_Rate2", 0.0}, {"SpEd_SpecialDayClass_Total", 4.0},
      {"ADATotal_Total", 4.0}}},
};

// The district screen reports transitional kindergarten in one span; the
// district-funded county programs add all four.
const Values transKSpans{{"ADA_TransK_GradesTKTO3", 1.0}, {"ADA_TransK_Grades4TO6", 2.0},
                         {"ADA_TransK_Grades7TO8", 3.0}, {"ADA_TransK_Grades9TO12", 4.0}};
// The same inputs go to both forms, so only the formula can make the difference: 1 where one span
// is copied, 1 + 2 + 3 + 4 = 10 where all are added. The two steps must not be merged into one
// shared formula.
const FormulaCase transitionalKindergartenCases[] = {
    {"ATT_SD_transitional_kindergarten_total_is_the_TK3_span", "ATT_SD", transKSpans, {{"ADA_TransK_Total", 1.0}}},
    {"ATTCOEDISTFUNDADA_transitional_kindergarten_total_adds_four_spans", "ATTCOEDISTFUNDADA", transKSpans,
     {{"ADA_TransK_Total", 10.0}}},
};

// Serves both as input and as expectation, which checks that the calculation gives these fields
// back unchanged.
const Values supplementOtherFields{{"ADA_CONTINUATION", 11.0}, {"ADA_OPPORTUNITY", 12.0}, {"ADA_TransK", 13.0},
                                   {"OptYes", 1.0}};
// Built by a function because three form codes share one table and must give the same results. A
// code that the dispatcher sent elsewhere would fail under its own name.
std::vector<FormulaCase> supplementCases()
{
    std::vector<FormulaCase> cases;
    for (const char* code : {"ATT_SD_BS", "ATT_SD_BAOE", "ATT_SD_SUPP"}) {
        // The code is put in front of each name, since the three sets run in one instantiation and
        // equal names would clash.
        const std::string prefix = code;
        // The Null replaces the 0 that the span would otherwise hold. It reaches its line, its
        // span and the grand total, while grades 9 to 12 still give 40 + 1 = 41.
        cases.push_back({prefix + "_a_null_span", code,
                         with(districtRegularSpans, {{"SpEd_56366_Grades4TO6", Null}, {"SpEd_56366_Grades9TO12", 1.0}}),
                         {{"SpEd_56366_Total", Null}, {"ADATotal_Grades4TO6", Null}, {"ADATotal_Total", Null},
                          {"RegularADA_Total", 100.0}, {"ADATotal_Grades9TO12", 41.0}, {"ADATotal_GradesTKTO3", 10.0}}});
        // The stale 999 must not enter any sum. The regular line gives 4 + 6 = 10, grades 7 to 8
        // give 6 + 0.5 = 6.5, and the grand total is 10 + 0.5 = 10.5.
        cases.push_back({prefix + "_stale_totals_are_overwritten_and_other_fields_kept", code,
                         with(supplementOtherFields,
                              {{"RegularADA_Total", 999.0}, {"RegularADA_GradesTKTO3", 4.0}, {"RegularADA_Grades7TO8", 6.0},
                               {"CommDaySchool_Grades7TO8", 0.5}}),
                         with(supplementOtherFields, {{"RegularADA_Total", 10.0}, {"CommDaySchool_Total", 0.5},
                                                      {"ADATotal_Grades7TO8", 6.5}, {"ADATotal_Total", 10.5}})});
    }
    return cases;
}

// In NSS the line totals and the grand total cover the three lower spans, 10 + 20 + 30 = 60, while
// grades 9 to 12 have only their span total. That is why a Null there leaves 60 in place. The
// BRL_SD codes each run one side of this: the high school one gives 40 + 1 = 41 and must keep the
// stored 994 to 999, and the elementary one must keep the stored grades 9 to 12 totals. Prior year
// columns have separate sums. The last case checks that a code in mixed case is accepted: 1 + 2 +
// 4 = 7.
const FormulaCase smallSchoolCases[] = {
    {"NSS_grades_9_to_12_stay_out_of_the_elementary_totals", "NSS", districtRegularSpans,
     {{"RegularADA_Total", 60.0}, {"ADATotal_Total", 60.0}, {"ADATotal_Grades9TO12", 40.0},
      {"ADATotal_Grades7TO8", 30.0}}},
    {"NSS_extended_year_adds_into_the_span_totals", "NSS",
     with(districtRegularSpans, {{"ExtYearSpEd_GradesTKTO3", 1.0}, {"ExtYearSpEd_Grades9TO12", 2.0}}),
     {{"ExtYearSpEd_Total", 1.0}, {"ADATotal_GradesTKTO3", 11.0}, {"ADATotal_Total", 61.0},
      {"ADATotal_Grades9TO12", 42.0}}},
    {"NSS_a_null_high_school_span_nulls_only_its_total", "NSS",
     with(districtRegularSpans, {{"RegularADA_Grades9TO12", Null}}),
     {{"ADATotal_Grades9TO12", Null}, {"RegularADA_Total", 60.0}, {"ADATotal_Total", 60.0}}},
    {"NSS_a_null_elementary_span", "NSS", with(districtRegularSpans, {{"RegularADA_Grades4TO6", Null}}),
     {{"RegularADA_Total", Null}, {"ADATotal_Grades4TO6", Null}, {"ADATotal_Total", Null},
      {"ADATotal_Grades9TO12", 40.0}, {"ADATotal_GradesTKTO3", 10.0}}},
    {"NSS_prior_year_figures_feed_only_prior_year_totals", "NSS",
     {{"PY_RegularADA_GradesTKTO3", 5.0}, {"PY_ExtYearSpEd_Grades9TO12", 3.0}},
     {{"PY_RegularADA_Total", 5.0}, {"PY_ADATotal_GradesTKTO3", 5.0}, {"PY_ADATotal_Total", 5.0},
      {"PY_ADATotal_Grades9TO12", 3.0}, {"RegularADA_Total", 0.0}, {"ADATotal_Total", 0.0},
      {"ADATotal_Grades9TO12", 0.0}}},
    {"BRL_SD_NSHS_ADA_leaves_the_elementary_totals_as_stored", "BRL_SD_NSHS_ADA",
     with(districtRegularSpans,
          {{"ExtYearSpEd_Grades9TO12", 1.0}, {"RegularADA_Total", 999.0}, {"ExtYearSpEd_Total", 998.0},
           {"ADATotal_GradesTKTO3", 997.0}, {"ADATotal_Grades4TO6", 996.0}, {"ADATotal_Grades7TO8", 995.0},
           {"ADATotal_Total", 994.0}, {"PY_RegularADA_Grades9TO12", 2.0}}),
     {{"ADATotal_Grades9TO12", 41.0}, {"PY_ADATotal_Grades9TO12", 2.0}, {"RegularADA_Total", 999.0},
      {"ExtYearSpEd_Total", 998.0}, {"ADATotal_GradesTKTO3", 997.0}, {"ADATotal_Grades4TO6", 996.0},
      {"ADATotal_Grades7TO8", 995.0}, {"ADATotal_Total", 994.0}}},
    {"BRL_SD_NSES_ADA_never_touches_grades_9_to_12", "BRL_SD_NSES_ADA",
     with(districtRegularSpans, {{"ADATotal_Grades9TO12", 999.0}, {"PY_ADATotal_Grades9TO12", 998.0},
                                 {"PY_RegularADA_Grades7TO8", 4.0}}),
     {{"RegularADA_Total", 60.0}, {"ADATotal_Total", 60.0}, {"ADATotal_Grades9TO12", 999.0},
      {"PY_ADATotal_Grades9TO12", 998.0}, {"PY_ADATotal_Total", 4.0}}},
    {"FOSTERYOUTHNSHS_a_null_line_makes_the_total_null", "FOSTERYOUTHNSHS",
     {{"CountyGroupHomeInstitutionPupils", 1.5}, {"JuvenileHallsHomesCamps", 2.25}, {"Probation", Null}},
     {{"ADATotal", Null}}},
    {"FOSTERYOUTHNSHS_adds_the_three_lines", "FOSTERYOUTHNSHS",
     {{"CountyGroupHomeInstitutionPupils", 1.5}, {"JuvenileHallsHomesCamps", 2.25}, {"Probation", 0.0},
      {"NumberOfFTEEmployees", 3.0}},
     {{"ADATotal", 3.75}, {"NumberOfFTEEmployees", 3.0}}},
    {"FosterYouthNSHS_as_the_screen_writes_it", "FosterYouthNSHS",
     {{"CountyGroupHomeInstitutionPupils", 1.0}, {"JuvenileHallsHomesCamps", 2.0}, {"Probation", 4.0}},
     {{"ADATotal", 7.0}}},
};

// Columns ending in _CB are summed apart from the plain ones, so a Null in one set does not reach
// the other. ATTCOECS also derives _NCB as the plain total less the _CB total: 10 - 4 = 6. The
// result is not held at 0: 2 + 3 = 5 less 3 + 4 = 7 gives -2. Its transitional kindergarten total
// copies the elementary value, 2.5, and ignores the 9 in the high column. ATTCOECSTRACK has line
// totals, and a Null in one line leaves the next untouched.
const FormulaCase charterCases[] = {
    {"CS_BA_a_null_classroom_based_span_nulls_only_classroom_based_totals", "CS_BA",
     {{"RegularADA_Grades4TO6_CB", Null}, {"RegularADA_Grades4TO6", 3.0}, {"RegularADA_GradesTKTO3_CB", 1.0}},
     {{"RegularADA_Total_CB", Null}, {"ADATotal_Grades4TO6_CB", Null}, {"ADATotal_Total_CB", Null},
      {"RegularADA_Total", 3.0}, {"ADATotal_Grades4TO6", 3.0}, {"ADATotal_Total", 3.0},
      {"ADATotal_GradesTKTO3_CB", 1.0}, {"ExtYearSpEd_Total_CB", 0.0}}},
    {"CS_BA_stale_totals_have_no_effect", "CS_BA",
     {{"ExtYearSpEd_Total", 999.0}, {"ExtYearSpEd_GradesTKTO3", 3.0}, {"ExtYearSpEd_Grades4TO6", 3.0},
      {"ExtYearSpEd_Grades7TO8", 3.0}, {"ExtYearSpEd_Grades9TO12", 3.0}},
     {{"ExtYearSpEd_Total", 12.0}, {"ADATotal_Total", 12.0}, {"ADATotal_Grades9TO12", 3.0}}},
    {"CS_BA_plain_and_classroom_based_columns_never_mix", "CS_BA",
     {{"SpEd_56366_Grades7TO8", 10.0}, {"SpEd_56366_Grades7TO8_CB", 4.0}, {"ExtYearSpEd_56366_Grades9TO12_CB", 0.5}},
     {{"SpEd_56366_Total", 10.0}, {"SpEd_56366_Total_CB", 4.0}, {"ADATotal_Grades7TO8", 10.0},
      {"ADATotal_Grades7TO8_CB", 4.0}, {"ExtYearSpEd_56366_Total_CB", 0.5}, {"ADATotal_Total", 10.0},
      {"ADATotal_Total_CB", 4.5}}},
    {"ATTCOECS_classroom_based_part_of_probation", "ATTCOECS",
     {{"ProbationElementary", 10.0}, {"ProbationElementary_CB", 4.0}},
     {{"ProbationTotal", 10.0}, {"ProbationTotal_CB", 4.0}, {"TotalADAElementary", 10.0},
      {"TotalADAElementary_CB", 4.0}, {"TotalADAElementary_NCB", 6.0}, {"TotalADA_NCB", 6.0}, {"TotalADA", 10.0},
      {"TotalADA_CB", 4.0}}},
    {"ATTCOECS_classroom_based_larger_than_the_whole_gives_a_negative_part", "ATTCOECS",
     {{"CountyGroupHomeInstitutionPupilsHigh", 2.0}, {"JuvenileHallsHomesCampsHigh", 3.0},
      {"CountyGroupHomeInstitutionPupilsHigh_CB", 3.0}, {"JuvenileHallsHomesCampsHigh_CB", 4.0}},
     {{"TotalADAHigh", 5.0}, {"TotalADAHigh_CB", 7.0}, {"TotalADAHigh_NCB", -2.0}, {"TotalADA_NCB", -2.0},
      {"CountyGroupHomeInstitutionPupilsTotal_CB", 3.0}, {"JuvenileHallsHomesCampsTotal", 3.0}}},
    {"ATTCOECS_transitional_kindergarten_total_is_the_elementary_value", "ATTCOECS",
     {{"ADAForTransKElem", 2.5}, {"ADAForTransKHigh", 9.0}}, {{"ADAForTransKTotal", 2.5}, {"TotalADA", 0.0}}},
    {"ATTCOECS_a_null_transitional_kindergarten_value_is_copied", "ATTCOECS", {{"ADAForTransKElem", Null}},
     {{"ADAForTransKTotal", Null}}},
    {"ATTCOECS_non_classroom_and_course_based_lines_stay_out_of_TotalADA", "ATTCOECS",
     {{"NCBAdaElem", 3.0}, {"CourseBasedIndStudyElem", 4.0}, {"CourseBasedIndStudyNotEligHigh", 5.0}},
     {{"NCBAdaTotal", 3.0}, {"CourseBasedIndStudyTotal", 4.0}, {"CourseBasedIndStudyNotEligTotal", 5.0},
      {"TotalADA", 0.0}, {"TotalADA_NCB", 0.0}}},
    {"ATTCOECSTRACK_a_null_value_nulls_only_its_line", "ATTCOECSTRACK",
     {{"JuvHallsHomesH", Null}, {"JuvHallsHomesE", 1.0}, {"ClassJuvHallsHomesE", 0.5}, {"CtySchlTutFundH", 2.0},
      {"ClassCommSchlProbationE", 3.0}, {"ClassCommSchlProbationH", 4.0}},
     {{"JuvHallsHomesT", Null}, {"ClassJuvHallsHomesT", 0.5}, {"CtySchlTutFundT", 2.0},
      {"ClassCommSchlProbationT", 7.0}, {"CtyGrpHomeT", 0.0}}},
};

// Names all ten amounts, though most are 0, so that a case can override one by adding a pair. They
// give 100 + 5 - 20 = 85; the negative amount is added with its sign.
const Values taxAmounts{{"Secured", 100.0},
                        {"Unsecured", 0.0},
                        {"HOX", 5.0},
                        {"Subventions", 0.0},
                        {"DistributionTimberYieldTax", 0.0},
                        {"DistributionPriorYearTax", 0.0},
                        {"ReleasePriorYearTaxImpound", 0.0},
                        {"SupplementalTax", 0.0},
                        {"ZerirovadalRevenueAugmentationFund", 0.0},
                        {"PriorYearRestrictedMonie", -20.0}};
// The seven amounts in the second case are powers of two, so the total 127 is reached only if each
// counts once: without Subventions it would be 125. Amounts such as CommRedFunds are stored but
// must not move Total from 0. In INFANTFUNDING two subtotals feed the last step: 1 + 2 = 3 and 3 +
// 4 = 7, then 3 + 7 + 5 + 6.5 = 21.5. The subtotals must therefore be computed before InOpTotal,
// or it would add the zeros they start with.
const FormulaCase taxCases[] = {
    {"TAX_negative_amounts_reduce_the_total", "TAX", taxAmounts, {{"Total", 85.0}}},
    {"TAX_each_summed_amount_counts", "TAX",
     {{"Unsecured", 1.0}, {"Subventions", 2.0}, {"DistributionTimberYieldTax", 4.0},
      {"DistributionPriorYearTax", 8.0}, {"ReleasePriorYearTaxImpound", 16.0}, {"SupplementalTax", 32.0},
      {"ZerirovadalRevenueAugmentationFund", 64.0}},
     {{"Total", 127.0}}},
    {"TAX_ERAF_SERAF_and_redevelopment_funds_are_not_in_the_total", "TAX",
     {{"CommRedFunds", 1000.0}, {"CollegeERAF", 1.0}, {"EstExcessERAF", 2.0}, {"SERAF", 3.0}},
     {{"Total", 0.0}, {"CommRedFunds", 1000.0}, {"SERAF", 3.0}}},
    {"TAX_a_null_amount_makes_the_total_null", "TAX", with(taxAmounts, {{"HOX", Null}}), {{"Total", Null}}},
    {"TAXMISC_adds_its_two_amounts", "TAXMISC", {{"RoyaltiesBonuses", 1.5}, {"FederalStateCountyLieuofTaxe", -0.5}},
     {{"Total", 1.0}}},
    {"TAXMISC_a_null_amount", "TAXMISC", {{"RoyaltiesBonuses", 1.5}, {"FederalStateCountyLieuofTaxe", Null}},
     {{"Total", Null}}},
    {"SELPAMENTALHEALTH_keeps_fractions", "SELPAMENTALHEALTH",
     {{"CostOfMHRoomBoard", 0.5}, {"CostOfResMHServices", 0.25}, {"CostOfOtherMHServices", 0.0}},
     {{"TotalCostOfMHServices", 0.75}}},
    {"SELPAMENTALHEALTH_a_null_cost", "SELPAMENTALHEALTH",
     {{"CostOfMHRoomBoard", 0.5}, {"CostOfResMHServices", Null}, {"CostOfOtherMHServices", 1.0}},
     {{"TotalCostOfMHServices", Null}}},
    {"INFANTFUNDING_operated_units", "INFANTFUNDING",
     {{"InSeSDC1", 1.0}, {"InNSeSDC1", 2.0}, {"InSeSDC2", 3.0}, {"InNSeSDC2", 4.0}, {"InOpRs", 5.0},
      {"InOpDIS", 6.5}, {"InAllocTotal", 99.0}, {"InDTSCert", 1.5}},
     {{"InOpSDC1", 3.0}, {"InOpSDC2", 7.0}, {"InOpTotal", 21.5}, {"InAllocTotal", 99.0}, {"InDTSCert", 1.5}}},
};

// Replaces the default numbering, so a failure or a test filter shows the case by name and stays
// valid when rows are inserted.
std::string caseName(const ::testing::TestParamInfo<FormulaCase>& info)
{
    return info.param.name;
}

// Each array needs an instantiation of its own, or its cases do not run. The first argument must
// be unique among those of FormulaTables, because it is the leading part of the test name.
INSTANTIATE_TEST_SUITE_P(DistrictAttendance, FormulaTables, ::testing::ValuesIn(districtCases), caseName);
INSTANTIATE_TEST_SUITE_P(CountyOffice, FormulaTables, ::testing::ValuesIn(countyOfficeCases), caseName);
INSTANTIATE_TEST_SUITE_P(TransitionalKindergarten, FormulaTables, ::testing::ValuesIn(transitionalKindergartenCases),
                         caseName);
// The generator takes a copy of the returned vector, so the temporary may go away.
INSTANTIATE_TEST_SUITE_P(AttendanceSupplement, FormulaTables, ::testing::ValuesIn(supplementCases()), caseName);
INSTANTIATE_TEST_SUITE_P(SmallSchoolAndFosterYouth, FormulaTables, ::testing::ValuesIn(smallSchoolCases), caseName);
INSTANTIATE_TEST_SUITE_P(Charter, FormulaTables, ::testing::ValuesIn(charterCases), caseName);
INSTANTIATE_TEST_SUITE_P(TaxAndSelpa, FormulaTables, ::testing::ValuesIn(taxCases), caseName);

// Every table writes exactly as many columns as its form has computed
// columns: a dropped or doubled step shows here, and no input is written.
TEST(FormulaTableTargets, EachFormWritesItsComputedColumnsOnly)
{
    // The counts are written out by hand so that they do not follow a change in a table; adding a
    // computed column means raising the number here. ATT_SD_BAOE and ATT_SD_SUPP are left out
    // because they use the table of ATT_SD_BS. The small school numbers fit together: 12
    // elementary and 2 high school targets make the 14 of NSS.
    const std::vector<std::pair<QString, int>> targetCounts{
        {"ATT_SD", 44},         {"ATTCOE", 13},          {"ATTCOEDISTFUNDADA", 16}, {"ATT_SD_BS", 10},
        {"NSS", 14},            {"BRL_SD_NSES_ADA", 12}, {"BRL_SD_NSHS_ADA", 2},    {"FOSTERYOUTHNSHS", 1},
        {"CS_BA", 18},          {"ATTCOECS", 19},        {"ATTCOECSTRACK", 8},      {"TAX", 1},
        {"TAXMISC", 1},         {"SELPAMENTALHEALTH", 1}, {"INFANTFUNDING", 3},
    };
    for (const auto& [formCode, count] : targetCounts) {
        // Names are case folded, so two spellings of one column count as one target.
        std::set<QString> targets;
        for (const sumforge::FormulaStep& step : formulasFor(formCode))
            targets.insert(step.target.toCaseFolded());
        // The two checks together tell the errors apart. A doubled step leaves the set at the
        // right size but makes the table one longer; a dropped step lowers both; a step aimed at
        // the wrong existing target lowers only the set.
        EXPECT_EQ(int(targets.size()), count) << formCode.toStdString();
        EXPECT_EQ(int(formulasFor(formCode).size()), count) << formCode.toStdString();

        // Fill every column with its own value; only targets may change.
        auto records = recordsetWith(columnsOf(formulasFor(formCode)));
        addRecord(*records);
        // Writes over the zeros of the record just added, with 1000, 1001, 1002 and so on by field
        // index. Since no two fields are equal, a value copied from another column would be
        // noticed too.
        for (int i = 0; i < records->fieldCount(); ++i)
            records->setValue(i, Value(1000.0 + i));
        records->update();
        // Fatal, because after a failed calculation the comparison below would say nothing about
        // which columns the form writes.
        ASSERT_TRUE(DispatchCalculation(formCode, *records, nullptr));
        for (int i = 0; i < records->fieldCount(); ++i) {
            const QString column = records->fieldDefinition(i).name;
            // The name must be folded in the same way as the set's entries, or a target spelled
            // differently would be taken for an input. Targets are skipped here, as their values
            // are covered by the cases above.
            if (!targets.count(column.toCaseFolded())) {
                EXPECT_DOUBLE_EQ(records->value(i).toDouble(), 1000.0 + i)
                    << formCode.toStdString() << " wrote " << column.toStdString();
            }
        }
    }
}

} // namespace
} // namespace calculation_tests
