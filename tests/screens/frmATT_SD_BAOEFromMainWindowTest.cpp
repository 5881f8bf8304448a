// The basic aid open enrollment screen as the user meets it: opened from the
// main window's list of entry screens for a basic aid open enrollment district.
#include "screens/district/ATT_SD_BAOE/frmATT_SD_BAOE.h"

#include "tests/app/MainWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::ui::PromptKind;
using screens::district::frmATT_SD_BAOE;

class frmATT_SD_BAOEFromMainWindow : public tests::MainWindowFixture {};

} // namespace

TEST_F(frmATT_SD_BAOEFromMainWindow, OpensEmptyForTheHighlightedDistrictAndAsksForTheFirstRecord)
{
    logOnAs(QStringLiteral("Dana Whitfield")).mnuLEA_SD_Click();
    activateLea(QStringLiteral("Brightwater Elementary School District"));

    bool worked = false;
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<frmATT_SD_BAOE>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen)); // the prompt comes with the activation
        EXPECT_TRUE(screen->windowTitle().startsWith(u"Attendance Basic Aid Open Enrollment \\ "));
        EXPECT_EQ(screen->GParam.DistrictID, 61020);
        EXPECT_EQ(screen->GParam.FormNo, 519);
        EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
        EXPECT_TRUE(screen->cmdAddNew->isEnabled());
        EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
        screen->cmdClose->click();
        worked = true;
    });
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATT_SD_BAOE"));

    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<frmATT_SD_BAOE>(), nullptr);
    EXPECT_EQ(lastPrompt(), u"Click Add New to add a new record");
    EXPECT_TRUE(main().isEnabled());
}
