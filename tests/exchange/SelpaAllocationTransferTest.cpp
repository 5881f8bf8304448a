// The county office's SELPA allocations (the SELPA ADA allocation and the
// special education tax allocation) exported on one installation and
// imported into a second one through the import screen, as the Marrowmere
// county office's staff do.
#include "tests/exchange/ExportFixture.h"

#include "core/Globals.h"
#include "entry/CertificateKeys.h"
#include "exchange/import_screen/frmImport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/seal/PasswordSeal.h"

#include <QFile>
#include <QPushButton>

namespace {

using exchange::ExportOutcome;
using platform::ui::PromptKind;
using platform::Value;

// The status columns the import takes over from the file (the import and
// export dates are each installation's own).
const QString StatusColumns = QStringLiteral(
    "FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, NUM_RECORD, NUM_ERROR, NUM_WARNING, "
    "CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE, PY_FORMS_CORRECTED");

struct Allocation {
    qint32 form;
    const char* table;
    QString formNumbers;
};
const Allocation Allocations[] = {
    {88, "SelpaADAAlloc", QStringLiteral("(88)")},
    {89, "SpEdTaxAlloc", QStringLiteral("(89)")},
};

// Logged on as Dana Whitfield of the Marrowmere county office (51-10512),
// P-2 of 2017, with the county's two SELPA units in both directories.
class SelpaAllocationTransferTest : public tests::ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        ASSERT_TRUE(second.isValid());
        auto& g = core::gGlobalParam;
        g.LogonUserGroup = 2;
        g.UserGroup = 2;
        g.CountyID = 51;
        g.DistrictID = 10512;
        g.LogonDistrictID = 10512;
        g.SchoolId = 0;
        g.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
        g.Username = QStringLiteral("Dana Whitfield");
        *screen = g;
        for (const QString& database : {installation.databasePath(), second.databasePath()}) {
            platform::db::Connection directory;
            directory.open(database);
            directory.execute(QStringLiteral(
                "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                "SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION) VALUES (2017, 51, 61010, "
                "5199002, 'Marrowmere', 'Alder Creek Elementary School District', 'Marrowmere North SELPA', 5, "
                "'OPEN', '5102')"));
        }
        const struct Unit {
            qint32 school;
            qint32 district;
            const char* name;
        } units[] = {{5199001, 61040, "Marrowmere Regional SELPA"}, {5199002, 61010, "Marrowmere North SELPA"}};
        qint32 key = 1000;
        for (const Unit& unit : units) {
            execute(QStringLiteral("INSERT INTO SpEdTaxAlloc VALUES (2017, 2, 51, 10512, ?, ?, ?, ?, ?)"),
                {unit.school, unit.district, QString::fromLatin1(unit.name), unit.school == 5199001 ? 62.5 : 37.5,
                    ++key});
            execute(QStringLiteral("INSERT INTO SelpaADAAlloc VALUES (2017, 2, 51, 10512, ?, ?, ?, 812.25, 60, ?, ?, ?, ?)"),
                {unit.school, unit.district, QString::fromLatin1(unit.name), 10.5, 2.25, 12.75, ++key});
        }
        // The status rows as the screens leave them after Check/Save: the
        // rows' number, their count and the edit-check date after the change.
        for (const Allocation& allocation : Allocations) {
            addStatus({allocation.form, 10512, 0, 2, 0, groupNumber(installation.databasePath(), allocation.table)});
            execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (51, 10512, 0, 2017, 2, ?, ?)"),
                {QString::fromLatin1(allocation.form == 88 ? "SELPAADAALLOC" : "SPEDTAXALLOC"),
                    QStringLiteral("note of form %1").arg(allocation.form)});
        }
        host.leas = {leaRow(10512)};
    }

    // The certificate number of a table's rows, as an entry screen computes it.
    static qint32 groupNumber(const QString& database, const char* table)
    {
        platform::db::Connection connection;
        connection.open(database);
        auto rows = connection.query(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
        return entry::modCOE::GetGroupCertKey(*rows, QStringLiteral(" Order by FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                                                    "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_SCHOOL_DISTRICT_ID"));
    }

    static QStringList rowsOf(const QString& database, const QString& sql)
    {
        platform::db::Connection connection;
        connection.open(database);
        auto rows = connection.query(sql);
        QStringList lines;
        for (int i = 1; i <= rows->recordCount(); ++i) {
            rows->setAbsolutePosition(i);
            QStringList cells;
            for (int k = 0; k < rows->fieldCount(); ++k)
                cells << (rows->value(k).isNull() ? QStringLiteral("<null>") : rows->value(k).toString());
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
    // What the transfer must keep of a form: its rows, status row and note.
    QStringList kept(const QString& database, const Allocation& allocation)
    {
        QStringList state = rowsOf(database, QStringLiteral("SELECT * FROM %1 ORDER BY SCHOOL_ID").arg(QLatin1String(allocation.table)));
        state << rowsOf(database,
            QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = %2").arg(StatusColumns).arg(allocation.form));
        state << rowsOf(database, QStringLiteral("SELECT * FROM MULV_FORM_NOTES WHERE FORM_NAME = '%1'")
                                      .arg(allocation.form == 88 ? "SELPAADAALLOC" : "SPEDTAXALLOC"));
        return state;
    }

    QString exported(const Allocation& allocation)
    {
        const QStringList before = exportFolderFiles();
        EXPECT_EQ(runExport(argumentsFor(allocation.formNumbers)), ExportOutcome::Written);
        for (const QString& file : exportFolderFiles()) {
            if (before.contains(file))
                continue;
            // Taken out of the folder: the next export may come within the
            // same second, whose name the file bears.
            const QString taken = scratch.filePath(QStringLiteral("%1-").arg(allocation.form) + file);
            EXPECT_TRUE(QFile::rename(installation.basePath() + QStringLiteral("/Export/") + file, taken));
            return taken;
        }
        return QString();
    }

    // The screen's Select File, with the working context the main window hands it.
    void importThroughScreen(const QString& path, bool refused = false)
    {
        exchange::frmImport importScreen;
        importScreen.GlobeParam(*screen);
        prompter.expect(PromptKind::OpenFile, platform::ui::Answer::Ok, path);
        if (refused)
            prompter.expect(PromptKind::Message);
        importScreen.cmdfile->click();
    }

    tests::FreshInstallation second;
};

TEST_F(SelpaAllocationTransferTest, BothAllocationsArriveWithTheirKeysStatusRowsAndNotesUnchanged)
{
    for (const Allocation& allocation : Allocations) {
        SCOPED_TRACE(allocation.table);
        const QString file = exported(allocation);
        ASSERT_FALSE(file.isEmpty());
        core::gAdoUtils->ResetMDBFile(second.databasePath());
        shownLogs.clear();
        const std::size_t prompts = prompter.prompts().size();
        importThroughScreen(file);
        core::gAdoUtils->ResetMDBFile(installation.databasePath());
        // No refusal, no question: the log of a completed import.
        ASSERT_EQ(prompter.prompts().size(), prompts + 1) << prompter.prompts().back().text.toStdString() << "\n"
                                                          << prompter.prompts().back().details.toStdString();
        ASSERT_EQ(shownLogs.size(), 1);
        EXPECT_TRUE(shownLogs.first().contains(QStringLiteral("\tNumber of Records Copied = 2\r\n")))
            << shownLogs.first().toStdString();
        EXPECT_TRUE(shownLogs.first().endsWith(QStringLiteral("\r\nImport Operation Completed.")));

        const QStringList original = kept(installation.databasePath(), allocation);
        EXPECT_EQ(original.size(), 4);
        EXPECT_EQ(kept(second.databasePath(), allocation), original);
        EXPECT_EQ(rowsOf(second.databasePath(),
                      QStringLiteral("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = %1").arg(allocation.form)),
            QStringList{QString::number(groupNumber(second.databasePath(), allocation.table))});
    }
}

// A row whose SELPA unit the directory does not hold (a forged or damaged
// file) is refused with the reason, and nothing is imported.
TEST_F(SelpaAllocationTransferTest, ARowOfAnUnknownSelpaUnitIsRefused)
{
    const QString file = exported(Allocations[0]);
    const QString plain = scratch.filePath(QStringLiteral("forged.db"));
    ASSERT_EQ(platform::seal::openFile(file, plain, QStringLiteral("XWQ")), platform::seal::OpenResult::Opened);
    {
        platform::db::Connection forged;
        forged.open(plain);
        forged.execute(QStringLiteral("UPDATE SelpaADAAlloc SET SCHOOL_ID = 5199099 WHERE SCHOOL_ID = 5199002"));
    }
    const QString forgedFile = scratch.filePath(QStringLiteral("QLDXSV-forged"));
    platform::seal::sealFile(plain, forgedFile, QStringLiteral("XWQ"));
    core::gAdoUtils->ResetMDBFile(second.databasePath());
    shownLogs.clear();
    importThroughScreen(forgedFile, true);
    EXPECT_EQ(prompter.prompts().back().details.toStdString(),
        "Table SelpaADAAlloc holds a row of SELPA unit 51-61010-5199099, which the LEA directory of the year does not hold");
    EXPECT_TRUE(rowsOf(second.databasePath(), QStringLiteral("SELECT * FROM SelpaADAAlloc")).isEmpty());
    EXPECT_TRUE(shownLogs.isEmpty());
}

} // namespace
