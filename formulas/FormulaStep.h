#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace formulas {

// What one step of a calculation does with its operand columns.
enum class Operation {
    Sum,        // operands added from left to right
    Difference, // first operand minus second
    Copy        // the single operand's value, unchanged (Null and Empty included)
};

// One statement of a calculation: the target column of the current record
// receives the operation over the operand columns of the same record.
struct FormulaStep {
    QString target;
    Operation operation = Operation::Sum;
    QStringList operands;
};

// The statements of one form code, in the order they run on every record:
// a later step that names an earlier target reads the value just written.
using FormulaTable = std::vector<FormulaStep>;

} // namespace formulas
