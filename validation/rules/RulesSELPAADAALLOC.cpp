/*
 * Checks that the ADA allocated over all SELPA records adds up to the totals held on the first
 * record, once for each entry in allocationRules. The totals are read first, then one walk builds
 * all sums, and the comparisons follow. The totals and the sums are kept in lists that run
 * parallel to allocationRules, so the index ties the three together.
 */
#include "validation/modRulesSELPA.h"

#include "validation/engine/Amount.h"
#include "validation/engine/Record.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RuleRunner.h"

namespace ruleforge::modRulesSELPA {

using platform::KeyedCollection;
using platform::db::Recordset;

namespace {

// An allocated line of every record whose sum must equal a total of the first record.
struct AllocationRule {
    RuleText text;
    // Read from the first record only.
    QString totalColumn;
    // Added up over every record.
    QString allocatedColumn;
};

// A further entry needs no other change, since the lists below take their size from this array.
const AllocationRule allocationRules[] = {
    {{.severity = ErrorSeverity,
         .lineLetter = QStringLiteral("A"),
         .lineNumber = QStringLiteral("3"),
         .columnNo = QString(),
         .fieldName = QStringLiteral("AttCOEAllocated"),
         .caption = QStringLiteral("Attendance COE Allocated to this SELPA"),
         .message = QStringLiteral("Sum of all A-3 must equal to A-1")},
        QStringLiteral("AttCoe"), QStringLiteral("AttCOEAllocated")},
    {{.severity = ErrorSeverity,
         .lineLetter = QStringLiteral("A"),
         .lineNumber = QStringLiteral("4"),
         .columnNo = QString(),
         .fieldName = QStringLiteral("AttCoeDistFundADAAllocated"),
         .caption = QStringLiteral("Attendance District Funded County Programs Allocated to this SELPA"),
         .message = QStringLiteral("Sum of all A-4 must equal to A-2")},
        QStringLiteral("AttCoeDistFundADA"), QStringLiteral("AttCoeDistFundADAAllocated")},
};

} // namespace

std::shared_ptr<Recordset> RulesSELPAADAALLOC(Recordset& CurrentValues, KeyedCollection*)
{
    return runRuleSet(ErrorPolicy::passedOn(), CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        // Without records there is no first record to take totals from, so nothing is checked.
        if (CurrentValues.recordCount() <= 0)
            return;
        const Record record(CurrentValues);
        // The totals below are read through the cursor, so it has to be on the first record.
        CurrentValues.moveFirst();
        // Only the first record's totals count; an empty total fails the call.
        std::vector<Amount> totals;
        // Comes before the walk, so an empty total ends the call before any row is written.
        for (const AllocationRule& rule : allocationRules)
            totals.push_back(Amount::required(record.value(rule.totalColumn)));
        std::vector<Amount> allocated(std::size(allocationRules), Amount(0.0));
        forEachRecord(CurrentValues, [&] {
            for (std::size_t i = 0; i < std::size(allocationRules); ++i)
                allocated[i] += record.amount(allocationRules[i].allocatedColumn);
        });
        // Puts the cursor back on the first record, where it stands while the rows are written.
        CurrentValues.moveFirst();
        for (std::size_t i = 0; i < std::size(allocationRules); ++i) {
            // Allocations of 40 and 60 match an AttCoe total of 100; 40 and 50 give 90 and write
            // the A-3 row.
            if ((allocated[i] != totals[i]).isTrue())
                writer.write(allocationRules[i].text);
        }
    });
}

} // namespace ruleforge::modRulesSELPA
