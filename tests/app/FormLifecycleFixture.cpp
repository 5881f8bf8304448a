/*
 * Gives each lifecycle test a small form table, KeyedRows, with two rows of district 64733, and a
 * global context on that same LEA and period. Tests take a matching screen context from screenOf,
 * add rows through addRow, run a routine and read the resulting keys back with storedKeys.
 */
#include "tests/app/FormLifecycleFixture.h"

#include "core/Globals.h"

namespace tests {

void FormLifecycleFixture::SetUp()
{
    ProgramFixture::SetUp();
    startToLogon();
    execute("CREATE TABLE KeyedRows (FISCAL_YEAR INTEGER NOT NULL, PERIOD_ID INTEGER NOT NULL, "
            "COUNTY_ID INTEGER NOT NULL, SCHOOL_DISTRICT_ID INTEGER NOT NULL, SCHOOL_ID INTEGER NOT NULL, "
            "RES_COUNTY_ID INTEGER NOT NULL, RES_SCHOOL_DISTRICT_ID INTEGER NOT NULL, RegularADA_Total DOUBLE, "
            "CERT_KEY INTEGER, PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
            "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID))");
    addRow(64733, 0, 19, 64725, 12.75);
    addRow(64733, 0, 1, 61119, platform::Value::null());
    core::gGlobalParam.ReportYear = 2017;
    core::gGlobalParam.ReportPeriod = 2;
    core::gGlobalParam.CountyID = 19;
    core::gGlobalParam.DistrictID = 64733;
}

core::clsGlobalParam screenOf(qint32 logonGroup, qint32 kind, qint32 district, qint32 school)
{
    core::clsGlobalParam screen;
    screen.ReportYear = 2017;
    screen.ReportPeriod = 2;
    screen.CountyID = 19;
    screen.DistrictID = district;
    screen.SchoolId = school;
    screen.LogonUserGroup = logonGroup;
    screen.UserGroup = kind;
    screen.formname = QStringLiteral("KeyedRows");
    screen.FormNo = 21;
    return screen;
}

void FormLifecycleFixture::addRow(
    qint32 district, qint32 school, qint32 resCounty, qint32 resDistrict, const platform::Value& total)
{
    // Year, period and county are fixed to those of screenOf, and the closing NULL is CERT_KEY, so
    // a new row starts without a key.
    execute("INSERT INTO KeyedRows VALUES (2017, 2, 19, ?, ?, ?, ?, ?, NULL)",
        {district, school, resCounty, resDistrict, total});
}

QStringList FormLifecycleFixture::storedKeys()
{
    QStringList keys;
    for (const QString& row : dump(QStringLiteral("KeyedRows"))) {
        // Section 8 is the ninth column of the table, CERT_KEY, as sections count from 0.
        const QString key = row.section(QLatin1Char('|'), 8, 8);
        keys << (key == QLatin1String("<null>") ? QString() : key);
    }
    return keys;
}

} // namespace tests
