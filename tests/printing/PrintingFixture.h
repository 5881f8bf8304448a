/*
 * Gives the printing tests a small database and a known set of globals. The base class is handed
 * the rows as SQL by schema(), SetUp then fills the globals to describe the same district, and
 * TearDown clears those that steer the driver. A derived fixture that overrides one of these
 * should call it here too, with its own set-up after this one and its own clean-up before.
 */
#pragma once

#include "core/Globals.h"
#include "tests/entry/EntryTestDatabase.h"

namespace printing_test {

// A fresh installation with one district in the directory (county 19,
// district 64733, year 2017, P-2), its ATT_SD row and status row, and the
// global and handed working contexts of its attendance screen.
class PrintingFixture : public entry_test::EntryTestDatabase {
protected:
    // The status row's FORM_NO 21 pairs with the FormNo set in SetUp; if one changes, the other
    // must follow, or the certificate number and record count are no longer found. Each statement
    // ends with a semicolon so that derived fixtures can append more.
    QString schema() const override
    {
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
            "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES (2017, 19, 64733, 0, 'Marrowmere', 'Quarry Hill Unified', "
            "3, 'OPEN'), (2016, 19, 64733, 0, 'Marrowmere', 'Quarry Hill Unified', 3, 'OPEN');"
            "INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
            "RegularADA_GradesTKTO3, CERT_KEY) VALUES (2017, 2, 19, 64733, 0, 1234.5, 77);"
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, "
            "NUM_RECORD, CERTIFICATE_NUMBER) VALUES (21, 19, 64733, 0, 2, 2017, 1, 255);");
    }

    void SetUp() override
    {
        // The base runs first, so the values below are laid over whatever it leaves in the global
        // context.
        entry_test::EntryTestDatabase::SetUp();
        core::gGlobalParam.FormNo = 21;
        core::gGlobalParam.formname = QStringLiteral("ATT_SD");
        core::gGlobalParam.FormDisplayName = QStringLiteral("Attendance");
        core::gGlobalParam.FormDisplayTitle = QStringLiteral("Attendance School District");
        core::gGlobalParam.FiscalYearText = QStringLiteral("FY 2017-18");
        core::gGlobalParam.PeriodText = QStringLiteral("P-2");
        core::gGlobalParam.CountyName = QStringLiteral("Marrowmere");
        core::gGlobalParam.DistrictName = QStringLiteral("Quarry Hill Unified");
        core::gGlobalParam.BasePath = QStringLiteral("/base");
        core::gAppVersion = QStringLiteral("17.00");
        core::gReportLog.clear();
        core::gBatchPrint = false;
        core::gPeriodMode = QStringLiteral("2");
    }

    void TearDown() override
    {
        core::gBatchPrint = false;
        core::gReportLog.clear();
        // 999 is the value for no report chosen, so a choice made in one test does not reach the
        // next.
        core::gReportSelection = 999;
        core::gPeriodMode.clear();
        entry_test::EntryTestDatabase::TearDown();
    }
};

} // namespace printing_test
