// The county office's tax lines at the widest their boxes take (twelve
// digits, positive and negative) and the totals the calculation sums from
// them, saved on the screens, go through the certified file and the text
// data file into another installation exactly as stored.

#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "exchange/CertifiedExport.h"
#include "exchange/import/CertifiedImport.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/selpa_tax/TAX/ctlTax_1.h"
#include "screens/selpa_tax/TAX/frmTax.h"
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"
#include "tests/app/ProgramFixture.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <optional>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;

const QString Marrowmere = QStringLiteral("Marrowmere");
const QString OwnOffice = QStringLiteral("Marrowmere County Office of Zerirovad");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
const QString Widest = QStringLiteral("999999999999");
const QString WidestNegative = QStringLiteral("-999999999999");

class TaxAmountsExchangeTest : public tests::ProgramFixture {
protected:
    void TearDown() override
    {
        if (shownBefore)
            core::setStatusWindowHandler(*shownBefore);
        ProgramFixture::TearDown();
    }

    // The exchange runs' logs are kept instead of shown in the status window.
    void keepLogs()
    {
        const core::StatusWindowHandler before
            = core::setStatusWindowHandler([this](const QString& text) { shownLogs << text; });
        if (!shownBefore)
            shownBefore = before;
    }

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

    // The rows of a table as text, every column but the certificate key.
    static QStringList rowsOf(const QString& database, const QString& table)
    {
        platform::db::Connection connection;
        connection.open(database);
        auto rows = connection.query(QStringLiteral("SELECT * FROM %1 ORDER BY RES_SCHOOL_DISTRICT_ID").arg(table));
        QStringList lines;
        for (int i = 1; i <= rows->recordCount(); ++i) {
            rows->setAbsolutePosition(i);
            QStringList cells;
            for (int k = 0; k < rows->fieldCount(); ++k) {
                if (rows->field(k).name().compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) != 0)
                    cells << (rows->value(k).isNull() ? QStringLiteral("<null>") : rows->value(k).toString());
            }
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }

    // The county office's row of the main window's LEA list, as the export reads it.
    exchange::TextRows countyOffice()
    {
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        auto row = connection.query(QStringLiteral("SELECT SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, COUNTY_ID, "
                                                   "PY_LEA_CORRECTED, LEA_TYPE, SELPA_DISTRICTREGION, AU_COUNTY FROM KIV_LEAS "
                                                   "WHERE FISCAL_YEAR = 2017 AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 0"));
        EXPECT_EQ(row->recordCount(), 1);
        row->moveFirst();
        return {{row->value(0).toString(), QStringLiteral("0000000"), row->value(1).toString(), row->value(2).toString(),
            row->value(3).toString(), row->value(4).toString(), row->value(5).toString(), row->value(6).toString(),
            row->value(7).toString(), QStringLiteral("1")}};
    }

    // The certified file of the program's rows, written into the Export folder.
    QString exportCertified(qint32 formNo)
    {
        keepLogs();
        tests::TestExportHost host;
        host.leas = countyOffice();
        core::clsGlobalParam context = core::gGlobalParam;
        int attempt = 0;
        exchange::ExportArguments arguments;
        arguments.strFormNumbers = QStringLiteral("(%1)").arg(formNo);
        arguments.bExportSelected = true;
        arguments.intProgramExportType = 3;
        const QDir folder(installation.basePath() + QStringLiteral("/Export"));
        const QStringList before = folder.entryList(QDir::Files);
        EXPECT_EQ(exchange::CertifiedExport(host, context, attempt).ExportCertified(arguments),
            exchange::ExportOutcome::Written);
        QStringList written = folder.entryList(QDir::Files);
        for (const QString& earlier : before)
            written.removeAll(earlier);
        EXPECT_EQ(written.size(), 1);
        return written.isEmpty() ? QString() : folder.filePath(written.first());
    }

    // Runs `import` with another fresh installation as the working database,
    // then puts the program's own back; returns the receiving database.
    QString intoAnotherInstallation(const std::function<void()>& import)
    {
        keepLogs();
        receiving.push_back(std::make_unique<tests::FreshInstallation>());
        const QString database = receiving.back()->databasePath();
        core::gAdoUtils->ResetMDBFile(database);
        import();
        core::gAdoUtils->ResetMDBFile(installation.databasePath());
        return database;
    }

    QString importCertified(const QString& file)
    {
        return intoAnotherInstallation([&] {
            core::clsGlobalParam context = core::gGlobalParam;
            exchange::CertifiedImport import(context);
            ASSERT_TRUE(import.bDatabaseValid(file)) << import.reason().toStdString();
            QString log;
            import.ImportCertified(log, QStringLiteral("2017-12-02T10:00:00"));
            EXPECT_FALSE(log.contains(QStringLiteral("not imported"))) << log.toStdString();
        });
    }

    std::vector<std::unique_ptr<tests::FreshInstallation>> receiving;
    std::optional<core::StatusWindowHandler> shownBefore;
    QStringList shownLogs;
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

    const QString certified = exportCertified(29);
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
    EXPECT_EQ(rowsOf(importCertified(exportCertified(30)), QStringLiteral("TaxMisc")), stored);
}

} // namespace
