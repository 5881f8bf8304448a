// The district attendance screen as the user meets it: logged on as the
// district's contact, opened from the main window's list of entry screens,
// typed into, saved and closed; the list then shows the saved status.
#include "screens/district/ATT_SD/frmATT_SD.h"

#include "core/ctlTabCombo.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QTabBar>
#include <QTimer>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::frmATT_SD;

class frmATT_SDFromMainWindow : public tests::MainWindowFixture {};

} // namespace

TEST_F(frmATT_SDFromMainWindow, OpensForTheHighlightedDistrictSavesAndClosesBackToTheList)
{
    logOnAs(QStringLiteral("Marcus Ocampo"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));

    // A failed ASSERT inside the lambda leaves the lambda, not the test, so this flag is set as
    // its last step and checked once openScreen has returned.
    bool worked = false;
    // Queued before openScreen because that call returns after the screen has closed; the timer
    // fires from the events processed inside it, while the locals captured by reference are still
    // alive.
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<frmATT_SD>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->windowTitle().startsWith(u"Attendance School District \\ "));
        EXPECT_TRUE(screen->windowTitle().endsWith(u"Quarry Hill Unified School District"));
        EXPECT_FALSE(main().isEnabled());
        tests::typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("100"));
        tests::typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("25.5"));
        screen->cmdRecalculate->click();
        EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("ADATotal_Total")), 125.5);
        tests::typeInto(*screen, QStringLiteral("CommDaySchool_Grades4TO6"), QStringLiteral("2"));
        // The question comes up while click() is still running, so its answer has to be scripted
        // first.
        prompter.expect(PromptKind::YesNo, Answer::Yes); // "Do you want to save the data?"
        screen->cmdClose->click();
        worked = true;
    });
    openScreen(QStringLiteral("ATT_SD"));

    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<frmATT_SD>(), nullptr);
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(lastPrompt(), u"Do you want to save the data?");
    // Closing with Yes has to bring the total up to date before storing it: 100 + 25.5 gave 125.5
    // at Recalculate, and the 2 typed afterwards makes 127.5.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ADATotal_Total FROM ATT_SD WHERE COUNTY_ID = 51 "
                                    "AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0"))
                  .toDouble(),
        127.5);
    // The list shows the screen's status row as saved.
    const int row = rowOf(main().dgForms, QStringLiteral("FORM_NAME"), QStringLiteral("ATT_SD"));
    ASSERT_GE(row, 0);
    const QString shownKey = column(main().dgForms, QStringLiteral("CERTIFICATE_NUMBER")).value(row);
    const platform::Value storedKey = scalar(QStringLiteral(
        "SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 AND SCHOOL_DISTRICT_ID = 61040"));
    // The list shows the key as eight upper-case hex digits. The unsigned 32-bit cast keeps a
    // negative key to that width (-1 gives FFFFFFFF), and the padding fills a short one (255 gives
    // 000000FF).
    EXPECT_EQ(shownKey, QString::number(quint32(storedKey.toLong()), 16).toUpper().rightJustified(8, u'0'));
}

TEST_F(frmATT_SDFromMainWindow, AtAnnualTheNoticeFollowsTheMainWindowsPeriodItems)
{
    logOnAs(QStringLiteral("Marcus Ocampo"));
    main().mnuPeriod_Annual_Click();
    ASSERT_TRUE(main().menus.mnuPeriod_Annual->isChecked());
    activateLea(QStringLiteral("Quarry Hill Unified School District"));

    // Starting from 0 makes the count below fail as well when the lambda stops early.
    int sections = 0;
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<frmATT_SD>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen)); // the notice comes with the activation
        sections = screen->ctlTabCombo1->findChild<QTabBar*>()->count();
        screen->cmdClose->click();
    });
    // This is the one prompt scripted: nothing is typed, so closing must not ask to save.
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATT_SD"));

    EXPECT_EQ(sections, 2);
    EXPECT_EQ(lastPrompt(), frmATT_SD::AnnualNotice);
}
