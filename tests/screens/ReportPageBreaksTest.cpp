// Where the pages of every report the program builds end: a page break
// passes above each control of the body that fits on a page, so none prints
// on two pages but a record list and a control taller than a page.
#include "app/GetReport.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "printing/CertificationLayouts.h"
#include "printing/calculation/TrackLayouts.h"
#include "printing/summary/SummaryLayouts.h"
#include "screens/ScreenCatalogue.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace platform::report;
using platform::Value;

struct Made {
    QString name;
    std::function<std::unique_ptr<Report>()> create;
};

// Every report: the report table's, the summary and basic aid summary
// layouts, the certification layouts and the track layouts.
std::vector<Made> everyReport()
{
    std::vector<Made> reports;
    for (const app::ScreenCatalogueLine& line : screens::screenCatalogue()) {
        if (line.report) {
            const QString key = QString::fromLatin1(line.formCode);
            reports.push_back({key, [key] { return app::modMain::GetReport(key); }});
        }
    }
    for (const QString& name : printing::summary::summaryLayoutNames())
        reports.push_back({name, [name] { return printing::summary::createSummaryReport(name); }});
    using printing::ExceptionQuestions;
    reports.push_back({QStringLiteral("rptCert"), printing::createRptCert});
    reports.push_back({QStringLiteral("rptCertPage"), printing::createRptCertPage});
    reports.push_back({QStringLiteral("rptNSSCertPage"), printing::createRptNSSCertPage});
    reports.push_back({QStringLiteral("rptNSSFundCertPage"), printing::createRptNSSFundCertPage});
    for (const ExceptionQuestions questions : {ExceptionQuestions::County, ExceptionQuestions::District,
             ExceptionQuestions::Charter, ExceptionQuestions::Selpa, ExceptionQuestions::Tax}) {
        reports.push_back({QStringLiteral("rptMulvLeaNotes %1").arg(int(questions)),
            [questions] { return printing::createRptMulvLeaNotes(questions); }});
    }
    reports.push_back({QStringLiteral("rptSingleTrackAdj"), printing::calculation::createRptSingleTrackAdj});
    reports.push_back({QStringLiteral("rptTrackPenalty"), printing::calculation::createRptTrackPenalty});
    reports.push_back({QStringLiteral("rptADATrack"), printing::calculation::createRptADATrack});
    return reports;
}

// One row of every column the report reads: its longest figure where a
// column is summed or formatted, otherwise a name as long as a district's
// and school's line.
std::unique_ptr<platform::db::Recordset> longestRow(const Report& report)
{
    const Value figure(-9999999.99);
    const Value name(QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District - Alder Creek "
                                    "Community Charter Academy"));
    // Column by column (without regard to case), in the order first read.
    QStringList order;
    std::map<QString, Value> columns;
    auto use = [&](const QString& column, const Value& value) {
        const auto [at, added] = columns.emplace(column.toLower(), value);
        if (added)
            order << column;
        else if (value.toString() == figure.toString())
            at->second = value; // a column summed or formatted anywhere holds a figure
    };
    for (const ReportSection& section : report.sections()) {
        for (const QString& column : section.groupOn())
            use(column, Value(1));
        for (const ReportControl& control : section.controls()) {
            const ControlLayout& layout = control.layout();
            if (!layout.dataField.trimmed().isEmpty())
                use(layout.dataField, layout.kind == ControlKind::Function || !layout.format.isEmpty() ? figure : name);
        }
    }
    std::vector<platform::db::FieldDefinition> fields;
    for (const QString& column : order)
        fields.emplace_back(column);
    auto row = platform::db::Recordset::createInMemory(fields);
    row->addNew();
    for (const QString& column : order)
        row->setValue(column, columns[column.toLower()]);
    row->update();
    row->moveFirst();
    return row;
}

} // namespace

TEST(ReportPageBreaks, NoControlOfAnyReportPrintsOnTwoPagesButListsAndControlsTallerThanAPage)
{
    const QStringList samples{QStringLiteral("ATTCSFUNDADA"), QStringLiteral("ATT_CS_BG_U_11"),
        QStringLiteral("ATT_CS_BG_U_22"), QStringLiteral("ATTCS"), QStringLiteral("ATT_CS_RL")};
    QStringList laidOut;
    for (const Made& made : everyReport()) {
        for (const int orientation : {1, 2}) {
            for (const bool withData : {false, true}) {
                SCOPED_TRACE(made.name.toStdString() + (orientation == 2 ? " landscape" : " portrait")
                    + (withData ? " with its longest figures and names" : " without data"));
                const std::unique_ptr<Report> report = made.create();
                ASSERT_TRUE(report);
                report->setOrientation(orientation);
                const auto row = longestRow(*report);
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
