// The county office attendance screen as the county office's contact meets
// it: opened from the main window's list for the county office, typed on both
// tabs (the end of the first moves on to the second), saved and closed; the
// list then shows the saved status.
#include "screens/county/ATTCOE/frmAttCoe.h"

#include "core/ctlTabCombo.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QTabBar>
#include <QTimer>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmAttCoe;

class frmAttCoeFromMainWindow : public tests::MainWindowFixture {};

} // namespace

TEST_F(frmAttCoeFromMainWindow, OpensForTheCountyOfficeSavesBothTabsAndClosesBackToTheList)
{
    logOnAs(QStringLiteral("Dana Whitfield"));
    activateLea(QStringLiteral("Marrowmere County Office of Zerirovad"));

    bool worked = false;
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<frmAttCoe>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->windowTitle().startsWith(u"Attendance COE \\ ")) << screen->windowTitle().toStdString();
        EXPECT_EQ(screen->GParam.FormNo, 26);
        const QTabBar* tabs = screen->ctlTabCombo1->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(0), u"Elementary and High School");
        EXPECT_EQ(tabs->tabText(1), u"Adults and Other");
        // The demo county office is unified: both columns of page 1 are open.
        tests::typeInto(*screen, QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("10"));
        tests::typeInto(*screen, QStringLiteral("ProbationHigh"), QStringLiteral("5.5"));
        tests::typeInto(*screen, QStringLiteral("ADAStudentsFulltimeIndependentStudyHigh"), QStringLiteral("2"));
        screen->cmdRecalculate->click();
        EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("TotalADA")), 15.5);
        EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("ADAStudentsFulltimeIndependentStudyTotal")), 2.0);
        tests::typeInto(*screen, QStringLiteral("JuvenileHallsHomesCampsHigh"), QStringLiteral("1"));
        prompter.expect(PromptKind::YesNo, Answer::Yes); // "Do you want to save the data?"
        screen->cmdClose->click();
        worked = true;
    });
    openScreen(QStringLiteral("ATTCOE"));

    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<frmAttCoe>(), nullptr);
    EXPECT_EQ(lastPrompt(), u"Do you want to save the data?");
    EXPECT_EQ(scalar(QStringLiteral("SELECT TotalADA FROM AttCoe WHERE COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 10512 "
                                    "AND SCHOOL_ID = 0"))
                  .toDouble(),
        16.5);
    const int row = rowOf(main().dgForms, QStringLiteral("FORM_NAME"), QStringLiteral("ATTCOE"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(column(main().dgForms, QStringLiteral("NUM_RECORD")).value(row), u"1");
}
