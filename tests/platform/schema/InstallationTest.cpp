/*
 * Runs the installation maker and checks what it leaves on disk: folder and file permissions, the
 * database, the settings defaults and the refusal to replace an existing database. It then checks
 * the FreshInstallation helper: two instances must not share a database, and the variant without
 * demo data must hold no LEAs or contacts. Both groups of tests use expectPrivateInstallation,
 * which compares the permission bits that modeOf reads.
 */
#include "SqliteFile.h"
#include "tests/support/FreshInstallation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// The permission bits of a file or folder, as chmod sees them.
unsigned modeOf(const QString& path)
{
    // The failure value 0xFFFF lies above the mask 07777, so a missing path can never equal an
    // expected mode. The mask drops the file type but keeps setuid, setgid and sticky: a folder's
    // 040700 becomes 0700, while 041700 becomes 01700 and fails.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0xFFFF;
    return info.st_mode & 07777;
}

void expectPrivateInstallation(const QString& base)
{
    // The empty name stands for the base folder itself.
    for (const char* folder : {"", "/Data", "/Import", "/Export", "/help"}) {
        const QString path = base + QLatin1String(folder);
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_EQ(modeOf(path), 0700u);
    }
    EXPECT_EQ(modeOf(base + "/Data/DIDEZI.db"), 0600u);
    EXPECT_EQ(modeOf(base + "/settings-defaults.ini"), 0600u);
}

TEST(MakeInstallation, BuildsPrivateFoldersDatabaseAndSettingsDefaults)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString base = scratch.filePath("FY2017");

    const tests::MakeInstallationRun run = tests::runMakeInstallation(base, tests::DemoData::Included);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    // These checks and the two listings come before the database is opened, so a file that opening
    // it might add beside it cannot disturb them.
    expectPrivateInstallation(base);
    // Nothing of the build is left beside the database.
    EXPECT_EQ(QDir(base + "/Data").entryList(QDir::Files | QDir::Hidden), QStringList{"DIDEZI.db"});
    EXPECT_EQ(QDir(base).entryList(QDir::Files | QDir::Hidden), QStringList{"settings-defaults.ini"});

    // The program switches to WAL itself; the file is handed over in rollback mode.
    const SqliteFile db(base + "/Data/DIDEZI.db");
    EXPECT_EQ(std::get<std::string>(db.rows("PRAGMA journal_mode").front().front()), "delete");
    EXPECT_EQ(std::get<std::string>(db.rows("PRAGMA integrity_check").front().front()), "ok");

    // An absent key reads as an empty string, so each comparison below also proves that its key is
    // there.
    QSettings defaults(base + "/settings-defaults.ini", QSettings::IniFormat);
    EXPECT_EQ(defaults.value("OZR-KIV/FTPDirectory").toString(), "leafiles");
    EXPECT_EQ(defaults.value("OZR-KIV/FTPUsername").toString(), "RUVTake");
    EXPECT_EQ(defaults.value("OZR-KIV/FTPPassword").toString(), "KEVT5hoba");
    EXPECT_EQ(defaults.value("OZR-KIV/FTPPort").toString(), "21");
    EXPECT_EQ(defaults.value("OZR-KIV/CertifiedFilePassword").toString(), "XWQ");
    EXPECT_EQ(defaults.value("OZR/FtpOzrUsername").toString(), "TOVKSender");
    EXPECT_EQ(defaults.value("OZR/FtpOzrPassword").toString(), "~3816jomb");
    EXPECT_EQ(defaults.value("OZR/FtpOzrDirectory").toString(), "/MULV");
    // No shipped upload server: the key is absent rather than empty.
    EXPECT_FALSE(defaults.contains("OZR-KIV/FTPServer"));
}

TEST(MakeInstallation, RefusesToOverwriteAnExistingDatabase)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString base = scratch.filePath("FY2017");
    ASSERT_EQ(tests::runMakeInstallation(base, tests::DemoData::Excluded).exitCode, 0);
    {
        // The inner block ends this connection before the maker runs again. The contact is a
        // marker: it survives only if the file is neither replaced nor emptied.
        const SqliteFile db(base + "/Data/DIDEZI.db");
        ASSERT_TRUE(db.tryExecute("INSERT INTO CONTACTS (CONTACT, USER_GROUP) VALUES ('Kept Contact', 3)"));
    }

    // The refusal must not depend on whether demo data is asked for.
    for (const tests::DemoData demo : {tests::DemoData::Included, tests::DemoData::Excluded}) {
        const tests::MakeInstallationRun again = tests::runMakeInstallation(base, demo);
        EXPECT_EQ(again.exitCode, 1);
        EXPECT_TRUE(again.output.contains("already exists")) << again.output.toStdString();
    }

    const SqliteFile db(base + "/Data/DIDEZI.db");
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM CONTACTS WHERE CONTACT = 'Kept Contact'"), 1);
    // Still empty, so the refused run with demo data added no LEAs before it gave up.
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM KIV_LEAS"), 0);
}

// Both instances live at the same time; emptying a table in the first must leave the second as it
// was.
TEST(FreshInstallation, GivesEachTestItsOwnPrivateCopy)
{
    tests::FreshInstallation first;
    tests::FreshInstallation second;
    ASSERT_TRUE(first.isValid()) << first.errorString().toStdString();
    ASSERT_TRUE(second.isValid()) << second.errorString().toStdString();
    ASSERT_NE(first.databasePath(), second.databasePath());

    expectPrivateInstallation(first.basePath());
    {
        const SqliteFile db(first.databasePath());
        ASSERT_TRUE(db.tryExecute("DELETE FROM CONTACTS"));
    }
    const SqliteFile untouched(second.databasePath());
    EXPECT_GT(untouched.integer("SELECT COUNT(*) FROM CONTACTS"), 0);
}

TEST(FreshInstallation, WithoutDemoHoldsReferenceDataOnly)
{
    tests::FreshInstallation installation(tests::DemoData::Excluded);
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    const SqliteFile db(installation.databasePath());
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM KIV_LEAS"), 0);
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM CONTACTS"), 0);
    EXPECT_GT(db.integer("SELECT COUNT(*) FROM OZR_MULV_FORMS"), 0);
    // Two component types for each of three periods: 2 x 3 = 6 rows.
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM ComponentConfiguration"), 6);
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM ReportPeriod"), 1);
}

} // namespace
