#pragma once

#include "validation/engine/FailureWriter.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform::db {
class Recordset;
}

namespace ruleforge {

inline const QString UnexpectedErrorMessage = QStringLiteral("Unexpected Error generated in Rule Validation Engine");

// How a rule set meets a run-time error inside its rules.
class ErrorPolicy {
public:
    // The error ends the rule set: the rows written so far stay, one
    // unexpected-error row follows (the given line, column and field name,
    // severity "E", no caption, no key; the first 50 characters of the error's
    // description in Where_Clause) and the rule set returns normally.
    static ErrorPolicy trapped(
        const QString& lineLetter, const QString& lineNumber, const QString& columnNo, const QString& fieldName);
    // The error passes to the caller, so the Validate call fails.
    static ErrorPolicy passedOn();

    bool isTrapped() const { return m_trapped; }
    // Writes the unexpected-error row for an error with this description.
    void writeUnexpectedErrorRow(platform::db::Recordset& failures, const QString& description) const;

private:
    bool m_trapped = false;
    QString m_lineLetter;
    QString m_lineNumber;
    QString m_columnNo;
    QString m_fieldName;
};

// The rules of one rule set, called with a writer for its failure rows while
// CurrentValues has records.
using RuleSetBody = std::function<void(FailureWriter& writer)>;

// Runs a rule set: creates its EditCheckResultSet, returns it empty when
// CurrentValues has no record (the body is not called, nothing is read), and
// otherwise runs the body under the rule set's error policy.
std::shared_ptr<platform::db::Recordset> runRuleSet(
    const ErrorPolicy& policy, platform::db::Recordset& currentValues, Residence residence, const RuleSetBody& body);

// The text of a run-time error as an unexpected-error row reports it.
QString describeError(const std::exception_ptr& error);

} // namespace ruleforge
