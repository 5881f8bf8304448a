// The printed property tax and miscellaneous funds forms, through their
// screens' Print and read back as text.
#include "screens/selpa_tax/TAX/frmTax.h"
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/PrintForm.h"
#include "tests/support/PdfText.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

using platform::Value;
using platform::ui::PromptKind;
using screens::selpa_tax::frmTax;
using screens::selpa_tax::frmTaxMisc;

// Matches the page line once per printed page, so counting its matches in a PDF's text counts the
// pages.
const QRegularExpression PageCount(QStringLiteral("Page (\\d+) of (\\d+)"));

int pages(const QString& text) { return int(text.count(PageCount)); }

// The text of each record: from its residence block to the next one.
QStringList recordsOf(const QString& text)
{
    // The text before the first heading is dropped, so records[0] starts right after its own
    // heading; that is why the tests can anchor a pattern with ^ to the residence's county code. A
    // text without the heading gives an empty list.
    QStringList records = text.split(QStringLiteral("County of Residence"));
    records.removeFirst(); // the first page header
    return records;
}

// The pattern runs without options: it is case sensitive, ^ matches only at the very start of the
// text, and \s+ also crosses line breaks, so a caption and its figure may stand on different lines
// of the extracted text.
bool has(const QString& text, const QString& pattern)
{
    return text.contains(QRegularExpression(pattern));
}

// Rows are put straight into the tables by SQL, under the same year, period and district that the
// tests select on screen. The fixed values 2017, 2, 51, 10512 and 0 in both inserts must stay in
// step with setPeriod and selectScreen, or the screens and reports find no rows.
class TaxReports : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because the log-on and the period build on it.
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
    }

    // The names come as "county|district" in one string; without the bar, the district name is
    // stored empty. The total is worked out here, so 20 and 5 store 25.
    void storeMisc(qint32 county, qint32 district, const char* names, double royalties, double payments)
    {
        const QStringList name = QString::fromLatin1(names).split(u'|');
        execute(QStringLiteral("INSERT INTO TaxMisc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName, "
                               "RoyaltiesBonuses, FederalStateCountyLieuofTaxe, Total) "
                               "VALUES (2017, 2, 51, 10512, 0, ?, ?, ?, ?, ?, ?, ?)"),
            {county, district, name.value(0), name.value(1), royalties, payments, royalties + payments});
    }

    // The county office's tax screen on its county office rows, saved once:
    // the status row the print asks for.
    std::unique_ptr<frmTax> openCountyOfficesTaxes()
    {
        selectScreen(QStringLiteral("TAX"), {51, 10512, 0});
        auto screen = openScreen<frmTax>();
        if (!screen)
            return screen;
        // Setting index 0 signals no change when the box already stands there, so the click
        // handler is called directly to load the rows in either case.
        screen->cboTaxType->setCurrentIndex(0);
        screen->cboTaxType_Click();
        screen->cmdRecalculate->click();
        return screen;
    }

    // Total is secured plus 54, the sum of the fixed amounts 2 to 10 that follow it in the row.
    // The fixed amounts mostly equal their line number on the form, so 12 is line A-12 and 16 is
    // line A-16.
    void storeTax(qint32 type, qint32 county, qint32 district, const char* names, double secured, double seraf)
    {
        const QStringList name = QString::fromLatin1(names).split(u'|');
        execute(QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, ResCountyName, ResSchoolDistName, "
                               "Secured, Unsecured, HOX, Subventions, DistributionTimberYieldTax, "
                               "DistributionPriorYearTax, ReleasePriorYearTaxImpound, SupplementalTax, "
                               "ZerirovadalRevenueAugmentationFund, PriorYearRestrictedMonie, Total, CommRedFunds, "
                               "SERAF, RedevAgencyAssetLiquidation, CollegeERAF, EstExcessERAF, Explanation) "
                               "VALUES (2017, 2, 51, 10512, 0, ?, ?, ?, ?, ?, ?, 2, 3, 4, 5, 6, 7, 8, 9, 10, ?, "
                               "12, ?, 14, 15, 16, 'A refund of last year')"),
            {county, district, type, name.value(0), name.value(1), secured, secured + 54, seraf});
    }

    // Answers the print's tax type choice: County (COE) or School District.
    static void answerTaxChoice(bool county)
    {
        // Has to be called before the print, which blocks in the modal dialog; the timer then
        // fires from the dialog's own event loop. Each call answers one dialog, so a test that
        // prints twice calls it twice.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, county] {
            auto* dialog = dynamic_cast<printing::frmTaxSummary*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the clicks, so that no later tick answers a second time while they
            // are handled. The timer is deleted later because this code runs inside its own
            // signal.
            timer->stop();
            timer->deleteLater();
            (county ? dialog->optCOE : dialog->optDistrict)->click();
            dialog->cmdView->click();
        });
        timer->start();
    }
};

TEST_F(TaxReports, MiscellaneousFundsPrintOnePagePerResidenceWithItsLinesInWholeDollars)
{
    // The two amounts cancel out, so one record shows rounding up (1,235), a negative in
    // parentheses and a total of 0.
    storeMisc(7, 70010, "Larkspur|Larkspur Valley School District", 1234.56, -1234.56);
    storeMisc(51, 61010, "Marrowmere|Alder Creek Elementary School District", 20, 5);
    selectScreen(QStringLiteral("TAXMISC"), {51, 10512, 0});
    // The prompt has to be expected before the screen opens, since opening is what shows it.
    prompter.expect(PromptKind::Message); // the notice
    auto screen = openScreen<frmTaxMisc>();
    ASSERT_TRUE(screen);
    screen->cmdRecalculate->click(); // the status row the print asks for

    const QString text = print(*screen);
    ASSERT_EQ(pages(text), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));
    EXPECT_EQ(text.count(QStringLiteral("CDS CODE")), 2);
    EXPECT_EQ(text.count(QStringLiteral("Norvania Davevododi of Zerirovad")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Miscellaneous Funds")));
    EXPECT_TRUE(text.contains(QStringLiteral("County: Marrowmere")));
    EXPECT_TRUE(text.contains(QStringLiteral("District: Marrowmere County Office of Zerirovad")));
    EXPECT_TRUE(has(text, QStringLiteral("CDS CODE\\s+51\\s+10512"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fiscal Year: ")));
    EXPECT_TRUE(text.contains(QStringLiteral("P-2")));
    EXPECT_TRUE(has(text, QStringLiteral("Certificate|Cert"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(" - Corrections")));

    const QStringList records = recordsOf(text);
    ASSERT_EQ(records.size(), 2);
    const QString& larkspur = records[0];
    // County 7 is expected padded to two digits, directly after the heading the text was split at.
    EXPECT_TRUE(has(larkspur, QStringLiteral("^\\s*07\\s+Larkspur\\b"))) << larkspur.toStdString();
    EXPECT_TRUE(has(larkspur, QStringLiteral("District of Residence\\s+70010\\s+Larkspur Valley School District")));
    EXPECT_TRUE(has(larkspur, QStringLiteral("Royalties and Bonuses\\s+A-1\\s+\\$\\s+1,235\\b")))
        << larkspur.toStdString();
    EXPECT_TRUE(has(larkspur, QStringLiteral("Lieu of Taxes\\s+A-2\\s+\\$\\s+\\(1,235\\)")));
    EXPECT_TRUE(has(larkspur, QStringLiteral("Total \\(Sum of A-1 through A-2\\)\\s+A-3\\s+\\$\\s+0\\b")));
    // Neither a minus sign nor cents may appear: "-1,23" would catch both -1,234 and -1,235.
    EXPECT_FALSE(larkspur.contains(QStringLiteral("-1,23")));
    EXPECT_FALSE(larkspur.contains(QStringLiteral("1,234.56")));
    EXPECT_TRUE(has(records[1], QStringLiteral("A-3\\s+\\$\\s+25\\b")));
}

TEST_F(TaxReports, TheFooterNamesACorrectionMode)
{
    // Replaces the period chosen in SetUp. The first test checks the opposite, that period "2"
    // prints no such suffix.
    setPeriod(2, QStringLiteral("PY_P2"));
    int reasons = 0;
    // The counter stands in for the reason dialog, so closing the screen does not wait for a user.
    // The previous opener is put back at the end.
    const auto previous = app::setCorrectionReasonDialogOpener([&reasons] { ++reasons; });
    storeMisc(51, 61010, "Marrowmere|Alder Creek Elementary School District", 20, 5);
    selectScreen(QStringLiteral("TAXMISC"), {51, 10512, 0});
    prompter.expect(PromptKind::Message);
    auto screen = openScreen<frmTaxMisc>();
    ASSERT_TRUE(screen);
    screen->cmdRecalculate->click();
    const QString text = print(*screen);
    EXPECT_TRUE(text.contains(QStringLiteral(" - Corrections"))) << text.toStdString();
    // Closing records the correction the save made.
    screen->close();
    EXPECT_EQ(reasons, 1);
    app::setCorrectionReasonDialogOpener(previous);
}

TEST_F(TaxReports, PropertyTaxesPrintOnePagePerRowOfTheChosenTypeWithItsTypeAndEveryLine)
{
    // Two rows have type 0 and one has type 1, so the County choice must give two pages and the
    // School District choice one.
    storeTax(0, 51, 10512, "Marrowmere|Marrowmere County Office of Zerirovad", 1234.56, -1234.56);
    storeTax(0, 52, 10520, "Fenwick|Fenwick County Office", 100, 0);
    storeTax(1, 51, 61010, "Marrowmere|Alder Creek Elementary School District", 7, 0);
    auto screen = openCountyOfficesTaxes();
    ASSERT_TRUE(screen);

    // Both passes print from the same screen, which stays on type 0; the answer in the dialog, not
    // the screen's box, decides which rows are printed.
    for (const bool county : {true, false}) {
        SCOPED_TRACE(county);
        answerTaxChoice(county);
        const QString text = print(*screen);
        const QStringList records = recordsOf(text);
        ASSERT_EQ(records.size(), county ? 2 : 1) << text.toStdString();
        EXPECT_EQ(pages(text), records.size());
        EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of %1").arg(records.size())));
        for (const QString& record : records) {
            EXPECT_TRUE(has(record, QStringLiteral("Tax Type\\s+") + (county ? "County" : "School District")))
                << record.toStdString();
            // The white space required after the number keeps A-1 from being satisfied by A-10 to
            // A-16.
            for (int line = 1; line <= 16; ++line)
                EXPECT_TRUE(has(record, QStringLiteral("A-%1\\s+\\$").arg(line))) << line;
            for (const char* caption : {"E.C. 41760.2", "[E.C. 14240]", "[E.C. 2575(e)]",
                     "[Revenue and Taxation Code sections 75.70-75.72]", "Total (Sum of A-1 through A-10)",
                     "34183.5(b)(2)(A) and 34188]", "sections 34177 and 34179.6]", "Excess ERAF",
                     "please provide an explanation for each negative", "A refund of last year"})
                EXPECT_TRUE(record.contains(QLatin1String(caption))) << caption;
        }
        // Fenwick has the higher county code (52) and was stored second, so it comes first only
        // when sorted by name.
        if (county) {
            // In the order of the residence's county name.
            ASSERT_TRUE(has(records[0], QStringLiteral("^\\s*52\\s+Fenwick\\b")));
            const QString& own = records[1];
            EXPECT_TRUE(has(own, QStringLiteral("^\\s*51\\s+Marrowmere\\b"))) << own.toStdString();
            EXPECT_TRUE(has(own, QStringLiteral("Secured\\s+A-1\\s+\\$\\s+1,235\\b")));
            // 1234.56 + 54 = 1288.56, printed as 1,289.
            EXPECT_TRUE(has(own, QStringLiteral("A-11\\s+\\$\\s+1,289\\b"))) << own.toStdString();
            EXPECT_TRUE(has(own, QStringLiteral("A-13\\s+\\$\\s+\\(1,235\\)")));
            EXPECT_TRUE(text.contains(QStringLiteral("Fenwick County Office")));
        } else {
            EXPECT_TRUE(records[0].contains(QStringLiteral("Alder Creek Elementary School District")));
        }
    }
}

TEST_F(TaxReports, AReportRunPrintsTheCountysRowsOfTheTypeAndLogsTheirCount)
{
    storeTax(0, 51, 10512, "Marrowmere|Marrowmere County Office of Zerirovad", 10, 0);
    storeTax(0, 52, 10520, "Fenwick|Fenwick County Office", 20, 0);
    storeTax(1, 51, 61010, "Marrowmere|Alder Creek Elementary School District", 7, 0);
    selectScreen(QStringLiteral("TAX"), {51, 10512, 0});
    // The status row is written directly because no screen is opened and saved here. It says 3
    // records, so the 2 expected in the log can only be the number of rows printed.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 3, CERTIFICATE_NUMBER = 99 WHERE FORM_NO = 29"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("run.pdf"));
    auto& printer = platform::report::printerService();
    // Fixes the printer count, so the run does not depend on what the machine has installed.
    printer.overrideInstalledPrinterCount(1);
    printer.setOutputFile(pdf);
    // The output file and the batch flag outlive the test, so they are reset however it ends.
    // Declared after the folder, this is destroyed first, and the printer lets go of the path
    // before the folder is removed.
    struct Restore {
        ~Restore()
        {
            platform::report::printerService().setOutputFile(QString());
            core::gBatchPrint = false;
        }
    } restore;

    // Emptied so that the count found below comes from this run.
    core::gReportLog.clear();
    answerTaxChoice(true);
    core::clsGlobalParam context;
    core::gGlobalParam.CopyTo(context);
    QString key = QStringLiteral("TAX");
    core::gBatchPrint = true;
    printing::modMain::mPrintForm(context, key, false, false);
    core::gBatchPrint = false;
    EXPECT_TRUE(core::gReportLog.contains(QStringLiteral("Number of Record(s) Printed = 2")))
        << core::gReportLog.toStdString();
    const QString text = tests::pdfText(pdf);
    EXPECT_EQ(pages(text), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Alder Creek")));
}

// The screen prints two reports, the county office's tax rows and the school
// districts' (the print's tax type choice): each is proposed under a name of
// its own, so a user who saves both where "Save as PDF" proposes finds both
// in Export, neither replacing the other.
TEST_F(TaxReports, EachTaxTypesReportIsSavedUnderItsOwnNameBesideTheOther)
{
    storeTax(0, 51, 10512, "Marrowmere|Marrowmere County Office of Zerirovad", 10, 0);
    storeTax(1, 51, 61010, "Marrowmere|Alder Creek Elementary School District", 7, 0);
    auto screen = openCountyOfficesTaxes();
    ASSERT_TRUE(screen);
    QStringList proposed;
    // Takes the place of the report window: it notes the proposed name and exports under it, as a
    // user would who accepts the proposal. Folder and name are joined as they are, so pdfFolder
    // must end with a separator.
    printing::modMain::setReportWindow([&proposed](platform::report::Report& report) {
        proposed.append(report.pdfFileName());
        EXPECT_TRUE(report.exportPdf(report.pdfFolder() + report.pdfFileName()));
    });
    // The hook holds a reference to the list of names, so it is removed before that list goes out
    // of scope.
    struct Restore {
        ~Restore() { printing::modMain::setReportWindow({}); }
    } restore;

    const struct {
        bool county;
        const char* file;
        const char* shows; // a text only that report prints
    } reports[] = {
        {true, "TAX_51-10512-0000000_P-2_COE.pdf", "Marrowmere County Office of Zerirovad"},
        {false, "TAX_51-10512-0000000_P-2_District.pdf", "Alder Creek Elementary School District"},
    };
    QStringList expected;
    for (const auto& r : reports) {
        SCOPED_TRACE(r.file);
        proposed.clear();
        answerTaxChoice(r.county);
        screen->mnuFile_Print->trigger();
        // Comparing with a one-entry list also fails when the report window is called twice or not
        // at all.
        ASSERT_EQ(proposed, QStringList{QString::fromLatin1(r.file)});
        const QString text = tests::pdfText(installation.basePath() + QStringLiteral("/Export/") + r.file);
        EXPECT_TRUE(text.contains(QString::fromLatin1(r.shows))) << text.toStdString();
        expected.append(QString::fromLatin1(r.file));
    }
    expected.sort();
    // Listing the folder after both prints shows that the second file did not replace the first,
    // and that no other TAX_ file was written.
    EXPECT_EQ(QDir(installation.basePath() + QStringLiteral("/Export"))
                  .entryList({QStringLiteral("TAX_*.pdf")}, QDir::Files, QDir::Name),
        expected);
}

} // namespace
