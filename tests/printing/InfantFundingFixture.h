#pragma once

#include "app/ScreenCatalogue.h"
#include "core/Utilities.h"
#include "platform/report/Report.h"
#include "screens/ScreenCatalogue.h"
#include "tests/printing/CertificationRunFixture.h"

namespace printing_test {

// Layouts of the four infant funding reports holding the header controls the
// routines write and a few bound boxes, installed in place of the screen
// catalogue; the demo SELPA 51/61040/5199001 with one row of each kind.
class InfantFundingFixture : public CertificationRunFixture {
public:
    static std::unique_ptr<platform::report::Report> layout(const QString& name, const QStringList& boxes,
        const QStringList& hiddenLabels = {});

protected:
    void SetUp() override;
    void TearDown() override;

    QString printed() const { return dir.filePath(QStringLiteral("printed.pdf")); }
    QString printedText() const;

    int m_pause = 0;
};

} // namespace printing_test
