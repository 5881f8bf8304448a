/*
 * Drives the ADA allocation screen of a charter school and compares what it shows with what it
 * stores. The fixture seeds one school with its attendance row and a status row for form 507, and
 * the tests then add, edit, move through and delete allocation rows, one row per district of
 * residence. The screen is opened directly or through the attendance screen's button, and both
 * screens write the same status row, so record counts and group numbers must agree between them.
 * Expected prompts and the timers that work modal windows must be set up before the click that
 * raises them, because that click does not return until the window closes.
 */
#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "printing/PrintChoiceDialogs.h"
#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSADAALLOCATION/AttCsADAAllocationTotals.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <set>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmAttCs;
using screens::charter::frmAttCsADAAllocation;
using tests::shownValue;
using tests::typeInto;

constexpr qint32 County = 51;
constexpr qint32 Year = 2017;
constexpr qint32 District = 61010; // Alder Creek Arts Charter, charter type 5
constexpr qint32 School = 5130041;
constexpr qint32 Residence = 61020; // Brightwater, a district of residence
const QString Marrowmere = QStringLiteral("Marrowmere");
const QString Brightwater = QStringLiteral("Brightwater Elementary School District");
const QString QuarryHill = QStringLiteral("Quarry Hill Unified School District");
// Compared with the last prompt after opening on an empty list and after deleting the final
// record, two moments when the same notice must appear.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");

// The Alder Creek Arts Charter at P-2, its charter attendance row saved, as
// the county office contact opens it from the charter list.
class frmAttCsADAAllocationTest : public tests::CertifiedExchangeFixture {
protected:
    // Leaves the school with one AttCs row, a matching status row and no allocation or track rows
    // inserted, so a test's expected NUM_RECORD is 1 plus whatever it adds.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2);
        selectScreen(QStringLiteral("ATTCS"), {County, District, School});
        execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, 2, ?, ?, ?, 0, 0, '__/__/____', 0, 180, "
                               "'Site-based')"),
            {Year, County, District, School});
        // The school's row with the answers its save stored.
        execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, 2, ?, ?, ?, 0, 0, '__/__/____', 0, 180, "
                               "'Site-based')"),
            {Year, County, District, School});
        // The status row the charter attendance screen's save wrote.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 507"));
        // The count of 1 stands for the AttCs row alone. The number 77 is a marker: a test that
        // finds another value knows the screen has rewritten the row. LAST_EDIT_CHECK_DATE is not
        // given, so later tests can tell a plain save from a checked one.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                               " SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE,"
                               " CERTIFICATE_NUMBER) VALUES (?, 2, ?, ?, ?, 507, 1, 0, 0, '2017-10-01T09:00:00', 77)"),
            {Year, County, District, School});
    }

    // Pass false when allocation rows were inserted beforehand, because the notice is expected
    // only for an empty list. A failed open gives nullptr, which callers must assert on before
    // using the screen.
    std::unique_ptr<frmAttCsADAAllocation> openAllocation(bool empty = true)
    {
        // The expectation has to be queued before open(), since the notice comes up while the
        // screen is opening.
        if (empty)
            prompter.expect(PromptKind::Message);
        auto screen = frmAttCsADAAllocation::open();
        if (!screen)
            return nullptr;
        // The screen must be the active window before keystrokes are sent to its fields.
        EXPECT_TRUE(tests::showActive(*screen));
        return screen;
    }
    // Adds a record on the screen without saving it; the caller types values and then saves or
    // cancels.
    void addRecord(frmAttCsADAAllocation& screen, const QString& district)
    {
        // The answer is arranged first because the click below opens the new-record dialog and
        // waits in it.
        tests::answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        // The dialog took the activation, so the screen takes it back before a caller types into
        // it.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    // Writes a row straight to the table, past the screen. District names, totals and CERT_KEY are
    // not set here, so a test that needs them must update the row or save it on the screen.
    void insertAllocation(qint32 residence, double regular = 0)
    {
        execute(QStringLiteral("INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                               "RegularADA_GradesTKTO3) VALUES (?, 2, ?, ?, ?, ?, ?, ?)"),
            {Year, County, District, School, County, residence, regular});
    }
    void insertTrack(qint32 track)
    {
        execute(QStringLiteral("INSERT INTO AttCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT) VALUES (?, 2, ?, ?, ?, ?, 160)"),
            {Year, County, District, School, track});
    }
    // The column text is pasted into the SELECT, so an expression works as well as a column name,
    // for example two names joined by a slash. The result is null when no row has that district,
    // which the delete test uses with the constant 1 to prove a row is gone.
    Value allocation(const QString& column, qint32 residence)
    {
        return scalar(QStringLiteral("SELECT ") + column
                + QStringLiteral(" FROM AttCsADAAllocation WHERE RES_SCHOOL_DISTRICT_ID = ?"),
            {residence});
    }
    // Counts the whole table without a filter, so rows of another school would be included if a
    // test inserted them.
    qint64 allocations() { return scalar(QStringLiteral("SELECT COUNT(*) FROM AttCsADAAllocation")).toLong(); }
    // The allocation screen opened from the charter attendance screen's button:
    // adds a record for the district, types its TK/K-3 regular ADA, saves and closes.
    void allocateThroughTheButton(frmAttCs& attendance, const QString& district,
        const QString& typed, qint32* groupNumber = nullptr)
    {
        // An ASSERT inside the lambda leaves only the lambda, so this flag shows the caller
        // whether the steps ran to their end.
        bool ran = false;
        // The zero timer is queued before cmdADA is clicked. That click blocks in the modal
        // screen's own event loop, and the timer fires inside it, where the allocation screen is
        // the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* screen = qobject_cast<frmAttCsADAAllocation*>(QApplication::activeModalWidget());
            ASSERT_TRUE(screen);
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
            tests::answerNewRecordDialog(Marrowmere, district);
            screen->cmdAddNew->click();
            screen->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
            typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), typed);
            // This click does the save, so the group number is read after it and before the close.
            screen->cmdRecalculate->click();
            if (groupNumber)
                *groupNumber = screen->GParam.CertKey;
            ran = true;
            // Closing the screen ends the modal loop and lets the click on cmdADA return.
            screen->cmdClose->click();
        });
        prompter.expect(PromptKind::Message); // "Click Add New to add a new record"
        attendance.cmdADA->click();
        EXPECT_TRUE(ran);
    }
    // The placeholder avoids calling back() on an empty list and makes a missing prompt readable
    // in a failed comparison.
    QString lastPrompt() const
    {
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }
};

// --- Totals -----------------------------------------------------------------

struct TotalsCase {
    const char* name;
    // Column names paired with the text to be keyed in, so the conversion from typed text to a
    // number is tested as well.
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, double>> expected; // every other computed column is 0
};

// GoogleTest picks this overload up by argument-dependent lookup and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const TotalsCase& c, std::ostream* out) { *out << c.name; }

// SetUp runs again for each case, so each starts from the seeded school and adds its own record.
class AllocationTotals : public frmAttCsADAAllocationTest, public ::testing::WithParamInterface<TotalsCase> {};

// Types the case's values into a new record, saves once, and checks both the stored row and the
// shown fields against the case's totals.
TEST_P(AllocationTotals, SaveAddsUpEveryTotalAndShowsItOnACleanPage)
{
    const TotalsCase& c = GetParam();
    auto screen = openAllocation();
    ASSERT_TRUE(screen);
    addRecord(*screen, Brightwater);
    for (const auto& [field, text] : c.typed)
        typeInto(*screen, QString::fromLatin1(field), QString::fromLatin1(text));
    save(*screen);
    EXPECT_FALSE(screen->isDirty());

    // Collects the totals the case names, so that the remaining targets of the formula table can
    // be held to 0 below.
    std::set<QString> expectedTargets;
    for (const auto& [column, value] : c.expected) {
        expectedTargets.insert(QString::fromLatin1(column));
        EXPECT_DOUBLE_EQ(allocation(QString::fromLatin1(column), Residence).toDouble(), value) << column;
        EXPECT_DOUBLE_EQ(shownValue(*screen, QString::fromLatin1(column)), value) << column;
    }
    // Walking the formula table rather than a fixed list means a total added there is checked here
    // too. This is what catches a value leaking into the wrong total, such as a classroom-based
    // entry counted in a plain one.
    for (const formulas::FormulaStep& step : screens::charter::attCsADAAllocationTotals()) {
        if (!expectedTargets.count(step.target)) {
            EXPECT_DOUBLE_EQ(allocation(step.target, Residence).toDouble(), 0) << step.target.toStdString();
        }
    }
    // The save must store the typed columns unchanged beside the computed ones.
    for (const auto& [field, text] : c.typed) {
        EXPECT_DOUBLE_EQ(
            allocation(QString::fromLatin1(field), Residence).toDouble(), QString::fromLatin1(text).toDouble())
            << field;
    }

    // The next keystroke edits again.
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("1"));
    EXPECT_TRUE(screen->isDirty());
    EXPECT_FALSE(screen->cmdAddNew->isEnabled());
    // Drops the keystroke just made, so the screen is not destroyed with an edit pending. The
    // saved record remains, so no notice is expected here.
    screen->cmdCancel->click();
}

// In plain_lines, grades 4-6 give 2 + 0.25 = 2.25, and with 1.5 from TK/K-3 the grand total is
// 3.75. In the second case the _CB entries give 5 - 1 + 2.5 = 6.5, while the plain total stays at
// 1. In the third, one grade span over four lines gives 10 + 20 + 30 - 0.01 = 59.99. The lambda
// turns the case name into the test's name, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AllocationTotals,
    ::testing::Values(
        TotalsCase{"plain_lines",
            {{"RegularADA_GradesTKTO3", "1.5"}, {"RegularADA_Grades4TO6", "2"}, {"ExtYearSpEd_Grades4TO6", "0.25"}},
            {{"RegularADA_Total", 3.5}, {"ExtYearSpEd_Total", 0.25}, {"ADATotal_GradesTKTO3", 1.5},
                {"ADATotal_Grades4TO6", 2.25}, {"ADATotal_Total", 3.75}}},
        TotalsCase{"classroom_based_only_into_classroom_based",
            {{"RegularADA_GradesTKTO3", "1"}, {"RegularADA_GradesTKTO3_CB", "5"},
                {"ExtYearSpEd_56366_Grades9TO12_CB", "2.5"}, {"SpEd_56366_Grades7TO8_CB", "-1"}},
            {{"RegularADA_Total", 1}, {"RegularADA_Total_CB", 5}, {"ExtYearSpEd_56366_Total_CB", 2.5},
                {"SpEd_56366_Total_CB", -1}, {"ADATotal_GradesTKTO3", 1}, {"ADATotal_GradesTKTO3_CB", 5},
                {"ADATotal_Grades7TO8_CB", -1}, {"ADATotal_Grades9TO12_CB", 2.5}, {"ADATotal_Total", 1},
                {"ADATotal_Total_CB", 6.5}}},
        TotalsCase{"every_plain_line",
            {{"RegularADA_Grades7TO8", "10"}, {"ExtYearSpEd_Grades7TO8", "20"}, {"SpEd_56366_Grades7TO8", "30"},
                {"ExtYearSpEd_56366_Grades7TO8", "-0.01"}},
            {{"RegularADA_Total", 10}, {"ExtYearSpEd_Total", 20}, {"SpEd_56366_Total", 30},
                {"ExtYearSpEd_56366_Total", -0.01}, {"ADATotal_Grades7TO8", 59.99}, {"ADATotal_Total", 59.99}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The 18 are four line totals, four span totals and one grand total, each in a plain and a _CB
// form. The positions checked put the first line total at 0, the first span total at 8 and the
// grand total at 16.
TEST(AllocationTotalsTable, EighteenTotalsInTheirOrder)
{
    const auto& totals = screens::charter::attCsADAAllocationTotals();
    ASSERT_EQ(totals.size(), 18u);
    EXPECT_EQ(totals.front().target, u"RegularADA_Total");
    EXPECT_EQ(totals[1].target, u"RegularADA_Total_CB");
    EXPECT_EQ(totals[8].target, u"ADATotal_GradesTKTO3");
    EXPECT_EQ(totals[8].operands,
        (QStringList{"RegularADA_GradesTKTO3", "ExtYearSpEd_GradesTKTO3", "SpEd_56366_GradesTKTO3",
            "ExtYearSpEd_56366_GradesTKTO3"}));
    EXPECT_EQ(totals[16].target, u"ADATotal_Total");
    // These operands are themselves computed targets, so the span totals must be worked out before
    // the grand total or it would add up old values.
    EXPECT_EQ(totals[16].operands,
        (QStringList{"ADATotal_GradesTKTO3", "ADATotal_Grades4TO6", "ADATotal_Grades7TO8", "ADATotal_Grades9TO12"}));
    EXPECT_EQ(totals.back().target, u"ADATotal_Total_CB");
}

// --- Through the certified file ----------------------------------------------

// Span totals beyond a single line's width: two lines of TK/K-3 at -9,999,999
// and -1 (-10,000,000), every line of grades 4-6 at its widest (39,999,996),
// and the same of the classroom-based lines, saved on the screen, come into
// another installation as stored.
TEST_F(frmAttCsADAAllocationTest, SpanTotalsWiderThanALineComeInAsStored)
{
    const QString widest = QStringLiteral("9999999");
    const QString widestNegative = QStringLiteral("-9999999");
    std::vector<std::pair<QString, QString>> typed;
    for (const QString& ending : {QString(), QStringLiteral("_CB")}) {
        typed.emplace_back(QStringLiteral("RegularADA_GradesTKTO3") + ending, widestNegative);
        typed.emplace_back(QStringLiteral("ExtYearSpEd_GradesTKTO3") + ending, QStringLiteral("-1"));
        // Four lines at 9,999,999 give 39,999,996, a digit more than a single line can hold.
        for (const char* line : {"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"})
            typed.emplace_back(QLatin1String(line) + QStringLiteral("_Grades4TO6") + ending, widest);
    }
    auto screen = openAllocation();
    ASSERT_TRUE(screen);
    addRecord(*screen, Brightwater);
    for (const auto& [field, text] : typed)
        typeInto(*screen, field, text);
    save(*screen);
    EXPECT_FALSE(screen->isDirty());
    screen->cmdClose->click();
    for (const QString& ending : {QString(), QStringLiteral("_CB")}) {
        // Exact comparison is fine here, because a double holds whole numbers of this size without
        // rounding.
        EXPECT_EQ(allocation(QStringLiteral("ADATotal_GradesTKTO3") + ending, Residence).toDouble(), -10000000.0);
        EXPECT_EQ(allocation(QStringLiteral("ADATotal_Grades4TO6") + ending, Residence).toDouble(), 39999996.0);
    }
    // The rows are read after the save and before the export, so they are the reference for what
    // the other installation must contain.
    const QStringList stored = rowsOf(installation.databasePath(), QStringLiteral("AttCsADAAllocation"));
    ASSERT_EQ(stored.size(), 1);
    // The allocation has no check of its own: the attendance screen's
    // Check/Save found no error since the save.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, LAST_EDIT_CHECK_DATE = LAST_MODIFIED_DATE "
                           "WHERE FORM_NO = 507"));
    const QString certified = exportCertified(507, {tests::leaListRow(installation.databasePath(), District, School)});
    // Whole rows are compared, not just the totals, so a column lost or altered on the way through
    // the certified file fails the test.
    EXPECT_EQ(rowsOf(importCertified(certified), QStringLiteral("AttCsADAAllocation")), stored);
}

// --- Records ----------------------------------------------------------------

TEST_F(frmAttCsADAAllocationTest, OpensEmptyWithItsNoticeAddsTwoDistrictsAndWritesTheCallersStatusRow)
{
    auto screen = openAllocation();
    ASSERT_TRUE(screen);
    EXPECT_EQ(lastPrompt(), AddNewPrompt);
    EXPECT_EQ(screen->windowTitle(), u"ADA Allocation");
    // The screen works under the attendance screen's form number, which is why its saves land in
    // the status row seeded for 507.
    EXPECT_EQ(screen->GParam.FormNo, 507);
    EXPECT_EQ(tests::moveButtonCaptions(*screen), (QStringList{"<<", "<", ">", ">>"}));
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    EXPECT_FALSE(screen->cmdEditCheck->isVisible());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());

    // Cancel after choosing adds nothing.
    addRecord(*screen, Brightwater);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("4"));
    // Cancelling the only new record leaves the list empty again, so the notice comes back.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    // A save straight after the cancel must not bring the dropped record back as a row.
    save(*screen);
    EXPECT_EQ(allocations(), 0);

    addRecord(*screen, Brightwater);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblDistrictName")), Brightwater);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblCountyID")), u"51");
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("12.5"));
    save(*screen);
    addRecord(*screen, QuarryHill);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("-3"));
    save(*screen);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    EXPECT_EQ(tests::cutTexts(*screen), QStringList());
    EXPECT_EQ(allocations(), 2);
    // The new-record dialog's choice must be stored as names as well as ids; the two are joined so
    // that one query checks both.
    EXPECT_EQ(allocation(QStringLiteral("Res_County_Name || '/' || Res_School_District_Name"), 61040).toString(),
        Marrowmere + u'/' + QuarryHill);
    EXPECT_NE(allocation(QStringLiteral("CERT_KEY"), 61040).toLong(), 0);
    // The number and count cover the school's row and its two allocations.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 3);
    EXPECT_EQ(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // Saving an allocation is not an edit check, so the check date stays null.
    EXPECT_TRUE(statusValue(507, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_TRUE(screen->close());
}

// Describes a list of a given length, the position reached in it, and the expected counter text.
// The six flags are the expected enabled states of the four move buttons, Add New and Delete, in
// that order.
struct PositionCase {
    const char* name;
    int records;
    int moves; // presses of ">" from the first
    const char* counter;
    bool first, previous, next, last, addNew, remove;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class AllocationPositions : public frmAttCsADAAllocationTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(AllocationPositions, CounterAndButtonsFollowThePosition)
{
    const PositionCase& c = GetParam();
    // Three districts are available, so a case must not ask for more than three records.
    const qint32 residences[] = {61020, 61030, 61040};
    for (int i = 0; i < c.records; ++i)
        insertAllocation(residences[i]);
    // The notice is expected only in the case without records.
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
    // Without a record the page is disabled and there is nothing to type into.
    if (c.records > 0) {
        // Typing locks the moves, Add New and Delete.
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("1"));
        // One EXPECT_FALSE over the joined states requires the four named buttons to be off
        // together.
        EXPECT_FALSE(screen->cmdMoveFirst->isEnabled() || screen->cmdMoveNext->isEnabled()
            || screen->cmdAddNew->isEnabled() || screen->cmdDelete->isEnabled());
        screen->cmdCancel->click();
    }
}

// Add New stays enabled in each position, while Delete needs a record. With three records, one
// press of ">" reaches "2 of 3", where the four moves are open, and a second press reaches "3 of
// 3", where only the backward moves remain. The spaces around " 0 of 0 " belong to the empty
// counter; the other texts have none.
INSTANTIATE_TEST_SUITE_P(Cases, AllocationPositions,
    ::testing::Values(PositionCase{"empty", 0, 0, " 0 of 0 ", false, false, false, false, true, false},
        PositionCase{"one", 1, 0, "1 of 1", false, false, false, false, true, true},
        PositionCase{"first", 3, 0, "1 of 3", false, false, true, true, true, true},
        PositionCase{"middle", 3, 1, "2 of 3", true, true, true, true, true, true},
        PositionCase{"last", 3, 2, "3 of 3", true, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmAttCsADAAllocationTest, DeletesWriteTheThreeTablesNumberAndCountAndNeverReset)
{
    insertTrack(1);
    insertTrack(2);
    insertAllocation(61020, 1);
    insertAllocation(61030, 2);
    insertAllocation(61040, 3);
    // Rows inserted directly have not been given a key by a save, so each gets a nonzero one,
    // distinct within its table because rowid is.
    for (const char* table : {"AttCs", "AttCsTrack", "AttCsADAAllocation"})
        execute(QStringLiteral("UPDATE %1 SET CERT_KEY = 1000 + rowid").arg(QLatin1String(table)));
    auto screen = openAllocation(false);
    ASSERT_TRUE(screen);
    // Moves to the second record, 61030, so the first delete takes a row from the middle of the
    // list.
    screen->cmdMoveNext->click();
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_TRUE(allocation(QStringLiteral("1"), 61030).isNull());
    // The value 1 belongs to 61020, so the screen went back to the record before the deleted one;
    // 61040 would show 3.
    EXPECT_DOUBLE_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3")), 1);
    // 1 main row, 2 track rows and 2 allocation rows left.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 5);
    const qint64 afterFirst = statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).toLong();
    EXPECT_NE(afterFirst, 0);
    // 77 is the seeded number, so a different one proves the delete rewrote the status row.
    EXPECT_NE(afterFirst, 77);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    // Deleting the last record raises two prompts in this order: the confirmation, then the notice
    // for an empty list.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(allocations(), 0);
    EXPECT_EQ(lastPrompt(), AddNewPrompt);
    // The last one gone: the main and track rows' number, no reset.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 3);
    // One main row and two track rows remain, so the form still has a group number even though its
    // allocations are gone.
    EXPECT_NE(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 0);
    EXPECT_FALSE(statusValue(507, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AttCs")).toLong(), 1);
}

// Saves the same rows from each screen in turn and expects one group number, so neither screen may
// compute it from its own table alone.
TEST_F(frmAttCsADAAllocationTest, TheGroupNumberIsTheCallingScreensOwn)
{
    insertAllocation(61020, 2);
    {
        // The inner scope destroys the attendance screen before the allocation screen opens,
        // leaving only its saved row behind.
        auto attendance = openScreen<frmAttCs>();
        ASSERT_TRUE(attendance);
        save(*attendance);
    }
    auto screen = openAllocation(false);
    ASSERT_TRUE(screen);
    save(*screen);
    const qint32 allocationNumber = screen->GParam.CertKey;
    EXPECT_TRUE(screen->close());
    screen.reset();

    auto attendance = openScreen<frmAttCs>();
    ASSERT_TRUE(attendance);
    save(*attendance);
    EXPECT_EQ(attendance->GParam.CertKey, allocationNumber);
    // One school row plus one allocation row.
    EXPECT_EQ(attendance->GParam.NumRecord, 2);
}

// --- From the charter attendance screen ------------------------------------

TEST_F(frmAttCsADAAllocationTest, OpensFromTheAttendanceScreenAndPutsTheContextBack)
{
    auto attendance = openScreen<frmAttCs>();
    ASSERT_TRUE(attendance);
    save(*attendance);
    bool ran = false;
    // Queued before cmdADA is clicked, because the click stays inside the modal screen until the
    // last step here closes it.
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<frmAttCsADAAllocation*>(QApplication::activeModalWidget());
        ASSERT_TRUE(screen);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
        EXPECT_EQ(screen->GParam.SchoolId, School);
        addRecord(*screen, Brightwater);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("7"));
        save(*screen);
        ran = true;
        screen->cmdClose->click();
    });
    prompter.expect(PromptKind::Message);
    attendance->cmdADA->click();
    EXPECT_TRUE(ran);
    EXPECT_EQ(allocations(), 1);
    // Both the attendance screen's own parameters and the global ones must point at the school
    // again, since later work on the attendance screen depends on them.
    EXPECT_EQ(attendance->GParam.SchoolId, School);
    EXPECT_EQ(core::gGlobalParam.SchoolId, School);
    // The count was 1 when the attendance screen was saved, so 2 shows that it took over the
    // allocation screen's result on return.
    EXPECT_EQ(attendance->GParam.NumRecord, 2);
    EXPECT_EQ(attendance->GParam.CertKey, statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).toLong());
}

TEST_F(frmAttCsADAAllocationTest, ACloseInACorrectionModeKeepsTheAllocationsGroupNumber)
{
    int reasons = 0;
    const app::CorrectionReasonDialogOpener previous = app::setCorrectionReasonDialogOpener([&reasons] { ++reasons; });
    setPeriod(2, QStringLiteral("PY_P2"));
    for (const bool schoolSaved : {true, false}) {
        SCOPED_TRACE(schoolSaved ? "the school row saved too" : "only the allocation saved");
        reasons = 0;
        // Each pass starts with an empty allocation list, which is also what makes the Add New
        // notice appear in allocateThroughTheButton.
        execute(QStringLiteral("DELETE FROM AttCsADAAllocation"));
        prompter.expect(PromptKind::Message); // the basic aid supplement reminder of a corrected report
        auto attendance = openScreen<frmAttCs>();
        ASSERT_TRUE(attendance);
        // In the second pass the attendance screen is opened and closed without a save of its own,
        // so the group number it holds can only come from the allocation screen.
        if (schoolSaved) {
            typeInto(*attendance, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("9"));
            save(*attendance);
        }
        qint32 groupNumber = 0;
        allocateThroughTheButton(*attendance, Brightwater, QStringLiteral("9"), &groupNumber);
        EXPECT_NE(groupNumber, 0);
        EXPECT_EQ(attendance->GParam.CertKey, groupNumber);
        EXPECT_EQ(reasons, 0) << "closing the allocation screen asks for no reason";

        EXPECT_TRUE(attendance->close());
        EXPECT_EQ(reasons, 1) << "the charter attendance screen asks once";
        // Closing wrote the status row once more: with the number that
        // covers the school's row and its allocation, not the one before it.
        EXPECT_EQ(statusValue(507, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), groupNumber);
        EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 2);
        EXPECT_FALSE(core::gPYCorrectionMode);
    }
    app::setCorrectionReasonDialogOpener(previous);
}

TEST_F(frmAttCsADAAllocationTest, CheckSaveOfTheAttendanceScreenPassesItsAllocationGateOnceRowsExist)
{
    auto attendance = openScreen<frmAttCs>();
    ASSERT_TRUE(attendance);
    ASSERT_TRUE(attendance->cmdADA->isVisibleTo(attendance.get()));
    typeInto(*attendance, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("12.5"));
    prompter.expect(PromptKind::Message);
    // Check is refused while the school reports ADA but has no allocation rows; the edit stays
    // pending, as the dirty flag shows.
    check(*attendance);
    EXPECT_EQ(lastPrompt(), u"Allocation must be entered");
    EXPECT_TRUE(attendance->isDirty());
    // A plain save does not pass through the gate, so the attendance row can be stored before its
    // allocation exists.
    save(*attendance);

    allocateThroughTheButton(*attendance, Brightwater, QStringLiteral("12.5"));
    ASSERT_EQ(allocations(), 1);
    // Only prompts raised after this point count, because the refusal provoked earlier is still in
    // the list.
    const size_t promptsBefore = prompter.prompts().size();
    check(*attendance);
    for (size_t i = promptsBefore; i < prompter.prompts().size(); ++i)
        EXPECT_NE(prompter.prompts()[i].text, u"Allocation must be entered");
    EXPECT_FALSE(attendance->isDirty());
    EXPECT_FALSE(statusValue(507, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull()) << "checked and saved";
    // The group number still covers the allocation row.
    EXPECT_EQ(statusValue(507, QStringLiteral("NUM_RECORD")).toLong(), 2);
}

// --- The report ---------------------------------------------------------------

TEST_F(frmAttCsADAAllocationTest, PrintsOneBandPerDistrictFromTheAttendanceScreen)
{
    // The two amounts are chosen for their printed form: -2.5 must appear as (2.50) and 1234.5 as
    // 1,234.50.
    insertAllocation(61020, -2.5);
    insertAllocation(61040, 1234.5);
    // A one-digit county in the second row shows that the report pads the number to 07.
    execute(QStringLiteral("UPDATE AttCsADAAllocation SET RES_COUNTY_ID = 7, Res_County_Name = 'Seventh'"
                           " WHERE RES_SCHOOL_DISTRICT_ID = 61040"));
    // The directory of another year names the school and the districts too.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                           "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE) SELECT 2018, COUNTY_ID, "
                           "SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, "
                           "STAT_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = 2017"));
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmAttCsADAAllocation-print.pdf");
    // Removes the file of an earlier run, so old output cannot satisfy the checks.
    QFile::remove(pdf);
    printToPdf(pdf);
    auto attendance = openScreen<frmAttCs>();
    ASSERT_TRUE(attendance);
    save(*attendance);
    // Queued before the print command, which waits in its choice dialog; the timer picks the third
    // report and closes the dialog so printing can go on.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->optReportThree->click();
        dialog->cmdClose->click();
    });
    attendance->mnuFile_Print->trigger();
    const QString text = tests::pdfText(pdf);
    // One heading for each of the two allocation rows. A report that matched the directory without
    // regard to the year would find each district twice and print more bands.
    EXPECT_EQ(text.count(u"County of Residence"), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(u"(2.50)"));
    EXPECT_TRUE(text.contains(u"1,234.50"));
    EXPECT_TRUE(text.contains(u"07"));
    EXPECT_TRUE(text.contains(u"Classroom-based ADA Totals"));
    EXPECT_TRUE(text.contains(u"D-10"));
}

} // namespace
