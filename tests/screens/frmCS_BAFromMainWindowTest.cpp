// The charter basic aid supplement as the charter school's contact meets it:
// opened from the main window's list for the school, a district of residence
// added and saved, and opened again.

#include "screens/charter/CS_BA/frmCS_BA.h"

#include "tests/app/MainWindowFixture.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

using platform::ui::PromptKind;
using screens::charter::frmCS_BA;

const QString RevalidateNotice = QStringLiteral(
    "If you change any of the Attendance Charter School data, \r\nyou must revalidate Basic Aid Supplement Charter School");

class frmCS_BAFromMainWindow : public tests::MainWindowFixture {
protected:
    // Opens the screen from the list and runs `work` in it once it has told
    // what its activation tells.
    void inScreen(const std::function<void(frmCS_BA&)>& work)
    {
        MainWindowFixture::inScreen<frmCS_BA>(QStringLiteral("CS_BA"), work);
    }
};

} // namespace

TEST_F(frmCS_BAFromMainWindow, OpensForTheCharterSchoolAndKeepsItsDistrictsOfResidence)
{
    logOnAs(QStringLiteral("Priya Raman"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));
    prompter.expect(PromptKind::Message);
    prompter.expect(PromptKind::Message);
    inScreen([&](frmCS_BA& screen) {
        EXPECT_TRUE(screen.windowTitle().endsWith(QStringLiteral(" \\ Quarry Hill Discovery Charter")))
            << screen.windowTitle().toStdString();
        EXPECT_EQ(screen.GParam.SchoolId, 5130031);
        EXPECT_EQ(screen.GParam.FormNo, 50);
        EXPECT_EQ(screen.Text2->text(), u" 0 of 0 ");
        tests::answerNewRecordDialog(QStringLiteral("Marrowmere"), QStringLiteral("Alder Creek Elementary School District"));
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        tests::typeInto(screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("8"));
        screen.cmdRecalculate->click();
        EXPECT_EQ(screen.Text2->text(), u"1 of 1");
        screen.cmdClose->click();
    });
    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[0].text, RevalidateNotice);
    EXPECT_EQ(prompter.prompts()[1].text, u"Click Add New to add a new record");
    EXPECT_EQ(scalar(QStringLiteral("SELECT ADATotal_Total FROM CS_BA WHERE SCHOOL_ID = 5130031")).toDouble(), 8.0);

    // Once per opening: the notice comes again, and the record is shown.
    prompter.expect(PromptKind::Message);
    inScreen([&](frmCS_BA& screen) {
        EXPECT_EQ(screen.Text2->text(), u"1 of 1");
        EXPECT_EQ(tests::shownValue(screen, QStringLiteral("ADATotal_GradesTKTO3")), 8.0);
        screen.cmdClose->click();
    });
    EXPECT_EQ(lastPrompt(), RevalidateNotice);
    EXPECT_TRUE(main().isEnabled());
}
