#pragma once

#include <QString>

#include <memory>

namespace platform::db {
class Recordset;
}

// The failure recordset every rule set returns (one row per rule failure) and
// the three routines that fill it.
namespace ruleforge::modGeneralRoutines {

// Fields of the EditCheckResultSet, in their order:
// FiscalYear, PeriodID, CountyID, SchoolDistrictID, School_ID (32-bit integers),
// Table_Name (text 30), FieldName (255), Where_Clause (255), Error_Check (70),
// Form_No (32-bit), Line_Name (50), Error_Msg (255), Error_Type (10),
// Where_Clause_Description (255), Res_County_ID, Res_School_District_ID
// (32-bit), Line_Name2 (50), Caption (512), Column_No (10), Caption2 (255).
// A field that nothing fills stays Null.
inline constexpr int EditCheckFieldCount = 20;

// A new, empty, in-memory EditCheckResultSet.
std::unique_ptr<platform::db::Recordset> CreateErrorRecordset();

// Appends a row and leaves it current. Fills Line_Name ("A-10"), Line_Name2
// ("A-010"), Column_No, Caption, Error_Type, Error_Check ("."), Where_Clause
// and Where_Clause_Description (the current where text), Form_No, FieldName
// and Table_Name (the current form code), each text cut to its field's size
// (SetErrorText). Never throws: a step that fails
// leaves its field Null and the others are still written.
void AddError(platform::db::Recordset& ErrorRecordset, const QString& LineLetter, const QString& LineNumber,
    const QString& ColumnNo, const QString& ErrorType, const QString& FieldName, const QString& Caption);

// Writes a text into a field of the current row, cut to the field's declared
// size (255 for Error_Msg, 512 for Caption ...), so that a long message never
// costs its row where a store keeps only that many characters.
void SetErrorText(platform::db::Recordset& ErrorRecordset, const QString& field, const QString& text);

// Copies the key (Fiscal_Year, Period_ID, County_ID, School_District_ID,
// School_ID) of the current record of CurrentValues into the current row of
// ErrorRecordset. Throws when CurrentValues stands on no record or lacks a key.
void CopyErrorKeys(const platform::db::Recordset& CurrentValues, platform::db::Recordset& ErrorRecordset);

} // namespace ruleforge::modGeneralRoutines
