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
    thread_local ModuleState state;
    return state;
}

struct DispatchEntry {
    const char* formCode;
    CalculationProcedure procedure;
};

// Compared in this order; the first equal code wins.
constexpr DispatchEntry dispatchTable[] = {
    {"ATTCOE", modCalculationsAttendance::Calculate_ATTCOE},
    {"ATTCOEDISTFUNDADA", modCalculationsAttendance::Calculate_ATTCOEDISTFUNDADA},
    {"FOSTERYOUTHNSHS", modCalculationsAttendance::Calculate_FOSTERYOUTHNSHS},
    {"ATT_SD", modCalculationsAttendance::Calculate_ATT_SD},
    {"ATT_SD_BS", modCalculationsAttendance::Calculate_ATT_SD_BS},
    {"ATT_SD_BAOE", modCalculationsAttendance::Calculate_ATT_SD_BAOE},
    {"ATT_SD_SUPP", modCalculationsAttendance::Calculate_ATT_SD_SUPP},
    {"BRL_SD_NSES_ADA", modCalculationsAttendance::Calculate_BRL_SD_NSES_ADA},
    {"BRL_SD_NSHS_ADA", modCalculationsAttendance::Calculate_BRL_SD_NSHS_ADA},
    {"NSS", modCalculationsAttendance::Calculate_NSS},
    {"ATTCSACD", modCalculationsCharter::Calculate_ATTCSACD},
    {"ATTCOECS", modCalculationsCharter::Calculate_ATTCOECS},
    {"ATTCOECSTRACK", modCalculationsCharter::Calculate_ATTCOECSTRACK},
    {"CS_BA", modCalculationsCharter::Calculate_CS_BA},
    {"INFANTFUNDING", modCalculationsSELPA::Calculate_INFANTFUNDING},
    {"INFANTFUNDINGBP", modCalculationsSELPA::Calculate_INFANTFUNDINGBP},
    {"SELPAMENTALHEALTH", modCalculationsSELPA::Calculate_SELPAMENTALHEALTH},
    {"TAX", modCalculationsTaxes::Calculate_TAX},
    {"TAXMISC", modCalculationsTaxes::Calculate_TAXMISC},
};

// One condition: a column of the selected table and the record's column
// whose value it must equal.
struct KeyTerm {
    const char* tableColumn;
    const char* recordColumn;
};

constexpr KeyTerm keyTerms[] = {
    {"Fiscal_Year", "Fiscal_Year"},
    {"Period_ID", "Period_ID"},
    {"County_ID", "County_ID"},
    {"School_District_ID", "School_District_ID"},
    {"School_ID", "School_ID"},
    {"SelpaAuDist", "SelpaAuDist"},
    {"SelpaAuDistSchoolId", "SelpaAuDistSchoolId"},
};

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
        whole = std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<std::int32_t>::min()
                && d <= std::numeric_limits<std::int32_t>::max();
    }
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
    if (rs.bof() && rs.eof())
        return condition;
    for (std::size_t i = 0; i < N; ++i) {
        condition.sql += QStringLiteral("\r%1%2 = ?")
                             .arg(i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND "),
                                  QLatin1String(terms[i].tableColumn));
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
    const QString formCode = TableName.toUpper();
    for (const DispatchEntry& entry : dispatchTable) {
        if (formCode == QLatin1String(entry.formCode))
            return entry.procedure(CurrentValues, Params);
    }
    return true;
}

QString KeyCondition::literalText() const
{
    QString text = sql;
    qsizetype at = 0;
    for (const Value& value : parameters) {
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
    return keyCondition(rs).literalText();
}

QString BuildSelpaWhereText(Recordset& rs)
{
    return selpaCondition(rs).literalText();
}

} // namespace sumforge::modGeneralRoutines
