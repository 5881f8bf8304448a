#pragma once

#include "calculation/FormulaStep.h"
#include "platform/db/Recordset.h"
#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace calculation_tests {

using Values = std::vector<std::pair<QString, platform::Value>>;

// Every column a formula table reads or writes, each once, in first use order.
QStringList columnsOf(const sumforge::FormulaTable& formulas);

// The formula table that the dispatcher runs for a form code.
const sumforge::FormulaTable& formulasFor(const QString& formCode);

// An in-memory recordset with Double fields named `columns` plus any further
// column that `extra` names.
std::unique_ptr<platform::db::Recordset> recordsetWith(const QStringList& columns, const Values& extra = {});

// Appends a record holding 0 in every field, then the values of `values`.
void addRecord(platform::db::Recordset& records, const Values& values = {});

// "Null" or the number, for messages.
std::string describe(const platform::Value& value);

// Expects each named field of the current record to hold the value given:
// Null where Null is given, else a number equal to it.
void expectFields(platform::db::Recordset& records, const Values& expected, const std::string& context);

} // namespace calculation_tests
