#include "formulas/RecordWalk.h"

#include "platform/db/Recordset.h"

#include <exception>
#include <utility>

namespace formulas {
namespace {

using platform::Value;
using platform::db::Field;
using platform::db::Recordset;

// A step with its columns looked up. Steps are looked up when they first run,
// so a missing column fails exactly where its statement stands: the steps
// before it have already written the first record.
struct ResolvedStep {
    Field target;
    std::vector<Field> operands;
};

ResolvedStep resolve(Recordset& records, const FormulaStep& step)
{
    std::vector<Field> operands;
    operands.reserve(std::size_t(step.operands.size()));
    for (const QString& name : step.operands)
        operands.push_back(records.field(name));
    return {records.field(step.target), std::move(operands)};
}

Value evaluate(Operation operation, const std::vector<Field>& operands)
{
    switch (operation) {
    case Operation::Copy:
        return operands.front().value();
    case Operation::Difference:
        return operands[0].value() - operands[1].value();
    case Operation::Sum:
        break;
    }
    Value total = operands.front().value();
    for (std::size_t i = 1; i < operands.size(); ++i)
        total = total + operands[i].value();
    return total;
}

void computeRecords(Recordset& records, const FormulaTable& formulas)
{
    std::vector<ResolvedStep> resolved;
    resolved.reserve(formulas.size());
    records.moveFirst();
    while (!records.eof()) {
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            if (i == resolved.size())
                resolved.push_back(resolve(records, formulas[i]));
            const ResolvedStep& step = resolved[i];
            step.target.setValue(evaluate(formulas[i].operation, step.operands));
        }
        records.moveNext();
    }
}

// Makes the record of `position` (an absolutePosition taken before the walk)
// current again. Before the first record or after the last it goes back
// there, rather than counting from the first record by a marker value.
void restorePosition(Recordset& records, int position)
{
    if (position == Recordset::PositionBof) {
        records.moveFirst();
        records.movePrevious();
    } else if (position < 1) {
        records.moveLast();
        records.moveNext();
    } else {
        records.moveFirst();
        if (position > 1)
            records.move(position - 1);
    }
}

} // namespace

void computeCurrentRecord(Recordset& records, const FormulaTable& formulas)
{
    for (const FormulaStep& formula : formulas) {
        const ResolvedStep step = resolve(records, formula);
        step.target.setValue(evaluate(formula.operation, step.operands));
    }
}

bool walkRecords(Recordset& records, const FormulaTable& formulas)
{
    if (records.bof() && records.eof())
        return true;
    const int position = records.absolutePosition();
    bool computed = true;
    try {
        computeRecords(records, formulas);
    } catch (const std::exception&) {
        computed = false;
    }
    restorePosition(records, position);
    return computed;
}

} // namespace formulas
