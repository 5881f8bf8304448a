#pragma once

#include "validation/engine/GradeSpan.h"
#include "validation/engine/RecordRule.h"
#include "validation/rules/CharterFrame.h"

#include <QString>

#include <functional>

namespace ruleforge {

// A program line of the charter screens: its column stem and its caption. A
// column is the stem, the grade span and an ending ("_CB", "_NRes" ...);
// community day school columns use the span without its "Grades" word
// (`CdsTKTO3_Res`, `RegularADA_GradesTKTO3_Res`).
struct CharterProgram {
    QString stem; // "RegularADA_", "Cds"
    QString caption;
    bool shortSpan = false;

    QString column(const GradeSpan& span, const QString& ending = QString()) const;
};

// The column of a span in a family of rules.
using SpanColumn = std::function<QString(const GradeSpan& span)>;

// The span's column of line B-2 (C-2 on the all-charter-district screen):
// `NCBAdaTKTO3`, `NCBAdaGrades4TO6` ...
QString notEligibleAdaColumn(const GradeSpan& span);

// "Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)": one
// error per span when the span's `tested` column exceeds its `limit` column.
RecordRules lineAtMostLine(const QString& letter, int number, const QString& limitLine, const QString& caption,
    const SpanColumn& tested, const SpanColumn& limit);

// One total per span; "TK/K-3" in `text`'s message stands for the span.
TotalRules spanTotals(const RuleText& text, const SpanColumn& rowColumn, const SpanColumn& recordColumn);

// The site-type warning: `SiteType` is exactly `siteType` and some span has an
// ADA total above 0 whose classroom-based total is 0 (or, with
// `classroomBasedReported`, above 0).
RecordRule siteTypeWarning(const QString& siteType, bool classroomBasedReported, const QString& message,
    const SpanColumn& adaTotal, const SpanColumn& classroomBasedTotal);

// An error text with an empty column.
RuleText errorText(const QString& letter, const QString& number, const QString& fieldName, const QString& caption,
    const QString& message);

void append(RecordRules& rules, RecordRules more);
void append(TotalRules& rules, TotalRules more);

} // namespace ruleforge
