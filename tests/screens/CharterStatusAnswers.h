#pragma once

#include "platform/value/Value.h"
#include "tests/app/ProgramFixture.h"

#include <QString>

namespace tests {

// A charter school's status answers, as the charter status screen stores them.
struct CharterStatusAnswers {
    int ceased = 0;
    int firstYear = 0;
    QString commenceDate = QStringLiteral("__/__/____");
    int multi = 0;
    double days = 180;
    QString siteType = QStringLiteral("Site-based");
};

// Stores the answers as the school's CharterStatus row of a year and period.
inline void storeCharterStatus(ProgramFixture& program, qint32 year, qint32 period, qint32 county, qint32 district,
    qint32 school, const CharterStatusAnswers& status)
{
    program.execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                   "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, "
                                   "IsMulti, NumberOfSchDayST, SiteType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {year, period, county, district, school, status.ceased, status.firstYear, status.commenceDate, status.multi,
            status.days, status.siteType});
}

} // namespace tests
