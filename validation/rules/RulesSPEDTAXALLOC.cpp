/*
 * Adds up the tax percentage of all records and writes one error row when the sum is not 100. The
 * whole set is judged together, so the row belongs to no single faulty record.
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

const RuleText percentagesRule{
    .severity = ErrorSeverity,
    .lineLetter = QStringLiteral("A"),
    .lineNumber = QStringLiteral("1"),
    .columnNo = QString(),
    .fieldName = QStringLiteral("TaxPer"),
    .caption = QStringLiteral("Percentage of Tax Allocation"),
    .message = QStringLiteral("Sum of all Percentages must equal 100"),
};

} // namespace

std::shared_ptr<Recordset> RulesSPEDTAXALLOC(Recordset& CurrentValues, KeyedCollection*)
{
    return runRuleSet(ErrorPolicy::passedOn(), CurrentValues, Residence::NotCarried, [&](FailureWriter& writer) {
        // An empty set must leave here, as its sum of 0 would otherwise break the rule.
        if (CurrentValues.recordCount() <= 0)
            return;
        const Record record(CurrentValues);
        RecordPosition entry(CurrentValues);
        // Starts at 0 and grows with each record: 60 and 40 pass, 60 and 30 give 90 and fail.
        Amount percentages(0.0);
        forEachRecord(CurrentValues, [&] { percentages += record.amount(QStringLiteral("TaxPer")); });
        // Must come before the write, because the walk has moved the cursor.
        entry.restore();
        // The row is keyed to the record the screen stood on: the first.
        if ((percentages != 100).isTrue())
            writer.write(percentagesRule);
    });
}

} // namespace ruleforge::modRulesSELPA
