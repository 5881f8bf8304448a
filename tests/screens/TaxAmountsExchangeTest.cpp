// The county office's tax lines at the widest their boxes take (twelve
// digits, positive and negative) and the totals the calculation sums from
// them, saved on the screens, go through the certified file and the text
// data file into another installation exactly as stored.

#include "core/Globals.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextImportRun.h"
#include "screens/selpa_tax/TAX/ctlTax_1.h"
#include "screens/selpa_tax/TAX/frmTax.h"
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QLineEdit>
#include <QTest>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;

const QString Marrowmere = QStringLiteral("Marrowmere");
const QString OwnOffice = QStringLiteral("Marrowmere County Office of Zerirovad");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
const QString Widest = QStringLiteral("999999999999");
const QString WidestNegative = QStringLiteral("-999999999999");

class TaxAmountsExchangeTest : public tests::CertifiedExchangeFixture {
protected:
    // Logs on as the county office's user and opens the screen at P-2.
    template <typename Screen>
    std::unique_ptr<Screen> openAs(const QString& user, const QString& formCode)
    {
        logOnAs(user);
        setPeriod(2, QStringLiteral("2"));
        selectScreen(formCode, {51, 10512, 0});
        return openScreen<Screen>();
    }

    void addRecord(entry::MultiRecordEntryForm& screen, const QString& district)
    {
        tests::answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Types the amount into every open box of the page but the total.
    static int typeIntoOpenLines(entry::MultiRecordEntryForm& screen, const QStringList& lines, const QString& amount)
    {
        int typed = 0;
        for (const QString& line : lines) {
            if (!screen.recordPage()->control(line)->isEnabled())
                continue;
            tests::typeInto(screen, line, amount);
            ++typed;
        }
        return typed;
    }

    // The county office's row of the main window's LEA list.
    exchange::TextRows countyOffice() { return {tests::leaListRow(installation.databasePath(), 10512)}; }
};

TEST_F(TaxAmountsExchangeTest, TaxLinesAtTheirWidestAndTheirTotalsComeInAsStored)
{
    auto screen = openAs<screens::selpa_tax::frmTax>(QStringLiteral("Tomas Lindqvist"), QStringLiteral("TAX"));
    ASSERT_TRUE(screen);
    QStringList lines = screens::selpa_tax::ctlTax_1::testedLines();
    // County taxes of the office's own county at the widest positive lines,
    // district taxes of Quarry Hill at the widest negative ones.
    prompter.expect(PromptKind::Message);
    screen->cboTaxType->setCurrentIndex(0);
    screen->cboTaxType_Click();
    addRecord(*screen, OwnOffice);
    typeIntoOpenLines(*screen, lines, Widest);
    screen->cmdRecalculate->click();
    prompter.expect(PromptKind::Message);
    screen->cboTaxType->setCurrentIndex(1);
    screen->cboTaxType_Click();
    addRecord(*screen, QuarryHill);
    typeIntoOpenLines(*screen, lines, WidestNegative);
    QWidget* explanation = screen->recordPage()->control(QStringLiteral("Explanation"));
    explanation->setFocus();
    QTest::keyClicks(explanation, QStringLiteral("Refunds"));
    screen->cmdRecalculate->click();
    screen->close();
    // The totals of the nine open lines of: thirteen digits, and
    // with the sign fourteen characters.
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.0f', Total) FROM Tax WHERE TaxType = 0")).toString(),
        QStringLiteral("8999999999991"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.0f', Total) FROM Tax WHERE TaxType = 1")).toString(),
        QStringLiteral("-8999999999991"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.0f', Secured) FROM Tax WHERE TaxType = 1")).toString(), WidestNegative);
    const QStringList stored = rowsOf(installation.databasePath(), QStringLiteral("Tax"));
    ASSERT_EQ(stored.size(), 2);

    const QString certified = exportCertified(29, countyOffice());
    EXPECT_EQ(rowsOf(importCertified(certified), QStringLiteral("Tax")), stored);

    const QString text = installation.basePath() + QStringLiteral("/Export/Tax.txt");
    exchange::AsciiExportRequest request;
    request.displayName = QStringLiteral("Tax");
    request.formCode = QStringLiteral("TAX");
    request.formNo = 29;
    request.leas = countyOffice();
    request.year = 2017;
    request.period = 2;
    request.userGroup = core::gGlobalParam.LogonUserGroup;
    request.path = text;
    EXPECT_TRUE(exchange::ExportAsciiFile(core::gAdoUtils->Conn(), request).rowsExported);
    const QString imported = intoAnotherInstallation([&] { EXPECT_TRUE(exchange::runTextImport(text)); });
    EXPECT_EQ(rowsOf(imported, QStringLiteral("Tax")), stored);
}

TEST_F(TaxAmountsExchangeTest, MiscellaneousFundsAtTheirWidestAndTheirTotalsComeInAsStored)
{
    prompter.expect(PromptKind::Message).expect(PromptKind::Message); // the notice, then "Click Add New"
    auto screen = openAs<screens::selpa_tax::frmTaxMisc>(QStringLiteral("Dana Whitfield"), QStringLiteral("TAXMISC"));
    ASSERT_TRUE(screen);
    const QStringList lines{QStringLiteral("RoyaltiesBonuses"), QStringLiteral("FederalStateCountyLieuofTaxe")};
    addRecord(*screen, OwnOffice);
    ASSERT_EQ(typeIntoOpenLines(*screen, lines, Widest), 2);
    screen->cmdRecalculate->click();
    addRecord(*screen, QuarryHill);
    ASSERT_EQ(typeIntoOpenLines(*screen, lines, WidestNegative), 2);
    screen->cmdRecalculate->click();
    screen->close();
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(printf('%.0f', Total), ' ') FROM "
                                    "(SELECT Total FROM TaxMisc ORDER BY RES_SCHOOL_DISTRICT_ID)"))
                  .toString(),
        QStringLiteral("1999999999998 -1999999999998"));
    const QStringList stored = rowsOf(installation.databasePath(), QStringLiteral("TaxMisc"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(rowsOf(importCertified(exportCertified(30, countyOffice())), QStringLiteral("TaxMisc")), stored);
}

} // namespace
