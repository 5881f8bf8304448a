/*
 * Turns a rule's text into one failure row, tied to the record on which currentValues stands at
 * the time of the call. The writer owns neither recordset, so both must outlive it. It does not
 * call update itself, so the row may still be pending when write returns.
 */
#include "validation/engine/FailureWriter.h"

#include "validation/EditCheckResultSet.h"

#include "platform/db/Recordset.h"

namespace ruleforge {

using platform::db::Recordset;

FailureWriter::FailureWriter(Recordset& failures, const Recordset& currentValues, Residence residence)
    : m_failures(&failures)
    , m_currentValues(&currentValues)
    , m_residence(residence)
{
}

void FailureWriter::write(const RuleText& text, const std::optional<QString>& whereClause)
{
    modGeneralRoutines::AddError(
        *m_failures, text.lineLetter, text.lineNumber, text.columnNo, text.severity, text.fieldName, text.caption);
    if (m_residence == Residence::Carried) {
        m_failures->setValue(QStringLiteral("Res_County_ID"), m_currentValues->value(QStringLiteral("RES_COUNTY_ID")));
        m_failures->setValue(
            QStringLiteral("Res_School_District_ID"), m_currentValues->value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")));
    }
    // Without a value the where text is left alone; it comes after AddError so that the
    // replacement is what stays in the row.
    if (whereClause)
        modGeneralRoutines::SetErrorText(*m_failures, QStringLiteral("Where_Clause"), *whereClause);
    modGeneralRoutines::SetErrorText(*m_failures, QStringLiteral("Error_Msg"), text.message);
    modGeneralRoutines::CopyErrorKeys(*m_currentValues, *m_failures);
}

} // namespace ruleforge
