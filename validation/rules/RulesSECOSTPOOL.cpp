/*
 * Walks the extraordinary cost pool records and writes warnings, not errors, for a student whose
 * nonpublic school cost is zero or whose placement date is too early. Both tests look at one
 * record at a time and can both fire for it. Each row carries the provider's licence number and
 * name, so the log shows which student's record is meant.
 */
#include "validation/modRulesSELPA.h"

#include "validation/engine/Record.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RuleRunner.h"

#include <QDate>

namespace ruleforge::modRulesSELPA {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

// Warning severity, as for the placement rule below.
const RuleText costRule{
    .severity = WarningSeverity,
    .lineLetter = QStringLiteral("A"),
    .lineNumber = QStringLiteral("10"),
    .columnNo = QString(),
    .fieldName = QStringLiteral("TotalNonPubSinglePlace"),
    .caption = QStringLiteral("Total Nonpublic School Costs for this Student"),
    .message = QStringLiteral("Should be greater than zero"),
};

const RuleText placementDateRule{
    .severity = WarningSeverity,
    .lineLetter = QStringLiteral("A"),
    .lineNumber = QStringLiteral("8"),
    .columnNo = QString(),
    .fieldName = QStringLiteral("StudentPlacementDate"),
    .caption = QStringLiteral("Student Placement Date"),
    .message = QStringLiteral("Student placement date ineligible for Extraordinary Cost Pool"),
};

// Placements before this day are not eligible for the cost pool.
const QDate firstEligiblePlacement(1998, 7, 1);

} // namespace

std::shared_ptr<Recordset> RulesSECOSTPOOL(Recordset& CurrentValues, KeyedCollection*)
{
    const auto policy = ErrorPolicy::trapped(
        QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("SeCostPool"));
    return runRuleSet(policy, CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        // Reads through CurrentValues, so this one object serves every record of the walk.
        const Record record(CurrentValues);
        // Keeps the entry position, which is put back after the walk.
        RecordPosition entry(CurrentValues);
        forEachRecord(CurrentValues, [&] {
            // The error log names the student's provider instead of the where text.
            const QString provider = record.text(QStringLiteral("LicenseNumber")) + QStringLiteral("  ")
                + record.text(QStringLiteral("Name"));
            // A cost of 0 writes the warning, 0.01 does not.
            if ((record.amount(QStringLiteral("TotalNonPubSinglePlace")) == 0).isTrue())
                writer.write(costRule, provider);
            // A Null placement date cannot be taken as a date: the check ends
            // with the unexpected-error row.
            const std::optional<QDateTime> placed = record.date(QStringLiteral("StudentPlacementDate"));
            // Only the day counts, as the time is dropped: June 30, 1998 is warned about at any
            // hour, July 1, 1998 is not.
            if (placed && placed->date() < firstEligiblePlacement)
                writer.write(placementDateRule, provider);
        });
        entry.restore();
    });
}

} // namespace ruleforge::modRulesSELPA
