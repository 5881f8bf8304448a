/*
 * Checks which folder and file name a report proposes when it is saved as a PDF. The fixture puts
 * a recording function in place of the report window, so opening a report shows nothing and adds
 * one entry to each of two lists. The test walks a table of cases: it logs a contact on, empties
 * the lists, opens one report and compares the recorded name with a pattern. The rows inserted
 * beforehand carry the same year, period, county, district and school as the calls, because a
 * report without rows would not reach the window.
 */
#include "app/frmMain.h"
#include "printing/InfantFundingReports.h"
#include "printing/ReportPrintSequence.h"

#include "tests/printing/InfantFundingFixture.h"

#include <QRegularExpression>

#include <functional>

namespace printing_test {

namespace {

// Every report window the screens and the main window open, on the demo
// installation with a row for each: what the window's "Save as PDF" proposes
// (the calculation reports' window: RevReportPrinting).
class PdfProposals : public InfantFundingFixture {
protected:
    // The base fixture comes first, since the statements below run through its execute().
    void SetUp() override
    {
        InfantFundingFixture::SetUp();
        screens::installScreenCatalogue();
        // The window in place until now is handed back and kept for TearDown. The replacement
        // captures this fixture, so it must not stay installed after the test ends.
        m_window = printing::modMain::setReportWindow([this](platform::report::Report& report) {
            folders.append(report.pdfFolder());
            names.append(report.pdfFileName());
        });
        // The attendance row is stored under school 0, the district itself, while the infant
        // funding rows below use school 5199001. The expected names differ in the same way.
        execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "RegularADA_GradesTKTO3) VALUES (2017, 2, 51, 61040, 0, 12.5)");
        execute("INSERT INTO InfantFundingTransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "SelpaAU, SelpaAuSchoolId, SelpaAuName, SelpaDist, SelpaDistSchoolId, SelpaDistrictName, TrType, TrSDC1) "
                "VALUES (2017, 2, 51, 61040, 5199001, 62010, 0, 'Fenwick County SELPA', 61010, 0, 'Alder Creek', 1, 1.5)");
        execute("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, P2AllocDISOp) VALUES (2017, 2, 51, 61040, 5199001, "
                "61010, 0, 4, 2)");
        execute("INSERT INTO INFANTFUNDINGBP (Fiscal_Year, Period_ID, County_ID, School_District_ID, School_ID, "
                "SelpaAuDist, SelpaAuDistSchoolId, SchoolDistrictName, C19) VALUES (2017, 2, 51, 61040, 5199001, 61010, "
                "0, 'Alder Creek', 12345.5)");
        execute("INSERT INTO EdpNumber (TableName, LineItem1) VALUES ('InfantFundingBP', 'D-7781')");
        execute("INSERT INTO SeCostPool (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, Name, "
                "PELDRINStudentID, TotalNonPubSinglePlace) VALUES (2017, 2, 51, 61040, 5199001, 'Harbor House', "
                "'S-1', 900)");
    }
    void TearDown() override
    {
        // The earlier window goes back before the base fixture is taken down, so nothing can call
        // into the lists afterwards.
        printing::modMain::setReportWindow(m_window);
        InfantFundingFixture::TearDown();
    }

    QStringList folders;
    QStringList names;

private:
    printing::modMain::ReportWindow m_window;
};

// The three infant funding reports share one signature, so a single set of arguments serves them
// all. Its keys 61040, 51, 2017, 2 and 5199001 must match the inserted rows.
void infantReport(printing::modMain::InfantFundingRoutine routine)
{
    routine(QString(), 61040, 51, 2017, 2, "Fiscal Year:  2017-18", "P-2", "County : Marrowmere",
        "District : Marrowmere Regional SELPA", 5199001, 102, false, false, 1);
}

} // namespace

TEST_F(PdfProposals, EveryReportWindowProposesTheExportFolderAndANameOfTheReportPeriodAndLea)
{
    // The status report covers many LEAs, so its name holds the period and a time stamp in place
    // of a CDS code. The clock's value cannot be known here, so only the shape of the digits is
    // matched.
    const QString Time = QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}");
    struct Case {
        const char* name;
        const char* contact;
        std::function<void()> open;
        QString proposed; // a pattern of the whole file name
    };
    const Case cases[] = {
        {"an entry screen's report", "Marcus Ocampo",
            [] {
                // A copy is changed, so the global context stays as the log-on left it. School 0
                // appears in the expected name padded to seven digits, 0000000.
                core::clsGlobalParam context = core::gGlobalParam;
                context.formname = QStringLiteral("ATT_SD");
                context.CountyID = 51;
                context.DistrictID = 61040;
                context.SchoolId = 0;
                QString key = context.formname;
                printing::modMain::mPrintForm(context, key, false, false);
            },
            QStringLiteral("ATT_SD_51-61040-0000000_P-2\\.pdf")},
        {"an entry screen's report of the report run", "Dana Whitfield",
            [] {
                printing::modMain::PrintEntryScreenReport(51, "Marrowmere", 61040, "Quarry Hill Unified", 0, QString(),
                    2017, "FY 2017-18", 2, "P-2", 21, "ATT_SD", "Attendance School District",
                    "District Attendance Report", "ATT_SD", false, false, 1);
            },
            QStringLiteral("ATT_SD_51-61040-0000000_P-2\\.pdf")},
        {"infant funding allocation", "Helen Stroud",
            [] { infantReport(&printing::modMain::PrintInfantFundingAllocationData); },
            QStringLiteral("INFANTFUNDINGALLOCATIONDATA_51-61040-5199001_P-2\\.pdf")},
        {"infant funding transfer", "Helen Stroud",
            [] { infantReport(&printing::modMain::PrintInfantFundingTransfer); },
            QStringLiteral("INFANTFUNDINGTRANSFER_51-61040-5199001_P-2\\.pdf")},
        {"infant funding justification", "Helen Stroud",
            [] { infantReport(&printing::modMain::PrintInfantFundingJustification); },
            QStringLiteral("INFANTFUNDINGJUSTIFICATION_51-61040-5199001_P-2\\.pdf")},
        {"infant entitlement", "Helen Stroud",
            [] {
                printing::modMain::PrintInfantFundingAllocation("INFANTFUNDINGBP", 61040, 51, 2017, 2, "FY 2017-18",
                    "P-2", "Marrowmere", "Marrowmere Regional SELPA", 5199001, 102, false, false, 1);
            },
            QStringLiteral("INFANTFUNDINGBP_51-61040-5199001_P-2\\.pdf")},
        {"the main window's status report of many LEAs", "Dana Whitfield",
            [] { app::frmMain::instance()->menus.mnuAttendanceStatus->trigger(); },
            QStringLiteral("rptStatus P-2 ") + Time + QStringLiteral("\\.pdf")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logOnAs(QString::fromLatin1(c.contact));
        folders.clear();
        names.clear();
        c.open();
        // An assertion, not an expectation, because the next lines read element 0. A report that
        // opened its window twice would fail here too.
        ASSERT_EQ(names.size(), 1);
        EXPECT_EQ(folders[0], installation.basePath() + QStringLiteral("/Export/"));
        // The anchors make the pattern cover the whole name; without them a match somewhere inside
        // a longer name would pass.
        EXPECT_TRUE(QRegularExpression(QLatin1Char('^') + c.proposed + QLatin1Char('$')).match(names[0]).hasMatch())
            << names[0].toStdString();
    }
}

} // namespace printing_test
