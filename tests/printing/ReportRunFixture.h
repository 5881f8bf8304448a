#pragma once

#include "core/Utilities.h"
#include "platform/report/PrinterService.h"
#include "tests/printing/CertificationRunFixture.h"

#include <QString>

namespace printing_test {

// The report run of the main window on the demo installation: its printed
// reports go to one PDF file (the last one stays), the pause before each
// print is short.
class ReportRunFixture : public CertificationRunFixture {
protected:
    void SetUp() override
    {
        CertificationRunFixture::SetUp();
        m_pause = core::Utilities::setTimeProcessPause(0);
        platform::report::printerService().setOutputFile(printed());
    }
    void TearDown() override
    {
        platform::report::printerService().setOutputFile(QString());
        core::Utilities::setTimeProcessPause(m_pause);
        CertificationRunFixture::TearDown();
    }

    QString printed() const { return dir.filePath(QStringLiteral("printed.pdf")); }

    // An attendance row of a district of county 51 in the working period, and
    // its status row with the number of records.
    void attendanceRow(qint32 district, int records)
    {
        execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "RegularADA_GradesTKTO3) VALUES (2017, ?, 51, ?, 0, 12.5)",
            {core::gGlobalParam.ReportPeriod, district});
        execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                "FISCAL_YEAR, NUM_RECORD) VALUES (21, 51, ?, 0, ?, 2017, ?)",
            {district, core::gGlobalParam.ReportPeriod, records});
    }

private:
    int m_pause = 0;
};

} // namespace printing_test
