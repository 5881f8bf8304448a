/*
 * Tests the about box and the text window: the texts they show, the heights the window derives
 * from its text and the addresses its button refuses. The about box shows the program's year,
 * version and paths, so its fixture first brings the program to the logon. The text window needs
 * no fixture.
 */
#include "app/frmAbout.h"
#include "app/frmMsgBox.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

using platform::ui::PromptKind;

class AboutBox : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
    }
};

TEST_F(AboutBox, ShowsTitleFiscalYearAndVersion)
{
    app::frmAbout about;
    EXPECT_EQ(about.windowTitle(), "Allotrix Gatherix");
    EXPECT_EQ(about.lblSplashName->text(), "\r\n2017 - 18\r\nAllotrix\r\nGatherix");
    EXPECT_EQ(about.lblSplashName->font().pointSize(), 24);
    EXPECT_EQ(about.lblVersion->text(), "Version 2017-17.00");
    EXPECT_EQ(about.cmdOK->text(), "OK");
    EXPECT_TRUE(about.cmdOK->isDefault());
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
}

TEST_F(AboutBox, SystemInformationIsTheProgramsOwn)
{
    app::frmAbout about;
    about.show();
    // The message has to be announced before the click that raises it.
    prompter.expect(PromptKind::Message);
    about.cmdSysInfo->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    const QString text = prompter.prompts()[0].text;
    EXPECT_EQ(prompter.prompts()[0].title, "TQ Gatherix");
    EXPECT_TRUE(text.contains("Version 2017-17.00"));
    EXPECT_TRUE(text.contains("Program folder: " + installation.basePath()));
    EXPECT_TRUE(text.contains("Database: " + installation.databasePath()));
    // The leading line break makes each library start a line of its own. Qt and SQLite are matched
    // by major version only, so a minor update does not break the test.
    for (const char* library : {"\nQt 6.", "\nSQLite 3.", "\nlibsodium ", "\nlibcurl ", "\nzlib "})
        EXPECT_TRUE(text.contains(QLatin1String(library))) << library;
    EXPECT_TRUE(about.isVisible()); // the about box stays open
}

TEST(TextWindow, GrowsWithItsTextByHundredCharacters)
{
    // The label gets 250 twips for each hundred characters begun, length / 100 + 1: 99 gives 1 and
    // 250, 100 gives 2 and 500, 250 gives 3 and 750. The window is 1500 higher than the label.
    const struct {
        int length;
        int label;
        int window;
    } cases[] = {{0, 250, 1750}, {99, 250, 1750}, {100, 500, 2000}, {250, 750, 2250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        app::frmMsgBox box;
        box.MsgBoxText = QString(c.length, QLatin1Char('x'));
        box.MsgBoxTitle = "Release Notes";
        box.URL = "https://example.org/notes";
        box.show();
        EXPECT_EQ(box.labelHeightTwips(), c.label);
        EXPECT_EQ(box.windowHeightTwips(), c.window);
        // For a window of 1750 the button's top is 1750 - 650 - 375 = 725.
        EXPECT_EQ(box.buttonTopTwips(), c.window - 650 - 375);
        EXPECT_EQ(box.windowTitle(), "Release Notes");
        EXPECT_EQ(box.cmdOK->text(), "Close");
        EXPECT_EQ(box.cmdGoToURL->text(), "Go to Software Release Notes");
        EXPECT_EQ(box.lblText->text(), box.MsgBoxText);
        EXPECT_EQ(box.cmdOK->y(), box.cmdGoToURL->y());
    }
}

TEST(TextWindow, OpensOnlyWebAndMailAddresses)
{
    // None of these has a web or mail scheme: local files, a script, a program, FTP and an empty
    // address must all be answered with false.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "explorer.exe", "ftp://example.org/x",
             "", "/usr/bin/xterm"}) {
        app::frmMsgBox box;
        box.URL = address;
        EXPECT_FALSE(box.cmdGoToURL_Click()) << address;
    }
}

} // namespace
