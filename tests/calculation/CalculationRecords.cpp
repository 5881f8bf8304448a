/*
 * Helpers that turn a formula table into a record a test can fill and check. A test passes a form
 * code to formulasFor, hands the table to columnsOf, builds a recordset from the resulting names
 * with recordsetWith, and stores input through addRecord. After the calculation has run,
 * expectFields compares the current record, so the test must first move to the record it means.
 * Column names are matched without regard to case when the field list is built.
 */
#include "CalculationRecords.h"

#include "calculation/modCalculationsAttendance.h"
#include "calculation/modCalculationsCharter.h"
#include "calculation/modCalculationsSELPA.h"
#include "calculation/modCalculationsTaxes.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace calculation_tests {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
namespace attendance = sumforge::modCalculationsAttendance;
namespace charter = sumforge::modCalculationsCharter;
namespace selpa = sumforge::modCalculationsSELPA;
namespace taxes = sumforge::modCalculationsTaxes;

QStringList columnsOf(const sumforge::FormulaTable& formulas)
{
    QStringList columns;
    const auto add = [&](const QString& column) {
        // The first spelling met is kept: a later name that differs only in case adds no second
        // field.
        if (!columns.contains(column, Qt::CaseInsensitive))
            columns << column;
    };
    for (const sumforge::FormulaStep& step : formulas) {
        for (const QString& operand : step.operands)
            add(operand);
        // The target follows its own operands, which gives first use order. A total that a later
        // step reads is already listed by then.
        add(step.target);
    }
    return columns;
}

const sumforge::FormulaTable& formulasFor(const QString& formCode)
{
    // Built on the first call and kept. It stores addresses, so the tables must live as long as
    // the map does. Three ATT_SD_ codes point to one shared table.
    static const std::map<QString, const sumforge::FormulaTable*> tables{
        {QStringLiteral("ATT_SD"), &attendance::districtAttendanceFormulas()},
        {QStringLiteral("ATTCOE"), &attendance::countyOfficeFormulas()},
        {QStringLiteral("ATTCOEDISTFUNDADA"), &attendance::districtFundedCountyFormulas()},
        {QStringLiteral("ATT_SD_BS"), &attendance::attendanceSupplementFormulas()},
        {QStringLiteral("ATT_SD_BAOE"), &attendance::attendanceSupplementFormulas()},
        {QStringLiteral("ATT_SD_SUPP"), &attendance::attendanceSupplementFormulas()},
        {QStringLiteral("NSS"), &attendance::smallSchoolFormulas()},
        {QStringLiteral("BRL_SD_NSES_ADA"), &attendance::smallElementaryFormulas()},
        {QStringLiteral("BRL_SD_NSHS_ADA"), &attendance::smallHighFormulas()},
        {QStringLiteral("FOSTERYOUTHNSHS"), &attendance::fosterYouthSmallHighFormulas()},
        {QStringLiteral("CS_BA"), &charter::charterBasicAidFormulas()},
        {QStringLiteral("ATTCOECS"), &charter::countyCharterFormulas()},
        {QStringLiteral("ATTCOECSTRACK"), &charter::countyCharterTrackFormulas()},
        {QStringLiteral("TAX"), &taxes::taxFormulas()},
        {QStringLiteral("TAXMISC"), &taxes::miscellaneousFundsFormulas()},
        {QStringLiteral("SELPAMENTALHEALTH"), &selpa::mentalHealthFormulas()},
        {QStringLiteral("INFANTFUNDING"), &selpa::infantFundingFormulas()},
    };
    // The keys are written in upper case, so "FosterYouthNSHS" finds FOSTERYOUTHNSHS. A new key in
    // mixed case could not be found.
    const auto found = tables.find(formCode.toUpper());
    if (found == tables.end())
        throw std::invalid_argument("no formula table for " + formCode.toStdString());
    return *found->second;
}

std::unique_ptr<Recordset> recordsetWith(const QStringList& columns, const Values& extra)
{
    QStringList all = columns;
    // The pairs may name a column twice, or one the table already uses; either way it becomes one
    // field.
    for (const auto& [column, value] : extra) {
        if (!all.contains(column, Qt::CaseInsensitive))
            all << column;
    }
    std::vector<FieldDefinition> fields;
    for (const QString& column : all)
        fields.emplace_back(column, FieldType::Double);
    return Recordset::createInMemory(fields);
}

void addRecord(Recordset& records, const Values& values)
{
    records.addNew();
    // Zeros go in first so that a field the caller does not name takes part in sums as 0 and not
    // as a missing value, which could turn a total Null.
    for (int i = 0; i < records.fieldCount(); ++i)
        records.setValue(i, Value(0.0));
    // Pairs are applied in order, so the last one for a column wins. Callers rely on this to
    // override a shared set of inputs.
    for (const auto& [column, value] : values)
        records.setValue(column, value);
    records.update();
}

std::string describe(const Value& value)
{
    if (value.isNull())
        return "Null";
    if (value.isEmpty())
        return "Empty";
    return value.keyText().toStdString();
}

void expectFields(Recordset& records, const Values& expected, const std::string& context)
{
    for (const auto& [column, value] : expected) {
        const Value actual = records.value(column);
        if (value.isNull()) {
            EXPECT_TRUE(actual.isNull()) << context << ": " << column.toStdString() << " is " << describe(actual);
        } else {
            // The type is checked apart from the amount, so a Null or Empty result is reported as
            // such. Both checks are non-fatal, and the remaining fields are still compared.
            EXPECT_TRUE(actual.isNumberType()) << context << ": " << column.toStdString() << " is " << describe(actual);
            EXPECT_DOUBLE_EQ(actual.toDouble(), value.toDouble()) << context << ": " << column.toStdString();
        }
    }
}

} // namespace calculation_tests
