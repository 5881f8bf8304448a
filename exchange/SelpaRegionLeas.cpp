/*
 * Finds the LEAs of SELPA regions by reading KIV_LEAS once into a set of district and school
 * pairs, from which contains() then answers without a query. The two factories choose the regions
 * and whether an LEA must be open; the private constructor does the reading they share.
 */
#include "exchange/SelpaRegionLeas.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace exchange {

bool isSelpaProgram(qint32 formNo)
{
    return formNo == 100 || formNo == 101 || formNo == 102 || formNo == 502;
}

SelpaRegionLeas SelpaRegionLeas::administeredBy(platform::db::Connection& connection, qint32 district, const QString& ownRegion)
{
    QSet<QString> regions;
    platform::db::Statement statement(connection,
        QStringLiteral("SELECT SELPA_AU_REGION FROM KIV_LEAS WHERE LEA_TYPE = 5 AND SCHOOL_DISTRICT_ID = ? "
                       "AND STAT_TYPE = 'OPEN'"));
    statement.bindAll({district});
    while (statement.step())
        regions.insert(statement.value(0).toString());
    // ownRegion only stands in for an empty result: a district with open SELPA rows in regions A
    // and B gets these two, and ownRegion is not added.
    if (regions.isEmpty())
        regions.insert(ownRegion);
    return SelpaRegionLeas(connection, regions, true);
}

SelpaRegionLeas SelpaRegionLeas::ofRegion(platform::db::Connection& connection, const QString& region)
{
    return SelpaRegionLeas(connection, {region}, false);
}

SelpaRegionLeas::SelpaRegionLeas(platform::db::Connection& connection, const QSet<QString>& regions, bool openOnly)
{
    platform::db::Statement statement(connection,
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID, SELPA_AU_REGION FROM KIV_LEAS "
                       "WHERE LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION IS NOT NULL "
                       "AND SELPA_DISTRICTREGION IS NOT NULL")
            + (openOnly ? QStringLiteral(" AND STAT_TYPE = 'OPEN'") : QString()));
    while (statement.step()) {
        // The region is compared here and not in the SQL, so the statement stays the same for one
        // region or many.
        if (regions.contains(statement.value(2).toString()))
            m_leas.insert({statement.value(0).toLong(), statement.value(1).toLong()});
    }
}

} // namespace exchange
