// The special education tax allocation screen and its page as the county
// office's staff use them.
#include "screens/selpa_tax/SPEDTAXALLOC/frmSpEdTaxAlloc.h"

#include "core/Globals.h"
#include "screens/dialogs/frmNewRec.h"
#include "screens/dialogs/frmSelpaCopy.h"
#include "platform/report/PrinterService.h"
#include "screens/selpa_tax/SPEDTAXALLOC/ctlSpEdTaxAlloc_1.h"
#include "screens/selpa_tax/SPEDTAXALLOC/rptSpEdTaxAlloc.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/SelpaUnitAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/TextFits.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::selpa_tax::ctlSpEdTaxAlloc_1;
using screens::selpa_tax::frmSpEdTaxAlloc;
using tests::addUnit;
using tests::answerUnit;
using tests::shownValue;
using tests::typeInto;

// The screen shows this text when it has no row to display: on opening an empty table, after a
// cancelled first Add New and after the last delete. Tests compare it with the last message, so it
// has to match the screen's wording exactly.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
// The fixture's own directory supplies this unit, under school id 5199001 and district id 61040.
// The North unit has to be inserted by SetUp, as 5199002 and 61010.
const QString RegionalSelpa = QStringLiteral("Marrowmere Regional SELPA");
const QString NorthSelpa = QStringLiteral("Marrowmere North SELPA");

// The Marrowmere county office allocates its county's special education tax
// at P-2 among the county's SELPA units: the demo's, and a second one here.
class frmSpEdTaxAllocTest : public tests::ProgramFixture {
protected:
    // The base fixture is set up first, because the insert, the log-on and the selections below
    // all work on what it prepares. Period 2 is the default here; tests about other periods set
    // theirs and then select the screen again.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // LEA_TYPE 5 with a school id of its own is what makes this row a SELPA unit. Its district
        // id, 61010, also belongs to an elementary district, so a unit is identified by district
        // and school id together.
        execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION) "
                               "VALUES (2017, 51, 61010, 5199002, 'Marrowmere', 'Alder Creek Elementary School "
                               "District', 'Marrowmere North SELPA', 5, 'OPEN', '5102')"));
        logOnAs(QStringLiteral("Dana Whitfield"));
        setPeriod(2, QStringLiteral("2"));
        // The three numbers are the county, district and school ids of the reporting office.
        // Stored allocation rows carry 51 and 10512, and the status row is keyed by all three.
        selectScreen(QStringLiteral("SPEDTAXALLOC"), {51, 10512, 0});
    }

    // Call this only while the selected period has no rows, since the add-new message is part of
    // what it expects. The prompt is scripted before the screen opens because it comes up during
    // opening. A fatal assertion cannot be used in a function that returns a value, so callers
    // check the pointer themselves.
    std::unique_ptr<frmSpEdTaxAlloc> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmSpEdTaxAlloc>();
        EXPECT_EQ(tests::messagesOf(prompter).back(), AddNewPrompt);
        return screen;
    }

    // Counts the whole table with no filter on period or office, so the number is meaningful for
    // the screen only in tests that store rows for a single period.
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM SpEdTaxAlloc")).toLong(); }
    // Finds the row by the unit's school id alone, which is unambiguous only while each unit has
    // one row. The copy test has several rows for one school id and therefore uses its own query.
    // The column name is pasted into the SQL because an identifier cannot be bound as a parameter.
    Value stored(qint32 school, const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM SpEdTaxAlloc WHERE SCHOOL_ID = ?").arg(QLatin1String(column)),
            {school});
    }
    // 89 is the FORM_NO under which LEA_FORMS_STATUS keeps this screen's status row; the copy test
    // inserts its row with the same number.
    Value status(const char* column) { return statusValue(89, QString::fromLatin1(column)); }
};

TEST_F(frmSpEdTaxAllocTest, ThePageTakesThreeDigitsAndNineDecimalsAndNamesTheUnit)
{
    ctlSpEdTaxAlloc_1 page;
    page.resize(740, 400);
    auto* box = page.box(QStringLiteral("TaxPer"));
    // The box drops digits beyond its limits instead of rounding or refusing the whole entry: the
    // 4 of "1234" is lost and leaves 123, and the tenth decimal of "1.1234567891" is lost and
    // leaves 1.123456789.
    const struct {
        const char* typed;
        double value;
        const char* shown;
    } typing[] = {
        {"12.5", 12.5, "12.500000000"},
        {"1234", 123, "123.000000000"},
        {"1.1234567891", 1.123456789, "1.123456789"},
    };
    for (const auto& t : typing) {
        SCOPED_TRACE(t.typed);
        // The box is reused for each case, so it is emptied first; otherwise the digits of the
        // last case would count against the three-digit limit.
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(t.typed));
        EXPECT_DOUBLE_EQ(page.value(QStringLiteral("TaxPer")), t.value);
        // Loaded into a box that is not being typed in, the value shows in the page's format.
        ctlSpEdTaxAlloc_1 shown;
        shown.setValue(QStringLiteral("TaxPer"), t.value);
        EXPECT_EQ(shown.box(QStringLiteral("TaxPer"))->text(), QString::fromLatin1(t.shown));
    }

    // A name appears only if district id and school id belong to the same unit: 61040 with 5199001
    // gives the Regional SELPA, while 61040 with 5199002 gives nothing. The id is shown either
    // way, padded to two digits, so "7" becomes "07".
    const struct {
        qint32 school;
        const char* district;
        const char* shown;
        const char* name;
    } units[] = {
        {5199001, "", "", ""},
        {5199001, "7", "07", ""},
        {5199001, "61040", "61040", "Marrowmere Regional SELPA"},
        {5199002, "61040", "61040", ""}, // another school id
        {0, "61040", "61040", ""},       // the district's own row, type 3
        {5199002, "61010", "61010", "Marrowmere North SELPA"},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.district);
        // The setter below takes only the district id; the school id reaches the lookup through
        // this global. It must be set first, or the page would look up the unit with the previous
        // case's school.
        core::gNewRecResSchoolID = u.school;
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(u.district));
        // Despite their names, these two captions hold the unit's district id and SELPA name on
        // this page, not a county.
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyID")), QString::fromLatin1(u.shown));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(u.name));
        // An id and its name side by side, never one over the other.
        const auto* id = page.findChild<QLabel*>(QStringLiteral("lblCountyID"));
        const auto* name = page.findChild<QLabel*>(QStringLiteral("lblCountyName"));
        // A fatal check, because the lines below dereference both labels.
        ASSERT_TRUE(id && name);
        EXPECT_LT(id->x() + id->width(), name->x());
        // The label must be at least as wide as its text when drawn in its own font, or the id
        // would be cut off.
        EXPECT_GE(id->width(), id->fontMetrics().horizontalAdvance(id->text()));
    }
}

TEST_F(frmSpEdTaxAllocTest, TabAndEnterReachThePercentageOnly)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addUnit(*screen, RegionalSelpa);
    auto* page = screen->recordPage();
    // Tab and Return must behave alike, so the same walk is made with each. The spy is created
    // inside the loop and starts from zero for each key.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        page->box(QStringLiteral("TaxPer"))->setFocus();
        QSignalSpy ends(page, &entry::FieldGridControl::OnReachEnd);
        QStringList visited;
        for (int step = 0; step < 3; ++step) {
            // The focus is noted before the stroke, so the list holds the place each of the three
            // strokes starts from, beginning with the percentage box.
            QWidget* focused = QApplication::focusWidget();
            visited << (focused ? focused->objectName() : QString());
            QTest::keyClick(focused, key);
        }
        // Past the box the page ends and the screen brings the focus back to it.
        QStringList boxes;
        // Keeps only the entry boxes: names that start with "txt", without the "txtDUMMY" ones.
        // Other widgets that hold the focus in passing are allowed and do not count.
        for (const QString& name : visited)
            if (name.startsWith(QLatin1String("txt")) && !name.startsWith(QLatin1String("txtDUMMY")))
                boxes << name;
        // Comparing the number of boxes visited with the visits to txtTaxPer shows that no other
        // box took the focus. An empty list would satisfy this as well, 0 against 0, which is why
        // the next check asks for at least one visit.
        EXPECT_EQ(boxes.count(), boxes.count(QStringLiteral("txtTaxPer"))) << visited.join(u' ').toStdString();
        EXPECT_GE(boxes.count(), 1);
        EXPECT_EQ(ends.count(), 3) << "each stroke passes the page's end";
    }
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}

TEST_F(frmSpEdTaxAllocTest, AddsTheCountysUnitsSavesWithoutACalculationAndChecksTheSum)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    QStringList offered;
    // The answer is arranged before the click, since the click does not return until the dialog
    // has closed. No unit is chosen here, so the table stays empty and the add-new message comes
    // again.
    answerUnit(QString(), &offered);
    prompter.expect(PromptKind::Message);
    screen->cmdAddNew->click();
    // Both units are offered in order of name, North before Regional, although North was added to
    // the directory later and has the higher school id.
    EXPECT_EQ(offered, (QStringList{NorthSelpa, RegionalSelpa}));
    EXPECT_EQ(tests::messagesOf(prompter).back(), AddNewPrompt);

    addUnit(*screen, RegionalSelpa);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyName")), RegionalSelpa);
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("60"));
    // The prompt count is taken just before the click, so comparing it afterwards catches a
    // message that the screen should not show. The command saves the row even though this form has
    // nothing to calculate.
    const auto shown = prompter.prompts().size();
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().size(), shown); // no calculation, so no word about one
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(5199001, "RES_SCHOOL_DISTRICT_ID").toLong(), 61040);
    EXPECT_EQ(stored(5199001, "ResSchoolDistName").toString(), RegionalSelpa);
    EXPECT_EQ(stored(5199001, "TaxPer").toDouble(), 60.0);
    // The row keeps two district ids apart: RES_SCHOOL_DISTRICT_ID is the unit's, 61040, and
    // SCHOOL_DISTRICT_ID is the reporting office's, 10512. SCHOOL_ID is the unit's too, which is
    // why stored() can search by it.
    EXPECT_EQ(stored(5199001, "SCHOOL_DISTRICT_ID").toLong(), 10512);
    EXPECT_FALSE(stored(5199001, "CERT_KEY").isNull());
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);

    // A unit with a row is refused in the dialog.
    bool refused = false;
    answerUnit(RegionalSelpa, nullptr, &refused);
    prompter.expect(PromptKind::Message);
    screen->cmdAddNew->click();
    EXPECT_TRUE(refused) << tests::messagesOf(prompter).join(u'|').toStdString();
    EXPECT_TRUE(tests::messagesOf(prompter).contains(QStringLiteral("Record already exists for this selection")));
    EXPECT_EQ(records(), 1);

    addUnit(*screen, NorthSelpa);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // The shares must add up to 100. Here 60 + 30 = 90 gives one error and an error report; with
    // 40 in place of 30 the sum is 100, and a message replaces the report. The edit check also
    // saves, as the row count of 2 and the stored 40 show.
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("30"));
    screen->cmdEditCheck->click();
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(status("NUM_ERROR").toLong(), 1);
    EXPECT_EQ(shownErrorReports.size(), 1u);

    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("40"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
    EXPECT_EQ(stored(5199002, "TaxPer").toDouble(), 40.0);

    // Moves and the counter.
    screen->cmdMoveFirst->click();
    // Regional comes first among the records, unlike in the dialog, where the units are ordered by
    // name.
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("TaxPer")), 60.0);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyName")), RegionalSelpa);
    screen->cmdMoveNext->click();
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyName")), NorthSelpa);
    // Fails if a scripted prompt never came up, so an expected message that is missing does not go
    // unnoticed.
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmSpEdTaxAllocTest, CancelAfterAddNewAddsNothingAndDeletingTheLastResetsTheStatusRow)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addUnit(*screen, RegionalSelpa);
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("50"));
    screen->cmdRecalculate->click();
    addUnit(*screen, NorthSelpa);
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("5"));
    screen->cmdCancel->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    // Saving right after Cancel must not bring the dropped unit back or write its 5 into the
    // remaining row, which still holds 50.
    screen->mnuFile_Save->trigger();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(5199001, "TaxPer").toDouble(), 50.0);

    // Adding the same unit again works because the cancelled one left no row behind; otherwise the
    // dialog would refuse it as a duplicate.
    addUnit(*screen, NorthSelpa);
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("50"));
    screen->cmdRecalculate->click();
    // The note belongs to the form as a whole, not to one unit. It must therefore survive the
    // first delete, which leaves one row, and go with the second, which leaves none.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, 51, 10512, 0, 'SpEdTaxAlloc', 2, 'n')"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(status("NUM_RECORD").toLong(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 1);
    // The last delete raises two prompts in this order, the question and then the add-new message,
    // while the delete before it raised only the question.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_TRUE(status("CERTIFICATE_NUMBER").isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
}

TEST_F(frmSpEdTaxAllocTest, PrintsEachUnitsShareWithTheAllocatedAndUnallocatedPercentages)
{
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "COUNTY_NAME, SCHOOL_DISTRICT_NAME, SELPA_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION) "
                           "VALUES (2017, 51, 61030, 5199003, 'Marrowmere', 'Marrowmere Joint Union High School "
                           "District', 'Marrowmere Coast SELPA', 5, 'OPEN', '5103')"));
    // Writes rows straight into the table, because the dialog offers only units from the directory
    // and the last row stored below belongs to a unit that is not in it.
    const auto store = [this](qint32 school, qint32 district, const char* name, double share) {
        execute(QStringLiteral("INSERT INTO SpEdTaxAlloc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RES_SCHOOL_DISTRICT_ID, ResSchoolDistName, TaxPer) "
                               "VALUES (2017, 2, 51, 10512, ?, ?, ?, ?)"),
            {school, district, QString::fromLatin1(name), share});
    };
    store(5199001, 61040, "Marrowmere Regional SELPA", 50);
    store(5199002, 61010, "Marrowmere North SELPA", 30);
    store(5199003, 61030, "Marrowmere Coast SELPA", 15);
    // A unit the directory does not hold: not printed, but not unallocated either.
    store(5199009, 61050, "Vanished SELPA", 2);
    auto screen = openScreen<frmSpEdTaxAlloc>();
    ASSERT_TRUE(screen);
    screen->cmdRecalculate->click(); // the status row the print asks for
    const QString text = print(*screen);
    EXPECT_TRUE(text.contains(QStringLiteral("SELPA AU"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("61040\\s+Marrowmere Regional SELPA\\s+50.000000000"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Marrowmere North SELPA")));
    EXPECT_TRUE(text.contains(QStringLiteral("15.000000000")));
    EXPECT_FALSE(text.contains(QStringLiteral("Vanished SELPA")));
    // The allocated figure adds up the printed units, 50 + 30 + 15 = 95. The unallocated one is
    // taken from all stored rows, 100 - (95 + 2) = 3, so the two printed figures add up to 98 and
    // not 100.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Percentage Allocated\\s+95.000000000"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Percentage Unallocated\\s+3.000000000"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
}

TEST_F(frmSpEdTaxAllocTest, TheReportSaysWhatToCheckWithoutAPrinter)
{
    auto report = screens::selpa_tax::createRptSpEdTaxAlloc();
    auto rows = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM SpEdTaxAlloc"));
    report->setDataSource(*rows);
    // The count has to be overridden before printing starts. With no printer the report returns
    // false and shows a message, of which only the opening sentence is compared.
    platform::report::printerService().overrideInstalledPrinterCount(0);
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(report->printReport());
    EXPECT_TRUE(tests::messagesOf(prompter).back().startsWith(
        QStringLiteral("Cannot print due to a problem with the current printer setup.")));
    EXPECT_TRUE(prompter.scriptDone());
}

namespace {

// Runs the copy dialog as the user does once it is up: chooses the units
// whose texts begin with these district ids, moves them right, copies and
// closes; notes what the left list offered.
void copyUnits(const QStringList& districts, QStringList* offered)
{
    // Triggering the copy command blocks inside the dialog's own event loop, so the clicks have to
    // come from a timer that fires in that loop. Start this before triggering the command.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The district list is captured by value because the caller's list is a temporary. The offered
    // list is only a pointer and must live until the dialog has been answered.
    QObject::connect(timer, &QTimer::timeout, [timer, districts, offered] {
        auto* dialog = qobject_cast<screens::dialogs::frmSelpaCopy*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the clicks, so that a message box opened by one of them cannot let the
        // timer fire again and repeat the answers. deleteLater is used because the timer is still
        // delivering its signal.
        timer->stop();
        timer->deleteLater();
        for (int i = 0; i < dialog->lstSchools->count(); ++i) {
            QListWidgetItem* item = dialog->lstSchools->item(i);
            *offered << item->text();
            for (const QString& district : districts)
                if (item->text().startsWith(district))
                    item->setSelected(true);
        }
        dialog->cmdRight->click();
        dialog->cmdAddNew->click();
        dialog->cmdCancel->click();
    });
    timer->start();
}

} // namespace

TEST_F(frmSpEdTaxAllocTest, CopyDataIsOffAfterP1AndWhileEditing)
{
    // Replaces the period 2 chosen by SetUp. Period 1 has no earlier period to copy from, so the
    // command is disabled.
    setPeriod(1, QStringLiteral("1"));
    selectScreen(QStringLiteral("SPEDTAXALLOC"), {51, 10512, 0});
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->mnuCopy->isEnabled());
    // Closed explicitly because the assignment below opens the new screen before it destroys the
    // old one.
    screen->close();

    setPeriod(2, QStringLiteral("2"));
    selectScreen(QStringLiteral("SPEDTAXALLOC"), {51, 10512, 0});
    screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->mnuCopy->isEnabled());
    // In period 2 the command is available even without anything to copy; the lack of period 1
    // rows is reported only once it is used.
    prompter.expect(PromptKind::Message);
    screen->mnuCopy->trigger();
    EXPECT_EQ(tests::messagesOf(prompter).back(), u"Data does not exist");
    addUnit(*screen, RegionalSelpa);
    // The unsaved new record turns the command off, and saving turns it on again.
    EXPECT_FALSE(screen->mnuCopy->isEnabled());
    typeInto(*screen, QStringLiteral("TaxPer"), QStringLiteral("5"));
    screen->cmdRecalculate->click();
    EXPECT_TRUE(screen->mnuCopy->isEnabled());
}

TEST_F(frmSpEdTaxAllocTest, CopyDataCopiesTheChosenUnitsOfThePreviousPeriodOnly)
{
    // CERT_KEY is stored as 1 as a marker. The copy must replace it in each row of the target
    // period, and a count of rows still holding 1 shows whether it did.
    const auto store = [this](qint32 period, qint32 district, qint32 school, double share) {
        execute(QStringLiteral("INSERT INTO SpEdTaxAlloc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RES_SCHOOL_DISTRICT_ID, ResSchoolDistName, TaxPer, CERT_KEY) "
                               "VALUES (2017, ?, 51, 10512, ?, ?, 'unit', ?, 1)"),
            {period, school, district, share});
    };
    // Copying always takes the period just before the selected one, so the passes go from 1 to 2
    // and from 2 to 3. The table is emptied first because the first pass leaves rows in period 2,
    // which the second uses as its source.
    for (const qint32 to : {2, 3}) {
        SCOPED_TRACE(to);
        execute(QStringLiteral("DELETE FROM SpEdTaxAlloc"));
        const qint32 from = to - 1;
        store(from, 61040, 5199001, 50);
        store(from, 61010, 5199002, 12.5);
        store(from, 61040, 5199002, 7); // the ids of the two units crossed: no unit of its own
        store(to, 61040, 5199001, 10);  // replaced
        store(to, 61050, 5199005, 33);  // not chosen: stays
        setPeriod(to, QString::number(to));
        selectScreen(QStringLiteral("SPEDTAXALLOC"), {51, 10512, 0});
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 89"));
        // The planted values show what the copy resets and what it keeps: the error and warning
        // counts fall to 0 and certificate 77 is replaced, but the date of the last edit check
        // stays.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                               "LAST_EDIT_CHECK_DATE) VALUES (89, 51, 10512, 0, ?, 2017, 2, 2, 1, 77, "
                               "'2017-03-01 10:00:00')"),
            {to});
        auto screen = openScreen<frmSpEdTaxAlloc>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->Text2->text(), u"1 of 2");

        QStringList offered;
        copyUnits({QStringLiteral("61040"), QStringLiteral("61010")}, &offered);
        prompter.expect(PromptKind::Message);
        screen->mnuCopy->trigger();
        EXPECT_EQ(tests::messagesOf(prompter).back(), u"Copy operation completed");
        EXPECT_TRUE(offered.contains(QStringLiteral("61010 Alder Creek Elementary School District     12.500000000%")))
            << offered.join(u'|').toStdString();
        // Filters by period, school and district together, since the crossed row shares its school
        // id with one unit and its district id with the other.
        const QString current = QStringLiteral("SELECT %1 FROM SpEdTaxAlloc WHERE PERIOD_ID = %2 AND SCHOOL_ID = %3 "
                                               "AND RES_SCHOOL_DISTRICT_ID = %4");
        EXPECT_EQ(scalar(current.arg("TaxPer").arg(to).arg(5199001).arg(61040)).toDouble(), 50.0);
        EXPECT_EQ(scalar(current.arg("TaxPer").arg(to).arg(5199002).arg(61010)).toDouble(), 12.5);
        // The crossed row starts with the chosen id 61040, yet it must not reach the target
        // period, because no unit has that pair of ids.
        EXPECT_TRUE(scalar(current.arg("TaxPer").arg(to).arg(5199002).arg(61040)).isNull());
        EXPECT_EQ(scalar(current.arg("TaxPer").arg(to).arg(5199005).arg(61050)).toDouble(), 33.0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SpEdTaxAlloc WHERE PERIOD_ID = ? AND CERT_KEY = 1"),
                      {to})
                      .toLong(),
            0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SpEdTaxAlloc WHERE PERIOD_ID = ?"), {from}).toLong(), 3);
        // Three rows result: 61040 replaced in place, 61010 added and 61050 left alone. The source
        // period keeps its three rows as well.
        EXPECT_EQ(status("NUM_RECORD").toLong(), 3);
        EXPECT_EQ(status("NUM_ERROR").toLong(), 0);
        EXPECT_EQ(status("NUM_WARNING").toLong(), 0);
        EXPECT_NE(status("CERTIFICATE_NUMBER").toLong(), 77);
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE").toString(), u"3/1/2017 10:00:00 AM");
        // The screen shows the rows as stored now.
        EXPECT_EQ(screen->Text2->text(), u"1 of 3");
        // The reloaded rows must not count as an edit, or closing the screen would ask whether to
        // save.
        EXPECT_FALSE(screen->isDirty());
        screen->close();
    }
}

} // namespace
