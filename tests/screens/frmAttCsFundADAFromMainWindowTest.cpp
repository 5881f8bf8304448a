// The charter funded ADA screen as the county-operated charter school's own
// contact meets it: the charter status saved through its screen, then the
// funded ADA screen opened from the main window at Annual, both pages filled
// in, saved, checked over the school's allocation rows, and closed.

#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "platform/ui/GTMaskNum.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QComboBox>
#include <QTimer>

#include <functional>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmAttCsFundADA;
using screens::charter::frmCharterStatus;

const QString Where = QStringLiteral(" WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 3 AND COUNTY_ID = 51 "
                                     "AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 5130021");

class frmAttCsFundADAFromMainWindow : public tests::MainWindowFixture {
protected:
    // Opens a screen from the list and runs `work` in it once it shows.
    template <typename Screen>
    void inScreen(const QString& code, const std::function<void(Screen&)>& work)
    {
        bool worked = false;
        int attempts = 0;
        std::function<void()> attempt = [&] {
            auto* screen = visibleWindow<Screen>();
            if (!screen && ++attempts < 100) {
                QTimer::singleShot(10, attempt);
                return;
            }
            ASSERT_NE(screen, nullptr);
            work(*screen);
            worked = true;
        };
        QTimer::singleShot(0, attempt);
        openScreen(code);
        EXPECT_TRUE(worked);
    }

    static void typeOnTrackPage(frmAttCsFundADA& screen, const QString& field, const QString& text)
    {
        platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        ASSERT_NE(box, nullptr) << field.toStdString();
        ASSERT_TRUE(box->isEnabled()) << field.toStdString();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    qint64 formStatus(const char* column)
    {
        return scalar(QStringLiteral("SELECT COALESCE(%1, -1) FROM LEA_FORMS_STATUS").arg(QLatin1String(column))
            + Where + QStringLiteral(" AND FORM_NO = 512"))
            .toLong();
    }
};

} // namespace

TEST_F(frmAttCsFundADAFromMainWindow, RafaelSavesTheStatusThenTheFundedAdaAndChecksItOverTheAllocation)
{
    logOnAs(QStringLiteral("Rafael Okonkwo"));
    main().mnuPeriod_Annual_Click();
    ASSERT_TRUE(main().menus.mnuPeriod_Annual->isChecked());
    const int row = rowOf(main().dgLEA, QStringLiteral("SCHOOL_NAME"), QStringLiteral("Marrowmere Community Charter"));
    ASSERT_GE(row, 0);
    click(main().dgLEA, row, -1);
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATTCSFUNDADA"));
    EXPECT_EQ(lastPrompt(), u"You must complete Charter Status before accessing this entry screen");

    inScreen<frmCharterStatus>(QStringLiteral("CHARTERSTATUS"), [&](frmCharterStatus& screen) {
        auto& page = *screen.ctlCharterStatus_11();
        page.setCeaseYN(QStringLiteral("NO"));
        page.setFirstYearYN(QStringLiteral("NO"));
        page.setSingle_Multi(QStringLiteral("YES"));
        page.setSite_IS_Combo(QStringLiteral("Site-based"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdRecalculate->click();
        screen.cmdClose->click();
    });

    // The allocation the school entered on its allocation screen.
    execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, CountyCommunitySchools_GradesTKTO3, "
                           "CountyCommunitySchools_Total, CountyCommunitySchools_GradesTKTO3_CB, "
                           "CountyCommunitySchools_Total_CB) VALUES (2017, 3, 51, 10512, 5130021, 51, 61010, 4, 4, 6, 6)"));

    const size_t promptsBefore = prompter.prompts().size();
    prompter.expect(PromptKind::Message); // the track order, once
    inScreen<frmAttCsFundADA>(QStringLiteral("ATTCSFUNDADA"), [&](frmAttCsFundADA& screen) {
        // The notice comes with the screen's first activation.
        for (int i = 0; i < 200 && prompter.prompts().size() == promptsBefore; ++i)
            QTest::qWait(10);
        EXPECT_EQ(lastPrompt(), frmAttCsFundADA::TrackOrderNotice);
        EXPECT_TRUE(screen.cmdADA->isVisibleTo(&screen)) << "a charter of type 1";
        auto* single = screen.singleTrackPage();
        EXPECT_TRUE(single->optionDayNo());
        EXPECT_EQ(single->Single_Multi(), "YES");
        auto* tracks = screen.multiTrackPage()->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(tracks->isEnabled());
        tracks->setCurrentIndex(tracks->findText(QStringLiteral("Track A")));
        ASSERT_EQ(screen.currentTrack(), "Track A");
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("4"));
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("6"));
        typeOnTrackPage(screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
        typeOnTrackPage(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("4"));
        screen.cmdRecalculate->click();
        EXPECT_FALSE(screen.isDirty());

        // A-2 above A-1: the rule set reports it and the status counts it.
        screen.cmdEditCheck->click();
        ASSERT_FALSE(shownErrorReports.empty());
        const QString report = shownErrorReports.back().join(u'\n');
        EXPECT_TRUE(report.contains(u"A-2")) << report.toStdString();
        EXPECT_GE(formStatus("NUM_ERROR"), 1) << report.toStdString();
        EXPECT_GE(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 1);

        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("2"));
        execute(QStringLiteral("UPDATE AttCsFundADAAllocation SET CountyCommunitySchools_GradesTKTO3_CB = 2, "
                               "CountyCommunitySchools_Total_CB = 2"));
        prompter.expect(PromptKind::Message);
        screen.cmdEditCheck->click();
        EXPECT_EQ(lastPrompt(), u"The data has passed the edit check process")
            << shownErrorReports.back().join(u'\n').toStdString();
        EXPECT_EQ(formStatus("NUM_ERROR"), 0);

        // Closing with unsaved changes: No keeps the stored figure.
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("9"));
        prompter.expect(PromptKind::YesNo, Answer::No);
        screen.cmdClose->click();
    });
    EXPECT_EQ(prompter.prompts().size(), promptsBefore + 3);

    EXPECT_EQ(scalar(QStringLiteral("SELECT ADATotal_GradesTKTO3_NCB FROM AttCsFundADA") + Where).toDouble(), 2.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(CountyCommunitySchools_Grades4TO6, 0) FROM AttCsFundADA") + Where)
                  .toDouble(),
        0.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CountyCommunitySchools_Total FROM AttCsFundADATrack") + Where
                  + QStringLiteral(" AND TrackNumber = 1"))
                  .toDouble(),
        4.0);
    EXPECT_EQ(formStatus("NUM_RECORD"), 3);
}
