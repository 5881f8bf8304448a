/*
 * Spells out, as ordered formula steps, how the totals of a main row and of a track row come from
 * the entered columns. Small helpers build the column names from stem, span, part and residence,
 * and append a step for each target to one table. The order matters: line Totals come before the
 * grand totals that add them up, and the whole and classroom-based totals before their difference.
 * Each of the two tables is built on first use and then shared.
 */
#include "screens/charter/ATTCSACD/AttCsACDTotals.h"

#include <QStringList>

#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaStep;
using formulas::FormulaTable;
using formulas::Operation;

// The four entered lines, as their columns spell them: stem + "_" + span.
const std::array<const char*, 4> ProgramStems{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"};
// Runs parallel to CdsSpans: addAdaTotals uses one index for both, so an entry moved in only one
// of them would mix grade spans in a sum.
const std::array<const char*, 4> Spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
// The community day school spans: "Cds" + span, the Total "Cds_Total".
const std::array<const char*, 4> CdsSpans{"TKTO3", "4TO6", "7TO8", "9TO12"};

QString latin(const char* text) { return QString::fromLatin1(text); }

FormulaStep sum(const QString& target, QStringList operands) { return {target, Operation::Sum, std::move(operands)}; }

// Gives the four span columns of a line without its Total, which is the target of the sum and must
// not be among its operands.
QStringList programSpans(const char* stem, const QString& tail)
{
    QStringList columns;
    for (const char* span : Spans)
        columns << latin(stem) + u'_' + latin(span) + tail;
    return columns;
}

QStringList cdsSpans(const QString& tail)
{
    QStringList columns;
    for (const char* span : CdsSpans)
        columns << QStringLiteral("Cds") + latin(span) + tail;
    return columns;
}

// The line Totals of one residence: the four entered lines, then community
// day school, each whole and classroom-based.
void addLineTotals(FormulaTable& steps, const QString& residence)
{
    // Two parts for each of four stems make eight steps; community day school adds two, so a
    // residence gets ten. For "_CB" and "_Res" the first stem's target is RegularADA_Total_CB_Res.
    for (const char* stem : ProgramStems)
        for (const QString& part : {QString(), QStringLiteral("_CB")})
            steps.push_back(sum(latin(stem) + QStringLiteral("_Total") + part + residence,
                programSpans(stem, part + residence)));
    for (const QString& part : {QString(), QStringLiteral("_CB")})
        steps.push_back(sum(QStringLiteral("Cds_Total") + part + residence, cdsSpans(part + residence)));
}

// The ADA totals of one residence, whole and classroom-based: by span, then
// the grand total from the line Totals; then the non-classroom-based parts.
void addAdaTotals(FormulaTable& steps, const QString& residence)
{
    for (const QString& part : {QString(), QStringLiteral("_CB")}) {
        const QString tail = part + residence;
        for (std::size_t s = 0; s < Spans.size(); ++s) {
            // Each span total has five operands. For the second span with "_CB_Res",
            // ADATotal_Grades4TO6_CB_Res adds Cds4TO6_CB_Res, RegularADA_Grades4TO6_CB_Res and the
            // same span of the other three stems.
            QStringList operands{QStringLiteral("Cds") + latin(CdsSpans[s]) + tail};
            for (const char* stem : ProgramStems)
                operands << latin(stem) + u'_' + latin(Spans[s]) + tail;
            steps.push_back(sum(QStringLiteral("ADATotal_") + latin(Spans[s]) + tail, operands));
        }
        // These operands are targets of addLineTotals, which therefore has to run first for the
        // same residence.
        QStringList lineTotals{QStringLiteral("Cds_Total") + tail};
        for (const char* stem : ProgramStems)
            lineTotals << latin(stem) + QStringLiteral("_Total") + tail;
        steps.push_back(sum(QStringLiteral("ADATotal_Total") + tail, lineTotals));
    }
    QStringList spansAndTotal;
    for (const char* span : Spans)
        spansAndTotal << latin(span);
    spansAndTotal << QStringLiteral("Total");
    // This follows the loop above because both operands are its targets. The whole total stands
    // first, since the classroom-based part is taken from it: ADATotal_Total_NCB_Res is
    // ADATotal_Total_Res less ADATotal_Total_CB_Res.
    for (const QString& span : spansAndTotal) {
        const QString whole = QStringLiteral("ADATotal_") + span;
        steps.push_back({whole + QStringLiteral("_NCB") + residence, Operation::Difference,
            {whole + residence, whole + QStringLiteral("_CB") + residence}});
    }
}

void addProgramLineTotals(FormulaTable& steps)
{
    steps.push_back({QStringLiteral("ADA_TransK_Total"), Operation::Copy, {QStringLiteral("ADA_TransK_GradesTKTO3")}});
    // Listed by hand because the names follow no common pattern: the first span lacks "Grades" and
    // no underscore separates stem from span.
    steps.push_back(sum(QStringLiteral("NCBAdaTotal"),
        {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
            QStringLiteral("NCBAdaGrades9TO12")}));
    for (const char* stem : {"CourseBasedIndStudy", "CourseBasedIndStudyNotElig"})
        steps.push_back(sum(latin(stem) + QStringLiteral("_Total"), programSpans(stem, QString())));
}

} // namespace

const FormulaTable& attCsACDMainTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        // Each residence yields ten line Totals and fifteen ADA totals, 50 steps for the two; the
        // four program steps bring the table to 54.
        for (const QString& residence : {QStringLiteral("_Res"), QStringLiteral("_NRes")}) {
            addLineTotals(steps, residence);
            addAdaTotals(steps, residence);
        }
        addProgramLineTotals(steps);
        return steps;
    }();
    return table;
}

const FormulaTable& attCsACDTrackTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        for (const QString& residence : {QStringLiteral("_Res"), QStringLiteral("_NRes")})
            addLineTotals(steps, residence);
        return steps;
    }();
    return table;
}

} // namespace screens::charter
