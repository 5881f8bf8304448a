// Where the pages of every report the program builds end: a page break
// passes above each control of the body that fits on a page, so none prints
// on two pages but a record list and a control taller than a page.
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "tests/screens/EveryReport.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace platform::report;

TEST(ReportPageBreaks, NoControlOfAnyReportPrintsOnTwoPagesButListsAndControlsTallerThanAPage)
{
    const QStringList samples{QStringLiteral("ATTCSFUNDADA"), QStringLiteral("ATT_CS_BG_U_11"),
        QStringLiteral("ATT_CS_BG_U_22"), QStringLiteral("ATTCS"), QStringLiteral("ATT_CS_RL")};
    QStringList laidOut;
    for (const screens_test::MadeReport& made : screens_test::everyReport()) {
        for (const int orientation : {1, 2}) {
            for (const bool withData : {false, true}) {
                SCOPED_TRACE(made.name.toStdString() + (orientation == 2 ? " landscape" : " portrait")
                    + (withData ? " with its longest figures and names" : " without data"));
                const std::unique_ptr<Report> report = made.create();
                ASSERT_TRUE(report);
                report->setOrientation(orientation);
                const auto row = screens_test::longestRow(*report);
                if (withData)
                    report->setDataSource(*row);
                const PageModel model = report->layoutPages();
                laidOut << report->name();
                EXPECT_EQ(tests::dividedControls(*report, model), QStringList());
                // Samples to look at of the forms whose long detail was divided.
                if (!withData && samples.contains(made.name)) {
                    EXPECT_TRUE(report->exportPdf(QDir(tests::reportSampleFolder())
                            .filePath(report->name() + (orientation == 2 ? "-landscape.pdf" : "-portrait.pdf"))));
                }
            }
        }
    }
    // Among them the forms of each kind, the long charter forms and the worksheet.
    for (const char* name : {"rptAttCsFundADA", "rptATT_CS_BG_U_11", "rptBRL_SD_CSP_NEW", "rptCert",
             "rptATT_SDSUMMARY_11", "rptCS_BASUMMARY_11", "rptTrackPenalty"})
        EXPECT_TRUE(laidOut.contains(QLatin1String(name))) << name;
}
