#pragma once

#include "calculation/FormulaStep.h"
#include "platform/value/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

namespace sumforge::modGeneralRoutines {

// The component's two connection strings: module state shared by every
// clsCalculate object on the same thread while the library is loaded (each
// thread has its own pair, empty until written). Stored as given, never cleared.
void SetCurrentConnectionString(const QString& value);
QString CurrentConnectionString();
void SetPriorYearConnectionString(const QString& value);
QString PriorYearConnectionString();

// Runs the calculation of the form code (compared upper-cased, not trimmed)
// on CurrentValues and returns its result; a code without a calculation
// answers true and touches nothing. Params is passed on untouched.
bool DispatchCalculation(const QString& TableName, platform::db::Recordset& CurrentValues,
                         platform::KeyedCollection* Params);

// The form codes that have a calculation, in the order they are compared.
QStringList calculationFormCodes();
// The formula table the calculation of a form code runs; null for a code whose
// calculation is written out as code, or that has none.
const FormulaTable* formulaTableOf(const QString& formCode);

// A WHERE clause over key columns of a rate or unit table, selecting the row
// that belongs to the current record. The text begins with a carriage return
// so that it can follow a table name directly; each condition compares one
// column with a bound parameter.
struct KeyCondition {
    QString sql;                             // "\rWHERE Fiscal_Year = ?\rAND Period_ID = ?..."
    std::vector<platform::Value> parameters; // the record's key values, as whole numbers
    // The same clause with the values written in as decimal numbers.
    QString literalText() const;
};

// The record's own key and its SELPA member district and school:
// Fiscal_Year, Period_ID, County_ID, School_District_ID, School_ID,
// SelpaAuDist, SelpaAuDistSchoolId, each compared with the column of the same name.
KeyCondition keyCondition(platform::db::Recordset& rs);
// The member district's row of a rate table: Fiscal_Year, and Au_County,
// School_District_ID, School_ID compared with the record's County_ID,
// SelpaAuDist and SelpaAuDistSchoolId.
KeyCondition selpaCondition(platform::db::Recordset& rs);

// Both give an empty clause for a recordset without records. A key value
// that is missing, Null or not a whole 32-bit number throws
// std::invalid_argument (a missing column: the recordset's DbError).
QString BuildKeyWhereText(platform::db::Recordset& rs);
QString BuildSelpaWhereText(platform::db::Recordset& rs);

} // namespace sumforge::modGeneralRoutines
