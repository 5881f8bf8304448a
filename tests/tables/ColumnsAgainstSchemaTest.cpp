// Every column that a rule set, a formula table or an entry page names must be
// a column of the table in schema/: a misspelled name would otherwise read as
// Null (or be skipped) without anyone noticing. The form codes come from the
// two components' own dispatch tables, so a new rule set or calculation is
// checked as soon as it is dispatched.

#include "calculation/modGeneralRoutines.h"
#include "validation/DispatchValidation.h"
#include "validation/engine/RuleRunner.h"
#include "validation/modGeneralRoutines.h"

#include "tests/tables/BuiltScreenPages.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/support/FreshInstallation.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

using platform::Value;
using platform::db::Catalog;
using platform::db::Connection;
using platform::db::FieldType;
using platform::db::Recordset;
using platform::db::TableKind;

// Form codes known to a component whose screen, and so whose table, is not
// built yet. A code leaves the list when its table joins schema/.
const QStringList tablesNotBuilt{
    QStringLiteral("BRL_SD_NSES_ADA"),
    QStringLiteral("BRL_SD_NSHS_ADA"),
};

// Codes among those not built whose table the schema holds with its row key
// and CERT_KEY only (the charter attendance data that a charter status save
// clears), until their screens complete them.
const QStringList tablesWithKeyOnly{};

// Form codes whose table holds only the columns their rule sets read so far:
// the rules are checked, the formulas once the screen completes the table.
const QStringList tablesWithRuleColumnsOnly{};

// The key every probe row is written under; tables without a period (the
// LEA directory) take the rest of it.
const std::vector<std::pair<const char*, Value>> probeKey{{"Fiscal_Year", Value(2017)}, {"Period_ID", Value(2)},
    {"County_ID", Value(7)}, {"School_District_ID", Value(12345)}, {"School_ID", Value(0)}};
// The probe LEA is an open school in the directory, so that rule sets that
// look it up find it.
const std::vector<std::pair<const char*, Value>> probeDirectory{{"LEA_TYPE", Value(4)}, {"STAT_TYPE", Value("OPEN")}};

bool isBuilt(const QString& formCode)
{
    return !tablesNotBuilt.contains(formCode.toUpper());
}

bool holdsRuleColumnsOnly(const QString& formCode)
{
    return tablesWithRuleColumnsOnly.contains(formCode.toUpper());
}

class ColumnsAgainstSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        db.open(installation.databasePath());
        const QString connectionString
            = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False")
                  .arg(installation.databasePath());
        ruleforge::modGeneralRoutines::SetCurrentConnectionString(connectionString);
        sumforge::modGeneralRoutines::SetCurrentConnectionString(connectionString);
    }

    bool hasColumn(const QString& table, const QString& column) { return Catalog(db).hasColumn(table, column); }

    // Gives every table keyed by LEA, year and period one row under the probe
    // key, every other figure `figure`, so that rule sets that read further
    // tables find a row there too. Texts and dates stay Null where they may;
    // a text column holding a date typed into a date box holds one.
    void writeProbeRows(int figure)
    {
        const Catalog catalog(db);
        for (const auto& table : catalog.tables()) {
            if (table.kind != TableKind::Table)
                continue;
            const auto columns = catalog.columns(table.name);
            QStringList names;
            QStringList marks;
            std::vector<Value> values;
            int keyColumns = 0;
            for (const auto& column : columns) {
                Value value = Value::null();
                bool key = false;
                for (const auto& [name, keyValue] : probeKey) {
                    if (column.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                        value = keyValue;
                        key = true;
                    }
                }
                keyColumns += key ? 1 : 0;
                if (table.name.compare(QLatin1String("KIV_LEAS"), Qt::CaseInsensitive) == 0) {
                    for (const auto& [name, directoryValue] : probeDirectory) {
                        if (column.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                            value = directoryValue;
                            key = true;
                        }
                    }
                }
                if (!key && column.type != FieldType::Text && column.type != FieldType::Date)
                    value = Value(column.primaryKeyOrder > 0 ? 1 : figure);
                else if (!key && column.type == FieldType::Text && column.name.contains(u"Date", Qt::CaseInsensitive))
                    value = Value(QStringLiteral("07/01/2017")); // a date typed into a date box
                else if (!key && (column.primaryKeyOrder > 0 || !column.nullable))
                    value = Value(QStringLiteral("1"));
                names << column.name;
                marks << QStringLiteral("?");
                values.push_back(value);
            }
            const bool hasPeriod = std::any_of(columns.begin(), columns.end(), [](const auto& column) {
                return column.name.compare(QLatin1String("Period_ID"), Qt::CaseInsensitive) == 0;
            });
            if (keyColumns != int(probeKey.size()) - (hasPeriod ? 0 : 1))
                continue;
            db.execute(QStringLiteral("DELETE FROM \"%1\"").arg(table.name));
            db.execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                           .arg(table.name, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
        }
    }

    // The year's parameters and the rates of the probe allocation's member
    // district (its keys are 1), which the infant entitlement reads.
    void writeEntitlementSources()
    {
        db.execute(QStringLiteral("INSERT OR REPLACE INTO Param (Fiscal_Year, COLASDC, COLARSP, COLADIS, COLAAides, "
                                  "InfantProrationFactor) VALUES (2017, 1, 1, 1, 1, 1)"));
        db.execute(QStringLiteral("INSERT OR REPLACE INTO LeaSelpaParams (County_Id, School_District_ID, Fiscal_Year, "
                                  "School_ID, SchoolDistrictName, Au_County, SDCrate, RSPrate, DISrate, Aiderate, SSR, "
                                  "NSSSR, SSSR) VALUES (7, 1, 2017, 1, 'Probe', 7, 1, 1, 1, 1, 1, 1, 1)"));
    }

    std::unique_ptr<Recordset> probeRecords(const QString& table)
    {
        return db.query(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    }

    tests::FreshInstallation installation{tests::DemoData::Excluded};
    Connection db;
};

QStringList knownFormCodes()
{
    QStringList codes;
    for (const QString& code : ruleforge::modGeneralRoutines::ruleSetFormCodes() + sumforge::modGeneralRoutines::calculationFormCodes()) {
        if (!codes.contains(code.toUpper()))
            codes << code.toUpper();
    }
    return codes;
}

// A form code's table is its code; the list of tables not built stays exact
// both ways, so it shrinks as screens land and a new code is never skipped.
TEST_F(ColumnsAgainstSchema, EveryFormCodeHasItsTableUnlessListedAsNotBuilt)
{
    const Catalog catalog(db);
    const QStringList known = knownFormCodes();
    for (const QString& code : known) {
        if (isBuilt(code)) {
            EXPECT_TRUE(catalog.hasTable(code, TableKind::Table))
                << code.toStdString() << " has no table in schema/: build it, or list the code as not built";
        } else if (tablesWithKeyOnly.contains(code)) {
            EXPECT_TRUE(catalog.hasTable(code, TableKind::Table)) << code.toStdString();
        } else {
            EXPECT_FALSE(catalog.hasTable(code))
                << code.toStdString() << " has its table now: take it off the list of tables not built";
        }
    }
    for (const QString& code : tablesNotBuilt + tablesWithRuleColumnsOnly)
        EXPECT_TRUE(known.contains(code)) << code.toStdString() << " is known to neither component";
}

// Formula tables are data: every target and operand is checked. A calculation
// written out as code must compute a probe record of its table.
TEST_F(ColumnsAgainstSchema, FormulasReadAndWriteOnlyColumnsOfTheirTable)
{
    writeProbeRows(1);
    for (const QString& code : sumforge::modGeneralRoutines::calculationFormCodes()) {
        if (!isBuilt(code))
            continue;
        SCOPED_TRACE(code.toStdString());
        const sumforge::FormulaTable* formulas = sumforge::modGeneralRoutines::formulaTableOf(code);
        if (formulas == nullptr) {
            if (code == u"INFANTFUNDINGBP")
                writeEntitlementSources();
            auto records = probeRecords(code);
            QString tableName = code;
            // The all-charter-district calculation computes nothing (the
            // screen's save does) and answers false.
            const bool computes = code != u"ATTCSACD";
            EXPECT_EQ(sumforge::modGeneralRoutines::DispatchCalculation(tableName, *records, nullptr), computes);
            continue;
        }
        QStringList missing;
        for (const sumforge::FormulaStep& step : *formulas) {
            for (const QString& column : QStringList{step.target} + step.operands) {
                if (!hasColumn(code, column) && !missing.contains(column))
                    missing << column;
            }
        }
        if (holdsRuleColumnsOnly(code)) {
            EXPECT_FALSE(missing.isEmpty()) << "the table is complete now: take the code off the list of tables "
                                               "with the rule columns only";
        } else {
            EXPECT_TRUE(missing.isEmpty()) << "not columns of the table: "
                                           << missing.join(QStringLiteral(", ")).toStdString();
        }
    }
}

// Rule sets are code: each runs over a probe record of its table (and probe
// rows in the tables it reads besides), once with every figure 0 and once
// with every figure 1 so that both sides of its comparisons are taken. A
// column that does not exist fails the read, which the rule set either passes
// on or reports as an unexpected-error row naming the column.
TEST_F(ColumnsAgainstSchema, RuleSetsReadOnlyColumnsOfTheSchema)
{
    for (const int figure : {0, 1}) {
        writeProbeRows(figure);
        for (const QString& code : ruleforge::modGeneralRoutines::ruleSetFormCodes()) {
            if (!isBuilt(code))
                continue;
            SCOPED_TRACE(code.toStdString() + " with every figure " + std::to_string(figure));
            auto records = probeRecords(code);
            std::shared_ptr<Recordset> failures;
            try {
                failures = ruleforge::modGeneralRoutines::DispatchValidation(code, *records, nullptr);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                continue;
            }
            ASSERT_NE(failures, nullptr);
            for (failures->moveFirst(); !failures->eof(); failures->moveNext()) {
                if (failures->value(QStringLiteral("Error_Msg")).toString() == ruleforge::UnexpectedErrorMessage)
                    ADD_FAILURE() << failures->value(QStringLiteral("Where_Clause")).toString().toStdString();
            }
        }
    }
}

TEST_F(ColumnsAgainstSchema, PageFieldsAreColumnsOfTheirScreensTable)
{
    for (const tests::BuiltScreenPage& page : tests::builtScreenPages()) {
        for (const entry::FieldDescription& field : page.description.fields) {
            // Answers shown in lists and option groups are no boxes of the row.
            if (!field.controlName.isEmpty() && !field.controlName.startsWith(QLatin1String("txt")))
                continue;
            for (const QString& column : page.columnsOf(field.name)) {
                EXPECT_TRUE(hasColumn(page.table, column))
                    << page.instanceName.toStdString() << " field " << field.name.toStdString() << " " << column.toStdString();
            }
        }
    }
}

} // namespace
