/*
 * Checks the defaults that an installation supplies in settings-defaults.ini. A lookup takes the
 * user's stored value first, then the installation's default for that application, then the
 * caller's own default. The tests go through getSetting with "caller" as the last resort, so the
 * returned text shows which level answered. They also check that reading a default writes nothing
 * for the user and that changing the installation folder takes effect at once.
 */
#include "SettingsFixture.h"

#include "platform/settings/SettingsDefaults.h"

#include <QFileInfo>

using namespace platform;
using settings_test::SettingsFixture;

namespace {

class InstallationDefaults : public SettingsFixture {
protected:
    void SetUp() override
    {
        // The base class makes the installation folder that the defaults file is written into, so
        // it has to run first.
        SettingsFixture::SetUp();
        writeDefaults("; written when the installation is built\n"
                      "[OZR-KIV]\n"
                      "FTPUsername=RUVTake\n"
                      "FTPDirectory=leafiles\n"
                      "CertifiedFilePassword=XWQ\n"
                      "FTPServer=\"upload.example.org, backup\"\n"
                      "FTPPort=2,1\n"
                      "[OZR]\n"
                      "FtpOzrPassword=~3816jomb\n"
                      "FtpOzrDirectory=/MULV\n");
    }
};

TEST_F(InstallationDefaults, ApplyOnlyWhereTheUserHasNoValue)
{
    struct Case {
        QString application;
        QString key;
        QString expected;
    };
    const Case cases[] = {
        {"OZR-KIV", "FTPUsername", "RUVTake"},
        {"OZR-KIV", "CertifiedFilePassword", "XWQ"},
        {"OZR-KIV", "FTPServer", "upload.example.org, backup"},
        {"OZR-KIV", "FTPPort", "caller"},          // an unquoted comma makes a list: ignored
        {"OZR-KIV", "FtpOzrDirectory", "caller"},  // belongs to the other application
        {"OZR", "FtpOzrPassword", "~3816jomb"},
        {"OZR", "FtpOzrDirectory", "/MULV"},
        {"OZR", "FTPUsername", "caller"},
    };
    // This pass runs before anything is saved, so each answer comes from the defaults file or from
    // the caller.
    for (const Case& c : cases)
        EXPECT_EQ(getSetting(c.application, "Setting", c.key, "caller"), c.expected) << c.key.toStdString();

    ASSERT_TRUE(saveSetting("OZR-KIV", "Setting", "FTPUsername", "own"));
    ASSERT_TRUE(saveSetting("OZR", "Setting", "FtpOzrPassword", "ownsecret"));
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPUsername", "caller"), "own");
    EXPECT_EQ(getSetting("OZR", "Setting", "FtpOzrPassword", "caller"), "ownsecret");

    // Deleting the user's value uncovers the default again; it must not leave an empty entry that
    // hides it.
    ASSERT_TRUE(deleteSetting("OZR-KIV", "Setting", "FTPUsername"));
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPUsername", "caller"), "RUVTake");
}

TEST_F(InstallationDefaults, AreNeverCopiedIntoTheUserStore)
{
    // A plain password found in the user's store is sealed and rewritten on reading. One that
    // comes from the defaults must not set that off, so no INI file may appear.
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "CertifiedFilePassword"), "XWQ");
    EXPECT_FALSE(QFileInfo::exists(iniPath("OZR-KIV")));
}

TEST_F(InstallationDefaults, HoldOnlyForTheSectionSetting)
{
    // The key does have a default, but the defaults file has no place for a section, so another
    // section must not receive it.
    EXPECT_EQ(getSetting("OZR-KIV", "Other", "FTPUsername", "caller"), "caller");
}

TEST_F(InstallationDefaults, FollowTheInstallationFolder)
{
    const QString other = root() + "/other-installation";
    ASSERT_TRUE(QDir().mkpath(other));
    writeFile(other + "/settings-defaults.ini", "[OZR-KIV]\nFTPUsername=Other\n");

    // No reload follows any of the three changes: setting the folder must be enough to drop the
    // defaults read before. A folder that does not exist and an empty path both mean no defaults.
    setInstallationFolder(other);
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPUsername", "caller"), "Other");
    setInstallationFolder(root() + "/no-such-installation");
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPUsername", "caller"), "caller");
    setInstallationFolder(QString());
    EXPECT_EQ(getSetting("OZR-KIV", "Setting", "FTPUsername", "caller"), "caller");
}

TEST(SettingsDefaultsFile, IsNamedInsideTheInstallationFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const SettingsDefaults defaults(folder.path());
    EXPECT_EQ(defaults.filePath(), folder.filePath("settings-defaults.ini"));
    // The folder is empty here; a missing file gives no value rather than an error.
    EXPECT_FALSE(defaults.value("OZR-KIV", "FTPUsername").has_value());
}

} // namespace
