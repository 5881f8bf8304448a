/*
 * Checks the rptATT_SD report through its page model, its PDF text and its behaviour when printing
 * fails. The data is an in-memory row whose columns are read from the layout itself, so no
 * database is involved. Each test starts with a new report and row from the fixture, fills the
 * header captions where it needs them, binds the row and then lays out, exports or prints. The
 * printing tests change settings on the shared printer service, which the fixture puts back
 * afterwards.
 */
#include "screens/district/ATT_SD/rptATT_SD.h"

#include "app/reports/PrinterSetupMessage.h"
#include "platform/db/Recordset.h"
#include "platform/report/PdfFileError.h"
#include "platform/report/PrinterService.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::report;
using platform::Value;
using platform::db::Recordset;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;

namespace {

// Every column the layout binds, in layout order.
QStringList boundColumns()
{
    // Repeated names are kept, so the list has one entry for each field control and its size can
    // be checked against the number of cells.
    QStringList columns;
    for (const SectionLayout& section : screens::district::rptATT_SDLayout().sections) {
        for (const ControlLayout& control : section.controls) {
            if (control.kind == ControlKind::Field)
                columns << control.dataField;
        }
    }
    return columns;
}

// The district's ATT_SD row: 0 everywhere but the values a test looks for.
std::unique_ptr<Recordset> attendanceRow(const QHash<QString, Value>& values)
{
    std::vector<platform::db::FieldDefinition> fields;
    const QStringList columns = boundColumns();
    for (const QString& column : columns)
        fields.emplace_back(column, platform::db::FieldType::Double);
    auto rs = Recordset::createInMemory(fields);
    // The new row has to be opened before values are set, and update stores it.
    rs->addNew();
    // The loop runs over the bound columns, not over the given values. A key that matches no
    // column exactly, capitals included, is ignored and the column keeps its 0.
    for (const QString& column : columns)
        rs->setValue(column, values.value(column, Value(0.0)));
    rs->update();
    return rs;
}

// The labels the print routine writes, by the names it uses.
void fillHeader(Report& report)
{
    // The names are written in mixed case on purpose of the check: sections and controls are found
    // whether or not their capitals match the layout.
    ReportSection& header = report.section(QStringLiteral("Section1"));
    header.control(QStringLiteral("lblFormName")).setCaption(QStringLiteral("Attendance School District"));
    header.control(QStringLiteral("LBLFISCALYEAR")).setCaption(QStringLiteral("Fiscal Year:  2017-18"));
    header.control(QStringLiteral("LBLPERIOD")).setCaption(QStringLiteral("P-2"));
    header.control(QStringLiteral("lblCertKey")).setCaption(QStringLiteral("Certificate Number: 000000FF"));
    header.control(QStringLiteral("lblCountyName")).setCaption(QStringLiteral("County: Alameda"));
    header.control(QStringLiteral("lblDistrictName")).setCaption(QStringLiteral("District: Berkeley Unified"));
    header.control(QStringLiteral("lblCountyID")).setCaption(QStringLiteral("01"));
    header.control(QStringLiteral("lblDistrictID")).setCaption(QStringLiteral("2345"));
    // A district form has no school, so this part is blanked and the code line ends after the
    // district, as "01 2345" in the PDF test.
    header.control(QStringLiteral("lblSchoolID")).setCaption(QString());
    report.section(QStringLiteral("SEC45")).control(QStringLiteral("lblVersion")).setCaption(QStringLiteral("2017-17.00"));
    report.section(QStringLiteral("Sec45")).control(QStringLiteral("label4")).setCaption(QStringLiteral("Allotrix Gatherix"));
}

class rptATT_SDTest : public ::testing::Test {
protected:
    // The printer service outlives the test. Without this, a later test would still see the
    // pretended printer count or write to the earlier output path.
    void TearDown() override
    {
        printerService().overrideInstalledPrinterCount(std::nullopt);
        printerService().setOutputFile(QString());
    }
    std::unique_ptr<Report> report = screens::district::createRptATT_SD();
    // Chosen for the format: 1234.567 rounds to 1,234.57, -1234.5 prints as (1,234.50), and -0.005
    // rounds away from zero to (0.01). Columns not listed print as 0.00.
    std::unique_ptr<Recordset> row = attendanceRow({
        {QStringLiteral("RegularADA_GradesTKTO3"), Value(1234.567)},
        {QStringLiteral("RegularADA_Total"), Value(98765.4)},
        {QStringLiteral("ADATotal_Total"), Value(123456.789)},
        {QStringLiteral("ADA_TransK_GradesTKTO3"), Value(12.5)},
        {QStringLiteral("ADA_Opportunity_Total"), Value(7.25)},
        {QStringLiteral("GainLoss_RegularADA_Total"), Value(-1234.5)},
        {QStringLiteral("GainLoss_ADA_Total"), Value(-0.005)},
    });
};

} // namespace

TEST_F(rptATT_SDTest, IsCreatedLandscapeWithTheNamesThePrintRoutineWrites)
{
    EXPECT_EQ(report->name(), u"rptATT_SD");
    EXPECT_EQ(report->orientation(), 2);
    // Looking up an unknown name throws, so these loops show that each name written by the print
    // routine exists, again without regard to capitals.
    for (const char* name : {"lblformname", "lblFiscalYear", "lblperiod", "lblCountyName", "lblDistrictName",
                             "lblCountyID", "lblDistrictID", "lblSchoolID", "lblcertkey"})
        EXPECT_NO_THROW(report->section(QStringLiteral("section1")).control(QString::fromLatin1(name))) << name;
    for (const char* name : {"lblVersion", "Label4"})
        EXPECT_NO_THROW(report->section(QStringLiteral("sec45")).control(QString::fromLatin1(name))) << name;
    // 25 lines of 5 columns make 125 cells, less 10 that have no field, which leaves 115. The
    // shaded-cell test counts the same 3 + 3 + 4.
    EXPECT_EQ(boundColumns().size(), 25 * 5 - 3 - 3 - 4);
    EXPECT_TRUE(boundColumns().contains(QStringLiteral("PY_AttCharterSchool_ADA_Total")));
}

TEST_F(rptATT_SDTest, TheTallDetailRunsOverPagesEachWithHeaderAndFooter)
{
    fillHeader(*report);
    report->setDataSource(*row);
    const PageModel model = report->layoutPages();
    // Landscape: the paper is wider than it is high.
    EXPECT_EQ(model.paperSize, QSize(15840, 12240));
    // Fatal on a mismatch, because the page texts checked below have the total of 4 written into
    // them.
    ASSERT_EQ(model.pageCount(), 4);
    QStringList codes;
    for (int i = 0; i < model.pageCount(); ++i) {
        const Page& page = model.pages[size_t(i)];
        ASSERT_EQ(page.itemsOf(QStringLiteral("lblformname")).size(), 1u);
        EXPECT_EQ(page.itemsOf(QStringLiteral("Label1"))[0]->text, QStringLiteral("Page %1 of 4").arg(i + 1));
        for (const PageItem& item : page.items) {
            if (item.section == u"Section3") {
                // Detail items must lie between the header and the footer: from 720 + 1485 = 2205
                // down to 12240 - 720 - 1017 = 10503.
                EXPECT_GE(item.rect.top(), 720 + 1485) << item.control.toStdString();
                EXPECT_LE(item.rect.top() + item.rect.height(), 12240 - 720 - 1017) << item.control.toStdString();
                // Codes are collected in page and item order, so the comparison at the end fails
                // on a missing, repeated or misplaced line as well as on a wrong code.
                if (item.control.startsWith(u"lblLine_"))
                    codes << item.text;
            }
        }
    }
    QStringList expected;
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("A-%1").arg(i);
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("B-%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("C-%1").arg(i);
    // The expected list has 6 + 7 + 12 = 25 codes, one for each line of the form.
    EXPECT_EQ(codes, expected);
}

TEST_F(rptATT_SDTest, APageBreakKeepsEachGroupWithItsTotalAndLeavesNoPageHalfEmpty)
{
    fillHeader(*report);
    report->setDataSource(*row);
    const PageModel model = report->layoutPages();
    constexpr int bodyTop = 720 + 1485;
    // The page of every line code and block caption; the top of each page's first printed detail item.
    QHash<QString, int> pageOf;
    for (int i = 0; i < model.pageCount(); ++i) {
        // Starts at the full paper height, so a page without any detail item fails the check below
        // instead of passing unnoticed.
        int firstTop = 12240;
        for (const PageItem& item : model.pages[size_t(i)].items) {
            if (item.section != u"Section3")
                continue;
            firstTop = std::min(firstTop, item.rect.top());
            // Lines are recorded by their printed code and block captions by control name, which
            // is how the groups below refer to them.
            if (item.control.startsWith(u"lblLine_"))
                pageOf.insert(item.text, i);
            else if (item.control.startsWith(u"lblBlock") || item.control == u"lblPriorYear")
                pageOf.insert(item.control, i);
        }
        // A page goes on where the last one ended, not after a band of blank space.
        EXPECT_LE(firstTop, bodyTop + 300) << "page " << i + 1;
    }
    // Each group starts with the member that sets the page for the rest, so a block's caption must
    // share the page of its lines.
    const std::vector<QStringList> groups{
        {"A-1", "A-2", "A-3", "A-4", "A-5", "A-6"},
        {"lblPriorYear", "lblBlock1", "C-1", "C-2", "C-3"},
        {"lblBlock2", "C-4", "C-5", "C-6"},
        {"lblBlock3", "C-7", "C-8", "C-9"},
        {"lblBlock4", "C-10", "C-11", "C-12"},
    };
    for (const QStringList& group : groups) {
        for (const QString& member : group) {
            // Needed before the comparison: for a missing key the hash returns 0, which would pass
            // for the first page.
            ASSERT_TRUE(pageOf.contains(member)) << member.toStdString();
            EXPECT_EQ(pageOf.value(member), pageOf.value(group.front())) << member.toStdString();
        }
    }
    // Lines without a total are not held back: page 1 is filled up to B-2.
    EXPECT_EQ(pageOf.value(QStringLiteral("B-2")), 0);
    // Holding the groups together must not cost an extra page.
    EXPECT_EQ(model.pageCount(), 4);
}

TEST_F(rptATT_SDTest, ShadedCellsStayShadedAndEmpty)
{
    // The header captions are left unfilled, as nothing in this test reads them.
    report->setDataSource(*row);
    const PageModel model = report->layoutPages();
    int shaded = 0;
    for (const Page& page : model.pages) {
        for (const PageItem& item : page.items) {
            // The name prefix separates the shaded cells from other filled rectangles on the page.
            if (item.kind == PageItemKind::FilledRect && item.control.startsWith(u"shp")) {
                ++shaded;
                EXPECT_EQ(item.rect.size(), QSize(1500, 300));
                EXPECT_EQ(item.foreColor, QColor(Qt::black));
            }
        }
        // Two sample cells that must have no value item on any page, although the row gives the
        // bound columns a 0.
        EXPECT_TRUE(page.itemsOf(QStringLiteral("txtADA_TransK_Grades4TO6")).empty());
        EXPECT_TRUE(page.itemsOf(QStringLiteral("txtADA_Opportunity_GradesTKTO3")).empty());
    }
    // Summed over all pages, this equals the 10 cells without a field, so each of them has its
    // shading once.
    EXPECT_EQ(shaded, 3 + 3 + 4);
}

TEST_F(rptATT_SDTest, RendersToAPdfWithCaptionsAndFormattedValuesInOrder)
{
    fillHeader(*report);
    report->setDataSource(*row);
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/rptATT_SD.pdf");
    ASSERT_TRUE(report->exportPdf(pdf));
    EXPECT_EQ(tests::pdfPageCount(pdf), 4);
    const QString text = tests::pdfText(pdf);
    // The sequence places each value behind its line code: A-1 is followed by 1,234.57, three zero
    // columns and the total 98,765.40. The form name appears a second time after "Page 1 of 4",
    // which shows that the header is repeated on the next page.
    const QString missing = tests::firstMissingInOrder(
        text, {"Attendance School District", "County: Alameda", "Fiscal Year: 2017-18", "District: Berkeley Unified",
               "P-2", "CDS CODE 01 2345", "Certificate Number: 000000FF", "Regular ADA", "TK/K-3", "Grades 4-6",
               "Grades 7-8", "Grades 9-12", "Total", "Regular ADA (includes Opportunity Classes", "A-1", "1,234.57",
               "0.00", "0.00", "0.00", "98,765.40", "A-6", "123,456.79", "Norvania Davevododi of Zerirovad",
               "Allotrix Gatherix", "2017-17.00", "Page 1 of 4", "Attendance School District", "B-5", "12.50",
               "B-7", "7.25", "Page 2 of 4", "Prior Year ADA Adjustment (P-1 and P-2 only)", "C-10", "(1,234.50)",
               "C-12", "(0.01)", "Page 4 of 4"});
    EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\nin: " << text.toStdString();
    // The bracketed form must replace the minus sign, not stand beside it.
    EXPECT_FALSE(text.contains(u"-1,234.50"));
}

TEST_F(rptATT_SDTest, WithoutAPrinterPrintingShowsOnlyThePrinterSetupMessage)
{
    // Overrides the count so that the result does not depend on the printers of the machine
    // running the test.
    printerService().overrideInstalledPrinterCount(0);
    ScriptedPrompter prompter;
    // One message is scripted, and the count below confirms that exactly one was shown.
    prompter.expect(PromptKind::Message);
    platform::errors::ScriptedErrorHandler handler;
    report->setDataSource(*row);
    EXPECT_FALSE(report->printReport());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, app::printerSetupMessage());
    EXPECT_EQ(prompter.prompts()[0].title, u"TQ Gatherix");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);
    // A missing printer is answered with the message alone and must not be reported as an error.
    EXPECT_TRUE(handler.reports().empty());
}

TEST_F(rptATT_SDTest, WithAPrinterAPrintingProblemGoesToTheCentralErrorHandler)
{
    // Pretends that a printer exists, so printing gets past the setup message and reaches the
    // output step.
    printerService().overrideInstalledPrinterCount(1);
    QTemporaryDir dir;
    // The folders in this path are never created inside the temporary directory, so the file
    // cannot be opened and printing fails at a known point.
    printerService().setOutputFile(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::Message); // the report's own error display stays on
    platform::errors::ScriptedErrorHandler handler;
    // Scripts the handler's answer to the one error expected; Ignore still leaves printReport
    // returning false.
    handler.expect(platform::errors::ErrorAction::Ignore);
    report->setDataSource(*row);
    EXPECT_FALSE(report->printReport());
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, u"rptATT_SD");
    EXPECT_EQ(handler.reports()[0].procedure, u"DataReport_Error");
    EXPECT_EQ(handler.reports()[0].number, PdfFileError::Number);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    // The user sees the same text that the handler received, so the two channels describe one and
    // the same failure.
    EXPECT_EQ(prompter.prompts()[0].text, handler.reports()[0].description);
}
