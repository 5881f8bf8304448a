/*
 * Holds the attendance calculations as data: each builder lists formula steps, and each Calculate
 * procedure hands its recordset and one finished table to walkRecords and returns the answer. The
 * procedures ignore their parameter collection, which they take because the dispatch table needs
 * one common signature. A table is built on first use, kept in a function-local static and shared
 * by later calls. Within a table, a step that reads another total stands after the step that
 * writes it, and new steps must keep that order.
 */
#include "calculation/modCalculationsAttendance.h"

#include "calculation/FormulaBuilders.h"
#include "calculation/RecordWalk.h"

namespace sumforge::modCalculationsAttendance {
namespace {

using namespace formulas;

FormulaTable buildDistrictAttendance()
{
    FormulaTable table;
    // Regular ADA page.
    appendGrid(table,
               {QStringLiteral("RegularADA"), QStringLiteral("ExtYearSpEd"), QStringLiteral("SpEd_56366"),
                QStringLiteral("ExtYearSpEd_56366"), QStringLiteral("CommDaySchool")},
               QStringLiteral("ADATotal"));
    // Other-programs page: transitional kindergarten and continuation ADA are
    // reported in one span each, so their totals are copies.
    for (const char* line : {"ADA_IndStudy", "ADA_NEIndStudy", "CourseBasedIndStudy", "CourseBasedIndStudyNotElig"})
        table.push_back(lineTotal(QString::fromLatin1(line), gradeSpans()));
    table.push_back(copy(QStringLiteral("ADA_TransK_Total"), QStringLiteral("ADA_TransK_GradesTKTO3")));
    table.push_back(copy(QStringLiteral("ADA_Continuation_Total"), QStringLiteral("ADA_Continuation_Grades9TO12")));
    // Prior-year adjustment page. The gain and loss spans are entered, not derived.
    for (const char* groupName :
         {"PY_AttCharterSchool", "PY_AttNonCharterSchool", "PY_DistResNonCharterSchool", "GainLoss"}) {
        // With four grade spans every group adds seven steps: two line totals, four span totals
        // and one group total.
        const QString group = QString::fromLatin1(groupName);
        const QString regular = group + QStringLiteral("_RegularADA");
        const QString extendedYear = group + QStringLiteral("_ExtYearSpEd");
        table.push_back(lineTotal(regular, gradeSpans()));
        table.push_back(lineTotal(extendedYear, gradeSpans()));
        // Each span total adds the same span of the two lines, so regular 40 and extended year 2
        // in one span give 42 there.
        for (const QString& span : gradeSpans())
            table.push_back(spanTotal(group + QStringLiteral("_Total"), span, {regular, extendedYear}));
        // Reads the Total columns that the two lineTotal steps above write, so it must stay behind
        // them: totals of 100 and 5 give 105. The target column is spelled out because it ends in
        // "_ADA_Total", while the span totals use the line name ending in "_Total".
        table.push_back(sum(group + QStringLiteral("_ADA_Total"),
                            {column(regular, QStringLiteral("Total")), column(extendedYear, QStringLiteral("Total"))}));
    }
    return table;
}

FormulaTable buildCountyOffice()
{
    // The column names are written in full because the level endings vary between "Elementary" and
    // "Elem". TotalADA adds the two level totals, not the three row totals, so both level steps
    // must come before it. With group homes 3 and 5, juvenile halls 2 and 4, probation 1 and 6
    // (elementary, high), the levels are 6 and 15 and TotalADA is 21, which is also the sum of the
    // row totals 8, 6 and 7.
    return {
        sum(QStringLiteral("CountyGroupHomeInstitutionPupilsTotal"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("CountyGroupHomeInstitutionPupilsHigh")}),
        sum(QStringLiteral("JuvenileHallsHomesCampsTotal"),
            {QStringLiteral("JuvenileHallsHomesCampsElementary"), QStringLiteral("JuvenileHallsHomesCampsHigh")}),
        sum(QStringLiteral("ProbationTotal"), {QStringLiteral("ProbationElementary"), QStringLiteral("ProbationHigh")}),
        sum(QStringLiteral("TotalADAElementary"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("JuvenileHallsHomesCampsElementary"),
             QStringLiteral("ProbationElementary")}),
        sum(QStringLiteral("TotalADAHigh"),
            {QStringLiteral("CountyGroupHomeInstitutionPupilsHigh"), QStringLiteral("JuvenileHallsHomesCampsHigh"),
             QStringLiteral("ProbationHigh")}),
        sum(QStringLiteral("TotalADA"), {QStringLiteral("TotalADAElementary"), QStringLiteral("TotalADAHigh")}),
        // Lines outside the county office totals.
        sum(QStringLiteral("AICFTotal"), {QStringLiteral("AICFElementary"), QStringLiteral("AICFHigh")}),
        sum(QStringLiteral("HandicappedAdultsTotal"), {QStringLiteral("HandicappedAdultsElem"), QStringLiteral("HandicappedAdultsHigh")}),
        sum(QStringLiteral("ADAStudentsFulltimeIndependentStudyTotal"),
            {QStringLiteral("ADAStudentsFulltimeIndependentStudyElem"), QStringLiteral("ADAStudentsFulltimeIndependentStudyHigh")}),
        sum(QStringLiteral("ADANotEligIndependentStudyTotal"),
            {QStringLiteral("ADANotEligIndependentStudyElem"), QStringLiteral("ADANotEligIndependentStudyHigh")}),
        sum(QStringLiteral("CourseBasedIndStudyTotal"),
            {QStringLiteral("CourseBasedIndStudyElem"), QStringLiteral("CourseBasedIndStudyHigh")}),
        sum(QStringLiteral("CourseBasedIndStudyNotEligTotal"),
            {QStringLiteral("CourseBasedIndStudyNotEligElem"), QStringLiteral("CourseBasedIndStudyNotEligHigh")}),
        sum(QStringLiteral("ADAForTransKTotal"), {QStringLiteral("ADAForTransKElem"), QStringLiteral("ADAForTransKHigh")}),
    };
}

// ADA_TransK goes through lineTotal here, while the district form copies its total from the one
// span GradesTKTO3. The two builders therefore cannot share that step.
FormulaTable buildDistrictFundedCounty()
{
    FormulaTable table;
    appendGrid(table,
               {QStringLiteral("CountyCommunitySchools"), QStringLiteral("SpEd_SpecialDayClass"), QStringLiteral("SpEd_56366"),
                QStringLiteral("ExtYearSpEd_56366"), QStringLiteral("Other"), QStringLiteral("Tuition")},
               QStringLiteral("ADATotal"));
    // Here the transitional kindergarten total adds all four spans.
    for (const char* line :
         {"ADA_IndStudy", "ADA_NEIndStudy", "CourseBasedIndStudy", "CourseBasedIndStudyNotElig", "ADA_TransK"})
        table.push_back(lineTotal(QString::fromLatin1(line), gradeSpans()));
    return table;
}

// Three forms run this table, so a changed line reaches ATT_SD_BS, ATT_SD_BAOE and ATT_SD_SUPP
// alike. The list repeats the five lines of the district form's first page but is separate from
// it; a line added to one has to be added to the other by hand.
FormulaTable buildAttendanceSupplement()
{
    FormulaTable table;
    appendGrid(table,
               {QStringLiteral("RegularADA"), QStringLiteral("ExtYearSpEd"), QStringLiteral("SpEd_56366"),
                QStringLiteral("ExtYearSpEd_56366"), QStringLiteral("CommDaySchool")},
               QStringLiteral("ADATotal"));
    return table;
}

// A small school keeps its elementary spans (TK-8) and its high-school span
// apart: the line totals and ADATotal_Total cover the elementary spans only.
const QStringList& smallSchoolLines()
{
    // The elementary and the high-school steps both take their lines from here, so a line added to
    // the list enters both totals.
    static const QStringList lines{QStringLiteral("RegularADA"), QStringLiteral("ExtYearSpEd")};
    return lines;
}

// Adds six steps for one prefix: two line totals, three span totals and the overall total. For
// example, RegularADA spans 10, 20, 30 and ExtYearSpEd spans 1, 2, 3 give line totals 60 and 6,
// span totals 11, 22, 33 and an ADATotal_Total of 66.
void appendSmallElementary(FormulaTable& table, const QString& prefix)
{
    // Taking the first three spans relies on gradeSpans() listing the high-school span last;
    // another order would bring high-school attendance into the elementary totals.
    const QStringList elementarySpans = gradeSpans().mid(0, 3);
    QStringList lines;
    for (const QString& line : smallSchoolLines())
        lines << prefix + line;
    for (const QString& line : lines)
        table.push_back(lineTotal(line, elementarySpans));
    for (const QString& span : elementarySpans)
        table.push_back(spanTotal(prefix + QStringLiteral("ADATotal"), span, lines));
    // Adds the Total columns of the lines, so it has to follow the lineTotal steps above.
    table.push_back(spanTotal(prefix + QStringLiteral("ADATotal"), QStringLiteral("Total"), lines));
}

// A single step is enough, since one span needs no line total. The lines' Total columns are left
// alone because they belong to the elementary spans.
void appendSmallHigh(FormulaTable& table, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : smallSchoolLines())
        lines << prefix + line;
    // The span name is written out here and not taken from gradeSpans(), so a renamed span must be
    // changed in both places.
    table.push_back(spanTotal(prefix + QStringLiteral("ADATotal"), QStringLiteral("Grades9TO12"), lines));
}

// The four calls can share one table because they write different columns: the elementary and high
// steps differ by span, the two years by the "PY_" prefix.
FormulaTable buildSmallSchool()
{
    FormulaTable table;
    appendSmallElementary(table, QString());
    appendSmallHigh(table, QString());
    appendSmallElementary(table, QStringLiteral("PY_"));
    appendSmallHigh(table, QStringLiteral("PY_"));
    return table;
}

FormulaTable buildSmallElementary()
{
    FormulaTable table;
    appendSmallElementary(table, QString());
    appendSmallElementary(table, QStringLiteral("PY_"));
    return table;
}

FormulaTable buildSmallHigh()
{
    FormulaTable table;
    appendSmallHigh(table, QString());
    appendSmallHigh(table, QStringLiteral("PY_"));
    return table;
}

} // namespace

const FormulaTable& districtAttendanceFormulas()
{
    // The language guarantees that a static local is initialised once, even when threads arrive
    // together, and the returned reference stays valid until the program ends.
    static const FormulaTable table = buildDistrictAttendance();
    return table;
}

const FormulaTable& countyOfficeFormulas()
{
    static const FormulaTable table = buildCountyOffice();
    return table;
}

const FormulaTable& districtFundedCountyFormulas()
{
    static const FormulaTable table = buildDistrictFundedCounty();
    return table;
}

const FormulaTable& attendanceSupplementFormulas()
{
    static const FormulaTable table = buildAttendanceSupplement();
    return table;
}

const FormulaTable& smallSchoolFormulas()
{
    static const FormulaTable table = buildSmallSchool();
    return table;
}

const FormulaTable& smallElementaryFormulas()
{
    static const FormulaTable table = buildSmallElementary();
    return table;
}

const FormulaTable& smallHighFormulas()
{
    static const FormulaTable table = buildSmallHigh();
    return table;
}

const FormulaTable& fosterYouthSmallHighFormulas()
{
    // These source columns carry no level ending, unlike the county office columns of similar
    // name, so the form needs just this one sum.
    static const FormulaTable table{
        sum(QStringLiteral("ADATotal"), {QStringLiteral("CountyGroupHomeInstitutionPupils"),
                                         QStringLiteral("JuvenileHallsHomesCamps"), QStringLiteral("Probation")}),
    };
    return table;
}

bool Calculate_ATT_SD(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, districtAttendanceFormulas());
}

bool Calculate_ATTCOE(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, countyOfficeFormulas());
}

bool Calculate_ATTCOEDISTFUNDADA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, districtFundedCountyFormulas());
}

bool Calculate_ATT_SD_BS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, attendanceSupplementFormulas());
}

bool Calculate_ATT_SD_BAOE(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    // Runs the same table object as Calculate_ATT_SD_BS, so the two forms cannot drift apart.
    return walkRecords(CurrentValues, attendanceSupplementFormulas());
}

bool Calculate_ATT_SD_SUPP(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, attendanceSupplementFormulas());
}

bool Calculate_NSS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, smallSchoolFormulas());
}

bool Calculate_BRL_SD_NSES_ADA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    // The high-school span is neither read nor written for this form, because its table holds the
    // elementary steps alone.
    return walkRecords(CurrentValues, smallElementaryFormulas());
}

bool Calculate_BRL_SD_NSHS_ADA(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, smallHighFormulas());
}

bool Calculate_FOSTERYOUTHNSHS(platform::db::Recordset& CurrentValues, platform::KeyedCollection* /*Params*/)
{
    return walkRecords(CurrentValues, fosterYouthSmallHighFormulas());
}

} // namespace sumforge::modCalculationsAttendance
