// The basic aid choice attendance screen as the user meets it: the county
// office's user lists the districts, highlights the basic aid district and
// opens the screen from the list of entry screens.
#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"

#include "tests/app/MainWindowFixture.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::frmATT_SD_BS;

const QString Brightwater = QStringLiteral("Brightwater Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");

class frmATT_SD_BSFromMainWindow : public tests::MainWindowFixture {
protected:
    double stored(qint32 residence, const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM ATT_SD_BS WHERE FISCAL_YEAR = 2017 AND COUNTY_ID = 51 AND "
                                     "SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0 AND RES_SCHOOL_DISTRICT_ID = ?")
                          .arg(QLatin1String(column)),
            {residence})
            .toDouble();
    }

    // Adds a district of residence through the new-record dialog.
    static void addRecord(frmATT_SD_BS& screen, const QString& district)
    {
        tests::answerNewRecordDialog(QStringLiteral("Marrowmere"), district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
};

} // namespace

TEST_F(frmATT_SD_BSFromMainWindow, OpensForTheBasicAidDistrictAndSavesItsDistrictsOfResidence)
{
    logOnAs(QStringLiteral("Dana Whitfield"));
    // A county office's user lists the county offices first; the districts
    // are a menu command away.
    EXPECT_LT(rowOf(main().dgLEA, QStringLiteral("DISTRICT_NAME"), Brightwater), 0);
    main().mnuLEA_SD_Click();
    activateLea(Brightwater);

    bool worked = false;
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<frmATT_SD_BS>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen)); // the prompt comes with the activation
        EXPECT_EQ(screen->windowTitle(),
            u"Attendance Basic Aid Choice/Court-Ordered Voluntary Pupil Transfer \\ FY 2017-18 \\ P-2 \\ Marrowmere "
            u"\\ Brightwater Elementary School District");
        EXPECT_EQ(screen->GParam.DistrictID, 61020);
        EXPECT_EQ(screen->GParam.FormNo, 22);
        EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");

        // The demo's district takes its choice pupils from the court-order
        // districts whose grades meet its own: Quarry Hill Unified.
        addRecord(*screen, QuarryHill);
        tests::typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("3"));
        tests::typeInto(*screen, QStringLiteral("CommDaySchool_GradesTKTO3"), QStringLiteral("1.5"));
        screen->cmdRecalculate->click();
        EXPECT_EQ(screen->Text2->text(), u"1 of 1");
        EXPECT_EQ(stored(61040, "ADATotal_GradesTKTO3"), 4.5);
        // Closing with a change unsaved asks, and Yes stores it.
        tests::typeInto(*screen, QStringLiteral("ADA_TransK"), QStringLiteral("0.75"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen->cmdClose->click();
        worked = true;
    });
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATT_SD_BS"));

    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<frmATT_SD_BS>(), nullptr);
    EXPECT_TRUE(main().isEnabled());
    EXPECT_EQ(lastPrompt(), u"Do you want to save the data?");
    EXPECT_EQ(stored(61040, "ADA_TransK"), 0.75);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 22 AND COUNTY_ID = 51 "
                                    "AND SCHOOL_DISTRICT_ID = 61020 AND SCHOOL_ID = 0"))
                  .toLong(),
        1);
    // The main window's list shows the screen's records.
    const int row = rowOf(main().dgForms, QStringLiteral("FORM_NAME"), QStringLiteral("ATT_SD_BS"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(column(main().dgForms, QStringLiteral("NUM_RECORD")).value(row), u"1");
}
