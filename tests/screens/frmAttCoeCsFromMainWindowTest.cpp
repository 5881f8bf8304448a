// The county-operated charter attendance screen as the county office's
// contact meets it: the charter school chosen in the main window's charter
// list, its charter status saved through its own screen, then the attendance
// screen opened from the list, filled in, saved and closed.

#include "screens/charter/ATTCOECS/frmAttCoeCs.h"

#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QComboBox>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmAttCoeCs;
using screens::charter::frmCharterStatus;

class frmAttCoeCsFromMainWindow : public tests::MainWindowFixture {
protected:
    // Switches the main window's list to charters and clicks the school's row, found by name so
    // that the test does not depend on the list's order. The row is asserted before the click
    // because a negative one means the school is not listed.
    void chooseCharter()
    {
        main().mnuLEA_Charter_Click();
        const int row = rowOf(main().dgLEA, QStringLiteral("SCHOOL_NAME"), QStringLiteral("Marrowmere Community Charter"));
        ASSERT_GE(row, 0);
        click(main().dgLEA, row, -1);
    }
};

} // namespace

// The order of the steps is the point: attendance is refused until the charter status is saved,
// and the answers given there decide what the attendance screen shows and allows.
TEST_F(frmAttCoeCsFromMainWindow, DanaSavesTheStatusThenTheAttendanceOfTheCountyOperatedCharter)
{
    logOnAs(QStringLiteral("Dana Whitfield"));
    chooseCharter();
    // Queued before the first attempt, which ends in this message because no charter status has
    // been saved yet.
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATTCOECS"));
    EXPECT_EQ(lastPrompt(), u"You must complete Charter Status before accessing this entry screen");

    inScreen<frmCharterStatus>(QStringLiteral("CHARTERSTATUS"), [&](frmCharterStatus& screen) {
        auto& page = *screen.ctlCharterStatus_11();
        // This answer has two effects further on: it brings the extra message at recalculation and
        // it opens the track list on the attendance screen.
        page.setCeaseYN(QStringLiteral("YES"));
        page.setFirstYearYN(QStringLiteral("NO"));
        page.setSingle_Multi(QStringLiteral("YES"));
        page.setSite_IS_Combo(QStringLiteral("Independent Study"));
        // Both prompts come from the recalculation, the question first and then the message, so
        // they are queued in that order before the click.
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        prompter.expect(PromptKind::Message); // a ceased school reports at Annual too
        screen.cmdRecalculate->click();
        screen.cmdClose->click();
    });

    inScreen<frmAttCoeCs>(QStringLiteral("ATTCOECS"), [&](frmAttCoeCs& screen) {
        auto* single = screen.singleTrackPage();
        // Nothing has been entered on this screen yet, so the values checked here have come over
        // from the saved charter status.
        EXPECT_TRUE(single->optionDayYes());
        EXPECT_TRUE(single->optionNo());
        EXPECT_EQ(single->Single_Multi(), "YES");
        EXPECT_EQ(single->Site_IS_Combo(), "Independent Study");
        auto* tracks = screen.multiTrackPage()->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(tracks->isEnabled()) << "a school that ceased opens its tracks";
        // Track B is stored as TrackNumber 2, which the query on AttCoeCsTrack relies on.
        tracks->setCurrentIndex(tracks->findText(QStringLiteral("Track B")));
        tests::typeInto(screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("120"));
        // The same split, 3.5 elementary and 2 high, goes into the track's fields and into the
        // school's own, so both totals should come to 5.5.
        tests::typeInto(screen, QStringLiteral("JuvHallsHomesE"), QStringLiteral("3.5"));
        tests::typeInto(screen, QStringLiteral("JuvHallsHomesH"), QStringLiteral("2"));
        tests::typeInto(screen, QStringLiteral("JuvenileHallsHomesCampsElementary"), QStringLiteral("3.5"));
        tests::typeInto(screen, QStringLiteral("JuvenileHallsHomesCampsHigh"), QStringLiteral("2"));
        screen.cmdRecalculate->click();
        // Recalculating also saves, so the screen closes next without a question about unsaved
        // changes.
        EXPECT_FALSE(screen.isDirty());
        screen.cmdClose->click();
    });

    // Ends in a plain condition so that the track and status queries can add one more AND to it.
    const QString where = QStringLiteral(" WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2 AND COUNTY_ID = 51 "
                                         "AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 5130021");
    EXPECT_EQ(scalar(QStringLiteral("SELECT JuvenileHallsHomesCampsTotal FROM AttCoeCs") + where).toDouble(), 5.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT JuvHallsHomesT FROM AttCoeCsTrack") + where
                  + QStringLiteral(" AND TrackNumber = 2"))
                  .toDouble(),
        5.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_RECORD FROM LEA_FORMS_STATUS") + where
                  + QStringLiteral(" AND FORM_NO = 511"))
                  .toLong(),
        2);
}
