/*
 * Turns names of lines and grade spans into formula steps, which only describe an operation on
 * columns; nothing is calculated here. The total builders put column names together with column()
 * and pass them to sum(). appendGrid collects such steps in a table whose order matters, because
 * its last step reads the targets of earlier ones.
 */
#include "calculation/FormulaBuilders.h"

namespace sumforge::formulas {

const QStringList& gradeSpans()
{
    static const QStringList spans{QStringLiteral("GradesTKTO3"), QStringLiteral("Grades4TO6"),
                                   QStringLiteral("Grades7TO8"), QStringLiteral("Grades9TO12")};
    return spans;
}

QString column(const QString& line, const QString& span, const QString& suffix)
{
    return line + u'_' + span + suffix;
}

FormulaStep sum(const QString& target, const QStringList& operands)
{
    return {target, Operation::Sum, operands};
}

FormulaStep difference(const QString& target, const QString& minuend, const QString& subtrahend)
{
    // The order of the operands carries the meaning: the minuend comes first.
    return {target, Operation::Difference, {minuend, subtrahend}};
}

FormulaStep copy(const QString& target, const QString& source)
{
    return {target, Operation::Copy, {source}};
}

FormulaStep lineTotal(const QString& line, const QStringList& spans, const QString& suffix)
{
    QStringList operands;
    for (const QString& span : spans)
        operands << column(line, span, suffix);
    return sum(column(line, QStringLiteral("Total"), suffix), operands);
}

FormulaStep spanTotal(const QString& totalLine, const QString& span, const QStringList& lines,
                      const QString& suffix)
{
    QStringList operands;
    for (const QString& line : lines)
        operands << column(line, span, suffix);
    return sum(column(totalLine, span, suffix), operands);
}

void appendGrid(FormulaTable& table, const QStringList& lines, const QString& totalLine,
                const QString& suffix)
{
    for (const QString& line : lines)
        table.push_back(lineTotal(line, gradeSpans(), suffix));
    for (const QString& span : gradeSpans())
        table.push_back(spanTotal(totalLine, span, lines, suffix));
    // "Total" stands in for a span here, so the operands are the targets of the first loop, which
    // must come before. Two lines give 2 + 4 + 1 = 7 steps.
    table.push_back(spanTotal(totalLine, QStringLiteral("Total"), lines, suffix));
}

} // namespace sumforge::formulas
