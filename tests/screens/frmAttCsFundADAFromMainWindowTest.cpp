// The charter funded ADA screen as the charter school's own contact meets it
// at Annual: the charter status saved through its screen, then the funded ADA
// screen opened from the main window's list, both pages typed, saved,
// checked over the school's allocation rows, its three reports printed and
// closed.

#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "platform/ui/GTMaskNum.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmAttCsFundADA;
using screens::charter::frmCharterStatus;

// Starts with a space so it can follow a table name directly, and callers add further conditions
// by appending " AND ...". Period 3 is Annual. The literals must stay equal to those in
// insertAllocation, or the rows inserted there drop out of the queries.
const QString Where = QStringLiteral(" WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 3 AND COUNTY_ID = 51 "
                                     "AND SCHOOL_DISTRICT_ID = 10512 AND SCHOOL_ID = 5130021");
constexpr int FormNo = 512;

// Adds the helpers for one long test on top of the main window fixture. The helpers that read or
// write the database work on the single school and period named in Where, so they fit no other
// school.
class frmAttCsFundADAFromMainWindow : public tests::MainWindowFixture {
protected:
    // Answers the charter print choice with an option (1 to 3); the dialog
    // is closed whatever the test finds in it.
    static void chooseReport(int option)
    {
        // Must be called before the print action is triggered: the action blocks in the modal
        // dialog, and the zero timer fires inside that dialog's event loop. The option is captured
        // by value because this function has returned by then.
        QTimer::singleShot(0, [option] {
            auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves the lambda early, and a modal dialog left open would hang the
            // test. After a normal close the dialog is no longer visible, so the guard does
            // nothing.
            const auto close = qScopeGuard([dialog] {
                if (dialog && dialog->isVisible())
                    dialog->done(QDialog::Rejected);
            });
            ASSERT_NE(dialog, nullptr);
            // The option counts from 1 and the array from 0, so 3 picks optReportThree. The value
            // isn't range checked here.
            QRadioButton* options[] = {dialog->optReportOne, dialog->optReportTwo, dialog->optReportThree};
            EXPECT_TRUE(options[option - 1]->isVisible()) << option;
            EXPECT_TRUE(dialog->optReportThree->isVisible()) << "a type 1 school's allocation report is offered";
            options[option - 1]->click();
            dialog->cmdClose->click();
        });
    }

    // An allocation row of line D-1 and its classroom-based D-2 (TK/K-3).
    void insertAllocation(qint32 residenceDistrict, const char* name, double communityTK3)
    {
        // The same figure goes into the ADA column and its classroom-based column, so 1.0 prints
        // as both "D-1 1.00" and "D-2 1.00".
        execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, "
                               "ResSchoolDistName, CountyCommunitySchools_GradesTKTO3, "
                               "CountyCommunitySchools_GradesTKTO3_CB) "
                               "VALUES (2017, 3, 51, 10512, 5130021, 51, ?, 'Marrowmere', ?, ?, ?)"),
            {residenceDistrict, QString::fromLatin1(name), communityTK3, communityTK3});
    }

    int promptsSaying(const QString& text) const
    {
        // Looks through all prompts recorded so far and compares whole texts, so a notice shown
        // twice counts as 2 where lastPrompt would hide it.
        const auto& shown = prompter.prompts();
        return int(std::count_if(shown.begin(), shown.end(), [&](const auto& p) { return p.text == text; }));
    }

    static void typeOnTrackPage(frmAttCsFundADA& screen, const QString& field, const QString& text)
    {
        // The box is taken from the multi-track page itself because the first page has boxes of
        // the same names. A failed ASSERT ends only this helper, and the test goes on after it.
        platform::ui::GTMaskNum* box = screen.multiTrackPage()->box(field);
        ASSERT_NE(box, nullptr) << field.toStdString();
        ASSERT_TRUE(box->isEnabled()) << field.toStdString();
        // Selecting all first makes the typed text replace the old value instead of being added to
        // it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // A column of the school's status row of the screen.
    qint64 status(const char* column)
    {
        // A column name can't be bound as a parameter, so it is put into the SQL text. Where
        // limits the result to the Annual row, and FORM_NO to this screen's row.
        return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS").arg(QLatin1String(column)) + Where
            + QStringLiteral(" AND FORM_NO = %1").arg(FormNo))
            .toLong();
    }

    static QString errorReportText(const std::vector<QStringList>& reports)
    {
        // Gives the latest report only, one line per entry. The empty check keeps back() from
        // being called on an empty vector.
        return reports.empty() ? QString() : reports.back().join(QLatin1Char('\n'));
    }
};

} // namespace

TEST_F(frmAttCsFundADAFromMainWindow, RafaelEntersChecksPrintsAndClosesTheFundedAdaOfMarrowmereCommunityCharter)
{
    // The folder is removed with this object, so it has to outlive every print. All three reports
    // go to the same path, so the text of one is read before the next is printed.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    printToPdf(pdf);
    captureErrorReports();

    logOnAs(QStringLiteral("Rafael Okonkwo"));
    // Sets the period that Where and the inserted allocation rows rely on, so it has to come
    // before the screens are opened.
    main().mnuPeriod_Annual_Click();
    activateLea(QStringLiteral("Marrowmere County Office of Zerirovad"));
    // The prompt is queued before the call that raises it. No charter status has been saved yet,
    // so the funded ADA screen is refused.
    prompter.expect(PromptKind::Message);
    openScreen(QStringLiteral("ATTCSFUNDADA"));
    EXPECT_EQ(lastPrompt(), u"You must complete Charter Status before accessing this entry screen");

    inScreen<frmCharterStatus>(QStringLiteral("CHARTERSTATUS"), [&](frmCharterStatus& screen) {
        auto& page = *screen.ctlCharterStatus_11();
        page.setCeaseYN(QStringLiteral("NO"));
        page.setFirstYearYN(QStringLiteral("NO"));
        // This answer comes back as "YES" in Single_Multi of the funded ADA screen, and it is what
        // lets the track list there be used.
        page.setSingle_Multi(QStringLiteral("YES"));
        page.setSite_IS_Combo(QStringLiteral("Site-based"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdRecalculate->click();
        EXPECT_FALSE(screen.isDirty());
        screen.cmdClose->click();
    });

    prompter.expect(PromptKind::Message); // the track-order notice of a multi-track school at Annual
    inScreen<frmAttCsFundADA>(QStringLiteral("ATTCSFUNDADA"), [&](frmAttCsFundADA& screen) {
        // Exactly one, counted over the whole run, so a notice repeated while the screen opens
        // would fail here.
        EXPECT_EQ(promptsSaying(frmAttCsFundADA::TrackOrderNotice), 1);
        EXPECT_TRUE(screen.windowTitle().contains(u"Marrowmere Community Charter")) << screen.windowTitle().toStdString();
        EXPECT_EQ(tests::cutTexts(screen), QStringList());
        EXPECT_EQ(screen.singleTrackPage()->Single_Multi(), "YES");
        ASSERT_TRUE(screen.cmdADA->isVisible()) << "a type 1 charter allocates its ADA";

        // Both pages: the school's A-1 and A-2 (more classroom-based ADA than
        // ADA, which the check refuses), and Track A.
        auto* tracks = screen.multiTrackPage()->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(tracks->isEnabled());
        // The track is picked while the screen has no edits, since a switch with unsaved edits is
        // refused.
        tracks->setCurrentIndex(tracks->findText(QStringLiteral("Track A")));
        ASSERT_EQ(screen.currentTrack(), "Track A");
        // The non-classroom-based total is the ADA less its classroom-based part: 2.5 - 5 = -2.5.
        // The save accepts the negative result, and only the later check complains about it.
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("2.5"));
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("5"));
        typeOnTrackPage(screen, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("180"));
        typeOnTrackPage(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("2.5"));
        typeOnTrackPage(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("2.5"));
        screen.cmdRecalculate->click();
        ASSERT_FALSE(screen.isDirty());
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT ADATotal_GradesTKTO3_NCB FROM AttCsFundADA") + Where).toDouble(),
            -2.5);
        // Track A is stored as TrackNumber 1. TK/K-3 is the only grade span typed for it, so its
        // total is the same 2.5.
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT CountyCommunitySchools_Total FROM AttCsFundADATrack") + Where
                             + QStringLiteral(" AND TrackNumber = 1"))
                             .toDouble(),
            2.5);
        // The box shows a negative in brackets with two decimals, while the table keeps -2.5.
        EXPECT_EQ(tests::boxOf(screen, QStringLiteral("ADATotal_GradesTKTO3_NCB"))->text(), u"(2.50)");

        // Two districts of residence, as the allocation screen stores them
        // once the school row is saved: 2.00 allocated of the 2.50 reported.
        insertAllocation(61010, "Alder Creek", 1.0);
        insertAllocation(61040, "Quarry Hill", 1.0);

        // Check/Save: the failures go to the report, Error_Log and the status row.
        screen.cmdEditCheck->click();
        ASSERT_EQ(shownErrorReports.size(), 1u);
        const QString failures = errorReportText(shownErrorReports);
        // Each failure comes from the figures above: A-2 is 5 against an A-1 of 2.5, the tracks'
        // classroom-based sum is 2.5 against an A-2 of 5, and the allocation is 1 + 1 = 2 against
        // 2.5.
        for (const char* text : {"Line A-2 (TK/K-3) must be less than or equal to line A-1 (TK/K-3)",
                 "The sum of ADA reported in line C-4 (TK/K-3) for all Tracks must equal the ADA in line A-2 (TK/K-3)",
                 "The sum of ADA allocated on line D-1 (TK/K-3) must equal the ADA in line A-1 (TK/K-3)"})
            EXPECT_TRUE(failures.contains(QString::fromLatin1(text))) << text << "\n" << failures.toStdString();
        EXPECT_GT(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log WHERE FormNum = ?"), {FormNo}).toLong(), 0);
        EXPECT_GT(status("NUM_ERROR"), 0);

        // The reports of what is stored: the school's, its tracks' and its allocation's.
        chooseReport(1);
        screen.mnuFile_Print->trigger();
        const QString school = tests::pdfText(pdf);
        // The school's report shows the stored value as it stands.
        EXPECT_TRUE(school.contains(u"-2.5")) << school.toStdString();
        EXPECT_TRUE(school.contains(u"Page 2 of")) << "the school report goes on on a second page";
        chooseReport(2);
        screen.mnuFile_Print->trigger();
        const QString track = tests::pdfText(pdf);
        EXPECT_TRUE(track.contains(u"Track A")) << track.toStdString();
        EXPECT_TRUE(track.contains(u"180")) << track.toStdString();
        // The allocation report: each district of residence on two pages of its own.
        chooseReport(3);
        screen.mnuFile_Print->trigger();
        const QString allocation = tests::pdfText(pdf);
        // The texts must follow one another in this order, so the repeated county, D-1 and D-2
        // entries have to be found again after the first district's. An empty result means that
        // all were found.
        const QString missing = tests::firstMissingInOrder(allocation,
            {"Charter School Report of Funded County Program ADA", "Marrowmere Community Charter",
                "County of Residence 51 Marrowmere", "District of Residence 61010 Alder Creek", "D-1 1.00",
                "D-2 1.00", "D-12", "Page 2 of 4", "County of Residence 51 Marrowmere",
                "District of Residence 61040 Quarry Hill", "D-1 1.00", "D-2 1.00", "D-12", "Page 4 of 4"});
        EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\nin: "
                                       << allocation.toStdString();
        // Two districts at two pages each.
        EXPECT_EQ(tests::pdfPageCount(pdf), 4);

        // Mended: the classroom-based ADA within the ADA, the allocation complete.
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3_CB"), QStringLiteral("2.5"));
        // The allocation becomes 1.0 + 1.5 = 2.5, equal to A-1. With A-2 at 2.5, matching Track
        // A's classroom-based figure, all three failed rules now hold.
        execute(QStringLiteral("UPDATE AttCsFundADAAllocation SET CountyCommunitySchools_GradesTKTO3 = 1.5, "
                               "CountyCommunitySchools_GradesTKTO3_CB = 1.5")
            + Where + QStringLiteral(" AND RES_SCHOOL_DISTRICT_ID = 61040"));
        prompter.expect(PromptKind::Message);
        // The corrected A-2 has been typed but not saved, so the check passes only if this click
        // takes in the edits on the screen.
        screen.cmdEditCheck->click();
        EXPECT_EQ(lastPrompt(), u"The data has passed the edit check process");
        // Still the one report of the failed check: a check that passes adds none.
        EXPECT_EQ(shownErrorReports.size(), 1u) << errorReportText(shownErrorReports).toStdString();
        EXPECT_EQ(status("NUM_ERROR"), 0);
        // Counts the whole table without a form filter, so the failures logged earlier must be
        // gone.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);

        // Closed with unsaved changes, answered Yes: saved.
        tests::typeInto(screen, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("1.25"));
        EXPECT_TRUE(screen.isDirty());
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        screen.cmdClose->click();
    });
    // Read after the screen has closed, so the value can only come from the save answered with
    // Yes: 2.5 + 1.25 = 3.75.
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT CountyCommunitySchools_Total FROM AttCsFundADA") + Where).toDouble(), 3.75);
    EXPECT_EQ(status("NUM_RECORD"), 4) << "the school row, its track and two allocation rows";
    // Fails if a queued prompt never appeared, which the checks on single prompts would not all
    // notice.
    EXPECT_TRUE(prompter.scriptDone());
}
