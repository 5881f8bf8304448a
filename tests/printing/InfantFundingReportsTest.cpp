/*
 * Runs the infant funding print routines against stored rows and checks what a user would notice:
 * the text and page of the PDF, the lines added to the report log, the messages shown and the
 * caption of the preview window. Helpers add transfer and allocation rows to the one SELPA of the
 * fixture, whose justification row is already there. Printing goes to the fixture's single file,
 * while previews are collected separately, so a test that prints more than once must clear the
 * file and the log between runs or it reads old results.
 */
#include "printing/InfantFundingReports.h"

#include "printing/PrintChoiceDialogs.h"
#include "tests/printing/InfantFundingFixture.h"
#include "tests/support/PdfInk.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace printing_test {

namespace {

using platform::ui::PromptKind;
using Routine = printing::modMain::InfantFundingRoutine;

class InfantFundingReports : public InfantFundingFixture {
protected:
    // Calls a routine for the fixture's SELPA, period 2 and form 102. With print true the output
    // goes to the file and the log; with false it is a preview. The year can differ from the
    // stored 2017 to ask for rows that do not exist, while the heading text stays the same.
    void run(Routine routine, bool print, bool blank = false, qint16 header = 1, qint32 year = 2017)
    {
        routine(QString(), 61040, 51, year, 2, "Fiscal Year:  2017-18", "P-2", "County : Marrowmere",
            "District : Marrowmere Regional SELPA", 5199001, 102, print, blank, header);
    }
    // Type 1 is a transfer into the named district, with the fixed administrative unit 62010 as
    // the sender; type 2 is a transfer out of it, with 62010 as the receiver.
    void transferRow(int type, qint32 district, const char* name)
    {
        // The values bind in the order of the question marks, district, name, type, which is not
        // the order of the parameters.
        execute("INSERT INTO InfantFundingTransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "SelpaAU, SelpaAuSchoolId, SelpaAuName, SelpaDist, SelpaDistSchoolId, SelpaDistrictName, TrType, TrSDC1) "
                "VALUES (2017, 2, 51, 61040, 5199001, 62010, 0, 'Fenwick County SELPA', ?, 0, ?, ?, 1.5)",
            {district, name, type});
    }
    // The row holds no district name, so a name on the printed report has to come from another
    // table.
    void allocationRow(qint32 district, qint32 year = 2017)
    {
        execute("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, P2AllocDISOp) VALUES (?, 2, 51, 61040, 5199001, ?, 0, 4, 2)",
            {year, district});
    }
};

// Print or preview, filled or blank, each header mode: the log text, what prints and what is told.
TEST_F(InfantFundingReports, EachRoutinePrintsLogsOrTellsAsItsCaseSays)
{
    // The outgoing row is stored first, yet the incoming one is expected on page 1, so the order
    // cannot be that of insertion.
    transferRow(2, 61020, "Brightwater Elementary School District");
    transferRow(1, 61010, "Alder Creek Elementary School District");
    allocationRow(61010);
    struct Case {
        const char* name;
        Routine routine;
        bool print;
        bool blank;
        qint16 header;
        const char* log;
        std::vector<const char*> shown; // in order; empty: nothing printed
        std::vector<const char*> absent;
    };
    // The log texts are compared exactly: the justification ends its line with a carriage return
    // and line feed, the other two do not. A blank form counts as one record although it shows no
    // stored data. Its header mode decides the heading: 0 leaves the labels empty, 1 fills in
    // county and year, and 2 prints nothing.
    const Case cases[] = {
        {"justification printed", &printing::modMain::PrintInfantFundingJustification, true, false, 1,
            "\t - Number of Record(s) Printed = 1\r\n",
            {"SELPA District Infant Funding Ages 0-2 Programmatic Justification", "County: Marrowmere",
                "Fiscal Year:  2017-18", "P-2", "Certificate Number: 00001A2B", "Marrowmere Regional SELPA",
                "Quarry Hill Unified School District", "Programmatic Justification", "Toddlers need two more aides",
                "Allotrix Gatherix", "2017-", "Page 1 of 1"},
            {"District: Marrowmere Regional SELPA", "CDS CODE"}},
        {"transfer printed in order of direction", &printing::modMain::PrintInfantFundingTransfer, true, false, 1,
            "\t - Number of Record(s) Printed = 2",
            {"Infant Units Transferred", "Sending SELPA AU", "Fenwick County SELPA", "Transferring in SELPA District",
                "61010", "Alder Creek", "C-1", "1.50", "Page 1 of 2", "Receiving SELPA AU",
                "Transferring out SELPA District", "61020", "Brightwater", "Page 2 of 2"},
            {"Sending / Receiving"}},
        {"transfer blank without LEA", &printing::modMain::PrintInfantFundingTransfer, true, true, 0,
            "\t - Number of Record(s) Printed = 1",
            {"Infant Units Transferred", "County:", "Fiscal Year:", "Sending / Receiving SELPA AU",
                "Transfering in / Transfering out SELPA District", "C-1", "C-4"},
            {"Marrowmere", "2017-18", "Certificate", "Alder Creek", "District:"}},
        {"allocation blank with LEA", &printing::modMain::PrintInfantFundingAllocationData, true, true, 1,
            "\t - Number of Record(s) Printed = 1",
            {"SELPA Infant Funding Ages 0-2 Program Allocation Report", "County: Marrowmere",
                "Fiscal Year:  2017-18"},
            {"Certificate", "Alder Creek"}},
        {"allocation blank of another header mode", &printing::modMain::PrintInfantFundingAllocationData, true, true,
            2, "\t - No Records to Print", {}, {}},
        {"allocation printed", &printing::modMain::PrintInfantFundingAllocationData, true, false, 1,
            "\t - Number of Record(s) Printed = 1",
            {"SELPA Infant Funding Ages 0-2 Program Allocation Report", "Certificate Number: 00001A2B", "61010",
                "Alder Creek Elementary School District"},
            {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the case that expects no output would read the PDF of the case before it.
        QFile::remove(printed());
        core::gReportLog.clear();
        // Set again for each case, so the check at the end of the loop shows that this very print
        // put the printer back to landscape.
        platform::report::printerService().setOrientation(2);
        run(c.routine, c.print, c.blank, c.header);
        EXPECT_EQ(core::gReportLog, QLatin1String(c.log));
        const QString text = printedText();
        if (c.shown.empty()) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        } else {
            QStringList expected;
            for (const char* s : c.shown)
                expected << QLatin1String(s);
            // An empty result means that every text was found, each after the one before it.
            EXPECT_EQ(tests::firstMissingInOrder(text, expected), "") << text.toStdString();
        }
        for (const char* s : c.absent)
            EXPECT_FALSE(text.contains(QLatin1String(s))) << s;
        EXPECT_EQ(platform::report::printerService().orientation(), 2);
    }
    // Even the case with no records is told through the log alone when printing; a message would
    // show up here.
    EXPECT_TRUE(prompter.prompts().empty());
}

// Drawn for a portrait page, each report prints on one whatever the printer's
// orientation, its right side whole, and leaves the printer as it was.
TEST_F(InfantFundingReports, EachReportPrintsPortraitOnALandscapePrinterAndLeavesItSo)
{
    // One row for each report that needs it, since a report without rows would leave no file to
    // measure. The justification uses the fixture's row.
    transferRow(1, 61010, "Alder Creek Elementary School District");
    allocationRow(61010);
    execute("INSERT INTO INFANTFUNDINGBP (Fiscal_Year, Period_ID, County_ID, School_District_ID, School_ID, SelpaAuDist, "
            "SelpaAuDistSchoolId, SchoolDistrictName, C19) VALUES (2017, 2, 51, 61040, 5199001, 61010, 0, 'Alder Creek', "
            "12345.5)");
    execute("INSERT INTO EdpNumber (TableName, LineItem1) VALUES ('InfantFundingBP', 'D-7781')");
    const std::pair<const char*, std::function<void()>> prints[] = {
        {"justification", [&] { run(&printing::modMain::PrintInfantFundingJustification, true); }},
        {"transfer", [&] { run(&printing::modMain::PrintInfantFundingTransfer, true); }},
        {"allocation data", [&] { run(&printing::modMain::PrintInfantFundingAllocationData, true); }},
        {"entitlement", [] {
             // The entitlement takes a table name as its first argument and so does not fit the
             // signature that run calls.
             printing::modMain::PrintInfantFundingAllocation("INFANTFUNDINGBP", 61040, 51, 2017, 2, "FY 2017-18",
                 "P-2", "Marrowmere", "Marrowmere Regional SELPA", 5199001, 102, true, false, 1);
         }},
    };
    for (const auto& [name, print] : prints) {
        SCOPED_TRACE(name);
        QFile::remove(printed());
        platform::report::printerService().setOrientation(2);
        print();
        const QSizeF page = tests::pdfPageSize(printed());
        // Letter paper in points, 72 to the inch: 8.5 x 11 inches is 612 x 792. A page that
        // followed the printer would be 792 x 612.
        EXPECT_EQ(page, QSizeF(612, 792)) << page.width() << " x " << page.height();
        // Within the half-inch margins of the portrait page.
        const QRect ink = tests::pdfInkBounds(printed());
        // A page without ink has no edges to compare, so the test stops here.
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), 36);
        // Half an inch is 36 points, so the ink may reach 576. A report laid out for the wider
        // landscape page would run past this or be cut.
        EXPECT_LE(ink.right(), 612 - 36);
        EXPECT_EQ(platform::report::printerService().orientation(), 2);
    }
}

// Tells apart three states of a justification: no row for the year, a row of spaces, and a row
// holding null. The first two count as no record, the last prints as one.
TEST_F(InfantFundingReports, AJustificationOfBlanksOrOfAnotherYearIsNoRecordButANullOnePrints)
{
    using printing::modMain::PrintInfantFundingJustification;
    run(&PrintInfantFundingJustification, true, false, 1, 2018); // the row is of 2017
    // No line end here, unlike the row of blanks below: a missing row and a blank one are logged
    // with different texts.
    EXPECT_EQ(core::gReportLog, "\t - No Records to Print");

    execute("UPDATE InfantFunding SET Justification = '   '");
    core::gReportLog.clear();
    run(&PrintInfantFundingJustification, true);
    EXPECT_EQ(core::gReportLog, "\t - No Records to Print\r\n");
    // A preview reports the lack of records in a message instead of a print line, and the prompter
    // has to be told of it before the call that raises it.
    prompter.expect(PromptKind::Message);
    run(&PrintInfantFundingJustification, false);
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "No records to print");

    execute("UPDATE InfantFunding SET Justification = NULL");
    core::gReportLog.clear();
    run(&PrintInfantFundingJustification, true);
    EXPECT_EQ(core::gReportLog, "\t - Number of Record(s) Printed = 1\r\n");
    // No preview was collected: the one asked for above ended in the message, and the other runs
    // were prints.
    EXPECT_TRUE(pdfs.isEmpty());
}

// Two allocation rows go in and one comes out: 61060 drops out for want of rates, and 61010 must
// not be doubled by its rates of 2016.
TEST_F(InfantFundingReports, AllocationRowsNeedTheirRatesOfTheYearAndTheYearsParameters)
{
    allocationRow(61010);
    allocationRow(61060); // no rates row: left out
    // A second stored year of the district's rates does not print it twice.
    execute("INSERT INTO LeaSelpaParams (County_Id, School_District_ID, Fiscal_Year, School_ID, SchoolDistrictName, "
            "Au_County) VALUES (51, 61010, 2016, 0, 'Alder Creek of 2016', 51)");
    run(&printing::modMain::PrintInfantFundingAllocationData, true);
    EXPECT_EQ(core::gReportLog, "\t - Number of Record(s) Printed = 1");
    EXPECT_FALSE(printedText().contains("Old Mill"));
    EXPECT_FALSE(printedText().contains("of 2016"));

    // The allocation and rates rows still stand, so the missing parameters alone turn the count
    // from one to none.
    execute("DELETE FROM Param");
    core::gReportLog.clear();
    run(&printing::modMain::PrintInfantFundingAllocationData, true);
    EXPECT_EQ(core::gReportLog, "\t - No Records to Print");
}

// The entitlement gives its outcome as a return value, unlike the routines that run calls, and
// leaves the log and the screen alone when there is nothing to print.
TEST_F(InfantFundingReports, TheEntitlementIsSilentWithoutRowsAndMarksItsPreview)
{
    const auto entitlement = [](bool print) {
        return printing::modMain::PrintInfantFundingAllocation("INFANTFUNDINGBP", 61040, 51, 2017, 2, "FY 2017-18",
            "P-2", "Marrowmere", "Marrowmere Regional SELPA", 5199001, 102, print, false, 1);
    };
    // A global flag that a preview raises; it is lowered first so that the checks below see only
    // what this test does.
    core::gReportShown = false;
    EXPECT_EQ(entitlement(true), "No Records to Print");
    EXPECT_EQ(entitlement(false), "No Records to Print");
    EXPECT_TRUE(core::gReportLog.isEmpty());
    EXPECT_FALSE(core::gReportShown);

    execute("INSERT INTO INFANTFUNDINGBP (Fiscal_Year, Period_ID, County_ID, School_District_ID, School_ID, SelpaAuDist, "
            "SelpaAuDistSchoolId, SchoolDistrictName, C19) VALUES (2017, 2, 51, 61040, 5199001, 61010, 0, 'Alder Creek', "
            "12345.5)");
    execute("INSERT INTO EdpNumber (TableName, LineItem1) VALUES ('InfantFundingBP', 'D-7781')");
    EXPECT_EQ(entitlement(true), "Report Printed");
    // The log was still empty after the two calls without rows, so this one line is all of it. It
    // starts with two tabs where the other reports have one.
    EXPECT_EQ(core::gReportLog, "\t\t - Number of Record(s) Printed = 1");
    EXPECT_EQ(tests::firstMissingInOrder(printedText(), {"Infant Entitlement", "FY 2017-18", "Alder Creek", "D-77", "81"}),
        "");
    // The fixture stores a certificate for form 102 and the call passes that form number, yet this
    // report shows none.
    EXPECT_FALSE(printedText().contains("Certificate"));

    EXPECT_EQ(entitlement(false), "Report Printed");
    EXPECT_TRUE(core::gReportShown);
    // The caption joins the heading arguments just as they were passed, with a backslash between
    // them.
    EXPECT_EQ(windowCaption, "Infant Funding \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Marrowmere Regional SELPA");
    EXPECT_TRUE(prompter.prompts().empty());
}

// The dialog previews each chosen report from what its creator set and stays open.
TEST_F(InfantFundingReports, TheChoiceDialogPreviewsEachReportAndStaysOpen)
{
    transferRow(1, 61010, "Alder Creek Elementary School District");
    allocationRow(61010);
    printing::frmInfantFundingPrintChoice dialog(&main());
    // These fields stand in for the arguments that run passes directly; they must be set before
    // the dialog opens, because the previews are made from them.
    dialog.mdistid = 61040;
    dialog.mCountID = 51;
    dialog.mrptYEAR = 2017;
    dialog.mrptPERIOD = 2;
    dialog.mFiscalYearText = "Fiscal Year:  2017-18";
    dialog.mPeriodText = "P-2";
    dialog.mCountyName = "County : Marrowmere";
    dialog.mDistrictName = "District : Marrowmere Regional SELPA";
    dialog.mschlid = 5199001;
    dialog.mFormNumber = 102;
    QStringList seen;
    // exec blocks until the dialog closes, so the key presses are queued beforehand and run once
    // its event loop has started.
    QTimer::singleShot(0, &dialog, [&] {
        // One message is expected, for the first Return, pressed while no report is chosen.
        prompter.expect(PromptKind::Message);
        QTest::keyClick(&dialog, Qt::Key_Return); // View without a choice
        // The order here fixes the order of the collected previews: allocation data is 0, transfer
        // 1 and justification 2.
        for (QRadioButton* option : {dialog.optAllocationData, dialog.optTransfer, dialog.optJustification}) {
            option->click();
            QTest::keyClick(&dialog, Qt::Key_Return);
            // Each preview overwrites the caption, so it is saved before the next one.
            seen << windowCaption;
            EXPECT_TRUE(dialog.isVisible());
        }
        // Closes the dialog; without it exec would not return and the test would hang.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    // Exactly one message in all, so the three previews with a choice made raised none.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Please select report type");
    // The texts are indexed below, so a missing preview must end the test here.
    ASSERT_EQ(pdfs.size(), 3);
    const QStringList texts = printedTexts();
    EXPECT_TRUE(texts[0].contains("SELPA Infant Funding Ages 0-2 Program Allocation Report"));
    EXPECT_TRUE(texts[1].contains("Sending SELPA AU"));
    EXPECT_TRUE(texts[2].contains("Toddlers need two more aides"));
    EXPECT_EQ(seen.value(2),
        "Infant Funding \\ Fiscal Year:  2017-18 \\ P-2 \\ County : Marrowmere \\ District : Marrowmere Regional SELPA");
    // Previews leave no line in the log; that is kept for prints.
    EXPECT_TRUE(core::gReportLog.isEmpty());
}

} // namespace

} // namespace printing_test

namespace printing_test {

// The justification prints as stored, wrapped onto as many lines as it takes.
TEST_F(InfantFundingReports, ALongJustificationWrapsWhole)
{
    // The text opens with a number, to show that it is not taken for one and formatted.
    QString text = QStringLiteral("12");
    int word = 0;
    // Adds numbered words until the text has at least 250 characters. The nine words with one
    // digit bring it from 2 to 56, and 28 more of seven characters each bring it to 252, ending at
    // word37.
    while (text.size() < 250)
        text += QStringLiteral(" word") + QString::number(++word);
    // An upper bound only: 252 characters pass through uncut.
    text = text.left(255);
    execute("UPDATE InfantFunding SET Justification = ?", {text});
    run(&printing::modMain::PrintInfantFundingJustification, true);
    const QString printed = printedText();
    QStringList expected{QStringLiteral("Programmatic Justification"), QStringLiteral("12")};
    // Skips the leading 12, which is already in the list, and stops before the last word, the one
    // a cut at 255 could shorten: word1 to word36 are expected in order.
    for (const QString& part : text.split(QLatin1Char(' ')).mid(1, word - 1))
        expected << part;
    expected << QStringLiteral("Page 1 of 1");
    EXPECT_EQ(tests::firstMissingInOrder(printed, expected), "") << printed.toStdString();
    // This is how the leading number would look had the text been printed as an amount.
    EXPECT_FALSE(printed.contains(QLatin1String("12.00")));
}

} // namespace printing_test

namespace printing_test {

// The entitlement worksheet of two member districts: each starts a page and
// runs over the following ones; the header and footer stand on every page and
// "%P" counts the pages of both.
TEST_F(InfantFundingReports, TheWorksheetKeepsEachDistrictOnItsOwnPages)
{
    for (const qint32 district : {61010, 61020}) {
        // The values are picked to show each format: county 7 prints as 07, -1.25 as (1.25),
        // 5123.6 as 5,124, 0.12346 as 0.1235 and 12345.5 as 12,346, while 0.987654321 keeps all
        // its digits.
        execute("INSERT INTO INFANTFUNDINGBP (Fiscal_Year, Period_ID, County_ID, School_District_ID, School_ID, "
                "SelpaAuDist, SelpaAuDistSchoolId, Actual_county, SchoolDistrictName, P1AllocSDC1Se, P1AllocSDC1SeOp, "
                "P1P2AllocDIS, P1P2AllocDISOp, SDCrate, SSR, C18, C19) VALUES (2017, 2, 51, 61040, 5199001, ?, 0, 7, ?, "
                "2.5, -1.25, 3, 4, 5123.6, 0.12346, 0.987654321, 12345.5)",
            {district, district == 61010 ? "Alder Creek" : "Brightwater"});
    }
    execute("INSERT INTO EdpNumber (TableName, LineItem1, LineItem55) VALUES ('InfantFundingBP', 'D-7781', 'D-9955')");
    EXPECT_EQ(printing::modMain::PrintInfantFundingAllocation("INFANTFUNDINGBP", 61040, 51, 2017, 2, "FY 2017-18",
                  "P-2", "Marrowmere", "Marrowmere Regional SELPA", 5199001, 102, true, false, 1),
        "Report Printed");
    const QString text = printedText();
    const int pageCount = tests::pdfPageCount(printed());
    ASSERT_GE(pageCount, 4) << "each district takes more than a page";
    // The text of each page ends with its footer's page number.
    const QStringList pages = text.split(QRegularExpression(QStringLiteral("Page \\d+ of \\d+")));
    // Splitting at the footers gives one piece more than there are pages, the last being what
    // follows the final footer: 4 pages give 5 pieces. Any other count means a page without a
    // footer or with two.
    ASSERT_EQ(pages.size(), pageCount + 1) << text.toStdString();
    for (int i = 1; i <= pageCount; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(i).arg(pageCount))) << i;
    // Counts the pages that hold the opening lines of a district, not the districts themselves, so
    // two districts sharing a page would count once and fail the check for 2.
    int starts = 0;
    for (int i = 0; i < pageCount; ++i) {
        const QString& page = pages[i];
        EXPECT_TRUE(page.contains(QLatin1String("Infant Entitlement"))) << i;
        const qsizetype head = page.indexOf(QLatin1String("[E.C. 56432]"));
        // A page that only continues a district has no opening lines and nothing to check before
        // them.
        if (head < 0)
            continue;
        ++starts;
        // A district begins its page: nothing of another stands before it.
        EXPECT_FALSE(page.left(head).contains(QLatin1String("C-19"))) << i;
        // The space after A-1 keeps A-18 and A-19 from matching.
        EXPECT_FALSE(page.left(head).contains(QLatin1String("A-1 "))) << i;
    }
    EXPECT_EQ(starts, 2);
    // The first district opens on the very first page, with no page before it.
    EXPECT_TRUE(pages[0].contains(QLatin1String("[E.C. 56432]")));
    // A data ID wider than its column prints whole on two lines.
    EXPECT_EQ(tests::firstMissingInOrder(text,
                  {"07", "Alder Creek", "A-1", "2.50", "(1.25)", "D-77", "81", "A-18", "3.00", "A-19", "4.00", "B-5",
                      "$", "5,124", "B-14", "0.1235", "C-18", "0.987654321", "C-19", "12,346", "D-99", "55", "Brightwater"}),
        "")
        << text.toStdString();
}

} // namespace printing_test
