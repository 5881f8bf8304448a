#pragma once

#include "calculation/FormulaStep.h"

#include <QString>
#include <QStringList>

// Small helpers that spell out the repetitive statements of the attendance
// tables: columns are named line, underscore, grade span, then any suffix
// ("SpEd_56366_Grades7TO8_CB").
namespace sumforge::formulas {

// The four grade spans of the attendance screens, in the order they are added.
const QStringList& gradeSpans();

// "RegularADA", "Grades4TO6", "_CB" -> "RegularADA_Grades4TO6_CB".
QString column(const QString& line, const QString& span, const QString& suffix = QString());

FormulaStep sum(const QString& target, const QStringList& operands);
FormulaStep difference(const QString& target, const QString& minuend, const QString& subtrahend);
FormulaStep copy(const QString& target, const QString& source);

// line_Total<suffix> = the line's span columns, in the order of `spans`.
FormulaStep lineTotal(const QString& line, const QStringList& spans, const QString& suffix = QString());

// totalLine_span<suffix> = that span column of every line, in the order of `lines`.
FormulaStep spanTotal(const QString& totalLine, const QString& span, const QStringList& lines,
                      const QString& suffix = QString());

// The grid of a page of lines by grade span: each line's total across the four
// spans, then the total line's four spans across the lines, then the total
// line's total from the line totals just written.
void appendGrid(FormulaTable& table, const QStringList& lines, const QString& totalLine,
                const QString& suffix = QString());

} // namespace sumforge::formulas
