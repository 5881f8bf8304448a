// "BridgeRules.clsValidate": a validation component for the edit-check tests.
// Form code "THROWS" fails inside the component, "NORULES" has no rules (no
// recordset); any other code answers the rows of the table BridgeFailures of
// the database its connection string names, as failure rows. Parameters it is
// given ("DistrictType", "LogonDistrictID", "SingleTrack") are written to the
// table BridgeParameters of that database, which it creates.
#include "platform/component/ComponentExport.h"
#include "platform/component/clsValidate.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/FieldDefinition.h"
#include "platform/db/Recordset.h"
#include "platform/value/KeyedCollection.h"

#include <stdexcept>

namespace {

using platform::db::FieldType;

// The static inside the function is shared by all objects of the class, so a string set through
// one object is read through the next and lasts until it is set again.
QString& connectionString()
{
    static QString value;
    return value;
}

QString& priorYearConnectionString()
{
    static QString value;
    return value;
}

// Returns an empty recordset with the failure columns; Validate adds the rows.
std::shared_ptr<platform::db::Recordset> failureRecordset()
{
    const FieldType L = FieldType::Long;
    const FieldType T = FieldType::Text;
    return platform::db::Recordset::createInMemory({
        {"FiscalYear", L}, {"PeriodID", L}, {"CountyID", L}, {"SchoolDistrictID", L}, {"School_ID", L},
        {"Table_Name", T, 30}, {"FieldName", T, 255}, {"Where_Clause", T, 255}, {"Error_Check", T, 70},
        {"Form_No", L}, {"Line_Name", T, 50}, {"Error_Msg", T, 255}, {"Error_Type", T, 10},
        {"Where_Clause_Description", T, 255}, {"Res_County_ID", L}, {"Res_School_District_ID", L},
        {"Line_Name2", T, 50}, {"Caption", T, 512}, {"Column_No", T, 10}, {"Caption2", T, 255},
    });
}

// Has no state of its own: both properties pass through to the shared strings above.
class BridgeRules final : public platform::component::clsValidate {
public:
    QString ConnectionString() const override { return connectionString(); }
    void setConnectionString(const QString& value) override { connectionString() = value; }
    QString PYConnectionString() const override { return priorYearConnectionString(); }
    void setPYConnectionString(const QString& value) override { priorYearConnectionString() = value; }

    std::shared_ptr<platform::db::Recordset> Validate(QString& TableName, platform::db::Recordset&,
        platform::KeyedCollection* Params) override
    {
        // The code is compared in capitals, so "throws" works like "THROWS". TableName itself
        // stays unchanged, although it comes in by reference.
        const QString code = TableName.toUpper();
        if (code == QLatin1String("THROWS"))
            throw std::runtime_error("the rule engine failed");
        // Null stands for a form without rules, while rules that found nothing give an empty
        // recordset.
        if (code == QLatin1String("NORULES"))
            return nullptr;
        // Opened after the special codes, so those two need no database.
        platform::db::Connection connection;
        platform::db::openConnectionString(connection, connectionString());
        if (Params) {
            connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS BridgeParameters (Name TEXT, Item TEXT)"));
            for (const char* name : {"DistrictType", "LogonDistrictID", "SingleTrack"}) {
                const QString key = QString::fromLatin1(name);
                // A parameter that was not given leaves no row, which differs from one given
                // empty. Rows add up over several calls, since the table is not emptied.
                if (Params->contains(key))
                    connection.execute(QStringLiteral("INSERT INTO BridgeParameters VALUES (?, ?)"),
                        {key, Params->item(key).toString()});
            }
        }
        // The rowid order hands failures back as they were added, which decides which of two on
        // the same field comes first.
        const auto stored = connection.query(QStringLiteral("SELECT * FROM BridgeFailures ORDER BY rowid"));
        auto failures = failureRecordset();
        for (; !stored->eof(); stored->moveNext()) {
            failures->addNew();
            // Values are copied by column name, so the column order of BridgeFailures is free but
            // its names must match those of failureRecordset.
            for (int i = 0; i < stored->fieldCount(); ++i)
                failures->setValue(stored->fieldDefinition(i).name, stored->value(i));
            failures->update();
        }
        return failures;
    }
};

} // namespace

// Stands in this file because BridgeRules is in the unnamed namespace and cannot be named
// elsewhere.
VENTRASOL_EXPORT_COMPONENT("BridgeRules.clsValidate", platform::component::clsValidate, BridgeRules)
