/*
 * Builds the base name of a certified data file from the parts a caller fills in and the version
 * numbers compiled into the program. The version parts come in a fresh structure whose other
 * fields still have to be set, among them the run's start, since the name ends in its time stamp.
 * No folder or extension is added here.
 */
#include "exchange/CertifiedFileName.h"

#include <QLocale>

namespace exchange {

QString exportTimeStamp(const QDateTime& start)
{
    const QString month = QLocale::system().monthName(start.date().month(), QLocale::ShortFormat);
    QString stamp = month + QLatin1Char('_') + start.toString(QStringLiteral("dd")) + QLatin1Char('_')
        + start.toString(QStringLiteral("yyyy")) + QLatin1Char('_') + start.toString(QStringLiteral("HH:mm:ss"));
    // Colons are not allowed in Windows file names, so 14:05:09 becomes 14_05_09.
    stamp.replace(QLatin1Char(':'), QLatin1Char('_'));
    return stamp;
}

QString certifiedFileName(const CertifiedFileNameParts& parts)
{
    QString name = QStringLiteral("QLDXSV%1_%2%3").arg(parts.versionMajor).arg(parts.versionMinor).arg(parts.versionRevision);
    if (parts.selpaExport)
        name += QStringLiteral("SELPA");
    name += QLatin1Char('_') + QString::number(parts.period) + parts.correctionMark;
    // Two is the least width, not the most: county 7 gives 07 and county 19 stays 19.
    name += QLatin1Char('_') + QStringLiteral("%1").arg(parts.countyId, 2, 10, QLatin1Char('0'));
    switch (parts.logonUserGroup) {
    case 2:
    case 7:
        break;
    case 3:
    case 5:
        name += QLatin1Char('_') + QString::number(parts.districtId);
        break;
    case 4:
        name += QLatin1Char('_') + QString::number(parts.districtId) + QLatin1Char('_') + QString::number(parts.schoolId);
        break;
    default:
        name += QLatin1Char('_') + QString::number(parts.districtId) + QLatin1Char('_') + QString::number(parts.districtId);
        break;
    }
    return name + QLatin1Char('_') + exportTimeStamp(parts.start);
}

CertifiedFileNameParts programVersionParts()
{
    CertifiedFileNameParts parts;
    parts.versionMajor = VENTRASOL_VERSION_MAJOR;
    parts.versionMinor = VENTRASOL_VERSION_MINOR;
    parts.versionRevision = VENTRASOL_VERSION_PATCH;
    return parts;
}

} // namespace exchange
