#pragma once

#include <QDateTime>
#include <QString>

#include <QtGlobal>

namespace exchange {

// What the name of a certified data file is made of.
struct CertifiedFileNameParts {
    int versionMajor = 0;
    int versionMinor = 0;
    int versionRevision = 0;
    bool selpaExport = false;
    qint32 period = 0;          // 1, 2 or 3
    QString correctionMark;     // "C" or empty
    qint32 countyId = 0;
    qint32 districtId = 0;
    qint32 schoolId = 0;
    qint32 logonUserGroup = 0;  // decides the district and school parts
    QDateTime start;            // the run's start
};

// The run's start as the name's time stamp: "Dec_18_2017_14_05_09" (month
// abbreviation in the system's language).
QString exportTimeStamp(const QDateTime& start);

// The certified data file's name, without folder and extension, for example
// QLDXSV17_00_2_19_64733_Dec_18_2017_14_05_09: "QLDXSV", major, "_", minor and
// revision, "SELPA" for a SELPA export, "_", period and correction mark, "_",
// two-digit county, then by the logon user group "_district" (3, 5),
// "_district_school" (4), nothing (2, 7) or "_district_district" (any
// other), "_" and the time stamp.
QString certifiedFileName(const CertifiedFileNameParts& parts);

// The program's own version as the name carries it.
CertifiedFileNameParts programVersionParts();

} // namespace exchange
