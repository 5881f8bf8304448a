#pragma once

#include "core/clsGlobalParam.h"
#include "platform/report/PageModel.h"
#include "tests/app/ProgramFixture.h"

#include <QString>

#include <vector>

namespace tests {

// One failure row as the stand-in validation component returns it (table
// BridgeFailures); unset fields stay Null.
struct Failure {
    QString field;
    QString type;
    QString message;
    QString line = QStringLiteral("A-1");
    platform::Value resCounty = platform::Value::null();
    platform::Value resDistrict = platform::Value::null();
    QString column = QStringLiteral("1");
    QString caption = QStringLiteral("Regular ADA");
};

// A started program whose edit checks and calculations run the stand-in
// components BridgeRules and BridgeSums (P-2 of 2017), on the district
// attendance screen of Alder Creek (county 51, district 61010). The error
// report is not shown: its laid-out pages and caption are kept.
class EditCheckFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Names the components for P-2 and binds the names again from the
    // component folder; `notPresent` when that shows its message.
    void configure(const QString& validate, const QString& calculate, const QString& folder, bool notPresent = false);
    void addFailure(const Failure& failure);
    // Error_Log as "FieldName|LineName|ErrorType|ErrorMsg|ResCountyID|ResSchoolID" lines.
    QStringList errorLog();

    core::clsGlobalParam screen;
    std::vector<platform::report::PageModel> shownReports;
    std::vector<QString> shownCaptions;
    // Where each shown report's Save as PDF proposes to write (folder and file name).
    std::vector<QString> shownPdfProposals;
};

} // namespace tests
