/*
 * Checks a county office's attendance record for Section B lines that claim more ADA than Section
 * A holds in the same column. RulesATTCOE opens a rule run, wraps the current record and applies
 * the list from countyOfficeRules, which is built once and shared by later calls. The rules differ
 * only in their text, the column tested and the total it is held against; failures go out through
 * the writer the run supplies.
 */
#include "validation/modRulesAttendance.h"

#include "validation/engine/RecordRule.h"
#include "validation/engine/RuleRunner.h"

namespace ruleforge::modRulesAttendance {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

// The two ceilings: elementary columns are held against the first, high school columns against the
// second. Each is one stored column, read as it stands and not added up here from lines A-1 to
// A-3.
const QString elementaryTotal = QStringLiteral("TotalADAElementary");
const QString highSchoolTotal = QStringLiteral("TotalADAHigh");

const QString independentStudyCaption =
    QStringLiteral("Full-Time Traditional Independent Study ADA, pursuant to EC 51747, included in Section A");
const QString courseBasedCaption =
    QStringLiteral("Course Based Independent Study ADA, pursuant to EC 51749.5, included in Section A");

// Fills in what the rules share: error severity, letter B and no column number. The field name
// given here only labels the failure; the column compared is passed separately to notAbove, so a
// renamed field may need changing in both places.
RuleText coeRule(const QString& lineNumber, const QString& fieldName, const QString& caption, const QString& message)
{
    return {.severity = ErrorSeverity,
        .lineLetter = QStringLiteral("B"),
        .lineNumber = lineNumber,
        .columnNo = QString(),
        .fieldName = fieldName,
        .caption = caption,
        .message = message};
}

const RecordRules& countyOfficeRules()
{
    // The totals are inclusive limits: 12.5 against a total of 12.5 passes, 12.51 does not.
    static const RecordRules rules{
        notAbove(coeRule(QStringLiteral("3"), QStringLiteral("ADAStudentsFulltimeIndependentStudyElem"),
                     independentStudyCaption,
                     QStringLiteral("Line B-3 Full-Time Traditional Independent Study ADA cannot exceed the sum of ADA "
                                    "reported on lines A-1 to A-3, Elementary Column.")),
            QStringLiteral("ADAStudentsFulltimeIndependentStudyElem"), {elementaryTotal}),
        notAbove(coeRule(QStringLiteral("3"), QStringLiteral("ADAStudentsFulltimeIndependentStudyHigh"),
                     independentStudyCaption,
                     QStringLiteral("Line B-3 Full-Time Traditional Independent Study ADA cannot exceed the sum of ADA "
                                    "reported on lines A-1 to A-3, High School Column.")),
            QStringLiteral("ADAStudentsFulltimeIndependentStudyHigh"), {highSchoolTotal}),
        notAbove(coeRule(QStringLiteral("5"), QStringLiteral("CourseBasedIndStudyElem"), courseBasedCaption,
                     QStringLiteral("Line B-5 Course Based Independent Study ADA cannot exceed the sum of ADA reported "
                                    "on lines A-1 to A-3, Elementary Column.")),
            QStringLiteral("CourseBasedIndStudyElem"), {elementaryTotal}),
        notAbove(coeRule(QStringLiteral("5"), QStringLiteral("CourseBasedIndStudyHigh"), courseBasedCaption,
                     QStringLiteral("Line B-5 Course Based Independent Study ADA cannot exceed the sum of ADA reported "
                                    "on lines A-1 to A-3, High School Column.")),
            QStringLiteral("CourseBasedIndStudyHigh"), {highSchoolTotal}),
        // The row names the line's field, not the elementary column compared.
        notAbove(coeRule(QStringLiteral("7"), QStringLiteral("ADAForTransK"),
                     QStringLiteral("ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in "
                                    "Section A (Lines A-1 through A-3, Elementary Column, First Year ADA Only)"),
                     QStringLiteral("Line B-7 Transitional Kindergarten ADA cannot exceed the sum of ADA reported on "
                                    "lines A-1 through A-3, Elementary Column (First Year ADA Only).")),
            QStringLiteral("ADAForTransKElem"), {elementaryTotal}),
    };
    return rules;
}

} // namespace

// Checks just the row the recordset stands on, with no loop here, so the caller must position it
// first. The collection argument is not read.
std::shared_ptr<Recordset> RulesATTCOE(Recordset& CurrentValues, KeyedCollection*)
{
    // The county office's one record: the record the screen stands on.
    return runRuleSet(ErrorPolicy::passedOn(), CurrentValues, Residence::NotCarried,
        [&](FailureWriter& writer) { applyRules(countyOfficeRules(), Record(CurrentValues), writer); });
}

} // namespace ruleforge::modRulesAttendance
