/*
 * Drives the charter ADA allocation screen through its own widgets against the fixture's database,
 * and compares what is stored, what is shown and what is printed. The fixture seeds one charter
 * school with a saved funded ADA row and a status row. The tests then open the allocation screen
 * directly, or from the funded ADA screen's button, or print its report. Both screens share one
 * status row and one group number, so many checks read that row back after a save or a delete.
 * Prompts must be queued on the prompter before the action that raises them, and work inside a
 * modal window must be scheduled before the click that opens it.
 */
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/AttCsFundADAAllocationTotals.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <set>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmAttCsFundADA;
using screens::charter::frmAttCsFundADAAllocation;
using tests::shownValue;
using tests::typeInto;

constexpr qint32 County = 51;
constexpr qint32 Year = 2017;
constexpr qint32 District = 10512;
constexpr qint32 School = 5130021; // Marrowmere Community Charter, charter type 1
// The funded ADA screen and the allocation screen both carry this number, so a save in either one
// updates the same LEA_FORMS_STATUS row.
constexpr qint32 FormNo = 512;
const QString Marrowmere = QStringLiteral("Marrowmere");
const QString Brightwater = QStringLiteral("Brightwater Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
// The id stored in RES_SCHOOL_DISTRICT_ID when Brightwater is chosen in the new record dialog.
// Tests that add Quarry Hill look its row up as 61040.
constexpr qint32 Residence = 61020; // Brightwater
// The notice for a school with no allocation rows. It comes up on opening, after cancelling the
// sole new record, after a cancelled dialog and after the last delete, so each of these steps has
// to expect a message first.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");

// The Marrowmere Community Charter at P-2, its funded ADA row saved, as its
// own contact opens it from the main window.
class frmAttCsFundADAAllocationTest : public tests::ProgramFixture {
protected:
    // The base fixture must be set up first, since the logon, the period and the inserts all work
    // on what it prepares. The literal 2 in the SQL has to agree with setPeriod(2), and the ids
    // with selectScreen, or the screens would look for other rows than the ones seeded here.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Rafael Okonkwo"));
        setPeriod(2);
        selectScreen(QStringLiteral("ATTCSFUNDADA"), {County, District, School});
        execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, 2, ?, ?, ?, 0, 0, '__/__/____', 0, 180, "
                               "'Site-based')"),
            {Year, County, District, School});
        execute(QStringLiteral("INSERT INTO AttCsFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, NumberOfSchDayST) VALUES (?, 2, ?, ?, ?, 180)"),
            {Year, County, District, School});
        // The status row the funded ADA screen's save wrote.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = ?"), {FormNo});
        // The delete before this leaves exactly one row for the form. Its number 77 is a marker: a
        // later test checks that the number is no longer 77, which shows that it was rewritten.
        // LAST_EDIT_CHECK_DATE is left out, so a test can tell a plain save, which keeps it null,
        // from a check, which fills it.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                               " SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE,"
                               " CERTIFICATE_NUMBER) VALUES (?, 2, ?, ?, ?, ?, 1, 0, 0, '2017-10-01T09:00:00', 77)"),
            {Year, County, District, School, FormNo});
    }

    // The caller says through empty whether the school has no allocation rows. It must match the
    // database, because it decides whether the opening notice is expected. The result can be null,
    // so tests assert it before use.
    std::unique_ptr<frmAttCsFundADAAllocation> openAllocation(bool empty = true)
    {
        if (empty)
            prompter.expect(PromptKind::Message);
        auto screen = frmAttCsFundADAAllocation::open();
        if (!screen)
            return nullptr;
        EXPECT_TRUE(tests::showActive(*screen));
        return screen;
    }
    // The dialog's answer is arranged before the click, because the click is what brings the
    // dialog up. An empty district stands for cancelling it. Afterwards the screen is made active
    // again and waited for, so that the typing that follows goes to it and not to the closed
    // dialog.
    void addRecord(frmAttCsFundADAAllocation& screen, const QString& district)
    {
        tests::answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    // The cast gives null when the column's control is not a check box, so column must name one of
    // the two Other_ flags.
    static QCheckBox* flag(const frmAttCsFundADAAllocation& screen, const char* column)
    {
        return qobject_cast<QCheckBox*>(screen.recordPage()->control(QString::fromLatin1(column)));
    }
    // Written straight to the table, so the status row does not count the track until the
    // allocation screen next saves or deletes. Tracks are the third table, after the school's row
    // and its allocations, that the record count covers.
    void insertTrack(qint32 track)
    {
        execute(QStringLiteral("INSERT INTO AttCsFundADATrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT) VALUES (?, 2, ?, ?, ?, ?, 90)"),
            {Year, County, District, School, track});
    }
    // The allocation screen opened from the funded ADA screen's button: adds
    // a record for the district, types its TK/K-3 county community school
    // ADA, saves and closes; gives the group number the save computed.
    qint32 allocateThroughTheButton(frmAttCsFundADA& funded, const QString& district, const QString& typed)
    {
        // Stays false if the lambda below does not run to its end. A failed ASSERT inside the
        // lambda leaves only the lambda, so this is how the outer function notices.
        bool ran = false;
        qint32 groupNumber = 0;
        // cmdADA->click() does not return while the allocation screen is open as a modal window.
        // The work is therefore queued first with a zero timer and runs inside that window's event
        // loop. Capturing the locals by reference works because the click returns after the lambda
        // has closed the screen.
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<frmAttCsFundADAAllocation*>(QApplication::activeModalWidget());
            ASSERT_TRUE(screen);
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
            // The school and the form number must arrive from the calling screen; the save relies
            // on them to find the shared status row.
            EXPECT_EQ(screen->GParam.SchoolId, School);
            EXPECT_EQ(screen->GParam.FormNo, FormNo);
    EXPECT_EQ(tests::moveButtonCaptions(*screen), (QStringList{"<<", "<", ">", ">>"}));
            addRecord(*screen, district);
            typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), typed);
            screen->cmdRecalculate->click();
            // CertKey holds the group number once the save has run, so it is read after
            // cmdRecalculate and before cmdClose ends the modal window.
            groupNumber = screen->GParam.CertKey;
            ran = true;
            screen->cmdClose->click();
        });
        // The notice depends on the stored rows and not on the caller. When one test allocates to
        // two districts in turn, the first call finds 0 rows and expects the message, while the
        // second finds 1 row and expects none.
        if (allocations() == 0)
            prompter.expect(PromptKind::Message); // "Click Add New to add a new record"
        funded.cmdADA->click();
        EXPECT_TRUE(ran);
        return groupNumber;
    }

    // Bypasses the screen, so no total is computed and no district name is filled in. The
    // residence county is the school's own. The amount also serves as a mark by which a test
    // recognises which row is on the page.
    void insertAllocation(qint32 residence, double communityTK3 = 0)
    {
        execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                               "CountyCommunitySchools_GradesTKTO3) VALUES (?, 2, ?, ?, ?, ?, ?, ?)"),
            {Year, County, District, School, County, residence, communityTK3});
    }
    // The column is pasted into the SQL as text, not bound, so an expression works too: two names
    // joined with ||, or the constant 1 to ask whether the row exists. The residence alone picks
    // the row, which is enough because a test keeps one row per residence. No row gives a null
    // value.
    Value allocation(const QString& column, qint32 residence)
    {
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsFundADAAllocation WHERE RES_SCHOOL_DISTRICT_ID = ?"),
            {residence});
    }
    qint64 allocations() { return scalar(QStringLiteral("SELECT COUNT(*) FROM AttCsFundADAAllocation")).toLong(); }
    // The placeholder makes a comparison fail with a readable text when nothing was asked, instead
    // of calling back() on an empty list.
    QString lastPrompt() const
    {
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }

    // Prints the allocation report from the funded ADA screen into a PDF and gives its pages' text.
    QStringList printAllocation(const QString& sample)
    {
        // Any PDF left by an earlier run is removed first, so that its pages cannot pass for this
        // run's. When nothing is printed the result is an empty list.
        const QString pdf = tests::reportSampleFolder() + u'/' + sample;
        QFile::remove(pdf);
        printToPdf(pdf);
        auto funded = openScreen<frmAttCsFundADA>();
        if (!funded)
            return {};
        // trigger() blocks in the print choice dialog, so the choice is queued beforehand. The
        // dialog is found as the active modal widget, and the third option has to be set before
        // cmdClose ends the dialog.
        QTimer::singleShot(0, [] {
            auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->optReportThree->click();
            dialog->cmdClose->click();
        });
        funded->mnuFile_Print->trigger();
        return tests::pdfPages(pdf);
    }
};

// --- Totals -----------------------------------------------------------------

struct TypedTotalsCase {
    const char* name;
    // Field names with the text to type, kept as strings so the values go through the screen's own
    // input handling.
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, double>> expected; // every other computed column is 0
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure output
// instead of the raw bytes of the struct.
void PrintTo(const TypedTotalsCase& c, std::ostream* out) { *out << c.name; }

class FundAllocationScreenTotals : public frmAttCsFundADAAllocationTest,
                                   public ::testing::WithParamInterface<TypedTotalsCase> {};

TEST_P(FundAllocationScreenTotals, SaveAddsUpEveryTotalAndShowsItOnACleanPage)
{
    const TypedTotalsCase& c = GetParam();
    auto screen = openAllocation();
    ASSERT_TRUE(screen);
    addRecord(*screen, Brightwater);
    // Totals typed over are replaced by the computed ones.
    for (const auto& [field, text] : c.typed)
        typeInto(*screen, QString::fromLatin1(field), QString::fromLatin1(text));
    // Ticked before the save so that its value of 1 is stored along with the amounts. If a flag
    // were summed by mistake, Other_Total or ADATotal_Total would come out 1 too high.
    flag(*screen, "Other_Opportunity")->click();
    save(*screen);
    EXPECT_FALSE(screen->isDirty());

    // Collects the columns that the case names, so that the loop over the formula steps can
    // require 0 in all other targets. That catches an amount added into a wrong column, and a step
    // newly added to the formula list is covered without touching the cases.
    std::set<QString> expectedTargets;
    for (const auto& [column, value] : c.expected) {
        expectedTargets.insert(QString::fromLatin1(column));
        EXPECT_DOUBLE_EQ(allocation(QString::fromLatin1(column), Residence).toDouble(), value) << column;
        EXPECT_DOUBLE_EQ(shownValue(*screen, QString::fromLatin1(column)), value) << column;
    }
    for (const formulas::FormulaStep& step : screens::charter::attCsFundADAAllocationTotals()) {
        if (!expectedTargets.count(step.target)) {
            EXPECT_DOUBLE_EQ(allocation(step.target, Residence).toDouble(), 0) << step.target.toStdString();
            EXPECT_DOUBLE_EQ(shownValue(*screen, step.target), 0) << step.target.toStdString();
        }
    }
    // The ticked flag is stored as 1, the other as 0; neither enters a total.
    EXPECT_EQ(allocation(QStringLiteral("Other_Opportunity"), Residence).toLong(), 1);
    EXPECT_EQ(allocation(QStringLiteral("Other_SpecializedSecondarySchools"), Residence).toLong(), 0);

    // The next keystroke edits again.
    typeInto(*screen, QStringLiteral("Other_Grades9TO12"), QStringLiteral("1"));
    EXPECT_TRUE(screen->isDirty());
    EXPECT_FALSE(screen->cmdAddNew->isEnabled());
    // Cancel discards the unsaved 1 and puts the stored value back on the page.
    screen->cmdCancel->click();
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("Other_Grades9TO12")), 0);
}

// In the first case all amounts lie in the TK/K-3 span: 1.25 + 2 + 0.5 + 0.25 + 3 = 7, so that
// span's total and the grand total are both 7. In the second, the classroom-based amounts give 4 -
// 2.5 + 0.75 = 2.25 in ADATotal_Total_CB, while ADATotal_Total stays at the single plain 1. An
// amount in a _CB column must not reach a plain total, nor the reverse. New cases must list each
// computed column that is not 0.
INSTANTIATE_TEST_SUITE_P(Cases, FundAllocationScreenTotals,
    ::testing::Values(
        TypedTotalsCase{"first_span_of_each_plain_line",
            {{"CountyCommunitySchools_GradesTKTO3", "1.25"}, {"SpEd_SpecialDayClass_GradesTKTO3", "2"},
                {"SpEd_56366_GradesTKTO3", "0.5"}, {"ExtYearSpEd_56366_GradesTKTO3", "0.25"},
                {"Other_GradesTKTO3", "3"}},
            {{"CountyCommunitySchools_Total", 1.25}, {"SpEd_SpecialDayClass_Total", 2}, {"SpEd_56366_Total", 0.5},
                {"ExtYearSpEd_56366_Total", 0.25}, {"Other_Total", 3}, {"ADATotal_GradesTKTO3", 7},
                {"ADATotal_Total", 7}}},
        TypedTotalsCase{"classroom_based_only_into_classroom_based",
            {{"SpEd_56366_Grades4TO6", "1"}, {"SpEd_56366_Grades4TO6_CB", "4"}, {"Other_Grades9TO12_CB", "-2.5"},
                {"ExtYearSpEd_56366_Grades7TO8_CB", "0.75"}},
            {{"SpEd_56366_Total", 1}, {"SpEd_56366_Total_CB", 4}, {"Other_Total_CB", -2.5},
                {"ExtYearSpEd_56366_Total_CB", 0.75}, {"ADATotal_Grades4TO6", 1}, {"ADATotal_Grades4TO6_CB", 4},
                {"ADATotal_Grades9TO12_CB", -2.5}, {"ADATotal_Grades7TO8_CB", 0.75}, {"ADATotal_Total", 1},
                {"ADATotal_Total_CB", 2.25}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Records ----------------------------------------------------------------

TEST_F(frmAttCsFundADAAllocationTest, OpensEmptyWithItsNoticeAddsTwoDistrictsAndWritesTheCallersStatusRow)
{
    auto screen = openAllocation();
    ASSERT_TRUE(screen);
    EXPECT_EQ(lastPrompt(), AddNewPrompt);
    EXPECT_EQ(screen->windowTitle(), u"ADA Allocation");
    EXPECT_EQ(screen->GParam.FormNo, FormNo);
    // The empty counter has a space on either side; the counter of a screen with records has none.
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_FALSE(screen->cmdEditCheck->isVisible());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
    EXPECT_FALSE(screen->cmdRecalculate->isEnabled());

    // Cancel after choosing adds nothing; neither does a dialog cancelled.
    addRecord(*screen, Brightwater);
    // The new record counts at once, though nothing is stored until the save.
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("4"));
    // Cancelling the sole new record leaves the screen empty again, so the notice returns and must
    // be expected before the click.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(lastPrompt(), AddNewPrompt);
    // With no record on the page a save must not write a row; the count of 0 further down covers
    // this step as well.
    save(*screen);
    prompter.expect(PromptKind::Message);
    addRecord(*screen, QString());
    EXPECT_EQ(lastPrompt(), AddNewPrompt);
    EXPECT_EQ(allocations(), 0);
    EXPECT_FALSE(screen->recordPage()->isEnabled());

    addRecord(*screen, Brightwater);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), Brightwater);
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("12.5"));
    save(*screen);
    addRecord(*screen, QuarryHill);
    // The second record starts blank: the 12.5 and the flags of the record shown before it must
    // not carry over.
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3")), 0);
    EXPECT_FALSE(flag(*screen, "Other_Opportunity")->isChecked());
    typeInto(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("-3"));
    save(*screen);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    EXPECT_EQ(allocations(), 2);
    // The save stores the names chosen in the dialog beside the ids. Both are read in one query by
    // joining the columns.
    EXPECT_EQ(allocation(QStringLiteral("ResCountyName || '/' || ResSchoolDistName"), 61040).toString(),
        Marrowmere + u'/' + QuarryHill);
    EXPECT_DOUBLE_EQ(allocation(QStringLiteral("ADATotal_Total"), 61040).toDouble(), -3);
    EXPECT_NE(allocation(QStringLiteral("CERT_KEY"), 61040).toLong(), 0);
    // The number and count cover the school's row and its two allocations.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 3);
    // The status row takes the number of the whole group as the screen holds it, which is a
    // different thing from the CERT_KEY of a single allocation row.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_TRUE(statusValue(507, QStringLiteral("NUM_RECORD")).isNull()) << "no other screen's status row";

    // Closing with an edit asks; No keeps what is stored, and the shared
    // residence choice is forgotten either way.
    typeInto(*screen, QStringLiteral("Other_Grades4TO6"), QStringLiteral("8"));
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
    // Null and 0 both mean that the 8 was not stored. Either is accepted, since the test does not
    // depend on how an untouched amount is kept.
    EXPECT_TRUE(allocation(QStringLiteral("Other_Grades4TO6"), 61040).isNull()
        || allocation(QStringLiteral("Other_Grades4TO6"), 61040).toDouble() == 0);
    EXPECT_EQ(core::gNewRecResCountyID, 0);
    EXPECT_EQ(core::gNewRecResDistrictID, 0);
    EXPECT_TRUE(core::gNewRecTableName.isEmpty());
}

TEST_F(frmAttCsFundADAAllocationTest, AtItsOwnSizeEveryColumnAndTextShowsWhole)
{
    // One stored row puts a record on the page, so the boxes are checked as a user with data sees
    // them.
    insertAllocation(61020, 1);
    auto screen = openAllocation(false);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->size(), QSize(1000, 660));
    for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12", "Total"}) {
        const QWidget* box = tests::boxOf(*screen, QStringLiteral("CountyCommunitySchools_") + QLatin1String(span));
        ASSERT_NE(box, nullptr) << span;
        // visibleRegion() leaves out what a parent or scroll area clips, so it equals the full
        // size only when no part of the box is cut off.
        EXPECT_EQ(box->visibleRegion().boundingRect().size(), box->size()) << span << " is cut";
    }
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
}

TEST_F(frmAttCsFundADAAllocationTest, ARefusedSaveWritesNothingAndKeepsTheEdits)
{
    auto screen = openAllocation();
    ASSERT_TRUE(screen);
    addRecord(*screen, Brightwater);
    typeInto(*screen, QStringLiteral("Other_GradesTKTO3"), QStringLiteral("5"));
    // Taken before the refused save, so the whole status table can be compared afterwards and not
    // just the number.
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    // The status row cannot be written: the allocation row goes with it.
    execute(QStringLiteral("CREATE TRIGGER refuse_status BEFORE UPDATE ON LEA_FORMS_STATUS"
                           " WHEN NEW.FORM_NO = 512 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Two things are raised by one click: the database error, answered with Ignore, and then the
    // message to the user. Both are expected beforehand.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdRecalculate->click();
    EXPECT_EQ(lastPrompt(), u"The data could not be saved. The screen keeps what you entered.");
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(allocations(), 0);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("Other_GradesTKTO3")), 5);

    // With the trigger gone, the same click must succeed without retyping. This shows that the
    // failed attempt left the screen able to save and still holding the 5.
    execute(QStringLiteral("DROP TRIGGER refuse_status"));
    screen->cmdRecalculate->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(allocations(), 1);
    EXPECT_DOUBLE_EQ(allocation(QStringLiteral("ADATotal_Total"), Residence).toDouble(), 5);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
}

struct PositionCase {
    const char* name;
    // At most 3, the length of the residences array that the test draws on.
    int records;
    int moves; // presses of ">" from the first
    const char* counter;
    // The expected enabled state of the buttons, in the order first, previous, next, last, Add
    // New, Delete.
    bool first, previous, next, last, addNew, remove;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class FundAllocationPositions : public frmAttCsFundADAAllocationTest,
                                public ::testing::WithParamInterface<PositionCase> {};

TEST_P(FundAllocationPositions, CounterAndButtonsFollowThePosition)
{
    const PositionCase& c = GetParam();
    const qint32 residences[] = {61020, 61030, 61040};
    // Row i holds the amount i + 1, so the amount on the page tells which record is current. After
    // one press of ">" the second row shows 2, which is moves + 1.
    for (int i = 0; i < c.records; ++i)
        insertAllocation(residences[i], i + 1);
    auto screen = openAllocation(c.records == 0);
    ASSERT_TRUE(screen);
    for (int i = 0; i < c.moves; ++i)
        screen->cmdMoveNext->click();
    EXPECT_EQ(screen->Text2->text(), QString::fromLatin1(c.counter));
    EXPECT_EQ(screen->cmdMoveFirst->isEnabled(), c.first);
    EXPECT_EQ(screen->cmdMovePrevious->isEnabled(), c.previous);
    EXPECT_EQ(screen->cmdMoveNext->isEnabled(), c.next);
    EXPECT_EQ(screen->cmdMoveLast->isEnabled(), c.last);
    EXPECT_EQ(screen->cmdAddNew->isEnabled(), c.addNew);
    EXPECT_EQ(screen->cmdDelete->isEnabled(), c.remove);
    if (c.records > 0) {
        EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3")), c.moves + 1);
        // Typing, or ticking a flag, locks the moves, Add New and Delete.
        flag(*screen, "Other_SpecializedSecondarySchools")->click();
        EXPECT_TRUE(screen->isDirty());
        EXPECT_FALSE(screen->cmdMoveFirst->isEnabled() || screen->cmdMoveNext->isEnabled()
            || screen->cmdAddNew->isEnabled() || screen->cmdDelete->isEnabled());
        // Cancel must undo the tick and stay on the same record, so the counter is compared with
        // the same text again.
        screen->cmdCancel->click();
        EXPECT_FALSE(flag(*screen, "Other_SpecializedSecondarySchools")->isChecked());
        EXPECT_EQ(screen->Text2->text(), QString::fromLatin1(c.counter));
    }
}

// The case "last" has 3 records and 2 moves: the counter reads "3 of 3", going back is possible
// and going forward is not. With one record all four moves are off but Delete is on. With none,
// Add New is the one button of the six still enabled.
INSTANTIATE_TEST_SUITE_P(Cases, FundAllocationPositions,
    ::testing::Values(PositionCase{"empty", 0, 0, " 0 of 0 ", false, false, false, false, true, false},
        PositionCase{"one", 1, 0, "1 of 1", false, false, false, false, true, true},
        PositionCase{"first", 3, 0, "1 of 3", false, false, true, true, true, true},
        PositionCase{"middle", 3, 1, "2 of 3", true, true, true, true, true, true},
        PositionCase{"last", 3, 2, "3 of 3", true, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmAttCsFundADAAllocationTest, DeletesWriteTheThreeTablesNumberAndCountAndNeverReset)
{
    insertTrack(1);
    insertTrack(2);
    insertAllocation(61020, 1);
    insertAllocation(61030, 2);
    insertAllocation(61040, 3);
    // Gives each row of the three tables a number of its own that is not 0, such as 1001 for rowid
    // 1, so that rows which this screen does not save itself also have one when the group number
    // is formed.
    for (const char* table : {"AttCsFundADA", "AttCsFundADATrack", "AttCsFundADAAllocation"})
        execute(QStringLiteral("UPDATE %1 SET CERT_KEY = 1000 + rowid").arg(QLatin1String(table)));
    auto screen = openAllocation(false);
    ASSERT_TRUE(screen);
    save(*screen);
    // 1 main row, 2 track rows and 3 allocation rows.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 6);

    // Moves to the middle record, residence 61030, so that the delete has neighbours on both
    // sides. Answering No must leave all three rows.
    screen->cmdMoveNext->click();
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(allocations(), 3);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    // After a delete the screen returns to the first record, not to the neighbour of the deleted
    // one: the counter reads "1 of 2" and the amount is 1, that of residence 61020.
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_TRUE(allocation(QStringLiteral("1"), 61030).isNull());
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("CountyCommunitySchools_GradesTKTO3")), 1);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 5);
    // A 0 here would mean the number had been reset, and 77 that the seeded row had not been
    // rewritten.
    const qint64 afterFirst = statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong();
    EXPECT_NE(afterFirst, 0);
    EXPECT_NE(afterFirst, 77);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    // The last delete raises two prompts in this order: the question, then the notice that the
    // screen is empty.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(allocations(), 0);
    EXPECT_EQ(lastPrompt(), AddNewPrompt);
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    // The last one gone: the main and track rows' number, no reset.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 3);
    EXPECT_NE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AttCsFundADATrack")).toLong(), 2);
}

TEST_F(frmAttCsFundADAAllocationTest, TheGroupNumberIsTheCallingScreensAndTheCertifiedImports)
{
    {
        // The block closes the funded ADA screen before the allocation screen opens. Its save is
        // needed first, so that the school's row holds computed values when the group number is
        // formed from it.
        auto funded = openScreen<frmAttCsFundADA>();
        ASSERT_TRUE(funded);
        typeInto(*funded, QStringLiteral("CountyCommunitySchools_Grades4TO6"), QStringLiteral("3"));
        save(*funded);
    }
    insertAllocation(61020, 2);
    auto screen = openAllocation(false);
    ASSERT_TRUE(screen);
    save(*screen);
    // The reference value. The allocation screen, the certified import and the funded ADA screen
    // have to arrive at the same number for the same rows, so a change to how one of them forms it
    // must be made in all three.
    const qint32 allocationNumber = screen->GParam.CertKey;
    EXPECT_EQ(screen->GParam.NumRecord, 2);
    EXPECT_TRUE(screen->close());
    screen.reset();

    // The certified import numbers the same rows alike.
    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT * FROM AttCsFundADA WHERE FISCAL_YEAR = ? AND PERIOD_ID = 2 AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {Year, County, District, School});
    // Passed by reference and filled by the call: the school's row and its one allocation make 2.
    qint32 count = 0;
    core::clsGlobalParam context;
    core::gGlobalParam.CopyTo(context);
    EXPECT_EQ(exchange::getAttCsFundGroupCertKey(context, *rows, count), allocationNumber);
    EXPECT_EQ(count, 2);

    // So does the funded ADA screen's next save of its unchanged row.
    auto funded = openScreen<frmAttCsFundADA>();
    ASSERT_TRUE(funded);
    save(*funded);
    EXPECT_EQ(funded->GParam.CertKey, allocationNumber);
    EXPECT_EQ(funded->GParam.NumRecord, 2);
}

// --- From the charter funded ADA screen --------------------------------------

TEST_F(frmAttCsFundADAAllocationTest, OpensFromTheFundedScreenOnceSavedAndPutsTheContextBack)
{
    // Removes the row seeded by SetUp, so the funded ADA screen opens with nothing saved and its
    // button must refuse.
    execute(QStringLiteral("DELETE FROM AttCsFundADA"));
    auto funded = openScreen<frmAttCsFundADA>();
    ASSERT_TRUE(funded);
    // isVisibleTo() asks whether the button would show along with its window, so a button hidden
    // on purpose is told apart from a window not yet on screen.
    ASSERT_TRUE(funded->cmdADA->isVisibleTo(funded.get()));
    prompter.expect(PromptKind::Message);
    funded->cmdADA->click();
    EXPECT_EQ(lastPrompt(), frmAttCsFundADA::SaveBeforeAllocation);
    EXPECT_EQ(visibleWindow<frmAttCsFundADAAllocation>(), nullptr);

    typeInto(*funded, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("4"));
    save(*funded);
    allocateThroughTheButton(*funded, Brightwater, QStringLiteral("7"));
    // The number from the second call is the one kept, because it covers both allocations. The
    // count that the funded ADA screen takes back is 1 + 2 = 3.
    const qint32 groupNumber = allocateThroughTheButton(*funded, QuarryHill, QStringLiteral("-1.5"));
    EXPECT_EQ(allocations(), 2);
    EXPECT_DOUBLE_EQ(allocation(QStringLiteral("ADATotal_Total"), 61040).toDouble(), -1.5);
    EXPECT_EQ(funded->GParam.SchoolId, School);
    EXPECT_EQ(funded->GParam.FormNo, FormNo);
    EXPECT_EQ(core::gGlobalParam.SchoolId, School);
    EXPECT_EQ(funded->GParam.NumRecord, 3);
    EXPECT_EQ(funded->GParam.CertKey, groupNumber);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), groupNumber);
    EXPECT_FALSE(funded->isDirty());

    // Check/Save now passes the allocation gate and stores the same number.
    typeInto(*funded, QStringLiteral("CountyCommunitySchools_GradesTKTO3"), QStringLiteral("5"));
    // The check may raise prompts of its own, so the ones after this index are searched for the
    // single text that must not appear.
    const size_t promptsBefore = prompter.prompts().size();
    check(*funded);
    for (size_t i = promptsBefore; i < prompter.prompts().size(); ++i)
        EXPECT_NE(prompter.prompts()[i].text, frmAttCsFundADA::AllocationMissing);
    EXPECT_FALSE(funded->isDirty());
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull()) << "checked and saved";
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 3);
}

TEST_F(frmAttCsFundADAAllocationTest, ACloseInACorrectionModeKeepsTheAllocationsGroupNumber)
{
    int reasons = 0;
    // The opener is shared by the whole program. A counter takes its place so no dialog opens, and
    // the earlier one is put back at the end so later tests do not call a lambda whose counter is
    // gone.
    const app::CorrectionReasonDialogOpener previous = app::setCorrectionReasonDialogOpener([&reasons] { ++reasons; });
    setPeriod(2, QStringLiteral("PY_P2"));
    auto funded = openScreen<frmAttCsFundADA>();
    ASSERT_TRUE(funded);
    const qint32 groupNumber = allocateThroughTheButton(*funded, Brightwater, QStringLiteral("2"));
    EXPECT_NE(groupNumber, 0);
    EXPECT_EQ(reasons, 0) << "closing the allocation screen asks for no reason";
    EXPECT_TRUE(funded->close());
    EXPECT_EQ(reasons, 1) << "the funded ADA screen asks once";
    // Closing the funded ADA screen must not overwrite the number with one that leaves out the
    // allocation. The count stays at 1 + 1 = 2.
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), groupNumber);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_FALSE(core::gPYCorrectionMode);
    app::setCorrectionReasonDialogOpener(previous);
}

// --- The report -------------------------------------------------------------

TEST_F(frmAttCsFundADAAllocationTest, PrintsEachDistrictFromANewPageOverTwoPages)
{
    // The amounts are chosen for their printed form: -2.5 prints as (2.50), and 1234.5 as 1,234.50
    // with a thousands separator.
    insertAllocation(61020, -2.5);
    insertAllocation(61040, 1234.5);
    // County 7 shows that the id is padded to two digits, 07. The flags 1 and 0 and the -0.75 are
    // set directly, since no save in the screen computes them here.
    execute(QStringLiteral("UPDATE AttCsFundADAAllocation SET RES_COUNTY_ID = 7, ResCountyName = 'Seventh', "
                           "ResSchoolDistName = 'Quarry Hill', Other_Opportunity = 1, "
                           "Other_SpecializedSecondarySchools = 0, ADATotal_Total_CB = -0.75 "
                           "WHERE RES_SCHOOL_DISTRICT_ID = 61040"));
    // The directory of another year names the school and the districts too.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                           "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE) SELECT 2018, COUNTY_ID, "
                           "SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, "
                           "STAT_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = 2017"));
    // Two districts of two pages each make 4. If the report matched the directory without its
    // year, the copied 2018 rows would repeat bands and raise the page count.
    const QStringList pages = printAllocation(QStringLiteral("frmAttCsFundADAAllocation-print.pdf"));
    ASSERT_EQ(pages.size(), 4) << pages.join(u'\n').toStdString();
    EXPECT_EQ(pages.join(u' ').count(u"County of Residence"), 2);
    // Each band: its residence and D-1 to D-8 on one page, D-9 with its flags
    // and the totals on the next, under the page header again.
    for (int band = 0; band < 2; ++band) {
        // Band 0 takes pages[0] and pages[1], band 1 takes pages[2] and pages[3]. The printed page
        // numbers are one higher, so band 1 begins at "Page 3 of 4".
        const QString& first = pages[2 * band];
        const QString& second = pages[2 * band + 1];
        // The helper gives the first text that does not follow the ones before it, so an empty
        // result means that all were found in this order.
        EXPECT_EQ(tests::firstMissingInOrder(first,
                      {"Charter School Report of Funded County Program ADA", "Marrowmere Community Charter",
                          "County of Residence", "District of Residence", "TK/K-3", "Total",
                          "County Community Schools (Divisor 70/135/175) D-1", "D-8",
                          QStringLiteral("Page %1 of 4").arg(2 * band + 1)}),
            "")
            << first.toStdString();
        EXPECT_FALSE(first.contains(u"D-9")) << first.toStdString();
        EXPECT_EQ(tests::firstMissingInOrder(second,
                      {"Charter School Report of Funded County Program ADA", "Certificate Number",
                          "Other County Operated Programs ADA", "D-9",
                          "Check all that are applicable to the ADA reported on Line D-9:",
                          "Opportunity Schools and Full-Day", "Specialized Secondary Schools", "D-10", "D-11",
                          "Classroom-based ADA Totals (Sum of D-2 through", "D-12",
                          QStringLiteral("Page %1 of 4").arg(2 * band + 2)}),
            "")
            << second.toStdString();
        EXPECT_FALSE(second.contains(u"County of Residence"));
    }
    // The test does not fix which district prints first. It finds the one from county 07 by name
    // and takes the page after it for the flags.
    const QString seventh = pages[0].contains(u"Seventh") ? pages[0] : pages[2];
    const QString flags = pages[0].contains(u"Seventh") ? pages[1] : pages[3];
    const QString other = pages[0].contains(u"Seventh") ? pages[2] : pages[0];
    EXPECT_EQ(tests::firstMissingInOrder(seventh,
                  {"County of Residence 07 Seventh", "District of Residence 61040 Quarry Hill", "D-1 1,234.50"}),
        "")
        << seventh.toStdString();
    EXPECT_EQ(tests::firstMissingInOrder(other, {"County of Residence 51", "61020", "D-1 (2.50)"}), "")
        << other.toStdString();
    // The flags as stored, 1 and 0, and a negative total in parentheses.
    EXPECT_EQ(tests::firstMissingInOrder(flags, {"Full-Day 1", "Specialized Secondary Schools 0", "(0.75)"}), "")
        << flags.toStdString();
}

TEST_F(frmAttCsFundADAAllocationTest, ASchoolWithoutAllocationRowsPrintsNothing)
{
    // The notice is raised while printAllocation runs, so it is expected first. The empty page
    // list then shows that no report was written.
    prompter.expect(PromptKind::Message);
    const QStringList pages = printAllocation(QStringLiteral("frmAttCsFundADAAllocation-empty.pdf"));
    EXPECT_EQ(lastPrompt(), u"No records to print");
    EXPECT_TRUE(pages.isEmpty());
}

} // namespace
