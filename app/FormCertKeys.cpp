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

} // namespace

void genRecCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rs, const QString& TableName)
{
    if (rs.recordCount() < 1)
        return;
    platform::errors::trap(Module, QStringLiteral("genRecCertKey"), [&] {
        const QString table = TableName.isEmpty() ? GParam.formname : TableName.toUpper();
        const core::clsMyCollection columns = core::clsTableCols().getCols(table);
        const bool csBa = table == QLatin1String("CS_BA");
        const QString csBaDistrict = csBa ? csBaKeyDistrict() : QString();
        // The columns of the key text, each found in the recordset once for all its rows
        // (a column it lacks is asked for by name, which reports it).
        struct KeyColumn {
            QString name;
            int field;
            bool csBaDistrict;
        };
        std::vector<KeyColumn> keyColumns;
        for (int i = 1; i <= columns.Count(); ++i) {
            const QString column = columns.Item(i).toString();
            if (column == CertKeyColumn)
                continue;
            keyColumns.push_back({column, rs.fieldIndex(column),
                                  csBa && column == QLatin1String("SCHOOL_DISTRICT_ID") && !csBaDistrict.isEmpty()});
        }
        const int certKeyField = rs.fieldIndex(CertKeyColumn);
        const core::clsMyCRC32 crc;
        QString text;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            text.clear();
            for (const KeyColumn& column : keyColumns) {
                if (column.csBaDistrict)
                    text += csBaDistrict;
                else
                    text += (column.field >= 0 ? rs.value(column.field) : rs.value(column.name)).keyText();
            }
            if (certKeyField >= 0)
                rs.setValue(certKeyField, crc.GetCRC32(text));
            else
                rs.setValue(CertKeyColumn, crc.GetCRC32(text));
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
