// What the charter reports print of their own: every caption whole, and the
// answers in the format their report gives.
#include "platform/db/Recordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "printing/summary/SummaryLayouts.h"
#include "screens/charter/ATTCOECS/rptAttCoeCs.h"
#include "screens/charter/ATTCOECS/rptAttCoeCsTrack.h"
#include "screens/charter/ATTCS/rptAttCs.h"
#include "screens/charter/ATTCS/rptAttCsTrack.h"
#include "screens/charter/ATTCSACD/rptAttCsACD.h"
#include "screens/charter/ATTCSACD/rptAttCsACDTrack.h"
#include "screens/charter/ATTCSADAALLOCATION/rptAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADATrack.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/rptAttCsFundADAAllocation.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_33.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/rptCharterPhysicalLocation.h"
#include "screens/charter/CHARTERSTATUS/rptCharterStatus.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/rptCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/rptCharterTOLVERNDataAuditAdj.h"
#include "screens/charter/CS_BA/rptCS_BA.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedTextFits.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace platform::report;
using namespace screens::charter;

// The summary reports have no create function of their own here and are built from a layout looked
// up by name. An unknown name gives null, which the test's ASSERT turns into a failure.
std::unique_ptr<Report> summary(const char* name)
{
    const ReportLayout* layout = printing::summary::summaryLayout(QString::fromLatin1(name));
    return layout ? std::make_unique<Report>(*layout) : nullptr;
}

// Held as std::function because plain create functions stand beside lambdas that carry a summary's
// name. Nothing is built until the test calls an entry, so no layout is looked up while the
// program's statics are being set up.
const std::vector<std::function<std::unique_ptr<Report>()>> charterReports{createRptAttCoeCs,
    createRptAttCoeCsTrack, createRptAttCs, createRptAttCsTrack, createRptAttCsACD, createRptAttCsACDTrack,
    createRptAttCsADAAllocation, createRptAttCsFundADA, createRptAttCsFundADATrack, createRptAttCsFundADAAllocation,
    createRptATT_CS_BG_U_11, createRptATT_CS_BG_U_22, createRptAttCsBgCoe, createRptATT_CS_BG_U_33,
    createRptATT_CS_RL, createRptCharterPhysicalLocation, createRptCharterStatus, createRptCharterTOLVERNDataAdj,
    createRptCharterTOLVERNDataAuditAdj, createRptCS_BA, [] { return summary("rptCSBACOUNTYSUMMARY_11"); },
    [] { return summary("rptCS_BASUMMARY_11"); }, [] { return summary("rptCS_BACHARTERSUMMARY_11"); }};

// One row holding every column the report binds, each Null but those given.
std::unique_ptr<platform::db::Recordset> rowOf(
    const Report& report, const std::vector<std::pair<QString, platform::Value>>& values)
{
    std::vector<platform::db::FieldDefinition> fields;
    QStringList names;
    for (const ReportSection& section : report.sections()) {
        for (const ReportControl& control : section.controls()) {
            // Controls without a column are passed over, and a column bound by several controls is
            // added once, even where they spell it in different case. The row then has exactly the
            // columns the report asks for, so a value given by the caller must name one of them.
            if (!control.dataField().isEmpty() && !names.contains(control.dataField(), Qt::CaseInsensitive)) {
                names.append(control.dataField());
                fields.emplace_back(control.dataField());
            }
        }
    }
    auto row = platform::db::Recordset::createInMemory(fields);
    // The values go in between addNew and update, which opens the row and then stores it.
    row->addNew();
    for (const auto& [column, value] : values)
        row->setValue(column, value);
    row->update();
    return row;
}

} // namespace

// Each report as a blank form: every caption it prints fits its box.
TEST(CharterReportTexts, EveryCaptionPrintsWhole)
{
    for (const auto& create : charterReports) {
        const std::unique_ptr<Report> report = create();
        // Ends the whole test and not just this pass, so the reports after a missing one go
        // unchecked in that run.
        ASSERT_TRUE(report);
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the texts that were cut.
        EXPECT_EQ(tests::cutPrintedTexts(report->layoutPages()), QStringList()) << report->name().toStdString();
        // A sample to look at.
        EXPECT_TRUE(report->exportPdf(
            QDir(tests::reportSampleFolder()).filePath(report->name() + QStringLiteral("-blank.pdf"))));
    }
}

TEST(CharterReportTexts, TheAllCharterDistrictReportPrintsTheCommencementDateAsMonthDayYear)
{
    const auto report = createRptAttCsACD();
    // The first date shows that the leading zeros go, 08/05 printing as 8/5 with the month still
    // in front. The second has none to lose and must come out unchanged; its 31 cannot be a month,
    // so a day-first reading would show.
    for (const auto& [stored, printed] : {std::pair{"08/05/2017", "8/5/2017"}, std::pair{"12/31/2016", "12/31/2016"}}) {
        const auto row = rowOf(*report, {{QStringLiteral("InstructionCommenceDate"), QString::fromLatin1(stored)}});
        // Set before the layout, since the printed text is taken from the row while the pages are
        // laid out.
        report->setDataSource(*row);
        const PageModel model = report->layoutPages();
        ASSERT_GE(model.pageCount(), 1);
        const auto items = model.pages[0].itemsOf(QStringLiteral("txtInstructionCommenceDate"));
        ASSERT_EQ(items.size(), 1u) << stored;
        EXPECT_EQ(items[0]->text, QString::fromLatin1(printed));
        // The row goes out of scope at the end of this pass while the report lives on to the next,
        // so the report is detached from it first.
        report->clearDataSource();
    }
}
