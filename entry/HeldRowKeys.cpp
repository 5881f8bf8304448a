/*
 * Computes certificate keys from plain row values, without a recordset per row. The constructor
 * resolves column names to field positions and, for CS_BA, loads two lookups from KIV_LEAS; keyOf
 * then joins the values' texts in column order and takes their CRC32. The order and the text form
 * of the values decide the key, so a change to either changes the keys.
 */
#include "entry/HeldRowKeys.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "core/clsTableCols.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

namespace entry::modCOE {

namespace {

const QString CertKeyColumn = QStringLiteral("CERT_KEY");

// The separators keep neighbouring numbers apart: county 1 with district 23 and county 12 with
// district 3 would otherwise both end in "123".
QString districtKey(qint32 year, qint32 county, qint32 district)
{
    return QStringLiteral("%1|%2|%3").arg(year).arg(county).arg(district);
}

} // namespace

HeldRowKeys::HeldRowKeys(const QString& TableName, const platform::db::Recordset& fields, platform::db::Connection& connection)
{
    const QString table = TableName.toUpper();
    m_trimmed = table == QLatin1String("SECOSTPOOL");
    const bool csBa = table == QLatin1String("CS_BA");
    const core::clsMyCollection names = core::clsTableCols().getCols(TableName);
    for (int i = 1; i <= names.Count(); ++i) {
        const QString column = names.Item(i).toString();
        // The key cannot be part of the text it is computed from.
        if (column == CertKeyColumn)
            continue;
        const int field = fields.fieldIndex(column);
        // A column that is not found is still stored, with field -1, so keyOf gives no key instead
        // of one computed from a shortened text.
        m_findsEveryColumn = m_findsEveryColumn && field >= 0;
        m_columns.push_back({field, csBa && column == QLatin1String("SCHOOL_DISTRICT_ID")});
    }
    m_certKeyField = fields.fieldIndex(CertKeyColumn);
    m_findsEveryColumn = m_findsEveryColumn && m_certKeyField >= 0;
    // The remaining lookups serve the district substitution, which applies to CS_BA alone.
    if (!csBa)
        return;
    m_yearField = fields.fieldIndex(QStringLiteral("FISCAL_YEAR"));
    m_countyField = fields.fieldIndex(QStringLiteral("COUNTY_ID"));
    platform::db::Statement filled(connection, QStringLiteral("SELECT FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID FROM KIV_LEAS "
                                                              "WHERE LEA_TYPE = 4 AND CS_BA_CHARTER_FILL_BY_DIST = -1"));
    while (filled.step()) {
        const platform::Value year = filled.value(0);
        const platform::Value county = filled.value(1);
        const platform::Value district = filled.value(2);
        if (year.type() == platform::Value::Type::Long && county.type() == platform::Value::Type::Long
            && district.type() == platform::Value::Type::Long)
            m_filledByDistrict.insert(districtKey(year.toLong(), county.toLong(), district.toLong()), true);
    }
    // The first county office of each year, as the screens take it.
    platform::db::Statement offices(connection, QStringLiteral("SELECT FISCAL_YEAR, SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE COUNTY_ID = ? "
                                                               "AND LEA_TYPE = 2 ORDER BY FISCAL_YEAR, SCHOOL_DISTRICT_ID, SCHOOL_ID"));
    offices.bindAll({core::gGlobalParam.CountyID});
    while (offices.step()) {
        const platform::Value year = offices.value(0);
        // The rows come sorted by year and district, so the first one seen for a year is kept and
        // later ones are passed over.
        if (year.type() == platform::Value::Type::Long && !m_countyOffice.contains(year.toLong()))
            m_countyOffice.insert(year.toLong(), platform::Value(offices.value(1).toLong()));
    }
}

// The row must follow the field order of the recordset given to the constructor. Any value that
// cannot be settled ends the whole computation without a key.
std::optional<qint32> HeldRowKeys::keyOf(const std::vector<platform::Value>& row) const
{
    QString text;
    for (const Column& column : m_columns) {
        if (column.field < 0 || size_t(column.field) >= row.size())
            return std::nullopt;
        const platform::Value& value = row[size_t(column.field)];
        if (column.csBaDistrict) {
            if (m_yearField < 0 || m_countyField < 0)
                return std::nullopt;
            const platform::Value& year = row[size_t(m_yearField)];
            const platform::Value& county = row[size_t(m_countyField)];
            if (year.type() != platform::Value::Type::Long || county.type() != platform::Value::Type::Long
                || value.type() != platform::Value::Type::Long)
                return std::nullopt;
            // For a district filled by the district, the county office's district of that year
            // goes into the text in place of the row's own. Other districts fall through and use
            // their own value.
            if (m_filledByDistrict.contains(districtKey(year.toLong(), county.toLong(), value.toLong()))) {
                const auto office = m_countyOffice.constFind(year.toLong());
                if (office == m_countyOffice.constEnd())
                    return std::nullopt;
                text += office->keyText();
                continue;
            }
        }
        if (m_trimmed)
            text += value.keyText().trimmed();
        else
            text += value.keyText();
    }
    return core::clsMyCRC32().GetCRC32(text);
}

} // namespace entry::modCOE
