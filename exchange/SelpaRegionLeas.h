#pragma once

#include <QSet>
#include <QString>

#include <QtGlobal>

#include <utility>

namespace platform::db {
class Connection;
}

namespace exchange {

// Whether a form is a program a SELPA reports (the cost pool, the nonpublic
// schools, infant funding, mental health): the programs whose rows a SELPA's
// administrative unit brings in for the LEAs of its region.
bool isSelpaProgram(qint32 formNo);

// The LEAs of SELPA regions, by district and school: every county office,
// district and SELPA of the directory whose SELPA_AU_REGION is one of them.
class SelpaRegionLeas {
public:
    SelpaRegionLeas() = default;

    // The LEAs of the regions whose SELPAs a district administers (its open
    // SELPA rows), or of ownRegion when it administers none; open LEAs only.
    static SelpaRegionLeas administeredBy(platform::db::Connection& connection, qint32 district, const QString& ownRegion);
    // The LEAs of one region, open or not.
    static SelpaRegionLeas ofRegion(platform::db::Connection& connection, const QString& region);

    bool contains(qint32 district, qint32 school) const { return m_leas.contains({district, school}); }

private:
    SelpaRegionLeas(platform::db::Connection& connection, const QSet<QString>& regions, bool openOnly);

    QSet<std::pair<qint32, qint32>> m_leas;
};

} // namespace exchange
