/*
 * Runs the body of a rule set and returns its failure rows, with errors handled as the policy
 * says. The recordset is created first, the body fills it through a FailureWriter, and the last
 * row is completed before the return. Under a trapped policy an exception becomes one more row
 * after those already written.
 */
#include "validation/engine/RuleRunner.h"

#include "validation/EditCheckResultSet.h"
#include "validation/engine/RecordPosition.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <exception>

namespace ruleforge {

using platform::db::DbError;
using platform::db::EditMode;
using platform::db::Recordset;

namespace {

constexpr int DescriptionLength = 50;

// Completes the row written last, so the caller receives finished rows.
void completeLastRow(Recordset& failures)
{
    // The edit mode is checked because there may be no pending row, for instance when no rule
    // fired.
    if (failures.editMode() != EditMode::None)
        failures.update();
}

} // namespace

ErrorPolicy ErrorPolicy::trapped(
    const QString& lineLetter, const QString& lineNumber, const QString& columnNo, const QString& fieldName)
{
    ErrorPolicy policy;
    policy.m_trapped = true;
    policy.m_lineLetter = lineLetter;
    policy.m_lineNumber = lineNumber;
    policy.m_columnNo = columnNo;
    policy.m_fieldName = fieldName;
    return policy;
}

ErrorPolicy ErrorPolicy::passedOn()
{
    return ErrorPolicy();
}

void ErrorPolicy::writeUnexpectedErrorRow(Recordset& failures, const QString& description) const
{
    modGeneralRoutines::AddError(
        failures, m_lineLetter, m_lineNumber, m_columnNo, ErrorSeverity, m_fieldName, QString());
    // The where text is cut to 50 characters, so a longer description loses its end.
    failures.setValue(QStringLiteral("Where_Clause"), description.left(DescriptionLength));
    failures.setValue(QStringLiteral("Error_Msg"), UnexpectedErrorMessage);
}

std::shared_ptr<Recordset> runRuleSet(
    const ErrorPolicy& policy, Recordset& currentValues, Residence residence, const RuleSetBody& body)
{
    std::shared_ptr<Recordset> failures = modGeneralRoutines::CreateErrorRecordset();
    if (hasNoRecords(currentValues))
        return failures;
    FailureWriter writer(*failures, currentValues, residence);
    // Here an exception leaves the function at once: the last row is not completed and the caller
    // gets no recordset, not even the rows already written.
    if (!policy.isTrapped()) {
        body(writer);
        completeLastRow(*failures);
        return failures;
    }
    try {
        body(writer);
    } catch (...) {
        // The text is fetched inside the handler, where current_exception still refers to the
        // error being handled.
        const QString description = describeError(std::current_exception());
        // A row left half written by the failing rule is kept as it stands.
        policy.writeUnexpectedErrorRow(*failures, description);
    }
    completeLastRow(*failures);
    return failures;
}

QString describeError(const std::exception_ptr& error)
{
    try {
        // Rethrowing lets the catch clauses sort the error by type. DbError comes first so that
        // its own message is used.
        std::rethrow_exception(error);
    } catch (const DbError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace ruleforge
