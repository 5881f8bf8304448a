/*
 * Picks the rule set for a form code from a fixed table and runs it over the screen's records.
 * Before the call, DispatchValidation stores the form number, the form code and, when there is a
 * record, the where text in module state; AddError later copies them from there into each failure
 * row, so they must be set first. A ValidationDatabase spans the whole call, so that the catalogue
 * lookup and the rule set can share one connection.
 */
#include "validation/DispatchValidation.h"

#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/RecordPosition.h"
#include "validation/modAttendanceCharter.h"
#include "validation/modGeneralRoutines.h"
#include "validation/modRulesAttendance.h"
#include "validation/modRulesSELPA.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <stdexcept>

namespace ruleforge::modGeneralRoutines {

using platform::KeyedCollection;
using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

using RuleSet = std::shared_ptr<Recordset> (*)(Recordset&, KeyedCollection*);

struct RuleSetEntry {
    // Must be in upper case, because DispatchValidation looks up the upper-cased code.
    const char* formCode;
    RuleSet ruleSet;
};

// The rule sets by form code, in the order the codes are tested.
constexpr RuleSetEntry ruleSets[] = {
    {"ATTCOE", modRulesAttendance::RulesATTCOE},
    {"ATTCOEDISTFUNDADA", modRulesAttendance::RulesATTCOEDISTFUNDADA},
    {"FOSTERYOUTHNSHS", modRulesAttendance::RulesFOSTERYOUTHNSHS},
    {"ATT_SD", modRulesAttendance::RulesATT_SD},
    {"ATT_SD_BS", modRulesAttendance::RulesATT_SD_BS},
    {"ATT_SD_BAOE", modRulesAttendance::RulesATT_SD_BAOE},
    {"ATT_SD_SUPP", modRulesAttendance::RulesATT_SD_SUPP},
    {"BRL_SD_NSES_ADA", modRulesAttendance::RulesBRL_SD_NSES_ADA},
    {"BRL_SD_NSHS_ADA", modRulesAttendance::RulesBRL_SD_NSHS_ADA},
    {"NSS", modRulesAttendance::RulesNSS},
    {"ATTCOECS", modAttendanceCharter::RulesATTCOECS},
    {"ATTCSFUNDADA", modAttendanceCharter::RulesATTCSFUNDADA},
    {"ATTCSACD", modAttendanceCharter::RulesATTCSACD},
    {"ATTCS", modAttendanceCharter::RulesATTCS},
    {"CS_BA", modAttendanceCharter::RulesCS_BA},
    {"SELPAADAALLOC", modRulesSELPA::RulesSELPAADAALLOC},
    {"SECOSTPOOL", modRulesSELPA::RulesSECOSTPOOL},
    {"INFANTFUNDING", modRulesSELPA::RulesINFANTFUNDING},
    {"SPEDTAXALLOC", modRulesSELPA::RulesSPEDTAXALLOC},
};

// Compares the whole code and minds the case, so "ATT_SD" does not match "ATT_SD_BS", and the
// caller has to upper-case first.
RuleSet ruleSetOf(const QString& formCode)
{
    for (const RuleSetEntry& entry : ruleSets) {
        if (formCode == QLatin1String(entry.formCode))
            return entry.ruleSet;
    }
    // A code without an entry is no error here: DispatchValidation then returns a null recordset.
    return nullptr;
}

// The form number of a form code in the forms catalogue; 0 when it is not there.
std::int32_t formNumberOf(const QString& formCode)
{
    // Used only when no validation is under way; within DispatchValidation, currentOr returns the
    // shared connection instead.
    Connection own;
    Connection& connection = ValidationDatabase::currentOr(own);
    const Value formNo = connection.scalar(
        QStringLiteral("SELECT DISTINCT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = ?"), {formCode});
    return formNo.isNull() ? 0 : formNo.toLong();
}

QString keyText(const Recordset& record, const QString& field)
{
    const Value value = record.value(field);
    // An empty key would leave a condition such as "County_ID = " with nothing after it, so the
    // text is refused instead.
    if (value.isEmptyOrNull())
        throw std::runtime_error("Invalid use of Null");
    return value.keyText();
}

} // namespace

QStringList ruleSetFormCodes()
{
    QStringList codes;
    for (const RuleSetEntry& entry : ruleSets)
        codes << QString::fromLatin1(entry.formCode);
    return codes;
}

// Reads the record's current position, so the caller must first move to the record it means.
QString whereClauseOf(const Recordset& record)
{
    return QStringLiteral("Fiscal_Year = ") + keyText(record, QStringLiteral("Fiscal_Year"))
        + QStringLiteral(" AND Period_ID = ") + keyText(record, QStringLiteral("Period_ID"))
        + QStringLiteral(" AND County_ID = ") + keyText(record, QStringLiteral("County_ID"))
        + QStringLiteral(" AND School_District_ID = ") + keyText(record, QStringLiteral("School_District_ID"))
        + QStringLiteral(" AND School_ID = ") + keyText(record, QStringLiteral("School_ID"));
}

std::shared_ptr<Recordset> DispatchValidation(
    const QString& TableName, Recordset& CurrentValues, KeyedCollection* Params)
{
    // The catalogue and the rule set read over one connection.
    ValidationDatabase database;
    // Each call looks its code up afresh: a code missing from the catalogue
    // must not carry the number of the previous call.
    SetCurrentFormNo(formNumberOf(TableName));
    SetCurrentTableName(TableName);

    // Takes the position before moveFirst changes it; made any later, it would restore the wrong
    // place.
    RecordPosition entry(CurrentValues);
    std::shared_ptr<Recordset> result;
    try {
        // An empty screen has no first record to move to or to take keys from, yet its rule set
        // still runs.
        if (!hasNoRecords(CurrentValues)) {
            CurrentValues.moveFirst();
            SetCurrentWhereClause(whereClauseOf(CurrentValues));
        }
        if (const RuleSet ruleSet = ruleSetOf(TableName.toUpper()))
            result = ruleSet(CurrentValues, Params);
    } catch (...) {
        try {
            entry.restore();
        } catch (...) {
            // The rule set's own error is the one to report.
        }
        // The inner handler has ended by now, so this rethrows the first error and not one from
        // restore.
        throw;
    }
    // Outside the handler, a failing restore is not swallowed and fails the call.
    entry.restore();
    return result;
}

} // namespace ruleforge::modGeneralRoutines
