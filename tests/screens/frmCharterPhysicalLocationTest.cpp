/*
 * Drives the charter location screen as a user would, against a database, and checks what it
 * shows, which prompts it raises and what it stores in CharterPhysicalLocation and the form
 * status. The screen tests share one fixture: it logs on, sets period and school, and its helpers
 * open the screen, answer the new-record dialog, insert rows directly and read them back. Prompts
 * are scripted with prompter.expect before the action that raises them, and the recorded texts are
 * compared afterwards. A second, smaller fixture tests the record page alone, without opening the
 * screen.
 */
#include "screens/charter/CHARTERPHYSICALLOCATION/frmCharterPhysicalLocation.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/ctlCharterPhysicalLocation_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::ctlCharterPhysicalLocation_1;
using screens::charter::frmCharterPhysicalLocation;

// County 51 in the directory; the new-record dialog is answered with this name, while rows and
// captions carry the id.
const QString Marrowmere = QStringLiteral("Marrowmere");
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
// District 61040, the school's own, so adding it gives a location inside the school's home
// district.
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
// District 61010; a stored row with that id therefore blocks adding this name a second time.
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
constexpr qint32 FormNo = 514;

// Quarry Hill Discovery Charter tells where it is located at P-1.
class frmCharterPhysicalLocationTest : public tests::ProgramFixture {
protected:
    // The period and the school ids set here must agree with the literals in storeLocations: 2017,
    // period 1, county 51, district 61040, school 5130031. If one side changes alone, the inserted
    // rows no longer belong to the school the screen is opened for.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Priya Raman"));
        setPeriod(1);
        selectScreen(QStringLiteral("CHARTERPHYSICALLOCATION"), {51, 61040, 5130031});
    }

    // Opens the screen; the notice of the opening comes first, then, without
    // a location, the prompt for the first one.
    std::unique_ptr<frmCharterPhysicalLocation> open(bool empty)
    {
        // Prompts pile up over a whole test, so the checks below index from this count. That lets
        // one test open the screen several times.
        const std::size_t before = prompter.prompts().size();
        // The expectations go in before the screen opens because the messages appear during the
        // opening itself.
        prompter.expect(PromptKind::Message);
        if (empty)
            prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmCharterPhysicalLocation>();
        const auto& shown = prompter.prompts();
        EXPECT_EQ(shown.size(), before + (empty ? 2 : 1));
        // EXPECT_EQ does not stop the function, so the size is tested again before indexing; a
        // missing prompt then gives a failed check instead of a read past the end.
        if (shown.size() > before) {
            EXPECT_EQ(shown[before].text, frmCharterPhysicalLocation::OpeningNotice);
        }
        if (empty && shown.size() > before + 1) {
            EXPECT_EQ(shown[before + 1].text, AddNewPrompt);
        }
        return screen;
    }

    // Adds a location through the dialog but leaves it unsaved: the caller still has to save,
    // cancel or close. The answer is arranged before the click, since the dialog is modal and the
    // click does not return until it is closed. Afterwards the screen is made the active window
    // again, so later steps start from the screen and not from the closed dialog.
    void addLocation(frmCharterPhysicalLocation& screen, const QString& district)
    {
        tests::answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Stored locations of the school, in the order they were stored.
    void storeLocations(const std::vector<qint32>& districts)
    {
        // One insert per district keeps rowid order equal to the order of the list. The name
        // columns are left out, so locations() later gives such a row as "61010 ", with nothing
        // after the blank.
        for (const qint32 district : districts) {
            execute(QStringLiteral("INSERT INTO CharterPhysicalLocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID,"
                                   " SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID)"
                                   " VALUES (2017, 1, 51, 61040, 5130031, 51, ?)"),
                {district});
        }
    }

    // Reads the table, not the screen, as "id name" in insertion order, for example "61040 Quarry
    // Hill Unified School District". A row without a name keeps the trailing blank, which tells
    // rows inserted by storeLocations from rows saved by the screen.
    QStringList locations()
    {
        QStringList rows;
        auto read = core::gAdoUtils->Conn().query(QStringLiteral(
            "SELECT RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME FROM CharterPhysicalLocation ORDER BY rowid"));
        for (; !read->eof(); read->moveNext())
            rows.append(read->value(0).toString() + u' ' + read->value(1).toString());
        return rows;
    }

    // Takes the district id from the page's label, so it proves which record is displayed,
    // independently of the counter.
    QString shownDistrict(const frmCharterPhysicalLocation& screen)
    {
        return screen.recordPage()->caption(ctlCharterPhysicalLocation_1::locationLabels().districtId);
    }
};

// The location lookups read the demo's LEA directory.
class CharterLocationPage : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Priya Raman"));
    }
};

// Sets ids on a bare page and compares its four captions. The county id is shown with two digits,
// so "7" becomes "07", while the district id is shown as given.
TEST_F(CharterLocationPage, ShowsTheLocationWithItsNamesFromTheWorkingYearElseAnotherYear)
{
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                           " SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES"
                           " (2017, 7, 70010, 0, 'Larkspur', 'Larkspur Valley School District', 3, 'OPEN'),"
                           " (2016, 53, 63010, 0, 'Tidewater', 'Tidewater School District', 3, 'OPEN')"));
    // The order matters: the empty pair has to come last, directly after 99/99999, because the
    // checks after the loop expect those two ids to be still held.
    const struct {
        const char* county;
        const char* district;
        const char* countyShown;
        const char* countyName;
        const char* districtName;
    } cases[] = {
        {"7", "70010", "07", "Larkspur", "Larkspur Valley School District"},
        {"51", "61040", "51", "Marrowmere", "Quarry Hill Unified School District"},
        // Only last year's directory knows it: named from that year.
        {"53", "63010", "53", "Tidewater", "Tidewater School District"},
        {"99", "99999", "99", "", ""},
        {"", "", "", "", ""},
    };
    ctlCharterPhysicalLocation_1 page;
    const entry::ResidenceLabelNames& labels = ctlCharterPhysicalLocation_1::locationLabels();
    // One page serves all cases, so each case also proves that the previous captions are replaced:
    // the unknown 99/99999 must blank the Tidewater names set just before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        page.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(labels.countyId), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.caption(labels.countyName), QString::fromLatin1(c.countyName));
        EXPECT_EQ(page.caption(labels.districtId), QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(labels.districtName), QString::fromLatin1(c.districtName));
    }
    // Empty ids leave the shared ids as they were.
    EXPECT_EQ(page.RES_COUNTY_ID(), u"99");
    EXPECT_EQ(page.RES_SCHOOL_DISTRICT_ID(), u"99999");
}

} // namespace

// Follows a first location from the empty screen through adding, a refused print, saving and a
// successful print.
TEST_F(frmCharterPhysicalLocationTest, AddsItsOwnDistrictAndRecordsEverySaveAsChecked)
{
    auto screen = open(true);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Charter School Physical Location \\ FY 2017-18 \\ P-1 \\ Marrowmere \\ Quarry Hill Unified School District"
        u" \\ Quarry Hill Discovery Charter");
    EXPECT_EQ(screen->GParam.SchoolId, 5130031);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    for (QWidget* off : std::initializer_list<QWidget*>{screen->cmdDelete, screen->cmdRecalculate,
             screen->cmdCancel, screen->cmdEditCheck, screen->recordPage()})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    // The notice comes once per opening, however often the screen becomes active again.
    screen->activateWindow();
    // Lets the pending activation be handled before counting; without it a repeated notice could
    // arrive too late to be noticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.prompts().size(), 2u);

    addLocation(*screen, QuarryHill);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_TRUE(screen->isDirty());
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());
    const entry::ResidenceLabelNames& labels = ctlCharterPhysicalLocation_1::locationLabels();
    EXPECT_EQ(screen->recordPage()->caption(labels.countyId), u"51");
    EXPECT_EQ(screen->recordPage()->caption(labels.districtName), QuarryHill);
    // While the new record is unsaved, printing yields an empty text and one message instead of a
    // page.
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");

    save(*screen);
    EXPECT_EQ(locations(), QStringList{QStringLiteral("61040 ") + QuarryHill});
    // In SQL, joining with a null gives null, so this one comparison fails if either the county
    // name or the school id was not stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RES_COUNTY_NAME || '/' || SCHOOL_ID FROM CharterPhysicalLocation"))
                  .toString(),
        u"Marrowmere/5130031");
    EXPECT_NE(scalar(QStringLiteral("SELECT CERT_KEY FROM CharterPhysicalLocation")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // The status must carry the same certificate key that the screen holds in GParam after the
    // save.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 0);
    // Checked for null first, because two null dates would satisfy the equality that follows.
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());

    const QString text = print(*screen);
    EXPECT_TRUE(text.contains(u"Charter School Physical Location")) << text.toStdString();
    EXPECT_TRUE(text.contains(u"School District")) << text.toStdString();
    EXPECT_TRUE(text.contains(QuarryHill)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"61040")) << text.toStdString();
    // The header's district line holds the school's name whole, wrapped
    // under itself before the period on its right.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("Quarry Hill Unified School District : Quarry Hill\\s+(P-1\\s+)?Discovery Charter"))))
        << text.toStdString();
    EXPECT_TRUE(prompter.scriptDone());
}

// Tries two bad answers in one run of the dialog, then cancels; the dialog has to stay open after
// each refusal for the next step to find it.
TEST_F(frmCharterPhysicalLocationTest, TheDialogRefusesANoCountyAndATakenLocation)
{
    storeLocations({61010});
    auto screen = open(false);
    ASSERT_TRUE(screen);
    // The click on cmdAddNew blocks while the modal dialog is open, so the steps run from a timer
    // that fires inside the dialog's event loop.
    auto* timer = new QTimer(screen.get());
    timer->setInterval(5);
    int step = 0;
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        // Ticks that come before the dialog is up, or while another modal window is active, are
        // skipped without advancing the step.
        if (!dialog || !dialog->isVisible())
            return;
        if (step == 0) {
            dialog->cmdAddNew->click(); // no county chosen
        } else if (step == 1) {
            tests::choose(dialog->dcoRES_COUNTY_ID, Marrowmere);
            // Alder Creek is 61010, the id stored at the start, so this choice is the duplicate.
            tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, AlderCreek);
            dialog->cmdAddNew->click();
        } else {
            // Stopped before cancelling, so no later tick acts on a dialog that is closing.
            timer->stop();
            dialog->cmdCancel->click();
        }
        ++step;
    });
    prompter.expect(PromptKind::Message).expect(PromptKind::Message);
    timer->start();
    screen->cmdAddNew->click();
    const QStringList shown = tests::messagesOf(prompter);
    // Three messages at least: the opening notice and the two refusals. The assertion also guards
    // the index size() - 2 below.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[shown.size() - 2], u"Please select a county");
    EXPECT_EQ(shown.back(), u"Record already exists for this selection");
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(locations().size(), 1);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmCharterPhysicalLocationTest, TheCounterAndTheMovesFollowThePosition)
{
    const struct {
        std::vector<qint32> stored;
        const char* counter;
        // Expected enabled state of the four move buttons just after opening, when the first
        // record is shown; with three rows only next and last can lead anywhere.
        bool first, previous, next, last;
    } cases[] = {
        {{}, " 0 of 0 ", false, false, false, false},
        {{61010}, "1 of 1", false, false, false, false},
        {{61010, 61020, 61030}, "1 of 3", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        // Each case starts from an empty table, but nothing clears it after the last one: its
        // three rows are what the steps after the loop work on.
        execute(QStringLiteral("DELETE FROM CharterPhysicalLocation"));
        storeLocations(c.stored);
        auto screen = open(c.stored.empty());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Text2->text(), QString::fromLatin1(c.counter));
        EXPECT_EQ(screen->cmdMoveFirst->isEnabled(), c.first);
        EXPECT_EQ(screen->cmdMovePrevious->isEnabled(), c.previous);
        EXPECT_EQ(screen->cmdMoveNext->isEnabled(), c.next);
        EXPECT_EQ(screen->cmdMoveLast->isEnabled(), c.last);
        EXPECT_EQ(screen->cmdDelete->isEnabled(), !c.stored.empty());
        EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
        if (!c.stored.empty()) {
            EXPECT_EQ(shownDistrict(*screen), QString::number(c.stored.front()));
        }
        EXPECT_TRUE(screen->close());
    }

    auto screen = open(false);
    ASSERT_TRUE(screen);
    screen->cmdMoveLast->click();
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    EXPECT_EQ(shownDistrict(*screen), u"61030");
    EXPECT_FALSE(screen->cmdMoveNext->isEnabled());
    screen->cmdMovePrevious->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 3");
    EXPECT_TRUE(screen->cmdMoveFirst->isEnabled() && screen->cmdMoveNext->isEnabled());
    // Added while standing on 2 of 3, the new record still goes to the end and becomes 4 of 4.
    addLocation(*screen, QuarryHill);
    EXPECT_EQ(screen->Text2->text(), u"4 of 4");
    EXPECT_FALSE(screen->cmdAddNew->isEnabled() || screen->cmdDelete->isEnabled() || screen->cmdMoveFirst->isEnabled());
    save(*screen);
    EXPECT_EQ(locations().size(), 4);
    // The count covers the whole table content for the school, including the three rows that were
    // inserted directly and never saved by the screen.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 4);
    EXPECT_TRUE(prompter.scriptDone());
}

// Deletes the middle record, then the remaining two, and follows the status and the form note
// along the way.
TEST_F(frmCharterPhysicalLocationTest, DeletingOneOfThreeShowsTheFirstAndRecordsTheRestAsChecked)
{
    storeLocations({61010, 61020});
    auto screen = open(false);
    ASSERT_TRUE(screen);
    addLocation(*screen, QuarryHill);
    save(*screen);
    // This note belongs to the form as a whole: it must outlast the first deletion and disappear
    // once no location is left.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 61040, 5130031,"
                           " 'CHARTERPHYSICALLOCATION', 1, 'a note')"));
    // Backdates both dates so that a deletion which failed to rewrite them would be seen.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2017-01-01T00:00:00',"
                           " LAST_EDIT_CHECK_DATE = '2017-01-01T00:00:00' WHERE FORM_NO = ?"),
        {FormNo});
    // First, then next, lands on the second record, 61020, wherever the save left the position.
    screen->cmdMoveFirst->click();
    screen->cmdMoveNext->click();
    // Answering No must leave all three rows in place.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(locations().size(), 3);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click(); // Brightwater
    EXPECT_EQ(prompter.prompts().back().text, u"Do you really want to delete?");
    EXPECT_EQ(prompter.prompts().back().title, u"Delete?");
    EXPECT_EQ(locations(), (QStringList{QStringLiteral("61010 "), QStringLiteral("61040 ") + QuarryHill}));
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(shownDistrict(*screen), u"61010");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_NE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).toString(), u"2017-01-01T00:00:00");
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);

    // With two rows left, the first pass raises only the question; the second empties the table
    // and so also brings the prompt to add a record.
    for (int left = 2; left > 0; --left) {
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        if (left == 1)
            prompter.expect(PromptKind::Message);
        screen->cmdDelete->click();
    }
    EXPECT_TRUE(locations().isEmpty());
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    EXPECT_TRUE(prompter.scriptDone());
}

// Compares the three ways out of an unsaved new record: cancelling, closing with No and closing
// with Yes.
TEST_F(frmCharterPhysicalLocationTest, CancelOrNoAfterAddNewStoresNothingAndYesStoresTheLocation)
{
    auto screen = open(true);
    ASSERT_TRUE(screen);
    addLocation(*screen, AlderCreek);
    // Cancelling returns to a screen without records, so the prompt to add one appears again.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_FALSE(screen->isNewRecordPending());
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->close()); // asks nothing
    EXPECT_TRUE(locations().isEmpty());

    // No has to come before Yes: the second pass opens with open(true), which expects an empty
    // table and would fail if No had stored the location.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        screen = open(true);
        ASSERT_TRUE(screen);
        addLocation(*screen, AlderCreek);
        prompter.expect(PromptKind::YesNo, answer);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
        EXPECT_EQ(prompter.prompts().back().title, u"Save Data?");
    }
    EXPECT_EQ(locations(), QStringList{QStringLiteral("61010 ") + AlderCreek});
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")),
        statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")));
}
