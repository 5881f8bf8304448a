// The charter status screen as the charter school's contact meets it: opened
// from the main window's list, saved, deleted; the charter attendance screen
// opens only while the status is saved.

#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"

#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QTimer>

#include <functional>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmCharterStatus;

const QString Gate = QStringLiteral("You must complete Charter Status before accessing this entry screen");

// Both visits to the status screen go through the main window's list, so each one covers the
// window's own opening path and not just the form by itself.
class frmCharterStatusFromMainWindow : public tests::MainWindowFixture {
protected:
    // Opens the charter status screen from the list and runs `work` in it.
    void inCharterStatus(const std::function<void(frmCharterStatus&)>& work)
    {
        inScreen<frmCharterStatus>(QStringLiteral("CHARTERSTATUS"), work);
    }

    // Asks the main window directly and opens nothing, so a loop can try several screen codes
    // without scripting a prompt or closing a window for each.
    bool gateOpen(const char* code) { return main().IsCharterStatusFilled(QString::fromLatin1(code)); }
};

} // namespace

TEST_F(frmCharterStatusFromMainWindow, TheCharterAttendanceScreensOpenOnlyWhileTheStatusIsSaved)
{
    logOnAs(QStringLiteral("Priya Raman"));
    activateLea(QStringLiteral("Quarry Hill Unified School District"));
    // The message appears during openScreen, so its answer has to be scripted before the call.
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATTCS"));
    EXPECT_EQ(lastPrompt(), Gate);

    inCharterStatus([&](frmCharterStatus& screen) {
        // No date and no number of days are entered. With first year "NO" and several tracks "YES"
        // the save still goes through, as the open gate shows below.
        auto& page = *screen.ctlCharterStatus_11();
        page.setCeaseYN(QStringLiteral("NO"));
        page.setFirstYearYN(QStringLiteral("NO"));
        page.setSingle_Multi(QStringLiteral("YES"));
        page.setSite_IS_Combo(QStringLiteral("Site-based"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdRecalculate->click();
        screen.cmdClose->click();
    });
    for (const char* code : {"ATTCS", "ATTCSACD", "ATTCSFUNDADA", "ATTCOECS"})
        EXPECT_TRUE(gateOpen(code)) << code;
    bool attendanceOpened = false;
    // openScreen does not return while the attendance screen is modal, so the timer is set first
    // and fires inside that screen's event loop. Without it the test would hang. The name is
    // checked so that another modal window is not taken for the attendance screen.
    QTimer::singleShot(0, [&attendanceOpened] {
        QWidget* screen = QApplication::activeModalWidget();
        if (screen && screen->objectName() == "frmAttCs") {
            attendanceOpened = true;
            screen->close();
        }
    });
    openScreen(QStringLiteral("ATTCS"));
    EXPECT_TRUE(attendanceOpened);

    prompter.expect(PromptKind::Message); // the opening notice, now that the row exists
    inCharterStatus([&](frmCharterStatus& screen) {
        EXPECT_EQ(lastPrompt(), frmCharterStatus::OpeningNotice);
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdDelete->click();
        screen.cmdClose->click();
    });
    for (const char* code : {"ATTCS", "ATTCSACD", "ATTCSFUNDADA", "ATTCOECS"})
        EXPECT_FALSE(gateOpen(code)) << code;
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATTCS"));
    EXPECT_EQ(lastPrompt(), Gate);
    // The delete also has to leave form 51 of this school and period without a certificate number.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 51 "
                                      "AND SCHOOL_ID = 5130031 AND PERIOD_ID = 2"))
                    .isNull());
}
