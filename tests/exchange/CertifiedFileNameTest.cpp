/*
 * Pins down two texts of the certified export: the file name built from CertifiedFileNameParts and
 * the log put together by ExportLog. The name is tried over a table of user groups, periods and
 * marks with all else held equal, the program's version is compared with a fixed one, and the log
 * is built call by call and compared whole.
 */
#include "exchange/CertifiedFileName.h"
#include "exchange/ExportLog.h"

#include <gtest/gtest.h>

namespace {

using exchange::CertifiedFileNameParts;

TEST(CertifiedFileName, FollowsTheUserGroupPeriodAndCorrectionMode)
{
    struct Case {
        qint32 group;
        bool selpa;
        qint32 period;
        const char* mark;
        qint32 county;
        const char* expected;
    };
    // The user group decides which ids follow the county: none for 2 and 7, the district for 3 and
    // 5, district and school for 4. The SELPA flag adds its word right after the version, the mark
    // joins the period (3C), and county 1 is filled up to 01.
    const Case cases[] = {
        {3, false, 2, "", 19, "QLDXSV17_00_2_19_64733_Dec_18_2017_14_05_09"},
        {5, false, 2, "", 19, "QLDXSV17_00_2_19_64733_Dec_18_2017_14_05_09"},
        {2, false, 2, "", 19, "QLDXSV17_00_2_19_Dec_18_2017_14_05_09"},
        {7, false, 3, "", 19, "QLDXSV17_00_3_19_Dec_18_2017_14_05_09"},
        {4, false, 1, "", 19, "QLDXSV17_00_1_19_64733_1930023_Dec_18_2017_14_05_09"},
        {9, false, 2, "", 19, "QLDXSV17_00_2_19_64733_64733_Dec_18_2017_14_05_09"},
        {5, true, 2, "", 19, "QLDXSV17_00SELPA_2_19_64733_Dec_18_2017_14_05_09"},
        {3, false, 3, "C", 1, "QLDXSV17_00_3C_01_64733_Dec_18_2017_14_05_09"},
    };
    for (const Case& c : cases) {
        CertifiedFileNameParts parts;
        parts.versionMajor = 17;
        parts.selpaExport = c.selpa;
        parts.period = c.period;
        parts.correctionMark = QString::fromLatin1(c.mark);
        parts.countyId = c.county;
        parts.districtId = 64733;
        parts.schoolId = 1930023;
        parts.logonUserGroup = c.group;
        parts.start = QDateTime(QDate(2017, 12, 18), QTime(14, 5, 9));
        EXPECT_EQ(exchange::certifiedFileName(parts), QString::fromLatin1(c.expected)) << "group " << c.group;
    }
}

TEST(CertifiedFileName, CarriesTheProgramsVersion)
{
    const CertifiedFileNameParts parts = exchange::programVersionParts();
    // A change to any of the three version numbers fails here until the expected text is changed
    // with it.
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(parts.versionMajor).arg(parts.versionMinor).arg(parts.versionRevision),
              QStringLiteral("17.0.0"));
}

TEST(ExportLog, MarksDistrictsSchoolsAndSelpaRegions)
{
    exchange::ExportLog log(QStringLiteral("Attendance School District"));
    // A school id of all zeros stands for the district itself and is left out of the line; the
    // next call's school is joined to the district.
    log.addLeaLine(QStringLiteral("64733"), QStringLiteral("0000000"), QString(), false, QStringLiteral("-- No Records to Export."));
    log.addLeaLine(QStringLiteral("64733"), QStringLiteral("0123456"), QString(), false, QStringLiteral("-- X"));
    log.addGroupHeader(QStringLiteral("SELPA ADA Allocation"));
    // With the flag set, the region 1901 takes the place of the school id.
    log.addLeaLine(QStringLiteral("64733"), QStringLiteral("0123456"), QStringLiteral("1901"), true, QStringLiteral("-- Y"));
    // Each prepended line goes above what is already there, so the date, added last, comes out on
    // top.
    log.prependFileLine(QStringLiteral("/base/Export/QLDX"));
    log.prependDateLine(QDateTime(QDate(2017, 12, 8), QTime(9, 5, 1)));
    EXPECT_EQ(log.text(),
              QStringLiteral("Export Date & Time: Dec-08-2017  09:05:01\r\n\r\n"
                             "Certified Data FileName: /base/Export/QLDX\r\n\r\n"
                             "Export Group: Attendance School District\r\n"
                             "\t\tLEA: 64733\t\t-- No Records to Export.\r\n"
                             "\t\tLEA: 64733-0123456\t-- X\r\n"
                             "\r\n\r\nExport Group: SELPA ADA Allocation\r\n"
                             "\t\tLEA: 64733-1901\t-- Y\r\n"));
}

} // namespace
