#include "app/FormCertKeys.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "core/clsTableCols.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"

#include <vector>

namespace app::modMain {

namespace {

const QString Module = QStringLiteral("modMain");
const QString CertKeyColumn = QStringLiteral("CERT_KEY");

// The district id CS_BA rows are keyed with while the working county and
// district name a charter school: the district of the county's county office.
// Empty when they name none.
QString csBaKeyDistrict()
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    const int charterSchools =
        connection
            .scalar(QStringLiteral("SELECT COUNT(*) FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                                   "AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4"),
                {g.ReportYear, g.CountyID, g.DistrictID})
            .toLong();
    if (charterSchools < 1)
        return QString();
    const platform::Value countyOffice = connection.scalar(
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                       "AND LEA_TYPE = 2 ORDER BY SCHOOL_DISTRICT_ID, SCHOOL_ID LIMIT 1"),
        {g.ReportYear, g.CountyID});
    if (countyOffice.isNull()) {
        throw platform::errors::AppError(3021,
            QStringLiteral("No county office in the LEA directory for county %1").arg(g.CountyID));
    }
    return QString::number(countyOffice.toLong());
}

// The rule a row's certificate key is made by, for one table: the text of
// every column of the table but CERT_KEY in the table's column order (each
// found among the rows' fields once for all rows), CS_BA's district keyed as
// csBaKeyDistrict says, and the checksum of that text.
class KeyRule {
public:
    struct Column {
        QString name;
        int field; // -1: the rows lack it
        bool csBaDistrict;
    };

    KeyRule(const core::clsGlobalParam& GParam, const platform::db::Recordset& fields, const QString& TableName)
    {
        const QString table = TableName.isEmpty() ? GParam.formname : TableName.toUpper();
        const core::clsMyCollection names = core::clsTableCols().getCols(table);
        const bool csBa = table == QLatin1String("CS_BA");
        m_csBaDistrict = csBa ? csBaKeyDistrict() : QString();
        for (int i = 1; i <= names.Count(); ++i) {
            const QString column = names.Item(i).toString();
            if (column == CertKeyColumn)
                continue;
            m_columns.push_back({column, fields.fieldIndex(column),
                                 csBa && column == QLatin1String("SCHOOL_DISTRICT_ID") && !m_csBaDistrict.isEmpty()});
        }
        m_certKeyField = fields.fieldIndex(CertKeyColumn);
    }

    // The field of CERT_KEY, -1 when the rows lack it.
    int certKeyField() const { return m_certKeyField; }

    // The key of a row whose column values valueOf(column) gives; text is a
    // buffer kept from row to row.
    template <class ValueOf>
    qint32 keyOf(ValueOf&& valueOf, QString& text) const
    {
        text.clear();
        for (const Column& column : m_columns) {
            if (column.csBaDistrict)
                text += m_csBaDistrict;
            else
                text += valueOf(column).keyText();
        }
        return m_crc.GetCRC32(text);
    }

private:
    std::vector<Column> m_columns;
    QString m_csBaDistrict;
    int m_certKeyField = -1;
    core::clsMyCRC32 m_crc;
};

} // namespace

bool genRecCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rs, const QString& TableName)
{
    if (rs.recordCount() < 1)
        return true;
    return platform::errors::trap(Module, QStringLiteral("genRecCertKey"), [&] {
        const KeyRule rule(GParam, rs, TableName);
        // A column the recordset lacks is asked for by name, which reports it.
        const auto valueOf = [&rs](const KeyRule::Column& column) {
            return column.field >= 0 ? rs.value(column.field) : rs.value(column.name);
        };
        QString text;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const qint32 key = rule.keyOf(valueOf, text);
            if (rule.certKeyField() >= 0)
                rs.setValue(rule.certKeyField(), key);
            else
                rs.setValue(CertKeyColumn, key);
            rs.update();
        }
    });
}

qint32 genFormCertKey(platform::db::Recordset& rs)
{
    if (rs.recordCount() < 1)
        return 0;
    qint32 groupKey = 0;
    platform::errors::trap(Module, QStringLiteral("genFormCertKey"), [&] {
        QString keys;
        const int certKeyField = rs.fieldIndex(CertKeyColumn);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            keys += (certKeyField >= 0 ? rs.value(certKeyField) : rs.value(CertKeyColumn)).keyText();
        groupKey = core::clsMyCRC32().GetCRC32(keys);
    });
    return groupKey;
}

} // namespace app::modMain
