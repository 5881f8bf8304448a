// The county office's two SELPA allocations, saved and checked on their
// screens, taken through a text data file into another fresh installation:
// the rows, keyed under the county office with each SELPA administrative
// unit's school and district, come in as stored with their status row.
#include "core/Globals.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/db/Catalog.h"
#include "platform/db/Recordset.h"
#include "screens/selpa_tax/SELPAADAALLOC/frmSelpaADAAlloc.h"
#include "screens/selpa_tax/SPEDTAXALLOC/frmSpEdTaxAlloc.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/screens/SelpaUnitAnswer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using platform::ui::PromptKind;
using tests::addUnit;
using tests::typeInto;

const QString RegionalSelpa = QStringLiteral("Marrowmere Regional SELPA");
const QString NorthSelpa = QStringLiteral("Marrowmere North SELPA");
const QString PassedCheck = QStringLiteral("The data has passed the edit check process");

// The Marrowmere county office at P-2, its county's SELPA units the demo's
// and a second one under Alder Creek, in every installation.
class SelpaAllocationsTextImportTest : public tests::CertifiedExchangeFixture {
protected:
    void SetUp() override
    {
        CertifiedExchangeFixture::SetUp();
        execute(NorthUnit);
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
    }

    template <typename Screen>
    std::unique_ptr<Screen> openEmpty(const QString& formCode, int prompts)
    {
        selectScreen(formCode, {51, 10512, 0});
        for (int shown = 0; shown < prompts; ++shown)
            prompter.expect(PromptKind::Message); // a notice, then "Click Add New"
        return openScreen<Screen>();
    }

    void checkAndClose(entry::MultiRecordEntryForm& screen)
    {
        prompter.expect(PromptKind::Message);
        screen.cmdEditCheck->click();
        EXPECT_EQ(prompter.prompts().back().text, PassedCheck);
        screen.close();
    }

    // Imports the text data file into another fresh installation (whose
    // directory holds the second unit too) and holds its rows and its status
    // row of the form to the ones saved here.
    void importsAsStored(const QString& file, const QString& table, qint32 formNo)
    {
        const QStringList stored = rowsOf(installation.databasePath(), table);
        ASSERT_EQ(stored.size(), 2);
        const QString status = QStringLiteral("(SELECT FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, "
                                              "PERIOD_ID, NUM_RECORD, CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS "
                                              "WHERE FORM_NO = %1)")
                                   .arg(formNo);
        const QString imported = intoAnotherInstallation([&] {
            core::gAdoUtils->Conn().execute(NorthUnit);
            const std::optional<QString> log = exchange::runTextImport(file);
            ASSERT_TRUE(log) << (prompter.prompts().empty() ? std::string() : prompter.prompts().back().text.toStdString());
            EXPECT_TRUE(log->contains(QStringLiteral("Number of Records Copied      = 2"))) << log->toStdString();
        });
        EXPECT_EQ(rowsOf(imported, table), stored);
        EXPECT_EQ(rowsOf(imported, status), rowsOf(installation.databasePath(), status));
        EXPECT_EQ(rowsOf(imported, status).size(), 1);
        // The rows' own keys, which the status row's number is made of.
        const QString keys = QStringLiteral("(SELECT SCHOOL_ID, CERT_KEY AS KEPT FROM %1)").arg(table);
        EXPECT_EQ(rowsOf(imported, keys), rowsOf(installation.databasePath(), keys));
    }

    static inline const QString NorthUnit = QStringLiteral(
        "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, "
        "SELPA_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION) VALUES (2017, 51, 61010, 5199002, 'Marrowmere', 'Alder Creek "
        "Elementary School District', 'Marrowmere North SELPA', 5, 'OPEN', '5102')");
    QTemporaryDir files;
};

TEST_F(SelpaAllocationsTextImportTest, TheTaxAllocationWrittenByTheTextExportImportsAsStored)
{
    auto screen = openEmpty<screens::selpa_tax::frmSpEdTaxAlloc>(QStringLiteral("SPEDTAXALLOC"), 1);
    ASSERT_TRUE(screen);
    addUnit(*screen, RegionalSelpa);
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("62.5"));
    screen->cmdRecalculate->click();
    addUnit(*screen, NorthSelpa);
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("37.5"));
    checkAndClose(*screen);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SpEdTaxAlloc WHERE SCHOOL_DISTRICT_ID = 10512")).toLong(), 2);

    exchange::AsciiExportRequest request;
    request.displayName = QStringLiteral("SpEdTaxAlloc");
    request.formCode = QStringLiteral("SPEDTAXALLOC");
    request.formNo = 89;
    request.leas = {tests::leaListRow(installation.databasePath(), 10512)};
    request.year = 2017;
    request.period = 2;
    request.userGroup = core::gGlobalParam.LogonUserGroup;
    request.path = files.filePath(QStringLiteral("SpEdTaxAlloc.txt"));
    ASSERT_TRUE(exchange::ExportAsciiFile(core::gAdoUtils->Conn(), request).rowsExported);
    importsAsStored(request.path, QStringLiteral("SpEdTaxAlloc"), 89);
}

// The text export does not offer the ADA allocation: its file is written
// here line for line from the saved rows, as the export writes the tax
// allocation's.
TEST_F(SelpaAllocationsTextImportTest, TheAdaAllocationKeyedAsItsScreenKeepsItImportsAsStored)
{
    // The county office's figures the screen allocates (the attendance
    // table's total added while its screen's table does not have it yet).
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('AttCoe') WHERE name = 'TotalADA'")).toLong() == 0)
        execute(QStringLiteral("ALTER TABLE AttCoe ADD COLUMN TotalADA DOUBLE"));
    execute(QStringLiteral("INSERT INTO AttCoe (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, TotalADA) "
                           "VALUES (2017, 2, 51, 10512, 21)"));
    execute(QStringLiteral("INSERT INTO AttCoeDistFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ADATotal_Total) VALUES (2017, 2, 51, 10512, 51, 61040, 4.5)"));
    auto screen = openEmpty<screens::selpa_tax::frmSelpaADAAlloc>(QStringLiteral("SELPAADAALLOC"), 2);
    ASSERT_TRUE(screen);
    for (const QString& unit : {RegionalSelpa, NorthSelpa}) {
        addUnit(*screen, unit);
        typeInto(*screen, QStringLiteral("AttCOEAllocated"), QStringLiteral("10.5"));
        typeInto(*screen, QStringLiteral("AttCoeDistFundADAAllocated"), QStringLiteral("2.25"));
        screen->cmdRecalculate->click();
    }
    checkAndClose(*screen);

    const QString table = QStringLiteral("SelpaADAAlloc");
    QStringList columns;
    for (const platform::db::ColumnInfo& column : platform::db::Catalog(core::gAdoUtils->Conn()).columns(table))
        columns << column.name;
    QStringList lines{QStringLiteral("SELPAADAALLOC,") + columns.join(u',')};
    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM SelpaADAAlloc ORDER BY SCHOOL_ID"));
    for (int i = 1; i <= rows->recordCount(); ++i) {
        rows->setAbsolutePosition(i);
        QStringList fields{QStringLiteral("SELPAADAALLOC")};
        for (int k = 0; k < rows->fieldCount(); ++k)
            fields << (rows->value(k).isEmptyOrNull() ? QString() : rows->value(k).toString());
        lines << fields.join(u',');
    }
    EXPECT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("SELPAADAALLOC,2017,2,51,10512,5199001,61040,"))) << lines[1].toStdString();
    const QString path = files.filePath(QStringLiteral("SelpaADAAlloc.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();
    importsAsStored(path, table, 88);
}

} // namespace
