/*
 * Checks the start-up tests for the exchange folders and the database file, and how the program
 * folder is found. Each StartupChecks test gets its own installation and prompter; a failed check
 * must return false and show one critical message, while a complete installation shows none. The
 * ProgramFolder test needs neither and works through an environment variable.
 */
#include "app/StartupChecks.h"
#include "core/ProgramFolder.h"
#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <gtest/gtest.h>

using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using platform::ui::ScriptedPrompter;

namespace {

class StartupChecks : public ::testing::Test {
protected:
    tests::FreshInstallation installation;
    ScriptedPrompter prompter;
};

TEST_F(StartupChecks, CompleteInstallationPassesSilently)
{
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    EXPECT_TRUE(app::checkExchangeFolders(installation.basePath(), prompter));
    EXPECT_TRUE(app::checkDatabaseFile(installation.databasePath(), prompter));
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(StartupChecks, MissingExchangeFolderIsRefused)
{
    for (const char* missing : {"Import", "Export"}) {
        // A new installation per pass keeps one missing folder from hiding the other. The prompter
        // is shared, so two prompts are expected after the loop. rmdir removes only an existing,
        // empty folder, so the ASSERT also proves the folder was there.
        tests::FreshInstallation broken;
        ASSERT_TRUE(QDir(broken.basePath()).rmdir(missing));
        prompter.expect(PromptKind::Message);
        EXPECT_FALSE(app::checkExchangeFolders(broken.basePath(), prompter)) << missing;
    }
    ASSERT_EQ(prompter.prompts().size(), 2u);
    for (const auto& prompt : prompter.prompts()) {
        EXPECT_EQ(prompt.title, "TQ Gatherix");
        EXPECT_EQ(prompt.text, "Folder(s) for Export/Import - Missing\r\nCannot continue.");
        EXPECT_EQ(prompt.icon, PromptIcon::Critical);
    }
}

TEST_F(StartupChecks, MissingDatabaseNamesTheExactPath)
{
    // Only the file name is wrong, and the message must repeat the full path on a line of its own.
    const QString path = installation.basePath() + "/Data/elsewhere.db";
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(app::checkDatabaseFile(path, prompter));
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "DIDEZI Database is not available at\r\n" + path + "\r\nCannot continue.");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Critical);
}

TEST(ProgramFolder, EnvironmentWinsAndDatabaseDefaultsBelowIt)
{
    // The doubled and the trailing slash must both disappear from the result. The variable belongs
    // to the whole process, so it is removed at the end; the checks between are EXPECTs, which let
    // a failing test reach that line.
    qputenv("VENTRASOL_HOME", "/srv/ozr//FY2017/");
    EXPECT_EQ(core::programFolder(), "/srv/ozr/FY2017");
    EXPECT_EQ(core::defaultDatabaseFile(core::programFolder()), "/srv/ozr/FY2017/Data/DIDEZI.db");
    qunsetenv("VENTRASOL_HOME");
}

} // namespace
