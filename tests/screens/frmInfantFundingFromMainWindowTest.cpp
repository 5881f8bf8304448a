// The infant funding screen as the SELPA's contact meets it: opened from the
// main window's list pre-filled, typed into, saved, checked, cancelled,
// printed and closed with its question.
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"

#include "app/modValidationCalculation.h"
#include "core/ctlTabCombo.h"
#include "platform/report/Report.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmInfantFunding;

// Adds to the main window fixture a shortcut that opens this screen from the list and a helper
// that works the print dialog.
class frmInfantFundingFromMainWindow : public tests::MainWindowFixture {
protected:
    // Opens the screen from the list and runs `work` in it; the work closes it.
    void inScreen(const std::function<void(frmInfantFunding&)>& work)
    {
        MainWindowFixture::inScreen<frmInfantFunding>(QStringLiteral("INFANTFUNDING"), work);
    }

    // Chooses the allocation data report in the print dialog and views it.
    static void viewAllocationData()
    {
        // Must be called before the print command. The dialog is modal and holds up the caller, so
        // the zero timer is queued first and fires inside the dialog's own event loop. Closing it
        // at the end lets the print command return.
        QTimer::singleShot(0, [] {
            auto* dialog = dynamic_cast<printing::frmInfantFundingPrintChoice*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->optAllocationData->click();
            dialog->cmdView->click();
            dialog->cmdClose->click();
        });
    }
};

} // namespace

// One long session in which each step builds on the row the earlier ones left, so the order of the
// steps matters. It covers the first save, the check, Cancel, a close whose save fails, and a
// second opening.
TEST_F(frmInfantFundingFromMainWindow, TheSelpaEntersSavesChecksCancelsPrintsAndCloses)
{
    // A member district's allocation, so the allocation data report has a row.
    execute(QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                           "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, "
                           "P2AllocDISOp, CERT_KEY) VALUES (2017, ?, 51, 61040, 5199001, 61010, 0, 1.5, 2.25, 9)"),
        {core::gGlobalParam.ReportPeriod});
    logOnAs(QStringLiteral("Helen Stroud"));
    activateLea(QStringLiteral("Marrowmere Regional SELPA"));
    std::vector<QStringList> errorReports;
    // Collects the text of each error report in place of displaying it. The items of all pages of
    // one report go into one list, so the number of lists is the number of reports.
    app::modValidationCalculation::setErrorReportViewer([&](platform::report::Report& report) {
        QStringList texts;
        for (const platform::report::Page& page : report.layoutPages().pages) {
            for (const platform::report::PageItem& item : page.items)
                texts << item.text;
        }
        errorReports.push_back(texts);
    });
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("allocation.pdf"));
    printToPdf(pdf);

    // Queued before the opening, because the reminder appears while the screen opens without a
    // stored row.
    prompter.expect(PromptKind::Message); // save before the other tabs
    inScreen([&](frmInfantFunding& screen) {
        EXPECT_EQ(lastPrompt(), u"Infant Funding data must be saved before data entry into other tabs are allowed");
        // The page comes up pre-filled with allocated units of 21 in total, although nothing is
        // stored yet. The other tabs stay locked until the first save.
        EXPECT_EQ(tests::shownValue(screen, QStringLiteral("InAllocTotal")), 21.0);
        EXPECT_FALSE(screen.ctlTabCombo1->isEnabled());

        // Nothing saved yet: the print dialog opens all the same.
        viewAllocationData();
        screen.mnuFile_Print->trigger();
        const QString printed = tests::pdfText(pdf);
        // An empty result means that all the texts were found in the given order. The 1.50 and
        // 2.25 are the two units inserted at the start of the test.
        EXPECT_EQ(tests::firstMissingInOrder(printed,
                      {"SELPA Infant Funding Ages 0-2 Program Allocation Report", "Marrowmere Regional SELPA",
                          "[E.C. 56432]", "Alder Creek", "P-1", "Allocated", "Operated", "A-1",
                          "Special Day Class (1 Aide) Severe", "1.50", "A-12", "2.25", "Page 1 of 1"}),
            "")
            << printed.toStdString();

        tests::typeInto(screen, QStringLiteral("InSeSDC1"), QStringLiteral("5"));
        tests::typeInto(screen, QStringLiteral("InNSeSDC1"), QStringLiteral("3"));
        tests::typeInto(screen, QStringLiteral("InOpDIS"), QStringLiteral("6"));
        EXPECT_FALSE(screen.ctlTabCombo1->isEnabled());
        // Once something has been typed, the print is refused with a message instead of opening
        // the dialog, unlike the untouched page above.
        prompter.expect(PromptKind::Message);
        screen.mnuFile_Print->trigger();
        EXPECT_EQ(lastPrompt(), u"Current record not saved and cannot be printed");

        prompter.expect(PromptKind::Message); // the units differ: a justification is wanted
        screen.mnuFile_Save->trigger();
        EXPECT_EQ(lastPrompt(), u"Please complete the programmatic justification for redistribution of units");
        // The operated units are the sum of the two typed parts, 5 + 3 = 8. The row is stored in
        // spite of the reminder, and storing it is what unlocks the tabs.
        EXPECT_EQ(scalar(QStringLiteral("SELECT InOpSDC1 FROM InfantFunding")).toDouble(), 8.0);
        EXPECT_TRUE(screen.ctlTabCombo1->isEnabled());

        screen.mnuFile_SaveAndCheck->trigger();
        // No justification has been typed, so the check yields one report that names it, and the
        // status row of form 102 counts at least one error.
        ASSERT_EQ(errorReports.size(), 1u);
        EXPECT_TRUE(errorReports[0].join(QLatin1Char('\n')).contains(QLatin1String("Justification must be filled")))
            << errorReports[0].join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(scalar(QStringLiteral("SELECT NUM_ERROR FROM LEA_FORMS_STATUS WHERE FORM_NO = 102")).toLong(), 0);

        tests::typeInto(screen, QStringLiteral("InOpRs"), QStringLiteral("9"));
        screen.cmdCancel->click();
        // Cancel returns to the stored row, where this unit is 0, and drops the typed 9.
        EXPECT_EQ(tests::shownValue(screen, QStringLiteral("InOpRs")), 0.0);
        EXPECT_FALSE(screen.isDirty());

        // Closing with edits: a failing save keeps the screen open; Yes saves.
        tests::typeInto(screen, QStringLiteral("InOpRs"), QStringLiteral("4"));
        // The row already exists, so this save is an update, and the trigger makes just that
        // statement fail.
        execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON InfantFunding "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        errors.expect(platform::errors::ErrorAction::Ignore);
        prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
        // The question is answered with Yes, the save fails, and close returns false with the
        // typed 4 still on the page. After the trigger is dropped the same Yes saves that 4
        // without typing it again.
        EXPECT_FALSE(screen.close());
        EXPECT_TRUE(screen.isVisible());
        execute(QStringLiteral("DROP TRIGGER refuse"));
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        EXPECT_TRUE(screen.close());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT InOpRs FROM InfantFunding")).toDouble(), 4.0);

    // Opened again with its row: no reminder; No to the question keeps the row.
    inScreen([&](frmInfantFunding& screen) {
        EXPECT_TRUE(screen.ctlTabCombo1->isEnabled());
        tests::typeInto(screen, QStringLiteral("InOpRs"), QStringLiteral("7"));
        prompter.expect(PromptKind::YesNo, Answer::No);
        EXPECT_TRUE(screen.close());
    });
    // The answer No discarded the 7, so the value from the first session is still stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT InOpRs FROM InfantFunding")).toDouble(), 4.0);
    // Nothing queued may be left over; a prompt that was expected but did not appear would be
    // noticed here.
    EXPECT_TRUE(prompter.scriptDone());
}

// The main row is inserted directly so that the tabs are already unlocked when the screen opens.
TEST_F(frmInfantFundingFromMainWindow, AddNewOnTheAllocationPageOffersTheMembers)
{
    execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, CERT_KEY) VALUES (2017, ?, 51, 61040, 5199001, 1)"),
        {core::gGlobalParam.ReportPeriod});
    logOnAs(QStringLiteral("Helen Stroud"));
    activateLea(QStringLiteral("Marrowmere Regional SELPA"));
    inScreen([&](frmInfantFunding& screen) {
        prompter.expect(PromptKind::Message); // no allocation row yet
        // Index 1 is the second tab. The events are processed afterwards so that work queued by
        // the switch is finished before the button is clicked.
        screen.ctlTabCombo1->findChild<QTabBar*>()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        bool offered = false;
        // The click on Add New returns when the modal dialog has closed, so its answer is
        // scheduled beforehand. The flag proves that the dialog did appear; cancelling it leaves
        // no pending record, and the screen then closes without a question.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            offered = true;
            dialog->cmdCancel->click();
        });
        QTest::mouseClick(screen.cmdAddNew2, Qt::LeftButton);
        EXPECT_TRUE(offered);
        EXPECT_TRUE(screen.close());
    });
}
