/*
 * Connects form codes to calculation procedures, keeps the connection strings and builds key
 * conditions from a record. A dispatch call upper-cases the form code, searches one constant table
 * and runs the procedure found; the lookup of formula tables searches the same entries, so both
 * agree on which codes exist. The key conditions keep statement text and values apart, with one
 * placeholder per value, and can also be written out as plain text.
 */
#include "calculation/modGeneralRoutines.h"

#include "calculation/CalculationProcedure.h"
#include "calculation/modCalculationsAttendance.h"
#include "calculation/modCalculationsCharter.h"
#include "calculation/modCalculationsSELPA.h"
#include "calculation/modCalculationsTaxes.h"
#include "platform/db/Recordset.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace sumforge::modGeneralRoutines {
namespace {

using platform::Value;
using platform::db::Recordset;

struct ModuleState {
    QString currentConnectionString;
    QString priorYearConnectionString;
};

ModuleState& moduleState()
{
    // Each thread has its own copy, which starts with null strings. A connection string must
    // therefore be set on the thread that later calculates.
    thread_local ModuleState state;
    return state;
}

struct DispatchEntry {
    // Must be written in upper case, because the lookups upper-case the caller's code and then
    // compare exactly.
    const char* formCode;
    CalculationProcedure procedure;
    // The formula table the procedure runs; null when it is written as code.
    const FormulaTable& (*formulas)() = nullptr;
};

namespace attendance = modCalculationsAttendance;
namespace charter = modCalculationsCharter;
namespace selpa = modCalculationsSELPA;
namespace taxes = modCalculationsTaxes;

// Compared in this order; the first equal code wins.
constexpr DispatchEntry dispatchTable[] = {
    {"ATTCOE", attendance::Calculate_ATTCOE, attendance::countyOfficeFormulas},
    {"ATTCOEDISTFUNDADA", attendance::Calculate_ATTCOEDISTFUNDADA, attendance::districtFundedCountyFormulas},
    {"FOSTERYOUTHNSHS", attendance::Calculate_FOSTERYOUTHNSHS, attendance::fosterYouthSmallHighFormulas},
    {"ATT_SD", attendance::Calculate_ATT_SD, attendance::districtAttendanceFormulas},
    {"ATT_SD_BS", attendance::Calculate_ATT_SD_BS, attendance::attendanceSupplementFormulas},
    {"ATT_SD_BAOE", attendance::Calculate_ATT_SD_BAOE, attendance::attendanceSupplementFormulas},
    {"ATT_SD_SUPP", attendance::Calculate_ATT_SD_SUPP, attendance::attendanceSupplementFormulas},
    {"BRL_SD_NSES_ADA", attendance::Calculate_BRL_SD_NSES_ADA, attendance::smallElementaryFormulas},
    {"BRL_SD_NSHS_ADA", attendance::Calculate_BRL_SD_NSHS_ADA, attendance::smallHighFormulas},
    {"NSS", attendance::Calculate_NSS, attendance::smallSchoolFormulas},
    {"ATTCSACD", charter::Calculate_ATTCSACD},
    {"ATTCOECS", charter::Calculate_ATTCOECS, charter::countyCharterFormulas},
    {"ATTCOECSTRACK", charter::Calculate_ATTCOECSTRACK, charter::countyCharterTrackFormulas},
    {"CS_BA", charter::Calculate_CS_BA, charter::charterBasicAidFormulas},
    {"INFANTFUNDING", selpa::Calculate_INFANTFUNDING, selpa::infantFundingFormulas},
    {"INFANTFUNDINGBP", selpa::Calculate_INFANTFUNDINGBP},
    {"SELPAMENTALHEALTH", selpa::Calculate_SELPAMENTALHEALTH, selpa::mentalHealthFormulas},
    {"TAX", taxes::Calculate_TAX, taxes::taxFormulas},
    {"TAXMISC", taxes::Calculate_TAXMISC, taxes::miscellaneousFundsFormulas},
};

// One condition: a column of the selected table and the record's column
// whose value it must equal.
struct KeyTerm {
    const char* tableColumn;
    const char* recordColumn;
};

// The order of the terms fixes the order of the placeholders and of the values bound to them.
constexpr KeyTerm keyTerms[] = {
    {"Fiscal_Year", "Fiscal_Year"},
    {"Period_ID", "Period_ID"},
    {"County_ID", "County_ID"},
    {"School_District_ID", "School_District_ID"},
    {"School_ID", "School_ID"},
    {"SelpaAuDist", "SelpaAuDist"},
    {"SelpaAuDistSchoolId", "SelpaAuDistSchoolId"},
};

// Here the two column names differ in three of the four terms: the record's County_ID, for
// example, is compared with the table's Au_County.
constexpr KeyTerm selpaTerms[] = {
    {"Fiscal_Year", "Fiscal_Year"},
    {"Au_County", "County_ID"},
    {"School_District_ID", "SelpaAuDist"},
    {"School_ID", "SelpaAuDistSchoolId"},
};

// Key values reach the statement only as whole numbers.
Value wholeNumberKey(const Value& value, const char* column)
{
    bool whole = false;
    if (value.type() == Value::Type::Long) {
        whole = true;
    } else if (value.type() == Value::Type::Double) {
        const double d = value.toDouble();
        // The range is tested before the cast below, since converting a double outside the 32-bit
        // range is undefined in C++. 12.0 passes, while 12.5, NaN and 3000000000 do not.
        whole = std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<std::int32_t>::min()
                && d <= std::numeric_limits<std::int32_t>::max();
    }
    // Any type other than Long and Double ends here too, digits held as text included.
    if (!whole)
        throw std::invalid_argument(QStringLiteral("Key column %1 does not hold a whole number")
                                        .arg(QLatin1String(column))
                                        .toStdString());
    return Value(static_cast<std::int32_t>(value.toDouble()));
}

template <std::size_t N>
KeyCondition buildCondition(Recordset& rs, const KeyTerm (&terms)[N])
{
    KeyCondition condition;
    // A recordset without records yields an empty condition with no WHERE at all, so a statement
    // extended by it is not restricted; callers have to allow for that.
    if (rs.bof() && rs.eof())
        return condition;
    for (std::size_t i = 0; i < N; ++i) {
        // Each term starts with a carriage return, so the text can be appended directly to a
        // statement. The first term opens with WHERE, the later ones with AND.
        condition.sql += QStringLiteral("\r%1%2 = ?")
                             .arg(i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND "),
                                  QLatin1String(terms[i].tableColumn));
        // The value is added in the same turn as its placeholder, which keeps the two in step. A
        // refused value throws, and the half-built condition is lost with it.
        condition.parameters.push_back(
            wholeNumberKey(rs.value(QLatin1String(terms[i].recordColumn)), terms[i].recordColumn));
    }
    return condition;
}

} // namespace

void SetCurrentConnectionString(const QString& value)
{
    moduleState().currentConnectionString = value;
}

QString CurrentConnectionString()
{
    return moduleState().currentConnectionString;
}

void SetPriorYearConnectionString(const QString& value)
{
    moduleState().priorYearConnectionString = value;
}

QString PriorYearConnectionString()
{
    return moduleState().priorYearConnectionString;
}

bool DispatchCalculation(const QString& TableName, Recordset& CurrentValues, platform::KeyedCollection* Params)
{
    // Whole codes are compared, so ATT_SD does not catch ATT_SD_BS and case does not matter.
    const QString formCode = TableName.toUpper();
    for (const DispatchEntry& entry : dispatchTable) {
        if (formCode == QLatin1String(entry.formCode))
            return entry.procedure(CurrentValues, Params);
    }
    // A form without a calculation counts as success, so true does not prove that anything was
    // calculated.
    return true;
}

QStringList calculationFormCodes()
{
    QStringList codes;
    for (const DispatchEntry& entry : dispatchTable)
        codes << QString::fromLatin1(entry.formCode);
    return codes;
}

const FormulaTable* formulaTableOf(const QString& formCode)
{
    const QString code = formCode.toUpper();
    for (const DispatchEntry& entry : dispatchTable) {
        // Null has two meanings for the caller: the code is unknown, or its procedure has no
        // formula table, as with ATTCSACD.
        if (code == QLatin1String(entry.formCode))
            return entry.formulas != nullptr ? &entry.formulas() : nullptr;
    }
    return nullptr;
}

QString KeyCondition::literalText() const
{
    QString text = sql;
    qsizetype at = 0;
    for (const Value& value : parameters) {
        // Searching on from the end of the last number fills the placeholders from left to right:
        // values 2024 and 7 turn "Fiscal_Year = ?" and "Period_ID = ?" into "Fiscal_Year = 2024"
        // and "Period_ID = 7". The text must hold a placeholder for every value, as buildCondition
        // ensures.
        at = text.indexOf(u'?', at);
        const QString number = QString::number(value.toLong());
        text.replace(at, 1, number);
        at += number.size();
    }
    return text;
}

KeyCondition keyCondition(Recordset& rs)
{
    return buildCondition(rs, keyTerms);
}

KeyCondition selpaCondition(Recordset& rs)
{
    return buildCondition(rs, selpaTerms);
}

QString BuildKeyWhereText(Recordset& rs)
{
    // An empty recordset gives empty text, and a key that is not a whole number throws out of this
    // call.
    return keyCondition(rs).literalText();
}

QString BuildSelpaWhereText(Recordset& rs)
{
    return selpaCondition(rs).literalText();
}

} // namespace sumforge::modGeneralRoutines
