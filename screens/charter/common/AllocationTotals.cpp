/*
 * Generates the sum steps of an allocation row as target columns with their operands; no amount is
 * added up here. The order of the steps matters, because a later sum may read a column that an
 * earlier one fills.
 */
#include "screens/charter/common/AllocationTotals.h"

#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaTable;
using formulas::Operation;

// Total is left out because it is the target: included, it would be added into itself.
const std::array<QString, 4> Spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
    QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12")};
const std::array<QString, 2> Endings{QString(), QStringLiteral("_CB")};

QString column(const QString& line, const QString& span, const QString& ending)
{
    return line + u'_' + span + ending;
}

void addLineTotals(FormulaTable& steps, const QStringList& lines)
{
    // A line RegularADA gives RegularADA_Total from its four spans, then RegularADA_Total_CB from
    // the four _CB columns.
    for (const QString& line : lines)
        for (const QString& ending : Endings) {
            QStringList operands;
            for (const QString& span : Spans)
                operands << column(line, span, ending);
            steps.push_back({column(line, QStringLiteral("Total"), ending), Operation::Sum, operands});
        }
}

} // namespace

FormulaTable allocationTotals(
    const QStringList& totalledFirst, const QStringList& spanLines, const QStringList& totalledAfter)
{
    FormulaTable steps;
    addLineTotals(steps, totalledFirst);
    // Gives eight steps however many lines are passed; ADATotal_Grades4TO6_CB, for one, sums the
    // Grades4TO6_CB column of each span line.
    for (const QString& ending : Endings)
        for (const QString& span : Spans) {
            QStringList operands;
            for (const QString& line : spanLines)
                operands << column(line, span, ending);
            steps.push_back({column(QStringLiteral("ADATotal"), span, ending), Operation::Sum, operands});
        }
    addLineTotals(steps, totalledAfter);
    return steps;
}

} // namespace screens::charter
