#pragma once

#include <QString>

#include <cstdint>

// Module-level state of the validation component: shared by every clsValidate
// object while the library is loaded, and never reset. Not guarded: the
// component is called from one thread, one call at a time.
namespace ruleforge::modGeneralRoutines {

// Connection string of the current-year database; the dispatcher and every
// rule set that reads the database open a connection of their own with it.
void SetCurrentConnectionString(const QString& value);
QString CurrentConnectionString();
// Connection string of a prior-year database: kept and returned, read by no rule.
void SetPriorYearConnectionString(const QString& value);
QString PriorYearConnectionString();

// What every failure row of the current call carries: the form code as the
// caller passed it, its form number and the where text of the first record.
void SetCurrentTableName(const QString& value);
QString CurrentTableName();
void SetCurrentFormNo(std::int32_t value);
std::int32_t CurrentFormNo();
void SetCurrentWhereClause(const QString& value);
QString CurrentWhereClause();

} // namespace ruleforge::modGeneralRoutines
