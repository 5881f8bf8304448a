// The miscellaneous funds screen as the county office's auditor uses it.
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/selpa_tax/TAXMISC/ctlTaxMisc_1.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::selpa_tax::ctlTaxMisc_1;
using screens::selpa_tax::frmTaxMisc;
using tests::answerNewRecordDialog;
using tests::shownValue;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
// This is the reporting office itself, district id 10512. Alder Creek is 61010 and Quarry Hill
// 61040; the tests pick a district by name in the dialog and then look up the stored row by id.
const QString OwnOffice = QStringLiteral("Marrowmere County Office of Zerirovad");
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");

// The Marrowmere county office reports its miscellaneous funds at P-2.
class frmTaxMiscTest : public tests::ProgramFixture {
protected:
    // Nothing is added to the directory here, so the offices and districts the tests choose from
    // are those of the base fixture. Tests that need other rows insert them before opening the
    // screen.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("TAXMISC"), {51, 10512, 0});
    }

    // Opens the empty screen: the notice on lines, then the
    // frame asks for the first record.
    std::unique_ptr<frmTaxMisc> openEmpty()
    {
        // Messages pile up over the whole test, and some tests open the screen twice. Remembering
        // the count lets the comparison look at this opening alone; comparing whole lists also
        // fixes the order, notice first, and rules out a third message.
        const auto before = tests::messagesOf(prompter).size();
        prompter.expect(PromptKind::Message).expect(PromptKind::Message);
        auto screen = openScreen<frmTaxMisc>();
        const QStringList messages = tests::messagesOf(prompter).mid(before);
        EXPECT_EQ(messages, (QStringList{frmTaxMisc::fundsNotice(), AddNewPrompt}));
        return screen;
    }

    // Leaves the new record unsaved: it counts in the screen's "n of m" but is not in the table
    // until a save.
    void addRecord(frmTaxMisc& screen, const QString& district)
    {
        // Has to come before the click, which does not return until the modal dialog has been
        // answered.
        answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        // The dialog took the activation away. Waiting until the screen is active again keeps the
        // typing that follows from depending on when the window system hands the focus back.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM TaxMisc")).toLong(); }

    // The residence district identifies the row, as each test here adds a district at most once
    // per table. The column name is pasted into the SQL because it cannot be bound as a parameter.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM TaxMisc WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column),
            {residence});
    }

    // 30 is the form number of this screen's status row, as 89 is for the tax allocation screen.
    Value status(const char* column) { return statusValue(30, QString::fromLatin1(column)); }

    // The class name of the dialog the note command shows; it is closed at once.
    static QString noteDialog(frmTaxMisc& screen)
    {
        // Stays empty if no dialog comes up, so the caller's comparison with a class name then
        // fails.
        QString shown;
        QTimer closer;
        closer.setInterval(10);
        // The lambda may refer to the local string because the timer is a local declared after it
        // and is destroyed first, and because the trigger below blocks while the dialog is open.
        QObject::connect(&closer, &QTimer::timeout, &closer, [&shown] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The second cast keeps the timer from rejecting the screen itself should that be the
            // active modal window.
            if (dialog && !qobject_cast<frmTaxMisc*>(dialog)) {
                shown = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        closer.start();
        screen.mnuNote_Add->trigger();
        return shown;
    }
};

TEST_F(frmTaxMiscTest, TheNoticeComesBeforeTheAddNewPromptOncePerOpening)
{
    // A second opening shows that the notice is tied to the opening and not to the program run, so
    // two openings give exactly two notices at the end.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        EXPECT_EQ(QApplication::focusWidget(), screen->cmdAddNew);
        EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
        EXPECT_FALSE(screen->recordPage()->isEnabled());
        // Without a record there is nothing to delete, save, cancel, check or move to, so these
        // commands are off and the focus waits on Add New.
        for (QPushButton* command : {screen->cmdDelete, screen->cmdRecalculate, screen->cmdCancel,
                 screen->cmdEditCheck, screen->cmdMoveFirst, screen->cmdMoveLast})
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        // Back from the note dialog, neither comes again.
        const auto shown = prompter.prompts().size();
        EXPECT_EQ(noteDialog(*screen), u"app::frmFormNote");
        // Returning from a dialog activates the window again, as the first showing did. Pending
        // events are processed before the count, so a notice raised late by that activation would
        // still be caught.
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.prompts().size(), shown);
        screen->close();
    }
    EXPECT_EQ(tests::messagesOf(prompter).count(frmTaxMisc::fundsNotice()), 2);
}

TEST_F(frmTaxMiscTest, TheNewRecordDialogOffersTheOwnCountysOfficeAndOpenDistrictsOnly)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    QStringList counties;
    QStringList districts;
    // Starts as true, the opposite of what is expected, so the check below also fails if the timer
    // never reached the dialog.
    bool countyOpen = true;
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The locals can be captured by reference because the click on Add New blocks until the dialog
    // closes. The timer pointer is copied, as the handler uses it to stop and delete the timer.
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped first so that the timer cannot fire a second time while the dialog is being read
        // and cancelled.
        timer->stop();
        timer->deleteLater();
        counties = tests::entriesOf(dialog->dcoRES_COUNTY_ID);
        countyOpen = dialog->dcoRES_COUNTY_ID->isEnabled();
        districts = tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID);
        dialog->cmdCancel->click();
    });
    timer->start();
    prompter.expect(PromptKind::Message);
    screen->cmdAddNew->click();
    // The county list holds the office's own county alone and is disabled, so the user chooses
    // only the district.
    EXPECT_EQ(counties, QStringList{Marrowmere});
    EXPECT_FALSE(countyOpen);
    // An exact list in order of name. It includes the county office itself next to the districts,
    // and a closed district would show up as an extra entry.
    EXPECT_EQ(districts,
        (QStringList{AlderCreek, QStringLiteral("Brightwater Elementary School District"), OwnOffice,
            QStringLiteral("Marrowmere Joint Union High School District"), QuarryHill,
            QStringLiteral("Saltmarsh Unified School District")}));
    EXPECT_EQ(tests::messagesOf(prompter).back(), AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");

    // Cancel after Add New adds nothing, and the next Save finds no row to write.
    addRecord(*screen, AlderCreek);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    typeInto(*screen, QStringLiteral("RoyaltiesBonuses"), QStringLiteral("5"));
    // With its only record cancelled the screen is empty again, so the add-new message returns.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
    // The save must leave both places untouched: no row in TaxMisc and no modification date in the
    // status row.
    screen->mnuFile_Save->trigger();
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(status("LAST_MODIFIED_DATE").isNull());
}

TEST_F(frmTaxMiscTest, SavesTotalsNamesAndACheckedStatusRowAndMovesBetweenRecords)
{
    // A district code beginning with "10" that is a school district: looked
    // up as a county office, it finds no row and is saved without names.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                           " SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE, DISTRICT_TYPE) VALUES"
                           " (2017, 51, 10999, 0, 'Marrowmere', 'Tenmile School District', 3, 'OPEN', 'UNIFIED')"));
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->cmdEditCheck->isEnabled());
    EXPECT_FALSE(screen->mnuFile_SaveAndCheck->isEnabled());

    addRecord(*screen, OwnOffice);
    EXPECT_TRUE(screen->recordPage()->isEnabled());
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), OwnOffice);
    // The total is worked out by the screen and cannot be typed.
    EXPECT_FALSE(screen->recordPage()->control(QStringLiteral("Total"))->isEnabled());
    typeInto(*screen, QStringLiteral("RoyaltiesBonuses"), QStringLiteral("1200"));
    typeInto(*screen, QStringLiteral("FederalStateCountyLieuofTaxe"), QStringLiteral("34"));
    // Saving adds the two amounts, 1200 + 34 = 1234. The total is stored as a plain number and
    // shown with a thousands separator.
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(10512, QStringLiteral("Total")).toDouble(), 1234.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("Total")), 1234.0);
    EXPECT_EQ(screen->recordPage()->control(QStringLiteral("Total"))->property("text").toString(), u"1,234");
    // The names and the district type are not typed; the save fills them in from the directory for
    // the chosen residence.
    EXPECT_EQ(stored(10512, QStringLiteral("ResSchoolDistName")).toString(), OwnOffice);
    EXPECT_EQ(stored(10512, QStringLiteral("ResCountyName")).toString(), Marrowmere);
    EXPECT_EQ(stored(10512, QStringLiteral("ResDistrictType")).toString(), u"UNIFIED");
    EXPECT_EQ(stored(10512, QStringLiteral("SCHOOL_ID")).toLong(), 0);
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
    EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
    EXPECT_EQ(status("NUM_WARNING").toLong(), 0);
    EXPECT_FALSE(status("LAST_MODIFIED_DATE").isNull());
    // A save counts as an edit check on this screen, so both dates carry the same stamp and the
    // error and warning counts are set to 0.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE"), status("LAST_MODIFIED_DATE"));
    EXPECT_FALSE(screen->isDirty());

    addRecord(*screen, AlderCreek);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    typeInto(*screen, QStringLiteral("RoyaltiesBonuses"), QStringLiteral("-7"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(stored(61010, QStringLiteral("ResSchoolDistName")).toString(), AlderCreek);
    EXPECT_EQ(stored(61010, QStringLiteral("ResDistrictType")).toString(), u"ELEMENTARY");
    // An empty box counts as nothing; a negative amount lowers the total.
    EXPECT_EQ(stored(61010, QStringLiteral("Total")).toDouble(), -7.0);

    addRecord(*screen, QStringLiteral("Tenmile School District"));
    typeInto(*screen, QStringLiteral("RoyaltiesBonuses"), QStringLiteral("1"));
    typeInto(*screen, QStringLiteral("FederalStateCountyLieuofTaxe"), QStringLiteral("2"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 3);
    // Either form of "no name" is accepted, null or an empty text. The missing names must not stop
    // the save, and the total is still worked out, 1 + 2 = 3.
    EXPECT_TRUE(stored(10999, QStringLiteral("ResSchoolDistName")).isNull()
        || stored(10999, QStringLiteral("ResSchoolDistName")).toString().isEmpty());
    EXPECT_EQ(stored(10999, QStringLiteral("Total")).toDouble(), 3.0);
    EXPECT_EQ(status("NUM_RECORD").toLong(), 3);

    // Works out each row's certificate key again from the row as stored and compares it with the
    // saved one, so a key taken before the totals or names were filled in would show. Three rows
    // are known to exist here, so the loop cannot pass without comparing anything.
    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM TaxMisc ORDER BY rowid"));
    for (rows->moveFirst(); !rows->eof(); rows->moveNext())
        EXPECT_EQ(rows->value(QStringLiteral("CERT_KEY")).toLong(),
            core::clsMyCRC32().GetCRC32(entry::modCOE::fcnGetStringForCertKey(QStringLiteral("TAXMISC"), *rows)));

    // Moves and the counter.
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    // The newest record is the last one, so there is nothing to move on to; after moving to the
    // first, the previous command is off instead. On record 2 of 3 all four moves are available.
    EXPECT_FALSE(screen->cmdMoveNext->isEnabled());
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 3");
    EXPECT_FALSE(screen->cmdMovePrevious->isEnabled());
    EXPECT_TRUE(screen->cmdMoveLast->isEnabled());
    EXPECT_EQ(shownValue(*screen, QStringLiteral("Total")), 1234.0);
    screen->cmdMoveNext->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 3");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictID")), u"61010");
    for (QPushButton* move : {screen->cmdMoveFirst, screen->cmdMovePrevious, screen->cmdMoveNext, screen->cmdMoveLast})
        EXPECT_TRUE(move->isEnabled());
    // An edit holds the record until Save or Cancel.
    typeInto(*screen, QStringLiteral("FederalStateCountyLieuofTaxe"), QStringLiteral("8"));
    for (QPushButton* held : {screen->cmdMoveFirst, screen->cmdMoveNext, screen->cmdAddNew, screen->cmdDelete})
        EXPECT_FALSE(held->isEnabled());
    // Cancel must drop the typed 8 from the box as well as keep it out of the table; both read 0,
    // as this amount was left empty when the record was saved.
    screen->cmdCancel->click();
    EXPECT_EQ(stored(61010, QStringLiteral("FederalStateCountyLieuofTaxe")).toDouble(), 0.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("FederalStateCountyLieuofTaxe")), 0.0);
    EXPECT_TRUE(screen->cmdMoveNext->isEnabled());
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmTaxMiscTest, DeletingOneUpdatesTheStatusRowAndTheLastResetsItAndRemovesTheNote)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    for (const QString& district : {AlderCreek, QuarryHill}) {
        addRecord(*screen, district);
        typeInto(*screen, QStringLiteral("RoyaltiesBonuses"), QStringLiteral("10"));
        screen->cmdRecalculate->click();
    }
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 0, 'TaxMisc', 2, 'note')"));
    // Kept to compare with later: the certificate depends on the rows stored, so deleting one of
    // two must change it without clearing it.
    const Value twoRows = status("CERTIFICATE_NUMBER");

    // Declined, nothing goes.
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 2);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
    EXPECT_FALSE(status("CERTIFICATE_NUMBER").isNull());
    EXPECT_NE(status("CERTIFICATE_NUMBER"), twoRows);

    // Removing the last row brings a second prompt after the question. It also does more than the
    // delete before it: the status row loses its certificate and modification date, and the form's
    // note is removed.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(tests::messagesOf(prompter).back(), AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_TRUE(status("CERTIFICATE_NUMBER").isNull());
    EXPECT_TRUE(status("LAST_MODIFIED_DATE").isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    // The page must not keep showing the heading of the record that is gone.
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictID")), u"");
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_TRUE(screen->cmdAddNew->isEnabled());
}

TEST_F(frmTaxMiscTest, ClosingAsksToSaveUnsavedEditsAndPrintNeedsASavedScreen)
{
    // The order matters: No leaves the table empty, which openEmpty needs in the second pass. With
    // Yes first, the saved row would be there at the next opening and the add-new message would
    // not come.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        // Print is refused for two different reasons, first because there is no record and then
        // because the record is unsaved, each with its own message.
        prompter.expect(PromptKind::Message);
        screen->mnuFile_Print->trigger();
        EXPECT_EQ(tests::messagesOf(prompter).back(), u"No records to print");
        addRecord(*screen, QuarryHill);
        typeInto(*screen, QStringLiteral("RoyaltiesBonuses"), QStringLiteral("40"));
        typeInto(*screen, QStringLiteral("FederalStateCountyLieuofTaxe"), QStringLiteral("2"));
        prompter.expect(PromptKind::Message);
        screen->mnuFile_Print->trigger();
        EXPECT_EQ(tests::messagesOf(prompter).back(), u"Current record not saved and cannot be printed");
        // Closing with unsaved edits asks once. Both answers close the screen, and only Yes writes
        // the row.
        prompter.expect(PromptKind::YesNo, answer);
        screen->cmdClose->click();
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
        EXPECT_EQ(records(), answer == Answer::Yes ? 1 : 0);
        if (answer == Answer::Yes) {
            // Saving by way of closing does the same work as the save command: the total is 40 + 2
            // = 42 and the status row gets matching dates.
            EXPECT_EQ(stored(61040, QStringLiteral("Total")).toDouble(), 42.0);
            EXPECT_EQ(status("LAST_EDIT_CHECK_DATE"), status("LAST_MODIFIED_DATE"));
            EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
        }
    }
}

// The residence lookups read the demo's LEA directory.
// The residence lookups read the demo's LEA directory.
class TaxMiscResidence : public tests::ProgramFixture {
protected:
    // No period or screen is selected, because the page is used here on its own and not inside its
    // screen.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
    }
};

TEST_F(TaxMiscResidence, HeadingNamesTheCountyByItsDistrictsAndTheResidenceByAnyOpenOfficeOrDistrict)
{
    // County 6 has only its county office open; county 7 a district too.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                           " SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES"
                           " (2017, 6, 10066, 0, 'Sixmile', 'Sixmile County Office', 2, 'OPEN'),"
                           " (2017, 7, 70010, 0, 'Larkspur', 'Larkspur Valley School District', 3, 'OPEN'),"
                           " (2016, 8, 80010, 0, 'Eightfold', 'Eightfold School District', 3, 'OPEN')"));
    // Notes the shared residence county before the page is used, to show at the end that filling
    // the heading left it alone.
    const int residenceWrites = core::gResCountyID;
    // The county name is found through a district in that county, so county 6, which has just an
    // office, gets "06" and no name, while its office is still named as the residence. The county
    // id is padded to two digits and the district id is shown as given.
    const struct {
        const char* county;
        const char* district;
        const char* countyShown;
        const char* countyName;
        const char* districtName;
    } cases[] = {
        {"6", "10066", "06", "", "Sixmile County Office"},
        {"7", "70010", "07", "Larkspur", "Larkspur Valley School District"},
        {"51", "10512", "51", "Marrowmere", "Marrowmere County Office of Zerirovad"},
        // The district lookup ignores the county.
        {"7", "61010", "07", "Larkspur", "Alder Creek Elementary School District"},
        // Closed: no name; open in another fiscal year only: named from that year.
        {"51", "61060", "51", "Marrowmere", ""},
        {"8", "80010", "08", "Eightfold", "Eightfold School District"},
        {"", "", "", "", ""},
    };
    // One page serves all the cases, so a name that is not found must also clear the one shown
    // before. The closed district and the empty last case both follow cases that left names in the
    // heading.
    ctlTaxMisc_1 page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        // County and district are set separately and looked up independently: county 7 with
        // district 61010 shows Larkspur beside Alder Creek, which lies in county 51.
        page.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(c.countyName));
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictID")), QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(c.districtName));
        const auto* id = page.findChild<QLabel*>(QStringLiteral("lblDistrictID"));
        const auto* name = page.findChild<QLabel*>(QStringLiteral("lblDistrictName"));
        ASSERT_TRUE(id && name);
        // Measures to the end of the id's text, not the label's right edge, so the labels may
        // touch or overlap as long as the text itself stays clear of the name.
        EXPECT_LE(id->x() + id->fontMetrics().horizontalAdvance(id->text()), name->x());
        EXPECT_GE(id->width(), id->fontMetrics().horizontalAdvance(id->text()));
    }
    // The heading writes no shared residence.
    EXPECT_EQ(core::gResCountyID, residenceWrites);
}

} // namespace
