/*
 * Builds the failure recordset in memory and fills its rows. A row takes shape in steps: AddError
 * appends it with the line, the texts and the module state set by DispatchValidation, then
 * CopyErrorKeys and SetErrorText can complete the same row while it is still current. Texts go
 * through SetErrorText so that they fit the sizes declared in CreateErrorRecordset.
 */
#include "validation/EditCheckResultSet.h"

#include "validation/modGeneralRoutines.h"

#include "platform/db/Recordset.h"

#include <exception>
#include <vector>

namespace ruleforge::modGeneralRoutines {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;

namespace {

// Runs one step of AddError; a failing step is skipped.
template <typename Step> void tryStep(Step step) noexcept
{
    // The function is noexcept, so an exception that got past this handler would end the program.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

std::unique_ptr<Recordset> CreateErrorRecordset()
{
    // The sizes given here are the ones SetErrorText cuts to, so changing one changes how much of
    // a text is kept. The names must match those that AddError and CopyErrorKeys write.
    const std::vector<FieldDefinition> fields{
        {QStringLiteral("FiscalYear"), FieldType::Long},
        {QStringLiteral("PeriodID"), FieldType::Long},
        {QStringLiteral("CountyID"), FieldType::Long},
        {QStringLiteral("SchoolDistrictID"), FieldType::Long},
        {QStringLiteral("School_ID"), FieldType::Long},
        {QStringLiteral("Table_Name"), FieldType::Text, 30},
        {QStringLiteral("FieldName"), FieldType::Text, 255},
        {QStringLiteral("Where_Clause"), FieldType::Text, 255},
        {QStringLiteral("Error_Check"), FieldType::Text, 70},
        {QStringLiteral("Form_No"), FieldType::Long},
        {QStringLiteral("Line_Name"), FieldType::Text, 50},
        {QStringLiteral("Error_Msg"), FieldType::Text, 255},
        {QStringLiteral("Error_Type"), FieldType::Text, 10},
        {QStringLiteral("Where_Clause_Description"), FieldType::Text, 255},
        {QStringLiteral("Res_County_ID"), FieldType::Long},
        {QStringLiteral("Res_School_District_ID"), FieldType::Long},
        {QStringLiteral("Line_Name2"), FieldType::Text, 50},
        {QStringLiteral("Caption"), FieldType::Text, 512},
        {QStringLiteral("Column_No"), FieldType::Text, 10},
        {QStringLiteral("Caption2"), FieldType::Text, 255},
    };
    return Recordset::createInMemory(fields);
}

// Each field is written in a step of its own, so that one failure does not stop the rest.
// Error_Msg and the key fields are not filled here.
void AddError(Recordset& ErrorRecordset, const QString& LineLetter, const QString& LineNumber, const QString& ColumnNo,
    const QString& ErrorType, const QString& FieldName, const QString& Caption)
{
    Recordset& rs = ErrorRecordset;
    tryStep([&] { rs.addNew(); });
    // Both parts are trimmed: "A " and " 4" give "A-4".
    tryStep([&] { SetErrorText(rs, QStringLiteral("Line_Name"), LineLetter.trimmed() + u'-' + LineNumber.trimmed()); });
    // The number keeps its blanks here: the last three characters of "00" & number.
    tryStep([&] {
        // "4" becomes "004" and "10" becomes "010". With a trailing blank, "4 " becomes "004 " and
        // its last three characters are "04 ".
        SetErrorText(rs, QStringLiteral("Line_Name2"),
            LineLetter.trimmed() + u'-' + (QStringLiteral("00") + LineNumber).right(3));
    });
    tryStep([&] { SetErrorText(rs, QStringLiteral("Column_No"), ColumnNo); });
    tryStep([&] { SetErrorText(rs, QStringLiteral("Caption"), Caption); });
    tryStep([&] { SetErrorText(rs, QStringLiteral("Error_Type"), ErrorType); });
    tryStep([&] { rs.setValue(QStringLiteral("Error_Check"), QStringLiteral(".")); });
    // The where text is the one in force now, so a later change of the module state does not alter
    // rows already written.
    tryStep([&] { SetErrorText(rs, QStringLiteral("Where_Clause"), CurrentWhereClause()); });
    tryStep([&] { SetErrorText(rs, QStringLiteral("Where_Clause_Description"), CurrentWhereClause()); });
    tryStep([&] { rs.setValue(QStringLiteral("Form_No"), Value(CurrentFormNo())); });
    tryStep([&] { SetErrorText(rs, QStringLiteral("FieldName"), FieldName); });
    tryStep([&] { SetErrorText(rs, QStringLiteral("Table_Name"), CurrentTableName()); });
    // Each append completes its row, so the next addNew cannot lose it.
    tryStep([&] { rs.update(); });
}

void SetErrorText(Recordset& ErrorRecordset, const QString& field, const QString& text)
{
    // A field without a positive size takes the text whole. For Error_Msg, a text of 300
    // characters keeps its first 255.
    const int size = ErrorRecordset.fieldDefinition(ErrorRecordset.fieldIndex(field)).definedSize;
    ErrorRecordset.setValue(field, size > 0 ? text.left(size) : text);
}

void CopyErrorKeys(const Recordset& CurrentValues, Recordset& ErrorRecordset)
{
    // Source name first, target name second. They differ in their underscores except for
    // School_ID, so the names cannot simply be reused.
    static const std::pair<const char16_t*, const char16_t*> keys[] = {
        {u"Fiscal_Year", u"FiscalYear"},
        {u"Period_ID", u"PeriodID"},
        {u"County_ID", u"CountyID"},
        {u"School_District_ID", u"SchoolDistrictID"},
        {u"School_ID", u"School_ID"},
    };
    // The keys are copied in order and an error ends the loop, so the keys before the failing one
    // are already written by then.
    for (const auto& [source, target] : keys)
        ErrorRecordset.setValue(QString::fromUtf16(target), CurrentValues.value(QString::fromUtf16(source)));
}

} // namespace ruleforge::modGeneralRoutines
