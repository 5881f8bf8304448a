/*
 * Writes the funded ADA totals as lists of steps, one list for the school row and one for a track
 * row. Small helpers put the column names together from stem, span and part, and each list is
 * built once on first use. The order of the steps matters where one reads the target of another:
 * the ADA totals by span come before the differences and the grand totals that are made from them.
 */
#include "screens/charter/ATTCSFUNDADA/AttCsFundADATotals.h"

#include <QStringList>

#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaStep;
using formulas::FormulaTable;
using formulas::Operation;

// The five entered lines, as their columns spell them: stem + "_" + span.
const std::array<const char*, 5> ProgramStems{
    "CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366", "Other"};
const std::array<const char*, 4> Spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
const QString classroomBased = QStringLiteral("_CB");
const QString notClassroomBased = QStringLiteral("_NCB");

QString latin(const char* text) { return QString::fromLatin1(text); }

FormulaStep sum(const QString& target, QStringList operands) { return {target, Operation::Sum, std::move(operands)}; }

// An empty part gives the plain columns and _CB the classroom-based ones: Other with _CB gives
// Other_GradesTKTO3_CB through Other_Grades9TO12_CB.
QStringList lineSpans(const QString& stem, const QString& part)
{
    QStringList columns;
    for (const char* span : Spans)
        columns << stem + u'_' + latin(span) + part;
    return columns;
}

// The part goes after _Total, as it goes after a span, so the classroom-based total of Other is
// Other_Total_CB.
FormulaStep lineTotal(const char* stem, const QString& part)
{
    return sum(latin(stem) + QStringLiteral("_Total") + part, lineSpans(latin(stem), part));
}

// Each span of the ADA totals: that span of the five entered lines added.
void addAdaSpans(FormulaTable& steps, const QString& part)
{
    for (const char* span : Spans) {
        QStringList operands;
        for (const char* stem : ProgramStems)
            operands << latin(stem) + u'_' + latin(span) + part;
        steps.push_back(sum(QStringLiteral("ADATotal_") + latin(span) + part, operands));
    }
}

// Adds the four span totals and not the line totals, so the steps that fill those spans have to
// come first in the table.
FormulaStep adaGrandTotal(const QString& part)
{
    return sum(QStringLiteral("ADATotal_Total") + part, lineSpans(QStringLiteral("ADATotal"), part));
}

} // namespace

const FormulaTable& attCsFundADASchoolTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        for (const char* stem : ProgramStems)
            for (const QString& part : {QString(), classroomBased})
                steps.push_back(lineTotal(stem, part));
        addAdaSpans(steps, QString());
        addAdaSpans(steps, classroomBased);
        for (const char* span : Spans) {
            const QString whole = QStringLiteral("ADATotal_") + latin(span);
            // The whole comes first and the classroom-based part second; turning the operands
            // round would turn the sign of the result.
            steps.push_back({whole + notClassroomBased, Operation::Difference, {whole, whole + classroomBased}});
        }
        // The grand non-classroom-based total adds the span differences.
        for (const QString& part : {QString(), classroomBased, notClassroomBased})
            steps.push_back(adaGrandTotal(part));
        steps.push_back(
            {QStringLiteral("ADA_TransK_Total"), Operation::Copy, {QStringLiteral("ADA_TransK_GradesTKTO3")}});
        // These columns have no underscore before the span and their own spelling of it, so
        // lineTotal() cannot make their names and they are written out.
        steps.push_back(sum(QStringLiteral("NCBAdaTotal"),
            {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
                QStringLiteral("NCBAdaGrades9TO12")}));
        for (const char* stem : {"CourseBasedIndStudy", "CourseBasedIndStudyNotElig"})
            steps.push_back(lineTotal(stem, QString()));
        return steps;
    }();
    return table;
}

// The steps add up to 20: eight line totals, eight span totals, the two totals of Other and two
// grand totals.
const FormulaTable& attCsFundADATrackTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        // Stops one short of the end to leave out Other, which therefore has to stay the last
        // entry of ProgramStems.
        for (std::size_t line = 0; line + 1 < ProgramStems.size(); ++line)
            for (const QString& part : {QString(), classroomBased})
                steps.push_back(lineTotal(ProgramStems[line], part));
        addAdaSpans(steps, QString());
        addAdaSpans(steps, classroomBased);
        // Other's totals can come after the span totals because those read its entered spans and
        // not its Total columns.
        for (const QString& part : {QString(), classroomBased})
            steps.push_back(lineTotal("Other", part));
        for (const QString& part : {QString(), classroomBased})
            steps.push_back(adaGrandTotal(part));
        return steps;
    }();
    return table;
}

} // namespace screens::charter
