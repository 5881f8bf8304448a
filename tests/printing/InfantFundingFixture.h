#pragma once

#include "app/ScreenCatalogue.h"
#include "core/Utilities.h"
#include "platform/report/Report.h"
#include "screens/ScreenCatalogue.h"
#include "tests/printing/CertificationRunFixture.h"

namespace printing_test {

// The four infant funding reports in the screen's own layouts, installed as
// the screen catalogue; the demo SELPA 51/61040/5199001 with one row of each kind.
class InfantFundingFixture : public CertificationRunFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QString printed() const { return dir.filePath(QStringLiteral("printed.pdf")); }
    QString printedText() const;

    int m_pause = 0;
};

} // namespace printing_test
