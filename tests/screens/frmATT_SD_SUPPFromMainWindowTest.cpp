// The supplemental attendance screen as the user meets it: opened from the
// main window's list of entry screens for a district on the supplement list.
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"

#include "tests/app/MainWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::ui::PromptKind;
using screens::district::frmATT_SD_SUPP;

// Adds nothing to the main window fixture; it only gives these tests a suite name of their own.
class frmATT_SD_SUPPFromMainWindow : public tests::MainWindowFixture {};

} // namespace

TEST_F(frmATT_SD_SUPPFromMainWindow, OpensEmptyForTheHighlightedDistrictAndAsksForTheFirstRecord)
{
    // Puts the district on the supplement list before the log-on, so the main window is filled
    // with the flag in place.
    execute(QStringLiteral("UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP = -1 WHERE COUNTY_ID = 51 AND "
                           "SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0"));
    logOnAs(QStringLiteral("Marcus Ocampo"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));

    bool worked = false;
    // The check is queued because openScreen does not return until the screen is closed; it runs
    // from the event loop that turns meanwhile.
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<frmATT_SD_SUPP>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen)); // the prompt comes with the activation
        EXPECT_TRUE(screen->windowTitle().startsWith(u"Attendance Supplement School District \\ "));
        EXPECT_EQ(screen->GParam.DistrictID, 61040);
        EXPECT_EQ(screen->GParam.FormNo, 25);
        EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
        EXPECT_TRUE(screen->cmdAddNew->isEnabled());
        EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
        // Closing here is what lets the openScreen call below return.
        screen->cmdClose->click();
        worked = true;
    });
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATT_SD_SUPP"));

    // A failed ASSERT inside the lambda leaves only the lambda, so this flag tells the test
    // whether its steps ran to the end.
    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<frmATT_SD_SUPP>(), nullptr);
    EXPECT_EQ(lastPrompt(), u"Click Add New to add a new record");
    EXPECT_TRUE(main().isEnabled());
}
