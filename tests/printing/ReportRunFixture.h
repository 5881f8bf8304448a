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

private:
    int m_pause = 0;
};

} // namespace printing_test
