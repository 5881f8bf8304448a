/*
 * Tests mPrintRevReport from the database rows to the text of the printed PDF: header, totals,
 * Data IDs, export name and the results returned when nothing can be printed. The fixture adds two
 * report tables to those of its base class and replaces the layout source, so that a report key
 * yields a plain layout of labels. print() runs one report for district 1234, and the tests read
 * the file back and look for values in their printed order. Reports on tracks are the exception:
 * their titles lead to layouts of their own.
 */
#include "printing/calculation/modCOE.h"

#include "tests/printing/InfantFundingFixture.h"

namespace printing_test {

namespace {

using namespace platform::report;

// The calculation report printing over fixture tables, through one fixture
// layout holding every label the header and totals write.
class RevReportPrinting : public InfantFundingFixture {
protected:
    // The base class has to set up first, since execute() and the EdpNumber table used below come
    // from it.
    void SetUp() override
    {
        InfantFundingFixture::SetUp();
        previous = printing::calculation::modCOE::setRevReportLayouts([](const QString& key) {
            // A null layout lets a test see what happens to a key without one. The key is compared
            // in upper case because callers may spell it either way.
            if (key.toUpper() == u"NOLAYOUT")
                return std::unique_ptr<Report>();
            return fixtureLayout();
        });
        execute("CREATE TABLE BRLSDRLADA (fiscal_year INTEGER, county_id INTEGER, school_district_id INTEGER, "
                "school_id INTEGER, period_id INTEGER, cert_key INTEGER, AnnNonPubADA DOUBLE, ExtAnnNonPubADA DOUBLE, "
                "NpsLciAda DOUBLE, NpsLciExYrAda DOUBLE, AnnCommADA DOUBLE, P2CtyCommADA DOUBLE, P2CtySpEdADA DOUBLE, "
                "CountyOfficeSplClass DOUBLE, SpEdNpNs56366 DOUBLE, ExtSpEdNpNs56366 DOUBLE, AnnCtyNpsLci DOUBLE, "
                "AnnCtyNpsLciExt DOUBLE, RegChartADA DOUBLE, ElemAda1 DOUBLE, HIGHada1 DOUBLE, ADABgEhs DOUBLE, "
                "ADABgURes DOUBLE, ADABgUNRes DOUBLE, ADABgCounty DOUBLE, ADABgCountyWide DOUBLE)");
        // The amounts are chosen so that each printed total can be told apart. Eleven ones and
        // 1234555.456 give 1,234,566.46; the 10 makes it 1,234,576.46; 100 and 200 give 300.00 and
        // lift the sum to 1,234,876.46; the last five ones end it at 1,234,881.46.
        execute("INSERT INTO BRLSDRLADA VALUES (2017, 7, 1234, 0, 2, 6699, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1234555.456, "
                "10, 100, 200, 1, 1, 1, 1, 1)");
        execute("INSERT INTO EdpNumber (TableName, LineItem1) VALUES ('BRLSDRLADA', 'R-1')");
        execute("CREATE TABLE brlsdnshs (type INTEGER, fiscal_year INTEGER, county_id INTEGER, school_district_id INTEGER, "
                "school_id INTEGER, period_id INTEGER, PYAnnSsHADA DOUBLE, SsADA DOUBLE, SsHighAllow1 DOUBLE, "
                "SsHighAllow DOUBLE)");
        execute("INSERT INTO EdpNumber (TableName, LineItem7, LineItem14) VALUES ('BRLSDNSHS', 'N-7', 'N-14')");
    }
    void TearDown() override
    {
        // The layout source is global, so it has to be put back or later tests would print with
        // this fixture's labels.
        printing::calculation::modCOE::setRevReportLayouts(previous);
        InfantFundingFixture::TearDown();
    }

    // Labels are stacked from top to bottom in the order of their names, which makes the order of
    // the printed text predictable for firstMissingInOrder. A new label must go where its value is
    // expected, and the section height must leave room for it.
    static std::unique_ptr<Report> fixtureLayout()
    {
        const auto labels = [](std::initializer_list<const char*> names) {
            std::vector<ControlLayout> controls;
            int top = 0;
            for (const char* name : names) {
                // The caption is the name and an equals sign, such as "LABEL21=". A label the
                // report code never writes keeps it, and so can be recognised in the print.
                controls.push_back({.kind = ControlKind::Label, .name = QLatin1String(name), .rect = {0, top, 9000, 220},
                    .caption = QLatin1String(name) + QStringLiteral("=")});
                // The step of 230 exceeds the label height of 220, so neighbouring labels never
                // overlap.
                top += 230;
            }
            return controls;
        };
        std::vector<ControlLayout> detail = labels({"LABEL21", "LABEL42", "LABEL22", "LABEL23", "LABEL45",
            "lblCharterNumber"});
        // The only bound control of the layout: it shows LineItem1 of the data source. It starts
        // at 1400, below the six labels, which end at 1370.
        detail.push_back({.kind = ControlKind::Field, .name = QStringLiteral("txtId"), .rect = {0, 1400, 3000, 220},
            .dataField = QStringLiteral("LineItem1")});
        return std::make_unique<Report>(ReportLayout{
            .name = QStringLiteral("rptFixture"),
            .sections = {
                {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 2400,
                    .controls = labels({"lblFormName", "LBLFISCALYEAR", "LBLPERIOD", "lblCountyName", "lblCountyID",
                        "lblDistrictName", "lblDistrictID", "lblCertKey", "lblSelpaName", "lblSelpaCode"})},
                {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = 1700, .controls = detail},
                {.name = QStringLiteral("Sec45"), .kind = SectionKind::PageFooter, .height = 500,
                    .controls = labels({"lblVersion", "label4"})},
                {.name = QStringLiteral("Sect65"), .kind = SectionKind::ReportFooter, .height = 5800,
                    .controls = labels({"FHT", "FHTC", "lblPyElemADA", "lblCyElemADA", "lblPyHighADA", "lblCyHighADA",
                        "FET", "FETC", "GT", "GTC", "TRTotal", "lblTotalFundedAdaNses", "lblTotalFundedAdaNshs",
                        "lblDataID1", "lblDataID2", "lblDataID3", "lblDataID4", "lblDataID5", "lblDataID6", "lblDataID7", "lblDataID8", "lblDataID"})},
            },
        });
    }

    QString print(const QString& key, const QString& program = "Some Report", qint32 district = 1234)
    {
        // Without removing the former print, a run that prints nothing would leave the old file
        // behind and look like a success.
        QFile::remove(printed());
        bool preview = false;
        return printing::calculation::modCOE::mPrintRevReport(2017, 2, 7, "Sevenfold", district, "Sevenfold Unified", 0,
            program, "Revenue Limit Worksheet", key, preview, "FY 2017-18", 0);
    }

    printing::calculation::modCOE::RevReportLayouts previous;
};

TEST_F(RevReportPrinting, TheHeaderAndTheRevenueLimitTotalsArePrinted)
{
    // The key is given in lower case on purpose. Certificate 6699 prints as eight hexadecimal
    // digits, 00001A2B, and county 7 as two digits, 07.
    EXPECT_EQ(print("brlsdrlada"), "Report Printed");
    EXPECT_EQ(tests::firstMissingInOrder(printedText(),
                  {"Revenue Limit Worksheet", "Fiscal Year:  2017-18", "P-2", "County: Sevenfold", "07",
                      "District: Sevenfold Unified", "1234", "Certificate Number: 00001A2B", "1,234,566.46", "1,234,576.46", "300.00", "1,234,876.46", "1,234,881.46", "R-1",
                      "2017-", "Allotrix Gatherix"}),
        "")
        << printedText().toStdString();
    execute("UPDATE BRLSDRLADA SET AnnNonPubADA = NULL"); // a Null cannot be summed: reported, the rest goes on
    errors.expect(platform::errors::ErrorAction::Ignore);
    EXPECT_EQ(print("BRLSDRLADA"), "Report Printed");
    EXPECT_EQ(errors.reports().size(), 1u);
    // The total failed before it was written, so its label still shows the placeholder caption
    // although the report was printed.
    EXPECT_TRUE(printedText().contains("LABEL21=")) << printedText().toStdString();
}

TEST_F(RevReportPrinting, ThePreviewProposesTheExportFolderAndTheReportLeaAndPeriod)
{
    QString proposed;
    // The window handler replaces the preview and only notes the folder and file name the report
    // proposes.
    const auto window = printing::modMain::setReportWindow(
        [&proposed](Report& report) { proposed = report.pdfFolder() + report.pdfFileName(); });
    bool preview = true;
    EXPECT_EQ(printing::calculation::modCOE::mPrintRevReport(2017, 2, 7, "Sevenfold", 1234, "Sevenfold Unified", 0,
                  "Some Report", "Revenue Limit Worksheet", "BRLSDRLADA", preview, "FY 2017-18", 0),
        "Report Printed");
    printing::modMain::setReportWindow(window);
    // The name is built from the key, the county in two digits, the district in five, the school
    // in seven and the period.
    EXPECT_EQ(proposed, installation.basePath() + "/Export/BRLSDRLADA_07-01234-0000000_P-2.pdf");
}

TEST_F(RevReportPrinting, TheSmallSchoolTotalFundsTheGreaterYear)
{
    struct Case {
        const char* name;
        double priorHigh;
        double currentHigh;
        std::vector<const char*> shown;
    };
    // The years are compared by their high school allowances. At 1,000 each the current year's
    // attendance is funded, 5.25 and 3.00; with 1,001 against 1,000 the prior year wins and 4.50
    // and 2.00 are shown as funded. Equality therefore counts for the current year.
    for (const Case& c : {Case{"equal", 1000, 1000,
                              {"1,000", "1,000", "4.50", "5.25", "2.00", "3.00", "0", "0", "1,000", "1,000", "1,000",
                                  "5.25", "3.00"}},
             Case{"prior one above", 1001, 1000,
                 {"1,001", "1,000", "4.50", "5.25", "2.00", "3.00", "0", "0", "1,001", "1,000", "1,001", "4.50",
                     "2.00"}}}) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM brlsdnshs");
        execute("INSERT INTO brlsdnshs VALUES (1, 2017, 7, 1234, 0, 2, 2, 3, ?, ?)", {c.priorHigh, c.currentHigh});
        // The row of type 2 supplies the elementary attendance, 4.5 and 5.25, and the row of type
        // 1 the high school attendance, 2 and 3. The zero allowances here leave the grand totals
        // equal to the high school ones.
        execute("INSERT INTO brlsdnshs VALUES (2, 2017, 7, 1234, 0, 2, 4.5, 5.25, 0, 0)");
        EXPECT_EQ(print("BRLSDNSHS"), "Report Printed");
        QStringList shown;
        for (const char* s : c.shown)
            shown << QLatin1String(s);
        EXPECT_EQ(tests::firstMissingInOrder(printedText(), shown + QStringList{"N-7", "N-14"}), "")
            << printedText().toStdString();
    }
    execute("DELETE FROM brlsdnshs");
    EXPECT_EQ(print("BRLSDNSHS"), "No Records to Print");
}

TEST_F(RevReportPrinting, EmptyUnknownAndLayoutlessRunsPrintNothing)
{
    EXPECT_EQ(print("BRLSDRLADA", "Some Report", 999), "No Records to Print"); // no rows
    // A key without a table is answered like a table without rows and, as checked at the end,
    // reports no error.
    EXPECT_EQ(print("NOSUCHTABLE"), "No Records to Print");
    // Without a layout the result is empty, which callers can tell from "No Records to Print".
    EXPECT_EQ(print("NOLAYOUT"), "");
    execute("DELETE FROM EdpNumber WHERE TableName = 'BRLSDRLADA'");
    EXPECT_EQ(print("BRLSDRLADA"), "No Records to Print"); // a report needs its Data IDs
    EXPECT_FALSE(QFile::exists(printed()));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RevReportPrinting, TrackReportsUseTheirOwnLayoutsByTitleInAnyCase)
{
    // Six tracks with four amounts each give 24 columns, named like SingleNormal or EPenalty.
    QStringList columns;
    for (const char* track : {"Single", "A", "B", "C", "D", "E"}) {
        for (const char* stem : {"Normal", "Actual", "DiffOp", "Penalty"})
            columns << QLatin1String(track) + QLatin1String(stem) + " DOUBLE";
    }
    execute("CREATE TABLE TRKPEN (fiscal_year INTEGER, county_id INTEGER, school_district_id INTEGER, "
            "school_id INTEGER, period_id INTEGER, school_name TEXT, " + columns.join(", ") + ")");
    // Only two amounts are filled. The negative one has to print in parentheses, (1,250), and the
    // factor with six decimals, 0.012500.
    execute("INSERT INTO TRKPEN (fiscal_year, county_id, school_district_id, school_id, period_id, school_name, "
            "SingleNormal, SinglePenalty) VALUES (2017, 7, 1234, 0, 2, 'Discovery', -1250, 0.0125)");
    execute("INSERT INTO EdpNumber (TableName) VALUES ('TRKPEN')");
    // The key names only the table: the title chooses the layout.
    EXPECT_EQ(print("TrkPen", "charter school days of operation adjustment factor - revenue limit"), "Report Printed");
    // Texts such as "School Name" and "Track E" do not occur in the fixture layout, so finding
    // them proves that the title led to another one.
    EXPECT_EQ(tests::firstMissingInOrder(printedText(), {"Revenue Limit Worksheet", "School Name", "0000000",
                  "Discovery", "Minimum School days", "Single Track", "(1,250)", "0.012500", "Track E"}),
        "")
        << printedText().toStdString();

    execute("CREATE TABLE TRKADJ (fiscal_year INTEGER, county_id INTEGER, school_district_id INTEGER, "
            "school_id INTEGER, period_id INTEGER, school_name TEXT, SinglePenaltyFactor DOUBLE)");
    execute("INSERT INTO TRKADJ VALUES (2017, 7, 1234, 0, 2, 'Zero first', 0)");
    // A factor of 0.5 would make the report print if the rows were not limited to school 0.
    execute("INSERT INTO TRKADJ VALUES (2017, 7, 1234, 1234, 2, 'Later', 0.5)");
    execute("INSERT INTO EdpNumber (TableName) VALUES ('TRKADJ')");
    // Only the rows of school 0 are the district's; the first has a zero factor.
    EXPECT_EQ(print("TRKADJ", "Charter School Block Grant Funding COE - Single Track Adjustment"),
        "No Records to Print");
}

} // namespace

} // namespace printing_test
