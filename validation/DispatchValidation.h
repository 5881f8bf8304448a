#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class KeyedCollection;
}
namespace platform::db {
class Recordset;
}

namespace ruleforge::modGeneralRoutines {

// Runs the rule set of a form code over the screen's records:
//  - looks the form number up in the forms catalogue (0 when the code is not
//    there) on a connection of its own, the code bound as a parameter;
//  - keeps the code as passed for the failure rows;
//  - builds the where text from the first record (when there is one);
//  - calls the rule set of the upper-cased code with CurrentValues on its
//    first record, and Params passed on unread;
//  - puts CurrentValues back where it stood on entry (also when it stood
//    before the first or after the last record, and also when a rule set fails).
// Returns the rule set's EditCheckResultSet, or null for a code without a rule
// set. Errors are not trapped here: a failing lookup, a Null key of the first
// record or an error of a rule set without a trap fails the call.
std::shared_ptr<platform::db::Recordset> DispatchValidation(
    const QString& TableName, platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params);

// The form codes that have a rule set, in the order they are tested.
QStringList ruleSetFormCodes();

// The where text of the current record:
// "Fiscal_Year = 2017 AND Period_ID = 2 AND County_ID = 7 AND School_District_ID = 12345 AND School_ID = 0".
// A Null key value is a run-time error.
QString whereClauseOf(const platform::db::Recordset& record);

} // namespace ruleforge::modGeneralRoutines
