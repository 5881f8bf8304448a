#pragma once

#include "validation/engine/GradeSpan.h"
#include "validation/engine/RecordRule.h"
#include "validation/rules/CharterFrame.h"

#include <QString>

#include <functional>
#include <vector>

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

// The four program lines of the charter attendance screens, in line order:
// regular ADA, extended year special education, nonpublic schools and their
// extended year.
const std::vector<CharterProgram>& charterAttendancePrograms();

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

// Each classroom-based line of a section at most its program line: the
// section's lines start at `firstLine` (a program line, then its
// classroom-based line, for each program in turn), its columns end in `ending`.
RecordRules classroomBasedLines(
    const std::vector<CharterProgram>& programs, const QString& letter, int firstLine, const QString& ending);

// For each program line and its classroom-based line of section A, the sum of
// the line over rows of another section (first line `firstLine`, columns
// ending in `rowEnding`) equals the record's line. `message` names the
// section's line as %1 and the record's line as %2; the captions are the
// programs' captions.
TotalRules sectionTotals(const std::vector<CharterProgram>& programs, const QString& letter, int firstLine,
    const QString& rowEnding, const QString& message);

// The column of each grade span, in span order.
QStringList columnsOf(const SpanColumn& column);

// The site-type warning: `SiteType` is exactly `siteType` and, for some pair
// of `adaTotals` and `classroomBasedTotals`, the ADA total is above 0 and the
// classroom-based total 0 (or, with `classroomBasedReported`, above 0).
RecordRule siteTypeWarning(const QString& siteType, bool classroomBasedReported, const QString& message,
    const QStringList& adaTotals, const QStringList& classroomBasedTotals);

// The closing rules of a charter school's record: B-3 (course-based
// independent study) at most the non-classroom-based totals of line
// `nonClassroomLine`, B-4 at most the ADA not eligible for funding (B-2), and
// the two site-type warnings naming the classroom-based totals line
// `classroomTotalLine`.
void appendCourseBasedAndSiteTypeRules(RecordRules& rules, const QString& nonClassroomLine,
    const QString& courseBasedCaption, const QString& classroomTotalLine);

// Line `number` of `letter` needs one of its two program boxes when it holds
// ADA: fails when `Other_Total` is above 0 and `Other_Opportunity` and
// `Other_SpecializedSecondarySchools` are both 0.
RecordRule programBoxesRule(
    const QString& letter, const QString& number, const QString& caption, const QString& message);

// "A-1"
QString lineName(const QString& letter, int number);
// "Classroom-based ADA included in A-1"
QString classroomBasedCaption(const QString& line);

// An error text with an empty column.
RuleText errorText(const QString& letter, const QString& number, const QString& fieldName, const QString& caption,
    const QString& message);

void append(RecordRules& rules, RecordRules more);
void append(TotalRules& rules, TotalRules more);

} // namespace ruleforge
