/*
 * Lays out the edit check report from failures held in memory and compares its captions, page
 * items and PDF text. Most tests take the rows from failures() and the context from
 * districtScreen(), hand them to an rptErrorLog, call Init and then read the page model or an
 * exported PDF. GParam has to be set before Init, which builds the headings from it. The printer
 * tests use the bare report of createRptErrorLog instead and change the shared printerService,
 * which the fixture resets after each test.
 */
#include "app/reports/PrinterSetupMessage.h"
#include "app/reports/rptErrorLog.h"
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Recordset.h"
#include "platform/report/PrinterService.h"
#include "platform/report/TextMeasure.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedPrompter.h"

#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace platform::report;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;
using platform::Value;

namespace {

// The validation component's failure recordset, with three failures.
std::unique_ptr<Recordset> failures()
{
    // The rows cover the cases that the tests tell apart: two failures with a district of
    // residence, one without, both types, and one message too long for a single line.
    const FieldType L = FieldType::Long;
    const FieldType T = FieldType::Text;
    auto rs = Recordset::createInMemory({
        {"FiscalYear", L}, {"PeriodID", L}, {"CountyID", L}, {"SchoolDistrictID", L}, {"School_ID", L},
        {"Table_Name", T}, {"FieldName", T}, {"Where_Clause", T}, {"Error_Check", T}, {"Form_No", L},
        {"Line_Name", T}, {"Error_Msg", T}, {"Error_Type", T}, {"Where_Clause_Description", T},
        {"Res_County_ID", L}, {"Res_School_District_ID", L}, {"Line_Name2", T}, {"Caption", T},
        {"Column_No", T}, {"Caption2", T},
    });
    // The residence is held as Value rather than as a number because it can be null, which prints
    // differently from 0.
    struct Failure {
        Value resCounty, resDistrict;
        const char* line;
        const char* column;
        const char* caption;
        const char* type;
        const char* message;
    };
    for (const Failure& f : std::vector<Failure>{
             {Value(1), Value(2345), "A-1", "1", "Regular ADA TK/K-3", "E", "Value must not be negative"},
             {Value(1), Value(2345), "A-6", "5", "ADA Totals", "W", "Total differs from the prior year by more than 10%"},
             {Value::null(), Value::null(), "B-2", "3", "Independent Study", "E",
              "Independent study ADA exceeds the total ADA of the line it is included in, which cannot be right"}}) {
        // addNew opens a row and update stores it, so the values have to be set between the two.
        // Columns not named here, such as FiscalYear, are of no concern to these tests.
        rs->addNew();
        rs->setValue("Res_County_ID", f.resCounty);
        rs->setValue("Res_School_District_ID", f.resDistrict);
        rs->setValue("Line_Name", Value(f.line));
        rs->setValue("Line_Name2", Value(f.line));
        rs->setValue("Column_No", Value(f.column));
        rs->setValue("Caption", Value(f.caption));
        rs->setValue("Error_Type", Value(f.type));
        rs->setValue("Error_Msg", Value(f.message));
        // The condition and the school are the same in all three rows, so Text9 and Text8 have
        // something to print on each, unlike the residence fields.
        rs->setValue("Where_Clause", Value("county_id = 1 and school_district_id = 2345"));
        rs->setValue("School_ID", Value(67));
        rs->update();
    }
    // Where_Clause is equal throughout, so the residence decides first and null sorts before 1.
    // B-2, added last, therefore prints first, followed by A-1 and A-6 in line order.
    rs->setSort(QStringLiteral("Where_Clause, Res_County_ID, Res_School_District_ID,Line_Name2,Column_No "));
    return rs;
}

// The working context of the checking screen: a district's attendance screen.
core::clsGlobalParam districtScreen()
{
    // Tests that need another form take this context and overwrite single fields, mostly SchoolId,
    // formname and FormNo.
    core::clsGlobalParam screen;
    screen.CountyID = 1;
    screen.CountyName = QStringLiteral("Alameda");
    screen.DistrictID = 2345;
    screen.DistrictName = QStringLiteral("Berkeley Unified");
    // A school name is present although the school is 0, so a heading that printed it for a
    // district screen would be noticed.
    screen.SchoolId = 0;
    screen.SchoolName = QStringLiteral("Oak Grove Charter");
    screen.formname = QStringLiteral("ATT_SD");
    screen.FormNo = 21;
    // The two titles differ on purpose of the comparisons: FormDisplayTitle is printed under the
    // report's heading, while FormDisplayName begins the window caption.
    screen.FormDisplayTitle = QStringLiteral("Attendance School District");
    screen.FormDisplayName = QStringLiteral("Attendance - District");
    screen.PeriodText = QStringLiteral("P-2");
    screen.FiscalYearText = QStringLiteral("FY 2017-18");
    screen.ReportYear = 2017;
    return screen;
}

// Gives each test fresh rows and a fresh report, because the test framework builds a new fixture
// object every time. What needs care is the global state: the version and the printer service.
class rptErrorLogTest : public ::testing::Test {
protected:
    // The footer joins the report year and this version, which gives the expected "2017-17.00".
    void SetUp() override { core::gAppVersion = QStringLiteral("17.00"); }
    void TearDown() override
    {
        // The overrides outlive a test because the service is shared. Passing nullopt ends the
        // forced printer count, and an empty name ends the forced output file.
        printerService().overrideInstalledPrinterCount(std::nullopt);
        printerService().setOutputFile(QString());
    }
    // Declared before report, so it is destroyed after the report that uses it as data source.
    std::unique_ptr<Recordset> rows = failures();
    std::unique_ptr<Report> report = app::createRptErrorLog();
};

} // namespace

TEST_F(rptErrorLogTest, PrintsTheFailuresUnderTheirHeadingsInAPdf)
{
    app::rptErrorLog errorLog;
    const core::clsGlobalParam screen = districtScreen();
    // Just the address is handed over, so screen has to stay alive while Init reads it.
    errorLog.GParam = &screen;
    errorLog.report().setDataSource(*rows);
    errorLog.Init();
    Report& shown = errorLog.report();
    EXPECT_EQ(shown.name(), u"rptErrorLog");
    // The caption joins form, fiscal year, period, county and district, and leaves the school out.
    EXPECT_EQ(shown.caption(), u"Attendance - District \\ FY 2017-18 \\ P-2 \\ Alameda \\ Berkeley Unified");
    EXPECT_EQ(shown.width(), 740 * 15);
    EXPECT_EQ(shown.height(), 520 * 15);

    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/rptErrorLog.pdf");
    ASSERT_TRUE(shown.exportPdf(pdf));
    EXPECT_EQ(tests::pdfPageCount(pdf), 1);
    const QString text = tests::pdfText(pdf);
    // The texts must be found one after the other, so their order here is part of the test. The
    // fiscal year is listed with one blank although its caption has two. The header prints the
    // district as 2345, while the residence line pads it to five digits, 02345. The residence
    // appears above A-1 and again above A-6, but not above B-2.
    const QString missing = tests::firstMissingInOrder(
        text, {"Edit Check Report", "Attendance School District", "County: Alameda", "Fiscal Year: 2017-18",
               "District: Berkeley Unified", "P-2", "CDS CODE 01 2345", "Line No", "Field Caption", "Type", "Message",
               // The failures in the report's sort order (no residence first): the
               // residence line, then the field line, a long message on more lines.
               "B-2 3 Independent Study E Independent study ADA exceeds the total ADA of",
               "the line it is included in, which cannot be right", "01 02345",
               "A-1 1 Regular ADA TK/K-3 E Value must not be negative", "01 02345",
               "A-6 5 ADA Totals W Total differs from the prior year by more than 10%", "Note:",
               "1. Error ( Type E ) message(s) will stop you from Exporting data.",
               "2. Warning ( Type W ) message(s) will not stop you from Exporting data.",
               "Norvania Davevododi of Zerirovad", "Allotrix Gatherix", "2017-17.00", "Page 1 of 1"});
    EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\nin: " << text.toStdString();
}

TEST_F(rptErrorLogTest, TheIdentificationFieldsShowWhatTheScreenAsksFor)
{
    // The bare report is used without Init, so the visibility seen first is that of the report's
    // own design.
    report->setDataSource(*rows);
    // Lays the report out anew at each call, so a control made visible in between shows up in the
    // next result. The texts are grouped by control and not by row: those of Text6 come first,
    // then those of Text7.
    auto firstLine = [&] {
        QStringList texts;
        const PageModel model = report->layoutPages();
        const Page& page = model.pages.at(0);
        // A selection text beside a district of residence wraps short of it,
        // breaking its words where they are wider than the room left.
        for (const char* control : {"Text6", "Text7", "Text8", "Text9"}) {
            // Removing the line breaks makes a wrapped text comparable with the unbroken original.
            for (const PageItem* item : page.itemsOf(QString::fromLatin1(control)))
                texts << QStringLiteral("%1=%2").arg(QString::fromLatin1(control), QString(item->text).remove(u'\n'));
        }
        return texts;
    };
    // By default the county and district of residence, with leading zeros;
    // a failure without residence prints nothing there.
    EXPECT_EQ(firstLine(), (QStringList{"Text6=01", "Text6=01", "Text7=02345", "Text7=02345"}));
    // The school and the selection text when the screen makes them visible.
    report->section(QStringLiteral("section1")).control(QStringLiteral("text8")).setVisible(true);
    // Controls and sections are found whatever the case of their names: TEXT9, text8 and section1
    // reach the same objects as Text9, Text8 and Section1.
    report->section(QStringLiteral("section1")).control(QStringLiteral("TEXT9")).setVisible(true);
    // Three, one for each failure, because the school is set on every row; the residence fields
    // above gave two texts each for the same rows.
    EXPECT_EQ(firstLine().filter(QStringLiteral("Text8=")).size(), 3);
    EXPECT_EQ(firstLine().filter(QStringLiteral("Text9=county_id = 1 and school_district_id = 2345")).size(), 3);
    // The school number 67 is padded to seven digits.
    EXPECT_TRUE(firstLine().contains(QStringLiteral("Text8=0000067")));
}

TEST_F(rptErrorLogTest, WithoutAPrinterPrintingShowsThePrinterSetupMessageOnly)
{
    // Forces the count to zero, so the test gives the same result on a machine that has printers.
    printerService().overrideInstalledPrinterCount(0);
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::Message);
    report->setDataSource(*rows);
    EXPECT_FALSE(report->printReport());
    // Exactly one prompt means that no general printing error follows the setup message.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].title, u"TQ Gatherix");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompter.prompts()[0].text,
              u"Cannot print due to a problem with the current printer setup.\r\n"
              u"Try one or more of the following:\r\n"
              u"*Check the printer by printing a test page from Windows.\r\n"
              u"*Make sure the printer is turned on and online.\r\n"
              u"*Reinstall the printer driver.");
}

TEST_F(rptErrorLogTest, WithAPrinterAPrintingProblemIsLeftToTheReportsOwnMessage)
{
    // With a printer reported as present, the setup message no longer applies and the failure has
    // to come from the printing itself.
    printerService().overrideInstalledPrinterCount(1);
    QTemporaryDir dir;
    // The temporary folder exists but missing/folder inside it does not, so the output file cannot
    // be created.
    printerService().setOutputFile(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
    ScriptedPrompter prompter;
    prompter.expect(PromptKind::Message);
    report->setDataSource(*rows);
    EXPECT_FALSE(report->printReport());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    // Compared by what it must not be, so the wording of the report's own message stays free. The
    // icon tells the two apart as well: Critical here, Information for the setup message.
    EXPECT_NE(prompter.prompts()[0].text, app::printerSetupMessage());
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
}

TEST_F(rptErrorLogTest, InitNamesTheSchoolAndShowsTheIdentificationFieldsTheScreenAsksFor)
{
    // schoolCaption has three states: nullptr for a hidden label, an empty text for a visible
    // label without content, and the padded number. "NSS" and "nss" are both listed because the
    // form code is compared with its case: for school 67 the first leaves the school out, while
    // the second prints 0000067 and the school's name. Cases with the code "X" can be told apart
    // by their form number alone, so 95 adds Text8 while 101, 400 and 45 add Text9.
    const struct {
        const char* name;
        qint32 school;
        const char* formCode;
        qint32 formNo;
        const char* schoolCaption; // nullptr: hidden
        const char* districtLine;
        const char* visibleFirstLine; // of Text6, Text7, Text8, Text9
    } cases[] = {
        {"a district screen", 0, "ATT_SD", 21, "", "District: Berkeley Unified", "Text6 Text7"},
        {"a school screen", 67, "AttCs", 30, "0000067", "District: Berkeley Unified :  Oak Grove Charter",
            "Text6 Text7"},
        {"the small school screen", 67, "NSS", 115, "", "District: Berkeley Unified", "Text6 Text7"},
        {"the small school screen spelled otherwise", 67, "nss", 115, "0000067",
            "District: Berkeley Unified :  Oak Grove Charter", "Text6 Text7"},
        {"form 95", 67, "X", 95, nullptr, "District: Berkeley Unified", "Text6 Text7 Text8"},
        {"the cost pool", 67, "SECOSTPOOL", 100, nullptr, "District: Berkeley Unified", "Text6 Text7 Text9"},
        {"form 101", 67, "X", 101, nullptr, "District: Berkeley Unified", "Text6 Text7 Text9"},
        {"infant funding", 67, "INFANTFUNDING", 102, nullptr, "District: Berkeley Unified", "Text6 Text7"},
        {"form 400", 0, "X", 400, "", "District: Berkeley Unified", "Text6 Text7 Text9"},
        {"the tax allocation", 0, "SPEDTAXALLOC", 89, "", "District: Berkeley Unified", ""},
        {"the block grant", 67, "X", 45, "0000067", "District: Berkeley Unified :  Oak Grove Charter",
            "Text6 Text7 Text9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Init changes the visibility of controls, so a report used again would carry the settings
        // of the case before.
        app::rptErrorLog errorLog;
        core::clsGlobalParam screen = districtScreen();
        screen.SchoolId = c.school;
        screen.formname = QString::fromLatin1(c.formCode);
        screen.FormNo = c.formNo;
        errorLog.GParam = &screen;
        // No data source is set: Init needs the context alone, and the captions can be read
        // without a layout.
        errorLog.Init();
        ReportSection& header = errorLog.report().section(QStringLiteral("Section2"));
        const ReportControl& school = header.control(QStringLiteral("lblSchoolID"));
        EXPECT_EQ(school.visible(), c.schoolCaption != nullptr);
        // For a hidden label the caption does not matter and is not compared.
        if (c.schoolCaption) {
            EXPECT_EQ(school.caption(), QString::fromLatin1(c.schoolCaption));
        }
        EXPECT_EQ(header.control(QStringLiteral("lblDistrictName")).caption(), QString::fromLatin1(c.districtLine));
        // The names are tried in a fixed order, so the joined text can be compared as a whole. It
        // is empty for the tax allocation, which shows none of the four.
        QStringList visible;
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"}) {
            if (errorLog.report().section(QStringLiteral("Section1")).control(QString::fromLatin1(name)).visible())
                visible << QString::fromLatin1(name);
        }
        EXPECT_EQ(visible.join(QLatin1Char(' ')), QString::fromLatin1(c.visibleFirstLine));
        // From here on the expected values are the same for every case, as they must not depend on
        // the form. The county is padded to two digits and the district is printed as it is.
        EXPECT_EQ(header.control(QStringLiteral("lblCountyID")).caption(), "01");
        EXPECT_EQ(header.control(QStringLiteral("lblDistrictID")).caption(), "2345");
        EXPECT_EQ(header.control(QStringLiteral("lblFiscalYear")).caption(), "Fiscal Year:  2017-18");
        const ReportSection& footer = errorLog.report().section(QStringLiteral("Section3"));
        EXPECT_EQ(footer.control(QStringLiteral("lblVersion")).caption(), "2017-17.00");
        EXPECT_EQ(footer.control(QStringLiteral("label4")).caption(), "Allotrix Gatherix");
    }
}

// The page header's texts at their widest: a county office's long name with
// a charter school's, the widest period. Each text shows whole in its box
// (a district line too long for one line takes two and moves what is below
// down), and no two texts of the header overlap.
TEST_F(rptErrorLogTest, TheHeaderTextsFitTheirBoxesForALongDistrictAndSchoolName)
{
    // The two name pairs lie on either side of the wrap: the first fits the district line once,
    // the second needs two lines.
    const struct {
        const char* district;
        const char* school;
        int districtLines;
    } cases[] = {
        {"Marrowmere County Office of Zerirovad", "Marrowmere Community Charter", 1},
        {"Marrowmere County Office of Zerirovad and Regional Occupational Program",
            "Marrowmere Community Charter Academy of Arts and Sciences", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        app::rptErrorLog errorLog;
        core::clsGlobalParam screen = districtScreen();
        screen.CountyName = QStringLiteral("Marrowmere");
        screen.DistrictName = QString::fromLatin1(c.district);
        // A school number with all seven digits takes the label's full width, which 67 with its
        // padding would equally fill but not show as distinct digits.
        screen.SchoolId = 5130021;
        screen.SchoolName = QString::fromLatin1(c.school);
        // This form prints the school behind the district, which makes the district line as long
        // as it can get.
        screen.formname = QStringLiteral("AttCs");
        screen.FormNo = 30;
        screen.FormDisplayTitle = QStringLiteral("Charter School Attendance and Funded ADA Allocation");
        screen.PeriodText = QStringLiteral("Annual");
        errorLog.GParam = &screen;
        errorLog.report().setDataSource(*rows);
        errorLog.Init();
        const QString districtLine
            = QStringLiteral("District: %1 :  %2").arg(QString::fromLatin1(c.district), QString::fromLatin1(c.school));

        const PageModel model = errorLog.report().layoutPages();
        // Asserted rather than expected, because pages[0] is read next.
        ASSERT_GE(model.pageCount(), 1);
        // The pointers refer to items inside model, which is const and lives until the end of the
        // case, so they stay valid.
        std::vector<const PageItem*> texts;
        for (const PageItem& item : model.pages[0].items) {
            if (item.section == u"Section2" && item.kind == PageItemKind::Text && !item.text.isEmpty())
                texts.push_back(&item);
        }
        for (const PageItem* one : texts) {
            // Breaks the text again with the item's own font, width and wrapping, which gives the
            // number of lines it needs. The height of that many lines must not exceed the box, or
            // the last line would be cut off.
            const TextLines lines = breakLines(one->text, one->font, one->rect.width(), one->wordWrap);
            EXPECT_LE(lines.heightOf(int(lines.lines.size())), one->rect.height())
                << one->control.toStdString() << ": " << lines.lines.join(u'|').toStdString();
            if (one->control == u"lblDistrictName") {
                EXPECT_EQ(one->text, districtLine);
                EXPECT_EQ(int(lines.lines.size()), c.districtLines) << lines.lines.join(u'|').toStdString();
            }
            for (const PageItem* other : texts) {
                // Comparing the addresses takes each pair once and leaves out an item paired with
                // itself, which would always intersect. The order is defined because the items are
                // elements of the same list.
                if (other < one) {
                    EXPECT_FALSE(one->rect.intersects(other->rect))
                        << one->control.toStdString() << " / " << other->control.toStdString();
                }
            }
        }

        // The number of lines in the name keeps the two cases from writing over each other's file.
        const QString pdf = tests::reportSampleFolder()
            + QStringLiteral("/rptErrorLog-long-names-%1.pdf").arg(c.districtLines);
        ASSERT_TRUE(errorLog.report().exportPdf(pdf));
        const QString text = tests::pdfText(pdf);
        // The column headings come last in the list, so a header that grew must still stand above
        // them. The district line is left out here and compared separately, because the period is
        // read in the middle of it when it wraps.
        const QString missing = tests::firstMissingInOrder(text,
            {"County: Marrowmere", "Fiscal Year: 2017-18", "Annual", "CDS CODE 01 2345 5130021", "Line No",
                "Field Caption", "Type", "Message"});
        EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\nin: "
                                       << text.toStdString();
        // The period stands beside the district line's first line and reads in between.
        EXPECT_TRUE(text.simplified().remove(QStringLiteral(" Annual")).contains(districtLine.simplified()))
            << text.toStdString();
    }
}

// The screen's title under "Edit Check Report": one that fits one line stays
// where it is placed; a longer one, such as the county-operated charter
// screen's, wraps and prints whole above the rule, which moves down with the
// lines below it by as much as the title grew.
TEST_F(rptErrorLogTest, AScreenTitleTooLongForOneLinePrintsWholeAboveTheRule)
{
    // Both cases use the same form, so the length of the title is the only difference between
    // them.
    const struct {
        const char* title;
        int lines;
    } cases[] = {
        {"Attendance School District", 1},
        {"County Office of Zerirovad Charter School Report of Average Daily Attendance", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        app::rptErrorLog errorLog;
        core::clsGlobalParam screen = districtScreen();
        screen.formname = QStringLiteral("ATTCOECS");
        screen.FormNo = 511;
        screen.FormDisplayTitle = QString::fromLatin1(c.title);
        errorLog.GParam = &screen;
        errorLog.report().setDataSource(*rows);
        errorLog.Init();
        const PageModel model = errorLog.report().layoutPages();
        ASSERT_GE(model.pageCount(), 1);
        // The header is repeated, so the positions have to hold on every page.
        for (const Page& page : model.pages) {
            const PageItem* title = page.itemsOf(QStringLiteral("lblFormName")).at(0);
            const auto rule = std::find_if(page.items.begin(), page.items.end(),
                [](const PageItem& item) { return item.control == u"Shape1"; });
            // Stops the case before the iterator is read, since an end iterator must not be
            // dereferenced.
            ASSERT_NE(rule, page.items.end());
            const PageItem* county = page.itemsOf(QStringLiteral("lblCountyName")).at(0);
            const TextLines lines = breakLines(title->text, title->font, title->rect.width(), title->wordWrap);
            EXPECT_EQ(title->text, QString::fromLatin1(c.title));
            EXPECT_EQ(int(lines.lines.size()), c.lines) << lines.lines.join(u'|').toStdString();
            EXPECT_LE(lines.heightOf(int(lines.lines.size())), title->rect.height());
            // 285 is the height of the title's box for one line. A title that fits gives a growth
            // of 0, and a longer one gives exactly the distance by which what lies below must
            // move.
            const int growth = title->rect.height() - 285;
            EXPECT_EQ(growth > 0, c.lines > 1);
            EXPECT_EQ(rule->rect.top() - title->rect.top(), 720 - 288 + growth);
            EXPECT_EQ(county->rect.top() - title->rect.top(), 864 - 288 + growth);
        }
        const QString pdf = tests::reportSampleFolder()
            + QStringLiteral("/rptErrorLog-title-%1-lines.pdf").arg(c.lines);
        // The PDF repeats the check on the printed text: the whole title must be read between the
        // heading and the county line, even when it was broken into two lines.
        ASSERT_TRUE(errorLog.report().exportPdf(pdf));
        EXPECT_TRUE(tests::firstMissingInOrder(tests::pdfText(pdf), {"Edit Check Report", c.title, "County:"})
                        .isEmpty())
            << tests::pdfText(pdf).toStdString();
    }
}
