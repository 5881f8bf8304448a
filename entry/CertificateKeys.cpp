/*
 * Joins the column values of a row into one text, stores its checksum in CERT_KEY, and reduces the
 * CERT_KEY values of many rows to one group checksum. recordText builds the text for both
 * fcnGetStringForCertKey and SetCertKeysInRs. GetGroupCertKey reads CERT_KEY as it stands, so
 * changed rows must be stamped before it is called. Column order, trimming and sort order all
 * enter the numbers: changing one of them changes the checksums of unchanged data.
 */
#include "entry/CertificateKeys.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "core/clsTableCols.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"

namespace entry::modCOE {

namespace {

const QString Module = QStringLiteral("modCOE");
const QString CertKeyColumn = QStringLiteral("CERT_KEY");

// The district id a CS_BA row is keyed with: the county office's district
// when the row's district has a charter school filled by the district,
// else the row's own value.
platform::Value csBaDistrict(platform::db::Recordset& rs, const platform::Value& ownDistrict)
{
    platform::db::Connection& connection = sharedConnection();
    const platform::Value year = rs.value(QStringLiteral("FISCAL_YEAR"));
    const int filledByDistrict = connection
                                     .scalar(QStringLiteral("SELECT COUNT(*) FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                                                            "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                            "AND LEA_TYPE = 4 AND CS_BA_CHARTER_FILL_BY_DIST = -1"),
                                         {year, rs.value(QStringLiteral("COUNTY_ID")), ownDistrict})
                                     .toLong();
    if (filledByDistrict < 1)
        return ownDistrict;
    // The county comes from the working context, not from the row. The ORDER BY makes LIMIT 1 pick
    // the same office each time, which a repeatable checksum needs.
    const platform::Value countyOffice = connection.scalar(
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                       "AND LEA_TYPE = 2 ORDER BY SCHOOL_DISTRICT_ID, SCHOOL_ID LIMIT 1"),
        {year, core::gGlobalParam.CountyID});
    // Caught by the trap around the column in recordText, so after Ignore the row's text merely
    // lacks its district.
    if (countyOffice.isNull())
        throw platform::errors::AppError(3021, QStringLiteral("No county office in the LEA directory for county %1")
                                                   .arg(core::gGlobalParam.CountyID));
    return platform::Value(countyOffice.toLong());
}

QString recordText(const QString& tableName, const core::clsMyCollection& columns, platform::db::Recordset& rs)
{
    const QString table = tableName.toUpper();
    const bool trimmed = table == QLatin1String("SECOSTPOOL");
    const bool csBa = table == QLatin1String("CS_BA");
    QString text;
    for (int i = 1; i <= columns.Count(); ++i) {
        const QString column = columns.Item(i).toString();
        // The key must not enter its own checksum, or stamping an unchanged row again would give
        // another number.
        if (column == CertKeyColumn)
            continue;
        platform::errors::trap(Module, QStringLiteral("fcnGetStringForCertKey"), [&] {
            platform::Value value = rs.value(column);
            if (csBa && column == QLatin1String("SCHOOL_DISTRICT_ID"))
                value = csBaDistrict(rs, value);
            const QString part = value.keyText();
            text += trimmed ? part.trimmed() : part;
        });
    }
    return text;
}

} // namespace

QString fcnGetStringForCertKey(const QString& TableName, platform::db::Recordset& rs)
{
    return recordText(TableName, core::clsTableCols().getCols(TableName), rs);
}

void SetCertKeysInRs(const QString& TableName, platform::db::Recordset& rs, bool CurrentRecordOnly)
{
    const core::clsMyCRC32 crc;
    // Read once for all rows, because getCols goes to the schema on each call.
    const core::clsMyCollection columns = core::clsTableCols().getCols(TableName);
    const QString procedure = QStringLiteral("SetCertKeysInRs");
    const auto stampCurrent = [&] {
        platform::errors::trap(Module, procedure, [&] {
            rs.setValue(CertKeyColumn, crc.GetCRC32(recordText(TableName, columns, rs)));
        });
    };
    if (CurrentRecordOnly) {
        stampCurrent();
        return;
    }
    if (rs.recordCount() < 1)
        return;
    if (!platform::errors::trap(Module, procedure, [&] { rs.moveFirst(); }))
        return;
    while (!rs.eof()) {
        stampCurrent();
        // A failed move ends the run; going on would stamp the same row without end.
        if (!platform::errors::trap(Module, procedure, [&] { rs.moveNext(); }))
            return;
    }
}

qint32 GetGroupCertKey(platform::db::Recordset& rs, const QString& SortClause)
{
    if (rs.recordCount() < 1)
        return 0;
    const QString procedure = QStringLiteral("GetGroupCertKey");
    QString order = SortClause;
    // The match is case-sensitive, so the clause must spell the words this way: " Order by a, b"
    // becomes "a, b" once trimmed.
    order.remove(QStringLiteral("Order by"));
    platform::errors::trap(Module, procedure, [&] { rs.setSort(order.trimmed()); });

    qint32 groupKey = 0;
    platform::errors::trap(Module, procedure, [&] {
        QString keys;
        rs.moveFirst();
        while (!rs.eof()) {
            const platform::Value key = rs.value(CertKeyColumn);
            // Keys 15, Null and -7 give the text "15-7".
            if (!key.isNull())
                keys += QString::number(key.toLong());
            rs.moveNext();
        }
        // Assigned only after the last row, so a failure on the way leaves 0, not the checksum of
        // a part.
        groupKey = core::clsMyCRC32().GetCRC32(keys);
    });
    // In a trap of its own, so that the sort is cleared even when the loop above failed.
    platform::errors::trap(Module, procedure, [&] { rs.setSort(QString()); });
    return groupKey;
}

} // namespace entry::modCOE
