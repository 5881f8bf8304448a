/*
 * Checks the certification layouts by themselves, with no main window or logon: a test builds a
 * report with its createRpt function, then reads its sections and controls or lays out its pages
 * in memory and examines the texts. Where data matters, the test supplies it, as captions set on
 * the form or as an in-memory recordset of one note. Positions are compared as exact rectangles of
 * left, top, width and height, so moving a control in a layout means changing the numbers here as
 * well. The last test prints with no printer installed and has to undo that setting in the shared
 * printer service.
 */
#include "printing/CertificationLayouts.h"

#include "platform/db/Recordset.h"
#include "platform/report/PrinterService.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"
#include "tests/support/RectPrinting.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

using namespace printing;
using platform::report::ControlKind;
using platform::report::PageBreak;
using platform::report::Report;

// Lays the report out without a data source and joins the texts of its pages with spaces. A
// caption is found on whichever page it stands, but only if it is one text there, since a caption
// split into several texts would have spaces added at the breaks.
QString allText(const Report& report)
{
    QStringList texts;
    for (const auto& page : report.layoutPages().pages)
        texts += page.texts();
    return texts.join(QLatin1Char(' '));
}

TEST(CertificationLayouts, TheCertificationFormAsDesignedShowsNoLeaList)
{
    // The controls of the LEA list are in the layout but start out hidden, and hidden controls
    // yield no text. Code that fills the list therefore has to make them visible as well, as the
    // next test does.
    const auto report = createRptCert();
    const QString text = allText(*report);
    for (const char* shown : {"Certification", "CDS CODE", "CONTACT NAME", "PHONE", "E-mail", "FAX",
             "Norvania Davevododi of Zerirovad", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    for (const char* hidden : {"CERTIFIED LEA LIST", "LEA NAME", "CERTIFICATE NO", "Vavezodararur"})
        EXPECT_FALSE(text.contains(QLatin1String(hidden))) << hidden;
    EXPECT_EQ(report->orientation(), 1);
}

// A list of LEAs longer than the room left below its headings goes on on the
// next page between two LEAs; its first LEAs print under the headings.
TEST(CertificationLayouts, ALongCertifiedLeaListContinuesOnTheNextPageBelowItsFirstLeas)
{
    const auto report = createRptCert();
    // The section is taken by reference, so the visibility set here changes the report that is
    // laid out below.
    auto& detail = report->section(QStringLiteral("Section12"));
    for (const char* name : {"Label20", "Shape3", "Label7", "Label15", "Label16"})
        detail.control(QLatin1String(name)).setVisible(true);
    // The three lists are parallel: entry i of each belongs to the same LEA and has to land on the
    // same line of its column.
    QStringList codes, names, certificates;
    for (int i = 1; i <= 45; ++i) {
        codes << QStringLiteral("51-%1").arg(61000 + i);
        names << QStringLiteral("District %1").arg(i);
        // The certificate number is i in hexadecimal, padded with zeros to eight digits and put in
        // capitals: 10 gives 0000000A and 45 gives 0000002D.
        certificates << QStringLiteral("%1").arg(i, 8, 16, QLatin1Char('0')).toUpper();
    }
    const QString crLf = QStringLiteral("\r\n");
    // The three captions all begin with a line break, so LEA i stands on line i + 1 of each label.
    // Leaving the break out of one of them would shift that column by a line against the others.
    report->setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label17"), crLf + codes.join(crLf));
    report->setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label18"), crLf + names.join(crLf));
    report->setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label19"), crLf + certificates.join(crLf));
    const auto model = report->layoutPages();
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(tests::dividedControls(*report, model), QStringList());
    // Joining with line breaks gives a name an end that can be searched for: "District 1\n" does
    // not match "District 10" or "District 11".
    const QString first = model.pages[0].texts().join(u'\n');
    const QString second = model.pages[1].texts().join(u'\n');
    for (const char* text : {"CERTIFIED LEA LIST", "LEA NAME", "CERTIFICATE NO", "District 1\n"})
        EXPECT_TRUE(first.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(second.contains(QStringLiteral("District 45"))) << second.toStdString();
    for (int i = 1; i <= 45; ++i) {
        const QString name = QStringLiteral("District %1\n").arg(i);
        // The two results have to differ, so an LEA is on exactly one page, neither lost at the
        // break nor printed twice. The join puts no line break after the last text, so one is
        // added to the second page for a name that ends it.
        EXPECT_NE(first.contains(name), (second + u'\n').contains(name)) << i;
    }
    EXPECT_TRUE(report->exportPdf(tests::reportSampleFolder() + QStringLiteral("/rptCert-long-list.pdf"))); // to look at
}

TEST(CertificationLayouts, TheExceptionReportsCarryTheirQuestionsAndAPagePerLea)
{
    // The question texts are listed in the order in which the detail section holds its labels,
    // because the collected captions are compared as a list. The name of the first answer's
    // control differs from layout to layout, though its field is Qn1 in all five.
    const struct {
        ExceptionQuestions questions;
        const char* name;
        const char* firstAnswer;
        QStringList questionTexts;
    } cases[] = {
        {ExceptionQuestions::County, "rptMulvLeaNotes", "txtMulvLeaNotesType",
            {"1.Have you modified any of the data received from a school district or SELPA or County Auditor?",
                "2. Do you wish to note any exceptions to the data you are certifying and submitting?",
                "3. Has any school district modified the data received from any charter school?",
                "4. Have you modified any of the data received from the chartering entity or any charter school?"}},
        {ExceptionQuestions::District, "rptMulvLeaNotesDistrict", "txtMulvLeaNotesDistrictType",
            {"1. Do you wish to note any exceptions to the data you are certifying and submitting?",
                "2. Have you modified any of the data received from any charter?"}},
        {ExceptionQuestions::Charter, "rptMulvLeaNotesCharter", "txtMulvLeaNotesCharterType",
            {"1. Do you wish to note any exceptions to the data you are certifying and submitting?"}},
        {ExceptionQuestions::Selpa, "rptMulvLeaNotesSELPA", "txtMulvLeaNotesSELPAType",
            {"1. Do you wish to note any exceptions to the data you are certifying and submitting?"}},
        {ExceptionQuestions::Tax, "rptMulvLeaNotesTax", "txtMulvLeaNotesTaxSELPAType",
            {"1. Do you wish to note any exceptions to the data you are certifying and submitting?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto report = createRptMulvLeaNotes(c.questions);
        EXPECT_EQ(report->name(), c.name);
        EXPECT_EQ(report->orientation(), 2);
        EXPECT_FALSE(report->section(QStringLiteral("Section4")).visible());
        const auto& detail = report->section(QStringLiteral("Section3"));
        // The break after the detail section gives each note a page of its own; the page counts
        // expected of the printed exception reports depend on it.
        EXPECT_EQ(detail.pageBreak(), PageBreak::After);
        EXPECT_EQ(detail.control(QLatin1String(c.firstAnswer)).layout().dataField, "Qn1");
        QStringList questions;
        int answers = 0;
        for (const auto& control : detail.controls()) {
            const auto& layout = control.layout();
            // A label counts as a question if its caption contains a question mark, so a question
            // worded without one would be missing from the list.
            if (layout.kind == ControlKind::Label && layout.caption.contains(QLatin1String("?")))
                questions.append(layout.caption);
            // The prefix matches both the answer and its comment, Qn1 as well as Qn1Comments. The
            // county report with 4 questions therefore comes to 8 fields, the district report to 4
            // and the other three to 2.
            if (layout.kind == ControlKind::Field && layout.dataField.startsWith(QLatin1String("Qn")))
                ++answers;
        }
        EXPECT_EQ(questions, c.questionTexts);
        EXPECT_EQ(answers, 2 * c.questionTexts.size()); // an answer and a comment per question
    }
}

// An LEA's note under the directory's longest names: the district's and the
// school's name in its heading line print whole, wrapping downwards above the
// questions, and no text prints on another.
TEST(CertificationLayouts, TheExceptionReportsPrintAnLeasLongNamesWholeAboveItsQuestions)
{
    const QString district = QStringLiteral(
        "Marrowmere, Fenwick and Saltmarsh Counties Regional Occupational Joint Unified Union School District");
    const QString school = QStringLiteral(
        "Alder Creek Community Charter Academy of Arts, Sciences and Technology for Middle and High Schoolers");
    for (const ExceptionQuestions questions : {ExceptionQuestions::County, ExceptionQuestions::District,
             ExceptionQuestions::Charter, ExceptionQuestions::Selpa, ExceptionQuestions::Tax}) {
        const auto report = createRptMulvLeaNotes(questions);
        SCOPED_TRACE(report->name().toStdString());
        // One note: the names, an answer and a comment for every question, the codes.
        std::vector<platform::db::FieldDefinition> fields;
        std::vector<platform::Value> values;
        // The record's columns are gathered from the fields the controls are bound to, so the same
        // code serves all five layouts. The two vectors grow together, which keeps value i with
        // field i. Controls without a field, such as plain labels, are passed over.
        for (const auto& section : report->sections()) {
            for (const auto& control : section.controls()) {
                const QString column = control.layout().dataField;
                if (column.isEmpty())
                    continue;
                fields.emplace_back(column);
                // The names are compared exactly, in the lower case the layouts use. A column
                // spelled otherwise would fall through to the number at the end and the long name
                // would not be tested.
                if (column == u"school_district_name")
                    values.emplace_back(district);
                else if (column == u"school_name")
                    values.emplace_back(school);
                else if (column.endsWith(QLatin1String("Comments")))
                    values.emplace_back(QStringLiteral("Attendance of one school was corrected."));
                else
                    values.emplace_back(5130031);
            }
        }
        auto rows = platform::db::Recordset::createInMemory(fields);
        rows->addNew();
        for (size_t i = 0; i < values.size(); ++i)
            rows->setValue(int(i), values[i]);
        // update() completes the new row, and moveFirst() puts the cursor on it before the report
        // starts reading.
        rows->update();
        rows->moveFirst();
        report->setDataSource(*rows);
        const auto model = report->layoutPages();
        // One note has to stay on one page even with both names wrapped. The check also stops the
        // test before it looks at the front page alone.
        ASSERT_EQ(model.pageCount(), 1);
        EXPECT_EQ(tests::cutPrintedTexts(model).join(u'\n').toStdString(), "");
        const auto& items = model.pages.front().items;
        for (size_t i = 0; i < items.size(); ++i) {
            // Starting at i + 1 compares each pair of items once and never an item with itself: 4
            // items give 6 comparisons.
            for (size_t j = i + 1; j < items.size(); ++j) {
                EXPECT_FALSE(tests::printOnEachOther(items[i], items[j]))
                    << items[i].control.toStdString() << " \"" << items[i].text.toStdString() << "\" on "
                    << items[j].control.toStdString() << " \"" << items[j].text.toStdString() << '"';
            }
        }
    }
}

TEST(CertificationLayouts, TheSmallSchoolCertificationPagesAreLayoutsOnly)
{
    const auto certification = createRptNSSCertPage();
    const QString text = allText(*certification);
    for (const char* shown : {"Certification", "Necessary Small School Certification Selection",
             "County Superintendent of Schools:", "All inquiries concerning this report should be directed to:",
             "CONTACT NAME", "Certification of Schools meeting the criteria to be funded as NSS",
             "Vavezodararur Gatherix"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    // The lookup is by exact name, so the capital O in lblSOftwareName has to stay as it is; the
    // footer test below uses the same name for the product line.
    EXPECT_NO_THROW(certification->section(QStringLiteral("Section3")).control(QStringLiteral("lblSOftwareName")));

    const auto funding = createRptNSSFundCertPage();
    const QString fundingText = allText(*funding);
    for (const char* shown : {"Necessary Small School Funding Selection", "School District Superintendent:",
             "County Superintendent of Schools:", "Certification of schools selected to be funded",
             "using the Necessary Small School Funding formula"})
        EXPECT_TRUE(fundingText.contains(QLatin1String(shown))) << shown;
    // The list of schools has its own label in the body of this page; only its presence is
    // checked, not its text.
    EXPECT_NO_THROW(funding->section(QStringLiteral("Section1")).control(QStringLiteral("lblNssSchoolList")));
}

// Each layout's page footer: the page count, the print stamp and the bar
// across its own page, and its own product line.
TEST(CertificationLayouts, EachPageFooterSpansItsOwnPage)
{
    // The notes pages are wider than the certificate pages: the bar ends at 144 + 9936 = 10080 on
    // a certificate and at 144 + 14112 = 14256 on a notes report. The stamp ends inside the bar on
    // both, at 6912 + 3000 = 9912 and at 11232 + 3000 = 14232.
    const QRect certBar(144, 144, 9936, 45);
    const QRect certPages(144, 864, 9924, 240);
    const QRect certStamp(6912, 864, 3000, 240);
    const QRect notesBar(144, 144, 14112, 45);
    const QRect notesPages(144, 864, 14100, 240);
    const QRect notesStamp(11232, 864, 3000, 240);
    // The footer and its controls are named differently in the layouts. Section3 is the footer of
    // three certificate pages but the detail section of the notes reports, so section and control
    // names have to be given case by case.
    const struct {
        const char* name;
        std::unique_ptr<Report> report;
        const char* section;
        const char* pages;
        const char* stamp;
        const char* product;
        QRect barRect;
        QRect pagesRect;
        QRect stampRect;
        int productWidth;
    } cases[] = {
        {"rptCert", createRptCert(), "Sec45", "Label8", "Label11", "Label4", certBar, certPages, certStamp, 9792},
        {"rptCertPage", createRptCertPage(), "Section3", "Label2", "Label6", "Label4", certBar, certPages, certStamp,
            9936},
        {"rptNSSCertPage", createRptNSSCertPage(), "Section3", "Label2", "Label6", "lblSOftwareName", certBar,
            certPages, certStamp, 9936},
        {"rptNSSFundCertPage", createRptNSSFundCertPage(), "Section3", "Label2", "Label6", "lblSOftwareName", certBar,
            certPages, certStamp, 9900},
        {"rptMulvLeaNotes", createRptMulvLeaNotes(ExceptionQuestions::County), "Sec45", "Label1", "Label2", "Label4",
            notesBar, notesPages, notesStamp, 12816},
        {"rptMulvLeaNotesDistrict", createRptMulvLeaNotes(ExceptionQuestions::District), "Sec45", "Label1", "Label2",
            "Label4", notesBar, notesPages, notesStamp, 10800},
        {"rptMulvLeaNotesCharter", createRptMulvLeaNotes(ExceptionQuestions::Charter), "Sec45", "Label1", "Label2",
            "Label4", notesBar, notesPages, notesStamp, 10512},
        {"rptMulvLeaNotesSELPA", createRptMulvLeaNotes(ExceptionQuestions::Selpa), "Sec45", "Label1", "Label2",
            "Label4", notesBar, notesPages, notesStamp, 11088},
        {"rptMulvLeaNotesTax", createRptMulvLeaNotes(ExceptionQuestions::Tax), "Sec45", "Label1", "Label2", "Label4",
            notesBar, notesPages, notesStamp, 11088},
    };
    // The cases own their reports through unique_ptr and cannot be copied, hence the loop by
    // reference.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A report paired with the wrong row stops the test here, before its rectangles are
        // compared with those of another layout.
        ASSERT_EQ(c.report->name(), QLatin1String(c.name));
        const auto& footer = c.report->section(QLatin1String(c.section));
        EXPECT_EQ(footer.control(QStringLiteral("Shape6")).layout().rect, c.barRect);
        EXPECT_EQ(footer.control(QLatin1String(c.pages)).layout().rect, c.pagesRect);
        EXPECT_EQ(footer.control(QLatin1String(c.stamp)).layout().rect, c.stampRect);
        // The product line has the same left edge, top and height in all nine layouts; only its
        // width varies.
        EXPECT_EQ(footer.control(QLatin1String(c.product)).layout().rect, QRect(144, 576, c.productWidth, 240));
    }
}

// The boxes of the contact block's underlines and of the exception questions,
// each as its layout draws it.
TEST(CertificationLayouts, TheUnderlinesAndQuestionsStandWhereTheirLayoutsPutThem)
{
    // An underline is a rectangle of height 0, and Line4 lies 288 below Line3. The four county
    // questions stand at an even distance of 1728: 576, 2304, 4032 and 5760.
    const struct {
        const char* name;
        std::unique_ptr<Report> report;
        const char* section;
        const char* control;
        QRect rect;
    } cases[] = {
        {"rptCertPage", createRptCertPage(), "Section9", "Line3", {1872, 1264, 4032, 0}},
        {"rptCertPage", createRptCertPage(), "Section9", "Line4", {1872, 1552, 4032, 0}},
        {"rptMulvLeaNotes", createRptMulvLeaNotes(ExceptionQuestions::County), "Section3", "Item3",
            {144, 576, 8775, 500}},
        {"rptMulvLeaNotes", createRptMulvLeaNotes(ExceptionQuestions::County), "Section3", "Item13",
            {144, 2304, 8928, 435}},
        {"rptMulvLeaNotes", createRptMulvLeaNotes(ExceptionQuestions::County), "Section3", "Label6",
            {144, 4032, 8775, 435}},
        {"rptMulvLeaNotes", createRptMulvLeaNotes(ExceptionQuestions::County), "Section3", "Label8",
            {144, 5760, 8928, 500}},
        {"rptMulvLeaNotesDistrict", createRptMulvLeaNotes(ExceptionQuestions::District), "Section3", "Item3",
            {144, 576, 8775, 500}},
        {"rptMulvLeaNotesDistrict", createRptMulvLeaNotes(ExceptionQuestions::District), "Section3", "Item13",
            {144, 2304, 8928, 435}},
        {"rptMulvLeaNotesTax", createRptMulvLeaNotes(ExceptionQuestions::Tax), "Section3", "Item3",
            {144, 576, 8775, 500}},
    };
    for (const auto& c : cases) {
        // Several rows test the same layout, so the control's name is needed to tell which one
        // failed.
        SCOPED_TRACE(std::string(c.name) + " " + c.control);
        ASSERT_EQ(c.report->name(), QLatin1String(c.name));
        EXPECT_EQ(c.report->section(QLatin1String(c.section)).control(QLatin1String(c.control)).layout().rect, c.rect);
    }
}

TEST(CertificationLayouts, ACertificatePageWithoutAPrinterShowsThePrinterMessageOnce)
{
    platform::ui::ScriptedPrompter prompter;
    platform::report::printerService().overrideInstalledPrinterCount(0);
    // The message is queued before printing, because printReport() raises it before it returns
    // false.
    prompter.expect(platform::ui::PromptKind::Message);
    const auto page = createRptCertPage();
    EXPECT_FALSE(page->printReport());
    // The count is asserted first, since the next line reads the first prompt and needs it to
    // exist.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_TRUE(prompter.prompts()[0].text.startsWith("Cannot print due to a problem with the current printer setup."));
    // The override sits in the printer service that other tests share, so it is taken back for
    // those that run later.
    platform::report::printerService().overrideInstalledPrinterCount(std::nullopt);
}

} // namespace
