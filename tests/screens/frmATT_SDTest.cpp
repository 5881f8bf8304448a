/*
 * Drives the district attendance screen as a user would and checks what comes out on the screen,
 * in the database, in the prompts and on paper. A test sets the period and mode, prepares rows
 * with SQL where it needs them, opens the screen, types into boxes and clicks a button. It then
 * compares the boxes with the ATT_SD row and with the LEA_FORMS_STATUS rows 21 (this screen) and
 * 115 (the small school screen). Expected prompts and errors are queued before the action that
 * raises them. Period, activation flag, component folder and dialog opener are program-wide state,
 * so tests that change them do so before opening or put them back.
 */
#include "screens/district/ATT_SD/frmATT_SD.h"

#include "app/modMain.h"
#include "app/mainwindow/EntryScreenRegistry.h"
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "core/ctlTabCombo.h"
#include "entry/CertificateKeys.h"
#include "app/CorrectionReasonDialog.h"
#include "entry/FocusSentinel.h"
#include "platform/component/ComponentFactory.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/settings/Settings.h"
#include "printing/PrintForm.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <array>

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using screens::district::frmATT_SD;
using tests::shownValue;
using tests::typeInto;

// Title expected on the print refusals and the Annual notice. The save and delete questions carry
// titles of their own, "Save Data?" and "Delete?".
const QString AppTitle = QStringLiteral("TQ Gatherix");

// The constants are public because the free helper functions further down read them from outside
// the class to build rows with the same key as the screen's.
class frmATT_SDTest : public tests::ProgramFixture {
public:
    static constexpr qint32 County = 51;
    static constexpr qint32 District = 61040;
    // A fiscal year is stored by the year it starts in: 2017 appears as "2017-18" in the window
    // title and on the printed form.
    static constexpr qint32 Year = 2017;

protected:
    // The district's contact works on Quarry Hill Unified's attendance at P-2.
    void SetUp() override
    {
        // The calls after the base set-up give each test period 2 in mode "2". A test for another
        // period calls setPeriod again before it opens the screen.
        ProgramFixture::SetUp();
        skipPauses();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        // School 0 stands for the district itself: the stored row is looked up with SCHOOL_ID = 0
        // as well.
        selectScreen(QStringLiteral("ATT_SD"), {County, District, 0});
    }

    // Opens the screen as the main window does and brings it to the front.
    std::unique_ptr<frmATT_SD> openScreen() { return ProgramFixture::openScreen<frmATT_SD>(); }

    // The text a prompt showed, by its position.
    QString promptText(size_t index) const
    {
        // An index past the end gives a placeholder text, so a prompt that did not come fails the
        // comparison with a readable message and does not read outside the list.
        return index < prompter.prompts().size() ? prompter.prompts()[index].text : QStringLiteral("<no prompt>");
    }

    // The group certificate number of a single-row screen: the checksum of
    // its record key as signed decimal text.
    static qint32 groupNumberOf(qint32 recordKey) { return core::clsMyCRC32().GetCRC32(QString::number(recordKey)); }

    // The record certificate key of the district's stored row, computed anew.
    qint32 recordKeyOfStoredRow()
    {
        // The period comes from the global parameter and not from a constant, so the lookup
        // follows whatever setPeriod last chose. The four values must stay in the order of the
        // question marks.
        auto rows = core::gAdoUtils->Conn().query(
            QStringLiteral("SELECT * FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
            {Year, core::gGlobalParam.ReportPeriod, County, District});
        // First of two checksum steps: the text built from the row gives the record key.
        // groupNumberOf then takes the checksum of that key's decimal text, minus sign included,
        // so a key of -5 is hashed as "-5". Call this after the save has finished, since it reads
        // the columns as stored.
        return core::clsMyCRC32().GetCRC32(entry::modCOE::fcnGetStringForCertKey(QStringLiteral("ATT_SD"), *rows));
    }
};

} // namespace

// Opens and closes one screen per case and checks its caption, its sections and its empty starting
// state.
TEST_F(frmATT_SDTest, OpensOnTheDistrictRowWithTheSectionsOfItsPeriod)
{
    // The mode is not simply the period number: "PY_P2" is a second mode of period 2 and has the
    // same sections as period 1. Period 3 drops the prior-year section.
    const struct {
        qint32 period;
        const char* mode;
        QStringList sections;
    } cases[] = {
        {1, "1", {"Regular ADA", "Other", "Prior Year ADA Adjustment"}},
        {2, "PY_P2", {"Regular ADA", "Other", "Prior Year ADA Adjustment"}},
        {3, "3", {"Regular ADA", "Other"}},
    };
    for (const auto& c : cases) {
        setPeriod(c.period, QString::fromLatin1(c.mode));
        // The notice comes up during opening, so it has to be expected before openScreen is
        // called.
        if (c.period == 3)
            prompter.expect(PromptKind::Message); // the Annual notice
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        // The caption is built from the year, the period's text and the names that belong to
        // county 51 and district 61040. The doubled backslashes are single separators in the shown
        // text.
        EXPECT_EQ(screen->windowTitle(),
            QStringLiteral("Attendance School District \\ FY 2017-18 \\ %1 \\ Marrowmere \\ Quarry Hill Unified School "
                           "District")
                .arg(app::modMain::periodText(c.period)));
        auto* tabs = screen->ctlTabCombo1->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QStringList sections;
        for (int i = 0; i < tabs->count(); ++i)
            sections << tabs->tabText(i);
        EXPECT_EQ(sections, c.sections) << c.mode;
        // The first section's page is the one in view on opening; the others come into view
        // through the tab switcher.
        EXPECT_TRUE(screen->page(QStringLiteral("ctlATT_SD_11"))->isVisible());
        // No row yet: every box shows 0 and the screen is clean.
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"))->text(), u"0.00");
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("GainLoss_RegularADA_Total"))->text(), u"0.00");
        EXPECT_FALSE(screen->isDirty());
        // The same number is the key under which statusValue(21, ...) finds this screen's status
        // row in the tests below.
        EXPECT_EQ(screen->GParam.FormNo, 21);
        EXPECT_TRUE(screen->close());
    }
}

// Follows one save from typed figures through the calculated totals to the two certificate numbers
// and the status row.
TEST_F(frmATT_SDTest, SaveStoresTheRowWithTotalsFromSumforgeItsKeyAndTheStatusRow)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // Four spans at 1 each make the regular ADA total 4.
    for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
        typeInto(*screen, QStringLiteral("RegularADA_") + QString::fromLatin1(span), QStringLiteral("1"));
    typeInto(*screen, QStringLiteral("CommDaySchool_Grades9TO12"), QStringLiteral("2.5"));
    // A prior-year charter figure, which has to end in its own total of 3.25 and stay out of
    // ADATotal_Total.
    typeInto(*screen, QStringLiteral("PY_AttCharterSchool_RegularADA_Grades4TO6"), QStringLiteral("3.25"));
    EXPECT_TRUE(screen->isDirty());

    screen->cmdRecalculate->click();

    // A save that succeeds shows no message; if one came, its text is printed with the failure.
    EXPECT_TRUE(prompter.prompts().empty()) << promptText(0).toStdString();
    EXPECT_FALSE(screen->isDirty());
    // The totals of the calculation, stored and shown.
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 4.0);
    // Column totals add the lines of one span. TK to 3 has just the regular 1; grades 9 to 12 has
    // the regular 1 plus the community day school's 2.5, which makes 3.5. The grand total is 4 +
    // 2.5 = 6.5.
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_GradesTKTO3")).toDouble(), 1.0);
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_Grades9TO12")).toDouble(), 3.5);
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_Total")).toDouble(), 6.5);
    EXPECT_EQ(storedValue(QStringLiteral("PY_AttCharterSchool_ADA_Total")).toDouble(), 3.25);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Total")), 6.5);
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("RegularADA_Total"))->text(), u"4.00");
    // The key of the row as stored, and the screen's group number from it.
    const qint32 recordKey = recordKeyOfStoredRow();
    // The row already holds CERT_KEY and the calculated totals when the key is computed anew, and
    // the two must still agree. A key taken before the totals were written would differ.
    EXPECT_EQ(storedValue(QStringLiteral("CERT_KEY")).toLong(), recordKey);
    EXPECT_EQ(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), groupNumberOf(recordKey));
    // The screen's own copy of the group number must follow the save, because the printed
    // certificate number is taken from it.
    EXPECT_EQ(screen->GParam.CertKey, groupNumberOf(recordKey));
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // Recalculate saves and calculates but runs no edit check, so the check date stays empty.
    EXPECT_TRUE(statusValue(21, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
}

// Runs a check that fails and then one that passes on the same screen, and follows the error log,
// the error report and the counters in the status row.
TEST_F(frmATT_SDTest, CheckSaveKeepsOnlyTheFailuresOfThisCheckAndCountsThem)
{
    // A failure of an earlier check, anywhere in the program.
    execute(QStringLiteral("INSERT INTO Error_Log (FiscalYear, TableName, ErrorMsg) VALUES (2016, 'NSS', 'old')"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1"));
    // Transitional kindergarten ADA of 5 against a regular ADA of 1 for the same span breaks one
    // rule, so exactly one failure is expected.
    typeInto(*screen, QStringLiteral("ADA_TransK_GradesTKTO3"), QStringLiteral("5"));

    screen->cmdEditCheck->click();

    EXPECT_FALSE(screen->isDirty());
    // Each entry is one report that was shown, held as its lines. Entries add up over the test.
    ASSERT_EQ(shownErrorReports.size(), 1u);
    EXPECT_TRUE(shownErrorReports[0].filter(QStringLiteral("Line B-5 Transitional Kindergarten")).size() == 1)
        << shownErrorReports[0].join(u'|').toStdString();
    // The count of 1 shows that the check empties the whole log first: the older entry belonged to
    // another table and another year, and it is gone too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ErrorMsg FROM Error_Log"))
                    .toString()
                    .startsWith(u"Line B-5 Transitional Kindergarten ADA cannot exceed"));
    // Type E is counted in NUM_ERROR; the warning counter stays at 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ErrorType FROM Error_Log")).toString().trimmed(), u"E");
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_ERROR")).toLong(), 1);
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);

    // Mended, the row passes; the log holds nothing.
    typeInto(*screen, QStringLiteral("ADA_TransK_GradesTKTO3"), QStringLiteral("0.5"));
    // A check without failures ends in a message in place of a report.
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"The data has passed the edit check process");
    // Still the one report from the failed check: the passing check added none.
    EXPECT_EQ(shownErrorReports.size(), 1u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_ERROR")).toLong(), 0);
    // The check button saves as well, so the mended figure is in the row without a click on
    // Recalculate.
    EXPECT_EQ(storedValue(QStringLiteral("ADA_TransK_GradesTKTO3")).toDouble(), 0.5);
}

// Tries to print in three states that must be refused, then prints the saved row and reads the
// text back from the PDF.
TEST_F(frmATT_SDTest, PrintsOnlySavedDataAndThenLinesA1ToC12)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmATT_SD-print.pdf");
    // A file left from an earlier run would defeat the later check that the refused attempts wrote
    // nothing.
    QFile::remove(pdf);
    printToPdf(pdf);
    auto screen = openScreen();
    ASSERT_TRUE(screen);

    // Never saved: nothing to print.
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    // Typed, not saved: refused, even once the data was saved before.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1234.5"));
    // Nothing is stored at this point either, yet the refusal names the unsaved edit: the screen's
    // unsaved state is reported ahead of the absent row.
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    // A negative prior-year figure, to see how the form prints one.
    typeInto(*screen, QStringLiteral("GainLoss_RegularADA_Grades4TO6"), QStringLiteral("-1234.5"));
    screen->cmdRecalculate->click();
    // Typed after the save, so the screen has unsaved edits again although a row is stored.
    typeInto(*screen, QStringLiteral("SpEd_56366_Grades7TO8"), QStringLiteral("8"));
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    ASSERT_EQ(prompter.prompts().size(), 3u);
    EXPECT_EQ(prompter.prompts()[0].text, u"No records to print");
    EXPECT_EQ(prompter.prompts()[1].text, u"Current record not saved and cannot be printed");
    EXPECT_EQ(prompter.prompts()[2].text, u"Current record not saved and cannot be printed");
    for (const auto& prompt : prompter.prompts()) {
        EXPECT_EQ(prompt.title, AppTitle);
        EXPECT_EQ(prompt.icon, PromptIcon::Information);
    }
    EXPECT_FALSE(QFile::exists(pdf));

    // Cancel drops the unsaved 8 and leaves the screen without edits, so this time the print goes
    // through with the saved figures.
    screen->cmdCancel->click();
    screen->mnuFile_Print->trigger();
    // The text is compared with an ordered list. The certificate number is printed as eight
    // hexadecimal digits, and the cast to unsigned keeps a negative key readable: -1 becomes
    // FFFFFFFF, 255 becomes 000000FF. After "A-1" come the typed 1,234.50, one of the zero spans
    // and the line's total.
    const QString text = tests::pdfText(pdf);
    // The title is the form's as the forms catalogue gives it.
    QStringList expected{QStringLiteral("School District Report of Average Daily Attendance"),
        QStringLiteral("County: Marrowmere"),
        QStringLiteral("Fiscal Year: 2017-18"), QStringLiteral("District: Quarry Hill Unified School District"),
        QStringLiteral("P-2"), QStringLiteral("CDS CODE 51 61040"),
        QStringLiteral("Certificate Number: %1")
            .arg(QString::number(quint32(screen->GParam.CertKey), 16).toUpper().rightJustified(8, u'0')),
        QStringLiteral("A-1"), QStringLiteral("1,234.50"), QStringLiteral("0.00"), QStringLiteral("1,234.50")};
    // The loops add the remaining line labels in printing order, so a line left out or moved
    // breaks the sequence.
    for (int i = 2; i <= 6; ++i)
        expected << QStringLiteral("A-%1").arg(i);
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("B-%1").arg(i);
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("C-%1").arg(i);
    // C-11 and C-12 are added by hand because the negative figure has to appear between them and
    // their neighbours: once after C-10, before the label C-11, and once more as the total after
    // C-12.
    expected << QStringLiteral("(1,234.50)") << QStringLiteral("C-11") << QStringLiteral("C-12")
             << QStringLiteral("(1,234.50)");
    const QString missing = tests::firstMissingInOrder(text, expected);
    EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\nin: " << text.toStdString();
    // Negative amounts are shown in parentheses, so the form with a minus sign must not occur.
    EXPECT_FALSE(text.contains(u"-1,234.50"));
}

// Three openings in a row: closed unchanged, closed with No and closed with Yes.
TEST_F(frmATT_SDTest, ClosingAsksToSaveOnlyWhenSomethingChanged)
{
    // Unchanged: no question, nothing written.
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->close());
    EXPECT_TRUE(prompter.prompts().empty());

    // Changed, No: closed, nothing written.
    screen = openScreen();
    // An edit that is typed and not saved is what makes closing ask.
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("12"));
    prompter.expect(PromptKind::YesNo, Answer::No);
    // Answering No still lets the screen close; it gives up the edit, not the closing.
    EXPECT_TRUE(screen->close());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"Do you want to save the data?");
    EXPECT_EQ(prompter.prompts()[0].title, u"Save Data?");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Question);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD")).toLong(), 0);
    // The screen's status row, listed by the main window, shows no save.
    EXPECT_TRUE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 0);

    // Changed, Yes: saved and calculated, then closed.
    screen = openScreen();
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("12"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    // The total of 12 was computed although Recalculate was not clicked, so saving on close goes
    // through the calculation too.
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 12.0);
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // Closing resets the activation flag. While it is set, the Annual notice is held back.
    EXPECT_FALSE(core::gEntryFormActivated);
}

// Deletes with no row, with the answer No and with the answer Yes, then saves again on the same
// screen.
TEST_F(frmATT_SDTest, DeleteEmptiesTheScreenItsStatusRowItsNoteAndTheSmallSchoolCheck)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // With no stored row there is a plain message and no question. It is prompt 0 in the counts
    // below.
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(promptText(0), u"No record(s) to delete");

    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    // The note carries the same county, district, year and period as the screen, with school 0 and
    // the form name ATT_SD.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (?, ?, 0, ?, 2, 'ATT_SD', 'a note')"),
        {County, District, Year});
    // Status row of the small school screen with check results and certificate 77. REPLACE takes
    // the place of a row that already has this key.
    execute(
        QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                       "FISCAL_YEAR, CERTIFICATE_NUMBER, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) "
                       "VALUES (115, ?, ?, 0, 2, ?, 77, 2, 3, '2017-10-01T10:00:00')"),
        {County, District, Year});

    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    // The answer No leaves the stored row as it was.
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades7TO8")).toDouble(), 7.0);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    // Prompts add up over the test: 0 is "No record(s) to delete", 1 the question answered No, 2
    // the question answered Yes.
    ASSERT_EQ(prompter.prompts().size(), 3u);
    EXPECT_EQ(prompter.prompts()[2].text, u"Do you really want to delete?");
    EXPECT_EQ(prompter.prompts()[2].title, u"Delete?");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD")).toLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    // The screen's own status row loses both its certificate and its date of change.
    EXPECT_TRUE(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    // The small school screen loses its check results but keeps its certificate 77, since its own
    // data has not changed.
    EXPECT_TRUE(statusValue(115, QStringLiteral("NUM_ERROR")).isNull());
    EXPECT_TRUE(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades7TO8")), 0.0);
    EXPECT_FALSE(screen->isDirty());

    // The screen stays open after the delete and has to know that its row is gone, so printing is
    // refused as on a fresh screen.
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(promptText(3), u"No records to print");
    // The next save adds the row again.
    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("3"));
    // The save must insert a row here and not update the one deleted above.
    screen->cmdRecalculate->click();
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 3.0);
}

// Lets the last step of a delete fail and checks that the earlier steps are rolled back.
TEST_F(frmATT_SDTest, ADeleteThatFailsChangesNothing)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    // The note is needed for the failure: the trigger below fires per deleted row, so without a
    // note the delete would go through.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (?, ?, 0, ?, 2, 'ATT_SD', 'a note')"),
        {County, District, Year});
    // Read before the delete, to compare the certificate with afterwards.
    const Value savedKey = statusValue(21, QStringLiteral("CERTIFICATE_NUMBER"));
    // The note goes last: the row and the status reset are undone with it.
    execute(QStringLiteral("CREATE TRIGGER keep_note BEFORE DELETE ON MULV_FORM_NOTES "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // Two prompts in this order: the question, then the message that the delete failed.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    errors.expect(ErrorAction::Ignore);
    screen->cmdDelete->click();
    // The error is reported under the step that deletes the notes, although the button started it.
    EXPECT_EQ(errors.reports()[0].procedure, u"MulvNotesDeletion");
    EXPECT_EQ(promptText(1), u"The data could not be deleted.");
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades7TO8")).toDouble(), 7.0);
    EXPECT_EQ(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")), savedKey);
    // The reset of the status row came before the failing step, so a date that is still there
    // shows that it was undone.
    EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades7TO8")), 7.0);
    // The screen still holds its row: Cancel shows it, Delete can try again.
    screen->cmdCancel->click();
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Total")), 7.0);
}

// Cancels once before any save and once after one, because the two go back to different states.
TEST_F(frmATT_SDTest, CancelReturnsToWhatWasLastLoadedOrSaved)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6"), QStringLiteral("9"));
    screen->cmdCancel->click();
    // With nothing saved, Cancel goes back to the zeros the screen opened with.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6")), 0.0);
    EXPECT_FALSE(screen->isDirty());

    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6"), QStringLiteral("9"));
    screen->cmdRecalculate->click();
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6"), QStringLiteral("1"));
    screen->cmdCancel->click();
    // 9 is the saved figure: neither the typed 1 nor the opening 0 may be left, and the calculated
    // total comes back with it.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6")), 9.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Total")), 9.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->close());
    // Cancel left no unsaved edits, so closing asks nothing.
    EXPECT_TRUE(prompter.prompts().empty());
}

namespace {

// The necessary small school screen of the district: one school's row with
// every field it has at 1, and its status row certified and checked.
void addCertifiedSmallSchool(frmATT_SDTest& fixture, qint32 period)
{
    QStringList columns;
    QStringList values;
    // The columns mix elementary and high school figures so that a test can see which group was
    // zeroed. NumberOfFTTeachers, RegularADA_GradesTKTO3 and ADATotal_Total go with the elementary
    // schools; NumberOfFTEEmployees and the grades 9 to 12 columns go with the high schools.
    // Starting at 1 makes a zeroing visible.
    for (const char* column : {"NumberOfFTTeachers", "RegularADA_GradesTKTO3", "RegularADA_Total",
             "ExtYearSpEd_Grades4TO6", "ADATotal_Total", "NumberOfFTEEmployees", "RegularADA_Grades9TO12",
             "ADATotal_Grades9TO12", "PY_NumberofFTTeachers", "PY_RegularADA_Grades9TO12"}) {
        columns << QString::fromLatin1(column);
        values << QStringLiteral("1");
    }
    // The column names and their values are pasted into the statement in matching order, while the
    // key values are bound. The row belongs to school 7001.
    fixture.execute(
        QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, %1) "
                       "VALUES (?, ?, ?, ?, 7001, %2)")
            .arg(columns.join(u','), values.join(u',')),
        {frmATT_SDTest::Year, period, frmATT_SDTest::County, frmATT_SDTest::District});
    // The status row is kept at school 0, for the district as a whole. Tests look for its 77, 2
    // errors, 3 warnings and check date to see what a save touched.
    fixture.execute(
        QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                       "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER, NUM_ERROR, NUM_WARNING, "
                       "LAST_EDIT_CHECK_DATE) VALUES (115, ?, ?, 0, ?, ?, 1, 77, 2, 3, '2017-10-01T10:00:00')"),
        {frmATT_SDTest::County, frmATT_SDTest::District, period, frmATT_SDTest::Year});
}

// A saved district row of a period with 1 in every extended-year span.
void addSavedAttendance(frmATT_SDTest& fixture, qint32 period)
{
    // The regular ADA columns are left out and so stay null, which lets a test tell "nothing
    // saved" from a saved zero. The -4.5 is there for the prior-year page.
    fixture.execute(
        QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                       "ExtYearSpEd_GradesTKTO3, ExtYearSpEd_Grades4TO6, ExtYearSpEd_Grades7TO8, "
                       "ExtYearSpEd_Grades9TO12, GainLoss_RegularADA_GradesTKTO3) "
                       "VALUES (?, ?, ?, ?, 0, 1, 1, 1, 1, -4.5)"),
        {frmATT_SDTest::Year, period, frmATT_SDTest::County, frmATT_SDTest::District});
}

} // namespace

// Opens the screen in five modes, switches to another window and back, and counts the notices.
TEST_F(frmATT_SDTest, TheAnnualNoticeComesOncePerOpeningInTheAnnualModesOnly)
{
    // The period decides and not the mode: both modes of period 3 show the notice, and a
    // prior-year mode alone does not bring it.
    const struct {
        qint32 period;
        const char* mode;
        bool notice;
    } cases[] = {{3, "3", true}, {3, "PY_ANNUAL", true}, {2, "2", false}, {2, "PY_P2", false}, {1, "1", false}};
    for (const auto& c : cases) {
        setPeriod(c.period, QString::fromLatin1(c.mode));
        // The prompt list goes on growing over the cases, so each case compares with the count it
        // started from.
        const size_t before = prompter.prompts().size();
        if (c.notice)
            prompter.expect(PromptKind::Message);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        // Another window in front and back again: no second notice.
        QWidget other;
        // The screen must really be the active window first, or the switch away and back would not
        // give it a second activation.
        ASSERT_TRUE(tests::showActive(*qobject_cast<entry::EntryForm*>(screen.get())));
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        // The second activation has happened by now, so a notice tied to each activation would be
        // counted twice.
        ASSERT_EQ(prompter.prompts().size(), before + (c.notice ? 1 : 0)) << c.mode;
        if (c.notice) {
            EXPECT_EQ(prompter.prompts().back().text, frmATT_SD::AnnualNotice);
            EXPECT_EQ(prompter.prompts().back().title, AppTitle);
            EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Information);
        }
        EXPECT_TRUE(screen->close());
        // Cleared on closing, which is why the next case gets its notice again.
        EXPECT_FALSE(core::gEntryFormActivated);
    }
    // The blank at the end is part of the text.
    EXPECT_TRUE(frmATT_SD::AnnualNotice.endsWith(u"C-1 through C-12. "));
}

// A Close the user clicked while the screen was still opening is handled
// inside the activation: the screen closes without its notice, and the next
// screen opened still shows its own.
TEST_F(frmATT_SDTest, AScreenClosedWhileItsActivationRunsLeavesTheNextScreensNoticeDue)
{
    // Period 3 makes a notice due, so its absence below has a meaning.
    setPeriod(3, QStringLiteral("3"));
    // The window is kept in hand before it is shown, so that the filter can be installed ahead of
    // the first activation.
    const std::unique_ptr<QDialog> window = openSelectedWindow();
    auto* screen = qobject_cast<frmATT_SD*>(window.get());
    ASSERT_TRUE(screen);
    // The click arrives with the activation, as a queued input event does.
    struct ClickOnActivation : QObject {
        QPushButton* button = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::WindowActivate && button) {
                // A queued call runs when events are next processed and not inside this filter,
                // just like a click waiting in the queue. Setting the button to null afterwards
                // limits it to one click, however many activations follow.
                QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
                button = nullptr;
            }
            // False passes the event on, so the screen still handles its own activation.
            return false;
        }
    } clickOnActivation;
    clickOnActivation.button = screen->cmdClose;
    screen->installEventFilter(&clickOnActivation);
    const size_t before = prompter.prompts().size();
    screen->show();
    screen->activateWindow();
    // Waits while events are processed, because the queued click and the closing it causes need
    // the event loop.
    QTRY_VERIFY(!screen->isVisible());
    EXPECT_EQ(prompter.prompts().size(), before) << "no notice for a screen closed as it opened";
    // If the flag stayed set after this closing, the next screen would take its notice as already
    // shown.
    EXPECT_FALSE(core::gEntryFormActivated);

    prompter.expect(PromptKind::Message);
    auto next = openScreen();
    ASSERT_TRUE(next);
    ASSERT_TRUE(tests::showActive(*qobject_cast<entry::EntryForm*>(next.get())));
    // Exactly one more prompt than before the first screen: the notice of the second.
    ASSERT_EQ(prompter.prompts().size(), before + 1);
    EXPECT_EQ(prompter.prompts().back().text, frmATT_SD::AnnualNotice);
    EXPECT_TRUE(next->close());
}

// Runs each combination of extended-year figures with the answers No and Yes, and checks which
// small school columns were set to zero.
TEST_F(frmATT_SDTest, AtAnnualZeroExtendedYearAdaAsksBeforeZeroingTheSmallSchools)
{
    // The first three spans are judged by their sum and the fourth alone. 2 - 2 + 0 is zero, so
    // the elementary schools are affected though two boxes are filled. 0.1 + 0.2 - 0.3 leaves
    // about 5.6e-17 in a double and must still count as zero. With 1, 0, 0, 0 just the high school
    // span is zero.
    const struct {
        std::array<double, 4> spans; // A-2 TK-3, 4-6, 7-8, 9-12
        const char* schools; // the question's middle line; none: no question
        bool zeroesElementary;
        bool zeroesHigh;
    } cases[] = {
        {{0, 0, 0, 0}, "will zero out all Necessary Small School records.", true, true},
        {{2, -2, 0, 5}, "will zero out all Necessary Small Elementary School records.", true, false},
        {{0.1, 0.2, -0.3, 5}, "will zero out all Necessary Small Elementary School records.", true, false},
        {{1, 0, 0, 0}, "will zero out all Necessary Small High School records.", false, true},
        {{1, 1, 1, 1}, nullptr, false, false},
    };
    setPeriod(3);
    for (const auto& c : cases) {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            // Without a question there is no answer to vary, so such a case runs once, as a plain
            // save.
            if (!c.schools && answer == Answer::No)
                continue;
            // Each run starts from freshly added rows; what the run before zeroed or saved must
            // not carry over.
            execute(QStringLiteral("DELETE FROM ATT_SD"));
            execute(QStringLiteral("DELETE FROM NSS"));
            execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
            addSavedAttendance(*this, 3);
            addCertifiedSmallSchool(*this, 3);
            core::gEntryFormActivated = true; // the notice is another test's matter
            auto screen = openScreen();
            ASSERT_TRUE(screen);
            const char* spans[] = {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
            // The extended-year figures are set on the page directly. The regular ADA is then
            // typed, which gives each case an ordinary edit to be saved or dropped.
            for (int i = 0; i < 4; ++i)
                screen->pages()[0]->setValue(
                    QStringLiteral("ExtYearSpEd_") + QString::fromLatin1(spans[i]), c.spans[size_t(i)]);
            typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("6"));
            const size_t before = prompter.prompts().size();
            if (c.schools)
                prompter.expect(PromptKind::YesNo, answer);

            // The question comes up inside this click, before anything is stored.
            screen->cmdRecalculate->click();

            // Names the case and the answer in a failure message, since all runs share the same
            // checks.
            const std::string label
                = std::string(c.schools ? c.schools : "none") + (answer == Answer::Yes ? " Yes" : " No");
            if (c.schools) {
                ASSERT_EQ(prompter.prompts().size(), before + 1) << label;
                const auto& question = prompter.prompts().back();
                // The question has three lines parted by carriage return and line feed; only the
                // middle one depends on which schools are affected.
                EXPECT_EQ(question.text,
                    QStringLiteral("Saving zero data for Extended Year Special Zerirovad ADA\r\n%1\r\n"
                                   "Do you wish to continue?")
                        .arg(QString::fromLatin1(c.schools)))
                    << label;
                EXPECT_EQ(question.icon, PromptIcon::Warning);
                EXPECT_EQ(question.title, AppTitle);
            } else {
                EXPECT_EQ(prompter.prompts().size(), before) << label;
            }
            // Needs no condition, as the table holds the one school added for this run.
            const auto nss = [this](const char* column) {
                return scalar(QStringLiteral("SELECT %1 FROM NSS").arg(QString::fromLatin1(column))).toDouble();
            };
            if (answer == Answer::No) {
                // Reverted, nothing saved, the small schools untouched.
                EXPECT_FALSE(screen->isDirty()) << label;
                EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades7TO8")), 0.0) << label;
                // Back at the stored 1: the answer No works like Cancel and takes the screen to
                // its saved row, dropping the typed regular ADA as well.
                EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_GradesTKTO3")), 1.0) << label;
                // The column was left null by the set-up, so null shows that no save took place.
                EXPECT_TRUE(storedValue(QStringLiteral("RegularADA_Grades7TO8")).isNull()) << label;
                EXPECT_EQ(nss("NumberOfFTTeachers"), 1.0) << label;
                EXPECT_EQ(nss("NumberOfFTEEmployees"), 1.0) << label;
                EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77) << label;
            } else {
                EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades7TO8")).toDouble(), 6.0) << label;
                EXPECT_EQ(storedValue(QStringLiteral("ExtYearSpEd_Grades4TO6")).toDouble(), c.spans[1]) << label;
                // Elementary columns. Each is either zeroed or still at the 1 it was added with.
                EXPECT_EQ(nss("NumberOfFTTeachers"), c.zeroesElementary ? 0.0 : 1.0) << label;
                EXPECT_EQ(nss("RegularADA_GradesTKTO3"), c.zeroesElementary ? 0.0 : 1.0) << label;
                EXPECT_EQ(nss("ADATotal_Total"), c.zeroesElementary ? 0.0 : 1.0) << label;
                EXPECT_EQ(nss("PY_NumberofFTTeachers"), c.zeroesElementary ? 0.0 : 1.0) << label;
                // High school columns, which follow the fourth span independently of the three
                // columns above.
                EXPECT_EQ(nss("NumberOfFTEEmployees"), c.zeroesHigh ? 0.0 : 1.0) << label;
                EXPECT_EQ(nss("ADATotal_Grades9TO12"), c.zeroesHigh ? 0.0 : 1.0) << label;
                EXPECT_EQ(nss("PY_RegularADA_Grades9TO12"), c.zeroesHigh ? 0.0 : 1.0) << label;
                // At Annual a save leaves the small school screen's check results.
                EXPECT_EQ(statusValue(115, QStringLiteral("NUM_ERROR")).toLong(), 2) << label;
            }
            screen.reset();
        }
    }
}

// The extended-year boxes are zero here too, but the district has no stored row yet, and then the
// question is left out and the small schools keep their figures.
TEST_F(frmATT_SDTest, AFirstSaveAtAnnualAsksNothing)
{
    setPeriod(3);
    addCertifiedSmallSchool(*this, 3);
    prompter.expect(PromptKind::Message); // the Annual notice
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    // The one prompt is the Annual notice from opening.
    EXPECT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades4TO6")).toDouble(), 5.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NumberOfFTTeachers FROM NSS")).toDouble(), 1.0);
}

// At Annual: a saved district row over a certified small school, opened with
// its extended-year ADA typed as zero and a regular ADA typed, not saved.
class frmATT_SDAnnualZeroTest : public frmATT_SDTest {
protected:
    std::unique_ptr<frmATT_SD> openWithZeroExtendedYear()
    {
        // The period and both rows have to be in place before the screen opens, since it loads its
        // row while opening.
        setPeriod(3);
        addSavedAttendance(*this, 3);
        addCertifiedSmallSchool(*this, 3);
        core::gEntryFormActivated = true; // the notice is another test's matter
        auto screen = openScreen();
        // Returns the null pointer for the caller to check: GoogleTest's fatal assertions cannot
        // be used in a function that returns a value.
        if (!screen)
            return screen;
        // Typing changes the stored 1 in each span to 0, so a save from here brings up the
        // question for both kinds of schools.
        for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
            typeInto(*screen, QStringLiteral("ExtYearSpEd_") + QString::fromLatin1(span), QStringLiteral("0"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("6"));
        return screen;
    }

    // Reads without a condition, which fits as long as the table holds the single row of the
    // set-up.
    double nss(const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM NSS").arg(QString::fromLatin1(column))).toDouble();
    }

    // The small school rows and their status row as the fixture made them.
    void expectSmallSchoolsUntouched()
    {
        // One elementary column, one high school column and a total, then the status row. Together
        // they show that neither group was zeroed and that the check results stayed.
        EXPECT_EQ(nss("NumberOfFTTeachers"), 1.0);
        EXPECT_EQ(nss("NumberOfFTEEmployees"), 1.0);
        EXPECT_EQ(nss("ADATotal_Total"), 1.0);
        EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
        EXPECT_EQ(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).toDateTime(),
            QDateTime(QDate(2017, 10, 1), QTime(10, 0)));
    }
};

// The zeroing of the small schools and the save of the attendance must succeed or fail together.
TEST_F(frmATT_SDAnnualZeroTest, ASaveThatFailsAfterTheQuestionWasAnsweredYesLeavesTheSmallSchools)
{
    auto screen = openWithZeroExtendedYear();
    ASSERT_TRUE(screen);
    // The district row exists already, so this save is an UPDATE; a trigger on INSERT would not
    // stop it.
    execute(QStringLiteral(
        "CREATE TRIGGER refuse_change BEFORE UPDATE ON ATT_SD BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The save raises these in turn: the question, the error report and the message to the user.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);

    screen->cmdRecalculate->click();

    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_TRUE(prompter.prompts()[0].text.startsWith(u"Saving zero data for Extended Year"));
    EXPECT_EQ(prompter.prompts()[1].text, u"The data could not be saved. The screen keeps what you entered.");
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, u"bSaveRecord");
    // Neither the attendance nor the small school refresh was stored.
    EXPECT_TRUE(storedValue(QStringLiteral("RegularADA_Grades7TO8")).isNull());
    // Still the stored 1 and not the typed 0.
    EXPECT_EQ(storedValue(QStringLiteral("ExtYearSpEd_Grades4TO6")).toDouble(), 1.0);
    expectSmallSchoolsUntouched();
    // The edits stay on the screen as unsaved, which is what lets the same click be tried again
    // below.
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades7TO8")), 6.0);

    // Once the row can be written, the same save stores both.
    execute(QStringLiteral("DROP TRIGGER refuse_change"));
    // The question is asked anew, because the answer given to the failed save is not kept.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdRecalculate->click();
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades7TO8")).toDouble(), 6.0);
    // All four spans are zero, so both the elementary and the high school columns are zeroed.
    EXPECT_EQ(nss("NumberOfFTTeachers"), 0.0);
    EXPECT_EQ(nss("NumberOfFTEEmployees"), 0.0);
    EXPECT_FALSE(screen->isDirty());
}

// Closing leads to two questions in a row, and a No to the second one stops the closing.
TEST_F(frmATT_SDAnnualZeroTest, ClosingWhenTheQuestionIsAnsweredNoKeepsTheScreenOpenWithItsEdits)
{
    auto screen = openWithZeroExtendedYear();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::YesNo, Answer::Yes); // save the data?
    prompter.expect(PromptKind::YesNo, Answer::No); // zero the small schools?

    // The closing is refused because the save it depended on did not take place.
    EXPECT_FALSE(screen->close());

    ASSERT_EQ(prompter.prompts().size(), 2u);
    EXPECT_EQ(prompter.prompts()[0].text, u"Do you want to save the data?");
    EXPECT_TRUE(prompter.prompts()[1].text.startsWith(u"Saving zero data for Extended Year"));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isDirty());
    // Unlike a No after Recalculate, which returns the screen to its saved row, a No while closing
    // keeps what was typed.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades7TO8")), 6.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6")), 0.0);
    EXPECT_TRUE(storedValue(QStringLiteral("RegularADA_Grades7TO8")).isNull());
    EXPECT_EQ(storedValue(QStringLiteral("ExtYearSpEd_Grades4TO6")).toDouble(), 1.0);
    expectSmallSchoolsUntouched();
    EXPECT_TRUE(core::gEntryFormActivated); // still open: its notice is not shown again
}

// At period 3 the prior-year section has no tab, but its figures still belong to the stored row
// and must survive a save.
TEST_F(frmATT_SDTest, AtAnnualTheHiddenPriorYearPageIsStillLoadedAndWrittenBack)
{
    setPeriod(3);
    addSavedAttendance(*this, 3);
    core::gEntryFormActivated = true;
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->page(QStringLiteral("ctlATT_SD_33"))->isVisible());
    // The -4.5 from the set-up was loaded into the page although it is out of view.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("GainLoss_RegularADA_GradesTKTO3")), -4.5);
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(storedValue(QStringLiteral("GainLoss_RegularADA_GradesTKTO3")).toDouble(), -4.5);
    // The calculation uses the hidden figure too: the total was not in the added row and now
    // equals the one prior-year value.
    EXPECT_EQ(storedValue(QStringLiteral("GainLoss_ADA_Total")).toDouble(), -4.5);
}

// Compares the small school status row after a save at each of the three periods.
TEST_F(frmATT_SDTest, ASaveOutsideAnnualEmptiesTheSmallSchoolCheckResults)
{
    for (const qint32 period : {1, 2, 3}) {
        // The status rows are cleared for each pass. The attendance and small school rows may
        // stay, since they are keyed by period and do not clash.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
        setPeriod(period);
        addCertifiedSmallSchool(*this, period);
        core::gEntryFormActivated = true;
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5"));
        screen->cmdRecalculate->click();
        // Periods 1 and 2 empty the check results and period 3 leaves them; the certificate stays
        // at 77 in each.
        const bool emptied = period != 3;
        EXPECT_EQ(statusValue(115, QStringLiteral("NUM_ERROR")).isNull(), emptied) << period;
        EXPECT_EQ(statusValue(115, QStringLiteral("NUM_WARNING")).isNull(), emptied) << period;
        EXPECT_EQ(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull(), emptied) << period;
        EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77) << period;
        screen.reset();
    }
}

// Takes one screen through a failed first save, a good save, a save that fails halfway and a
// closing whose save fails.
TEST_F(frmATT_SDTest, AFailedSaveWritesNothingKeepsTheTypedValuesAndSaysSo)
{
    // A first save that cannot add the row.
    execute(
        QStringLiteral("CREATE TRIGGER refuse_add BEFORE INSERT ON ATT_SD BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5"));
    // Taken after opening and before the click, so the comparison shows just what the failed save
    // did to the status rows.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    // The check button is used because it saves first: when that save fails, no check may follow,
    // and so the log stays empty.
    screen->cmdEditCheck->click();
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].module, u"frmATT_SD");
    EXPECT_EQ(errors.reports()[0].procedure, u"bSaveRecord");
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"The data could not be saved. The screen keeps what you entered.");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6")), 5.0);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);

    // Cancel drops the row the failed save began: the pages are cleared, and
    // the next save adds the row once.
    screen->cmdCancel->click();
    // There is no stored row to go back to, so the box returns to 0.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6")), 0.0);
    execute(QStringLiteral("DROP TRIGGER refuse_add"));
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("6"));
    screen->cmdRecalculate->click();
    // A single row: the one begun by the failed save must not be added as a second.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD")).toLong(), 1);
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 6.0);
    const Value savedKey = statusValue(21, QStringLiteral("CERTIFICATE_NUMBER"));

    // A save whose second write fails (the computed prior-year total) leaves
    // the stored row, its key and its status row as they were.
    execute(QStringLiteral("CREATE TRIGGER refuse_total BEFORE UPDATE OF GainLoss_ADA_Total ON ATT_SD "
                           "WHEN NEW.GainLoss_ADA_Total <> 0 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The trigger refuses a nonzero prior-year total. The -2 typed next makes that total -2, while
    // the regular ADA of 8 is a change that the first write can store.
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("8"));
    typeInto(*screen, QStringLiteral("GainLoss_RegularADA_Grades7TO8"), QStringLiteral("-2"));
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    // The first failure was reported under bSaveRecord; this one comes from the later write and is
    // reported under the button's procedure.
    EXPECT_EQ(errors.reports().back().procedure, u"cmdRecalculate_Click");
    // 6 and not 8: the first write had gone through and was rolled back with the second.
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades4TO6")).toDouble(), 6.0);
    EXPECT_EQ(storedValue(QStringLiteral("GainLoss_RegularADA_Grades7TO8")).toDouble(), 0.0);
    EXPECT_EQ(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")), savedKey);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("GainLoss_RegularADA_Grades7TO8")), -2.0);

    // Closing: the save fails again, and the screen stays open with the edits.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    // Answering Yes to saving does not let the screen close when that save fails, since the edits
    // would be lost.
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isDirty());
}

// A calculation that does not deliver is no failed save: the typed figures are stored, just
// without totals.
TEST_F(frmATT_SDTest, ACalculationThatAnswersFalseOrIsMissingStillLetsTheTypedRowBeSaved)
{
    const struct {
        const char* calculation; // the component configured for the period
        bool standIns; // loaded from the folder of the stand-in components
        const char* message; // what the bridge tells; none: nothing is shown
    } cases[] = {
        {"RefusingSums", true, nullptr}, // answers false at once, as the all-charter district calculation does
        {"Nothere", false, "Cannot create calculation object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calculation);
        execute(QStringLiteral("DELETE FROM ATT_SD"));
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
        // The sub-select points each configuration row of the Calculate type at the component
        // under test.
        execute(QStringLiteral("UPDATE ComponentConfiguration SET ComponentName = ? WHERE ComponentTypeID IN "
                               "(SELECT ComponentTypeID FROM ComponentType WHERE ComponentTypeName = 'Calculate')"),
            {QString::fromLatin1(c.calculation)});
        if (c.standIns) {
            platform::component::setComponentFolder(QStringLiteral(APP_TEST_COMPONENT_DIR));
            execute(QStringLiteral("UPDATE ComponentConfiguration SET ComponentName = 'BridgeRules' WHERE "
                                   "ComponentTypeID IN (SELECT ComponentTypeID FROM ComponentType WHERE "
                                   "ComponentTypeName = 'Validate')"));
            // Both components were found, so what follows tests a calculation that answers false
            // and not one that cannot be loaded.
            ASSERT_TRUE(app::modValidationCalculation::ComponentStatus(Year, 2));
        } else {
            prompter.expect(PromptKind::Message); // the component check names what is missing
            EXPECT_FALSE(app::modValidationCalculation::ComponentStatus(Year, 2));
        }
        // Counted after the component check, whose own prompt is left out of the comparison below.
        const size_t before = prompter.prompts().size();
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5"));
        typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades9TO12"), QStringLiteral("2.5"));
        if (c.message)
            prompter.expect(PromptKind::Message);

        screen->cmdRecalculate->click();

        ASSERT_EQ(prompter.prompts().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.message));
            EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Warning);
        }
        // Neither case goes through the error reports; an absent component is told to the user by
        // a warning alone.
        EXPECT_TRUE(errors.reports().empty());
        // The typed row is stored without computed totals, keyed as stored and counted.
        EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades4TO6")).toDouble(), 5.0);
        EXPECT_EQ(storedValue(QStringLiteral("ExtYearSpEd_Grades9TO12")).toDouble(), 2.5);
        // A calculated total would be 5, the one regular ADA figure typed.
        EXPECT_NE(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 5.0);
        const qint32 recordKey = recordKeyOfStoredRow();
        // The certificate chain is complete without the calculation: the key covers the row as it
        // is, and the group number follows from that key.
        EXPECT_EQ(storedValue(QStringLiteral("CERT_KEY")).toLong(), recordKey);
        EXPECT_EQ(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), groupNumberOf(recordKey));
        EXPECT_EQ(screen->GParam.CertKey, groupNumberOf(recordKey));
        EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);
        EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
        EXPECT_FALSE(screen->isDirty());
        EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades4TO6")), 5.0);
        EXPECT_TRUE(screen->close());
        // The folder setting outlives the screen, so it is put back for the next pass and for
        // later tests.
        platform::component::setComponentFolder(QStringLiteral(VENTRASOL_COMPONENT_DIR));
    }
}

// Goes through the registry's factory in place of the fixture's openScreen, to cover the path by
// which the main window gets the screen.
TEST_F(frmATT_SDTest, TheMainWindowOpensTheScreenLoadedFromItsRegistry)
{
    // Lower case on purpose: the other registry test finds the same screen as "ATT_SD", so the
    // lookup ignores case.
    const app::EntryScreenFactory factory = app::EntryScreenRegistry::instance().find(QStringLiteral("att_sd"));
    ASSERT_TRUE(factory);
    // The row is stored for period 2, the period the fixture has set, so the screen must find it
    // while loading.
    execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "CommDaySchool_Grades7TO8) VALUES (?, 2, ?, ?, 0, 42.25)"),
        {Year, County, District});
    std::unique_ptr<QDialog> opened = factory(nullptr);
    auto* screen = qobject_cast<frmATT_SD*>(opened.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isModal());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("CommDaySchool_Grades7TO8")), 42.25);
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("CommDaySchool_Grades7TO8"))->text(), u"42.25");
    // Filling the boxes from the row must not count as an edit, or closing at once would ask to
    // save.
    EXPECT_FALSE(screen->isDirty());
}

// The factory returns null when loading fails, so its caller has to test the pointer before
// showing the window.
TEST_F(frmATT_SDTest, AScreenWhoseRowCannotBeReadIsNotShown)
{
    // Renaming the table makes the query for the row fail while the rest of the database still
    // works.
    execute(QStringLiteral("ALTER TABLE ATT_SD RENAME TO ATT_SD_ASIDE"));
    errors.expect(ErrorAction::Ignore);
    EXPECT_EQ(app::EntryScreenRegistry::instance().find(QStringLiteral("ATT_SD"))(nullptr), nullptr);
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].module, u"frmATT_SD");
    EXPECT_EQ(errors.reports()[0].procedure, u"Form_Load");
}

namespace {

// Records the addresses the desktop is asked to open.
class AddressRecorder : public QObject {
    Q_OBJECT

public:
    // Addresses in the order they arrive, so a test can check both their number and their content.
    QList<QUrl> opened;

public slots:
    // Has to stay a slot with a single QUrl argument: QDesktopServices calls its handler by method
    // name.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// Checks which configured addresses are handed to the desktop, without starting a browser.
TEST_F(frmATT_SDTest, HelpOpensTheFundingWebPageOnlyWhenItIsAWebAddress)
{
    AddressRecorder recorder;
    // Both schemes are redirected to the recorder, so a file address that got through would be
    // noticed and not opened on the machine running the test.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    // Runs on an early return from a failed assertion too. It is declared after the recorder and
    // so runs before the recorder is destroyed; otherwise the desktop services would keep a
    // handler that no longer exists.
    const auto unsetHandlers = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    });
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->mnuHelp_Help->trigger();
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].toString(), u"https://www.zerirovad.example/fg/sf/");
    // Two steps on lead to the third section, where Help must work as well.
    screen->ctlTabCombo1->NextControl();
    screen->ctlTabCombo1->NextControl();
    screen->mnuHelp_Help->trigger();
    EXPECT_EQ(recorder.opened.size(), 2);

    // A local file, a script, another transfer protocol and an empty setting are each refused.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://www.zerirovad.example/", ""}) {
        ASSERT_TRUE(platform::saveSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"),
            QStringLiteral("FundingWebPage"), QString::fromLatin1(address)));
        // The return value is what shows the refusal for the schemes that have no handler in this
        // test; the count after the loop covers the file address.
        EXPECT_FALSE(entry::EntryForm::OpenHelpWebPage(1)) << address;
    }
    EXPECT_EQ(recorder.opened.size(), 2);
}

// Counts how often a correction reason is asked for when saves are made in a prior-year mode.
TEST_F(frmATT_SDTest, InACorrectionModeClosingTakesTheCorrectionReasonOfEverySave)
{
    int dialogs = 0;
    // The dialog is replaced by a counter, as nobody is there to answer it. The opener in place
    // before is kept and restored at the end of the test.
    const app::CorrectionReasonDialogOpener previous
        = app::setCorrectionReasonDialogOpener([&dialogs] { ++dialogs; });
    setPeriod(2, QStringLiteral("PY_P2"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    // The save sets the flag, which stays set until the screen closes and the reason has been
    // taken.
    EXPECT_TRUE(core::gPYCorrectionMode);
    // Changed again: the reason of the first save, the question, the reason of the closing save.
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("6"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    // One for the click on Recalculate and one for the save made by closing.
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(core::gPYCorrectionMode);
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades4TO6")).toDouble(), 6.0);

    // Unchanged after a save: one reason, no question.
    screen = openScreen();
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    EXPECT_TRUE(screen->close());
    // The two from before plus one for the single save of this opening.
    EXPECT_EQ(dialogs, 3);
    // Still the one question from the first closing: after Recalculate there was nothing left to
    // save.
    EXPECT_EQ(prompter.prompts().size(), 1u);
    app::setCorrectionReasonDialogOpener(previous);
}

// Moves through the pages by keyboard focus, first out at the end of one page and then in at the
// start of the next.
TEST_F(frmATT_SDTest, TabbingPastThePageEndMovesToTheNextSection)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The last box on the page that can be edited; the totals behind it are disabled and do not
    // take focus.
    platform::ui::GTMaskNum* last = tests::boxOf(*screen, QStringLiteral("CommDaySchool_Grades9TO12"));
    last->setFocus();
    ASSERT_TRUE(last->hasFocus());
    // Past the disabled totals to the end sentinel: the next section is shown.
    QTest::keyClick(last, Qt::Key_Tab);
    // Lets pending events run before the result is read, so a page change that is not made at once
    // is still seen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->page(QStringLiteral("ctlATT_SD_11"))->isVisible());
    EXPECT_TRUE(screen->page(QStringLiteral("ctlATT_SD_22"))->isVisible());
    // The index counts from 1: the second section has index 2.
    EXPECT_EQ(screen->ctlTabCombo1->CurrentIndex(), 2);

    // Entering a page through its start sentinel goes on to its first field.
    entry::FieldGridControl* other = screen->page(QStringLiteral("ctlATT_SD_22"));
    other->startSentinel()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // A box's object name is its field name with "txt" in front.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"txtADA_IndStudy_GradesTKTO3");
}

// Checks the geometry at two sizes and then the rules that each new layout applies to the boxes.
TEST_F(frmATT_SDTest, ResizingLaysThePagesOutAgainBelowTheSwitcherAboveTheCentredButtons)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The second size is smaller in both directions, so shrinking is covered too.
    for (const QSize size : {QSize(1000, 700), QSize(900, 560)}) {
        screen->resize(size);
        QCoreApplication::processEvents();
        const QRect bar = screen->picFormheader->geometry();
        const QWidget* client = screen->picFormheader->parentWidget();
        // Two pixels of tolerance for halves lost when a width is divided.
        EXPECT_LE(qAbs(bar.center().x() - screen->width() / 2), 2) << size.width();
        // QRect's bottom is the last pixel inside the rectangle, so a bar that touches the lower
        // edge of a 560 pixel high area ends at 559. The + 1 below the switcher has the same
        // reason.
        EXPECT_EQ(bar.bottom(), client->height() - 1) << size.width();
        const QRect page = screen->page(QStringLiteral("ctlATT_SD_11"))->geometry();
        EXPECT_EQ(page.top(), screen->ctlTabCombo1->geometry().bottom() + 1) << size.width();
        EXPECT_LT(page.bottom(), bar.top()) << size.width();
        EXPECT_GE(page.width(), client->width() - 3) << size.width();
    }
    // Each layout applies the pages' enabling rules anew: page 2 closes its
    // lines not eligible for general funding at P-1.
    core::gGlobalParam.ReportPeriod = 1;
    // A size not used before, so that a layout really takes place after the period was changed
    // under the open screen.
    screen->resize(950, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tests::boxOf(*screen, QStringLiteral("ADA_NEIndStudy_GradesTKTO3"))->isEnabled());
    // Back to the period the fixture set.
    core::gGlobalParam.ReportPeriod = 2;
}

// After a save every total of the screen shows what was stored, whole: with
// a figure of seven digits in each box of the Regular ADA page, the totals of
// its lines and spans, and the ADA total of eight digits, fit their boxes on
// the screen as the user sees it. A picture of the screen is kept for review
// in the build folder (screenshots/frmATT_SD.png).
TEST_F(frmATT_SDTest, AfterASaveEveryTotalShowsWhatWasStoredWhole)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    entry::FieldGridControl* regular = screen->page(QStringLiteral("ctlATT_SD_11"));
    ASSERT_TRUE(regular && regular->isVisible());
    // Counts the boxes filled, from which the expected grand total is worked out.
    int typed = 0;
    for (const entry::FieldDescription& field : regular->description().fields) {
        // Skips what a user could not type into: fields with a tag, such as the calculated totals
        // marked "disabled", and boxes that are not enabled at this period.
        if (field.kind != entry::FieldKind::Number || !field.tag.isEmpty() || !regular->box(field.name)->isEnabled())
            continue;
        // A fraction of .25 is exact in binary, so the product with the number of boxes can be
        // compared for equality.
        typeInto(*regular, field.name, QStringLiteral("1234567.25"));
        ++typed;
    }
    // If the filter above let nothing through, the checks below would pass on zeros.
    ASSERT_GT(typed, 0);
    screen->cmdRecalculate->click();
    EXPECT_TRUE(prompter.prompts().empty()) << promptText(0).toStdString();
    EXPECT_FALSE(screen->isDirty());

    // Holds only if each typed box enters the grand total exactly once; with 9 boxes it would be
    // 11,111,105.25.
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Total")), 1234567.25 * typed);
    // Goes through the pages out of view too, since their totals are loaded from the same row.
    for (entry::FieldGridControl* page : screen->pages()) {
        for (const entry::FieldDescription& field : page->description().fields) {
            if (field.kind != entry::FieldKind::Number || field.tag != QLatin1String("disabled"))
                continue;
            SCOPED_TRACE(field.name.toStdString());
            EXPECT_EQ(page->box(field.name)->value(), storedValue(field.name).toDouble());
        }
    }
    // Comparing with an empty list makes a failure name the texts that do not fit their boxes.
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());

    // The picture goes to the build folder and not to the sources. mkpath also succeeds when the
    // folder is already there.
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(screen->grab().save(folder + QStringLiteral("/frmATT_SD.png")));
}

#include "frmATT_SDTest.moc"
