/*
 * Builds the inputs of the rule tests and turns their results into comparable values. Row lists
 * become in-memory recordsets through recordsOf(), or table rows through
 * InstallationFixture::insert(), and failuresOf() and columnOf() read the returned recordset back
 * as plain vectors. The table name, form number, where clause and connection string live in
 * modGeneralRoutines, outside any fixture, so a test has to set the ones it relies on before it
 * calls a rule.
 */
#include "RuleTestSupport.h"

#include "validation/modGeneralRoutines.h"

#include <QStringList>

namespace ruleforge::testing {

using platform::db::FieldDefinition;

Row keyOf(int schoolId, int period)
{
    return {{"Fiscal_Year", 2017}, {"Period_ID", period}, {"County_ID", County}, {"School_District_ID", District},
        {"School_ID", schoolId}};
}

Row with(Row base, const Row& changes)
{
    for (const auto& [name, value] : changes) {
        bool replaced = false;
        for (auto& field : base) {
            // Field names match without regard to case, so a change to "PERIOD_ID" replaces
            // "Period_ID" and does not add a second column.
            if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
                field.second = value;
                replaced = true;
            }
        }
        if (!replaced)
            base.emplace_back(name, value);
    }
    return base;
}

std::unique_ptr<Recordset> recordsOf(const std::vector<Row>& rows)
{
    // Collects the union of the field names over all rows, since rows may carry different fields.
    // No rows at all gives a recordset with neither fields nor records.
    QStringList names;
    for (const Row& row : rows) {
        for (const auto& field : row) {
            if (!names.contains(field.first, Qt::CaseInsensitive))
                names << field.first;
        }
    }
    std::vector<FieldDefinition> fields;
    for (const QString& name : names)
        fields.emplace_back(name);
    auto records = Recordset::createInMemory(fields);
    for (const Row& row : rows) {
        records->addNew();
        // Every field starts as Null, so one that a row does not mention is Null in its record.
        // The row's own values have to be written after this.
        for (const QString& name : names)
            records->setValue(name, Value::null());
        for (const auto& [name, value] : row)
            records->setValue(name, value);
        records->update();
    }
    // Adding records leaves the position on the last one, while the rules expect to start at the
    // first. An empty recordset has no first record to move to.
    if (records->recordCount() > 0)
        records->moveFirst();
    return records;
}

void PrintTo(const Failure& f, std::ostream* os)
{
    *os << "{" << f.severity.toStdString() << " | " << f.lineName.toStdString() << " | " << f.lineName2.toStdString()
        << " | " << f.fieldName.toStdString() << " | " << f.caption.toStdString() << " | " << f.message.toStdString()
        << " | key " << f.key.toStdString() << " | res " << f.residence.toStdString() << "}";
}

QString keyText(int schoolId, int period)
{
    // For school 1 in period 2 this gives "2017/2/7/12345/1", the same layout in which
    // failuresOf() joins its key.
    return QStringLiteral("2017/%1/%2/%3/%4").arg(period).arg(County).arg(District).arg(schoolId);
}

std::vector<Failure> failuresOf(const std::shared_ptr<Recordset>& failures)
{
    std::vector<Failure> rows;
    // A null pointer and an empty recordset both give an empty vector. A test that must tell them
    // apart has to check the pointer itself.
    if (!failures || failures->recordCount() == 0)
        return rows;
    // Reads from whichever record is current, so it may be called only inside the loop below.
    const auto text = [&](const char* field) { return failures->value(QLatin1String(field)).keyText(); };
    // Starts from the first record on each call, so the same recordset can be read repeatedly.
    // Afterwards it stands past its last row.
    for (failures->moveFirst(); !failures->eof(); failures->moveNext()) {
        rows.push_back({text("Error_Type"), text("Line_Name"), text("Line_Name2"), text("FieldName"), text("Caption"),
            text("Error_Msg"),
            QStringList{
                text("FiscalYear"), text("PeriodID"), text("CountyID"), text("SchoolDistrictID"), text("School_ID")}
                .join(u'/'),
            text("Res_County_ID") + u'/' + text("Res_School_District_ID")});
    }
    return rows;
}

std::vector<QString> columnOf(const std::shared_ptr<Recordset>& failures, const QString& field)
{
    std::vector<QString> values;
    if (!failures || failures->recordCount() == 0)
        return values;
    for (failures->moveFirst(); !failures->eof(); failures->moveNext())
        values.push_back(failures->value(field).keyText());
    return values;
}

void setCallState(const QString& tableName, int formNo, const QString& whereClause)
{
    modGeneralRoutines::SetCurrentTableName(tableName);
    modGeneralRoutines::SetCurrentFormNo(formNo);
    modGeneralRoutines::SetCurrentWhereClause(whereClause);
}

void InstallationFixture::SetUp()
{
    // A fatal failure here leaves this function and keeps the test body from running, but an
    // overriding SetUp() that called it still continues with its own next line.
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    db.open(installation.databasePath());
    modGeneralRoutines::SetCurrentConnectionString(connectionString());
}

void InstallationFixture::insert(const QString& table, const Row& row)
{
    QStringList columns;
    QStringList marks;
    std::vector<Value> values;
    for (const auto& [name, value] : row) {
        columns << name;
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    // Table and column names become part of the statement text, while the values are bound to the
    // "?" marks in the same order.
    db.execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")), values);
}

QString InstallationFixture::connectionString() const
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False")
        .arg(installation.databasePath());
}

} // namespace ruleforge::testing
