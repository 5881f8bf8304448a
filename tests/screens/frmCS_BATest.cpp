/*
 * Drives the basic aid supplement screen through its buttons and fields, then compares what it
 * shows with what the database holds. A shared fixture logs a user on and selects one charter
 * school; its helpers open the screen, add records through the modal dialog and write the charter
 * attendance rows that the edit check depends on. Prompts are scripted: a test calls
 * prompter.expect before the action that raises the message. The tests follow records through
 * adding, saving, checking, deleting, closing and printing, with the form's row in
 * LEA_FORMS_STATUS (form 50) as a second witness beside CS_BA itself. The last test uses the
 * heading page alone, without the screen.
 */
#include "screens/charter/CS_BA/frmCS_BA.h"

#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "screens/charter/CS_BA/CharterAttendanceGate.h"
#include "screens/charter/CS_BA/ctlCS_BA_1.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/NewRecordDialogAnswer.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <optional>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::frmCS_BA;
using screens::dialogs::frmNewRec;
using tests::answerNewRecordDialog;
using tests::shownValue;
using tests::typeInto;

const QString Marrowmere = QStringLiteral("Marrowmere");
// Compared with the prompt text verbatim, as are the notice and the two refusals below, so a
// changed wording or line break in the screen fails these tests.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
const QString RevalidateNotice = QStringLiteral(
    "If you change any of the Attendance Charter School data, \r\nyou must revalidate Basic Aid Supplement Charter School");
// SQL lookups in the tests use ids instead of these names: 61010 is Alder Creek and 61050 is
// Saltmarsh.
const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
const QString JointUnionHigh = QStringLiteral("Marrowmere Joint Union High School District");
const QString Saltmarsh = QStringLiteral("Saltmarsh Unified School District");
const QString NoRecords
    = QStringLiteral("No records in Attendance Charter School.\r\nCannot process edit check(s) now.");
const QString NotPassed = QStringLiteral(
    "Attendance Charter School has not passed the edit check process.\r\nCannot process edit check(s) now.");

// These five values form the key of the school's rows in AttCs and LEA_FORMS_STATUS. They must
// agree with the logged-on selection made in SetUp, or the rows inserted by hand would belong to
// another school or period.
constexpr qint32 Year = 2017;
constexpr qint32 Period = 2;
constexpr qint32 County = 51;
constexpr qint32 District = 61040;
constexpr qint32 School = 5130031; // Quarry Hill Discovery Charter

// The stems of lines that the charter also reports on its attendance screen.
const QStringList chargedStems{"RegularADA_", "ExtYearSpEd_", "SpEd_56366_", "ExtYearSpEd_56366_"};

// Priya Raman's charter school reports its basic aid supplement at P-2.
class frmCS_BATest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the log-on, and the selection comes last, so a screen
        // opened by a test finds user, period and school already in place.
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Priya Raman"));
        setPeriod(Period, QStringLiteral("2"));
        selectScreen(QStringLiteral("CS_BA"), {County, District, School});
    }

    // Opens the empty screen: the revalidate notice, then the Add New prompt.
    std::unique_ptr<frmCS_BA> openEmpty()
    {
        // Both expectations must stand before the screen opens, because opening it raises the two
        // messages at once.
        prompter.expect(PromptKind::Message);
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmCS_BA>();
        // Only the last two prompts are compared, since a test may have gathered others before
        // this opening, as the closing test does on its second pass.
        EXPECT_EQ(tests::messagesOf(prompter).mid(prompter.prompts().size() - 2),
            (QStringList{RevalidateNotice, AddNewPrompt}));
        return screen;
    }

    void addRecord(frmCS_BA& screen, const QString& district)
    {
        // The answer is arranged before the click: the dialog is modal, so the click returns only
        // after the dialog has been dealt with.
        answerNewRecordDialog(Marrowmere, district);
        screen.cmdAddNew->click();
        // The dialog had taken over as active window. Waiting until the screen is active again
        // lets the typing that follows reach its fields.
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Counts the whole table without a filter on the school, so it equals the screen's own count
    // only while no other school has rows in CS_BA.
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM CS_BA")).toLong(); }

    // Reads one column of the record for a district of residence. The column name is spliced into
    // the text because SQL cannot bind identifiers, while the id is bound. Filtering on the
    // residence alone is enough as the tests keep one record per district.
    Value stored(qint32 residence, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM CS_BA WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column), {residence});
    }

    // The screen with records for Alder Creek and the Joint Union High
    // School District, saved, showing the second.
    std::unique_ptr<frmCS_BA> openWithTwoRecords()
    {
        auto screen = openEmpty();
        if (!screen)
            return nullptr;
        // Alder Creek gets 10 + 5.5 = 15.5 on its regular ADA line, the total that the print test
        // looks for as 15.50. It is saved before the next record is added.
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("10"));
        typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("5.5"));
        screen->cmdRecalculate->click();
        addRecord(*screen, JointUnionHigh);
        typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("20"));
        // Fills only the _CB column of this line and leaves its plain counterpart without a
        // figure. That breaks a rule within the record, which the edit check test counts as one of
        // its two errors.
        typeInto(*screen, QStringLiteral("SpEd_56366_Grades9TO12_CB"), QStringLiteral("2.25"));
        screen->cmdRecalculate->click();
        return screen;
    }

    // The school's charter attendance row, every line at `figure`,
    // and its status row as a passed edit check.
    void charterAttendancePassed(double figure)
    {
        execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                               "VALUES (?, ?, ?, ?, ?)"),
            {Year, Period, County, District, School});
        // The column names come from SQLite's table description, so the figures reach each
        // matching column without a list kept here.
        auto columns = core::gAdoUtils->Conn().query(QStringLiteral("SELECT name FROM pragma_table_info('AttCs')"));
        for (; !columns->eof(); columns->moveNext()) {
            const QString column = columns->value(0).toString();
            for (const QString& stem : chargedStems) {
                // The match ignores case and leaves out the _Track columns. A column beginning
                // with ExtYearSpEd_56366_ also begins with ExtYearSpEd_, so it is updated twice,
                // with the same figure both times.
                if (column.startsWith(stem, Qt::CaseInsensitive) && !column.endsWith(QLatin1String("_Track")))
                    execute(QStringLiteral("UPDATE AttCs SET %1 = ?").arg(column), {figure});
            }
        }
        // One record, no errors, and a check five minutes after the last change: the combination
        // that the gate lets through.
        status507(QStringLiteral("1, 0, '2017-10-02T09:00:00', '2017-10-02T09:05:00'"));
    }

    // The charter attendance status row: NUM_RECORD, NUM_ERROR, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE.
    void status507(const QString& values)
    {
        // The four values arrive as one ready SQL fragment, so a caller can write NULL for a
        // field. OR REPLACE lets a new status take the place of a row with the same key.
        execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, LAST_MODIFIED_DATE, "
                               "LAST_EDIT_CHECK_DATE, CERTIFICATE_NUMBER) VALUES (%1, %2, %3, %4, %5, 507, %6, 1)")
                    .arg(Year).arg(Period).arg(County).arg(District).arg(School).arg(values));
    }

    // Every stored row carries the key of its own record text.
    void expectKeysOfTheirRows()
    {
        // The expected key is computed again from the stored row, so a figure changed after
        // stamping would show up as a mismatch. An empty table passes without a single comparison,
        // so callers establish separately that rows exist.
        auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM CS_BA ORDER BY rowid"));
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            EXPECT_EQ(rows->value(QStringLiteral("CERT_KEY")).toLong(),
                core::clsMyCRC32().GetCRC32(entry::modCOE::fcnGetStringForCertKey(QStringLiteral("CS_BA"), *rows)));
        }
    }
};

} // namespace

// Walks one session from the empty screen to two saved records, checking after each step the
// counter, the page and the stored row. The add dialog is driven by hand the first time, because
// its list of districts is itself under test.
TEST_F(frmCS_BATest, AddsDistrictsOfResidenceSavesTheirTotalsAndMovesBetweenThem)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(),
        u"Basic Aid Supplement Charter School \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ Quarry Hill Unified School "
        u"District \\ Quarry Hill Discovery Charter");
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());

    // The dialog offers the county's districts but the school's own.
    auto* timer = new QTimer;
    QStringList offered;
    // Polls every 5 ms, since the dialog does not exist until the click below and that click then
    // blocks. The timer's callback runs inside the dialog's own event loop.
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &offered] {
        auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the dialog is touched, so that events processed during the choices cannot
        // start the callback a second time. The timer deletes itself later, when its own signal
        // has finished.
        timer->stop();
        timer->deleteLater();
        tests::choose(dialog->dcoRES_COUNTY_ID, Marrowmere);
        // Read after the county is chosen, as the districts on offer depend on it. The list is
        // copied out here because the dialog is gone when the expectations below run.
        offered = tests::entriesOf(dialog->dcoRES_SCHOOL_DISTRICT_ID);
        tests::choose(dialog->dcoRES_SCHOOL_DISTRICT_ID, AlderCreek);
        dialog->cmdAddNew->click();
    });
    timer->start();
    screen->cmdAddNew->click();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    EXPECT_TRUE(offered.contains(AlderCreek)) << offered.join(u'|').toStdString();
    EXPECT_FALSE(offered.contains(QStringLiteral("Quarry Hill Unified School District")));

    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    // The new record counts as 1 of 1 while it is still unsaved; the dirty flag is cleared only by
    // the save further down.
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblRES_COUNTY_ID")), u"51");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")), AlderCreek);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("10"));
    typeInto(*screen, QStringLiteral("ExtYearSpEd_56366_Grades4TO6"), QStringLiteral("1.5"));
    screen->cmdRecalculate->click();

    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(61010, QStringLiteral("SCHOOL_ID")).toLong(), School);
    EXPECT_EQ(stored(61010, QStringLiteral("SCHOOL_DISTRICT_ID")).toLong(), District);
    EXPECT_EQ(stored(61010, QStringLiteral("RES_COUNTY_NAME")).toString(), Marrowmere);
    EXPECT_EQ(stored(61010, QStringLiteral("RES_SCHOOL_DISTRICT_NAME")).toString(), AlderCreek);
    // The grand total spans both lines: 10 regular plus 1.5 extended year gives 11.5. The grades 4
    // to 6 column holds the 1.5 alone.
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 11.5);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Grades4TO6")), 1.5);
    EXPECT_FALSE(screen->isDirty());

    // A district already present is refused by the dialog; another is added.
    prompter.expect(PromptKind::Message);
    // The refusal leaves the dialog open, so a second step must cancel it or the click would never
    // return. The single shot waits 200 ms, long enough for the arranged answer to be refused
    // first, and does nothing if no such dialog is active.
    answerNewRecordDialog(Marrowmere, AlderCreek);
    QTimer::singleShot(200, [] {
        if (auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget()))
            dialog->cmdCancel->click();
    });
    screen->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, u"Record already exists for this selection");
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");

    addRecord(*screen, JointUnionHigh);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("20"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");

    // Every record carries its key; the status row the group's number and count.
    expectKeysOfTheirRows();
    EXPECT_EQ(statusValue(50, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(50, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    // Rules out that the status row and the screen agree merely because both hold zero.
    EXPECT_NE(screen->GParam.CertKey, 0);
    // Saving counts and numbers the records but does not stand as an edit check, so the check date
    // stays empty.
    EXPECT_TRUE(statusValue(50, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3")), 10.0);
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_ID")), u"61010");
    screen->cmdMoveNext->click();
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades9TO12")), 20.0);
    EXPECT_TRUE(prompter.scriptDone());
}

// Both records are first created through the screen, then overwritten by SQL with figures that
// would be tedious to type. One save must then work out the sums for both, not just for the record
// on show.
TEST_F(frmCS_BATest, SaveSumsEveryLineAndSpanOfEveryRecord)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    screen->cmdRecalculate->click();
    addRecord(*screen, Saltmarsh);
    screen->cmdRecalculate->click();
    const qint32 group = screen->GParam.CertKey;
    // The figures of both records as stored (a span left empty, a negative one).
    const auto fill = [&](qint32 residence, double base, bool nullSpan) {
        for (const QString& stem : chargedStems) {
            for (const QString& ending : {QString(), QStringLiteral("_CB")}) {
                // The span index raises each figure by one: base 1.25 gives 1.25, 2.25, 3.25 and
                // 4.25, together 11. For SpEd_56366_ ten is taken off each, giving -8.75 to -5.75,
                // together 11 - 40 = -29.
                int i = 0;
                for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"}) {
                    const QString column = stem + QLatin1String(span) + ending;
                    // The empty value goes into exactly one column, ExtYearSpEd_Grades7TO8. The
                    // stem is compared whole, so ExtYearSpEd_56366_ keeps its figure, and the _CB
                    // columns stay filled and must still add up.
                    const Value value = nullSpan && stem == u"ExtYearSpEd_" && i == 2 && ending.isEmpty()
                        ? Value()
                        : Value(base + i - (stem == u"SpEd_56366_" ? 10.0 : 0.0));
                    execute(QStringLiteral("UPDATE CS_BA SET %1 = ? WHERE RES_SCHOOL_DISTRICT_ID = ?").arg(column),
                        {value, residence});
                    ++i;
                }
            }
        }
    };
    fill(61010, 1.25, false);
    fill(61050, 3.0, true);
    // The figures were written behind the screen's back, so it has to read them again before
    // saving, or it would work from the records it loaded earlier.
    screen->reloadRecords();
    // The record on show is saved from the page; the other as stored.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1.25"));
    screen->cmdRecalculate->click();

    const struct {
        qint32 residence;
        const char* column;
        // Without a value the stored sum must be NULL, not zero. Traced for 61050: grades 7 to 8
        // lack one line, so that column's total is empty, and so is the grand total; grades 4 to 6
        // are complete and give 4 * 3 - 6 = 6.
        std::optional<double> expected;
    } cases[] = {
        {61010, "RegularADA_Total", 1.25 + 2.25 + 3.25 + 4.25},
        {61010, "RegularADA_Total_CB", 11.0},
        {61010, "SpEd_56366_Total", 11.0 - 40.0}, // negatives add as they are
        {61010, "ADATotal_GradesTKTO3", 1.25 * 3 - 8.75},
        {61010, "ADATotal_Grades9TO12_CB", 4.25 * 3 - 5.75},
        {61010, "ADATotal_Total", 11.0 * 3 - 29.0},
        {61010, "ADATotal_Total_CB", 11.0 * 3 - 29.0},
        {61050, "ExtYearSpEd_Total", std::nullopt}, // an empty span leaves its sums empty
        {61050, "ExtYearSpEd_Total_CB", 18.0},
        {61050, "ADATotal_Grades7TO8", std::nullopt},
        {61050, "ADATotal_Grades4TO6", 4.0 * 3 - 6.0},
        {61050, "ADATotal_Total", std::nullopt},
        {61050, "ADATotal_Total_CB", 18.0 * 3 - 22.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const Value value = stored(c.residence, QString::fromLatin1(c.column));
        if (c.expected) {
            // The sums are floating point, so they are compared within a small tolerance.
            EXPECT_NEAR(value.toDouble(), *c.expected, 1e-9) << c.residence;
        } else {
            EXPECT_TRUE(value.isNull()) << c.residence;
        }
    }
    // Both records were stamped again, and the group numbered anew.
    expectKeysOfTheirRows();
    // The group's number is worked out from the rows, so changed figures must give a different one
    // than before the SQL updates.
    EXPECT_NE(screen->GParam.CertKey, group);
    EXPECT_EQ(statusValue(50, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);
    EXPECT_EQ(statusValue(50, QStringLiteral("NUM_RECORD")).toLong(), 2);
}

// Tries the gate function directly on a table of attendance states, then shows through the screen
// what a refusal still lets happen.
TEST_F(frmCS_BATest, CheckSaveWaitsForThePassedCharterAttendanceCheck)
{
    struct Case {
        const char* name;
        bool attendanceRow;
        const char* status; // NUM_RECORD, NUM_ERROR, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE; null: none
        // Null means that the edit check may go ahead.
        const QString* refusal;
    };
    // Two limits are easy to miss. A record count of zero or NULL passes even with three errors
    // noted, while a missing status or attendance row is refused. A check at the very second of
    // the last change, 09:00:00, passes; one at 08:59:59 is too old.
    const Case cases[] = {
        {"no status row", true, nullptr, &NoRecords},
        {"no attendance row", false, "1, 0, '2017-10-02T09:00:00', '2017-10-02T09:05:00'", &NoRecords},
        {"no records counted", true, "0, 3, '2017-10-02T09:00:00', NULL", nullptr},
        {"record count empty", true, "NULL, 3, NULL, NULL", nullptr},
        {"errors", true, "1, 2, '2017-10-02T09:00:00', '2017-10-02T09:05:00'", &NotPassed},
        {"never checked", true, "1, 0, '2017-10-02T09:00:00', NULL", &NotPassed},
        {"error count empty", true, "1, NULL, '2017-10-02T09:00:00', '2017-10-02T09:05:00'", &NotPassed},
        {"checked before the last change", true, "1, 0, '2017-10-02T09:00:00', '2017-10-02T08:59:59'", &NotPassed},
        {"passed", true, "1, 0, '2017-10-02T09:00:00', '2017-10-02T09:00:00'", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are cleared for each case, so that a row left by the previous one cannot
        // decide the result.
        execute(QStringLiteral("DELETE FROM AttCs"));
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 507"));
        if (c.attendanceRow) {
            execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                   "SCHOOL_ID) VALUES (?, ?, ?, ?, ?)"),
                {Year, Period, County, District, School});
        }
        if (c.status)
            status507(QString::fromLatin1(c.status));
        const std::optional<QString> refusal = screens::charter::charterAttendanceRefusal(core::gGlobalParam);
        // No refusal and an empty text compare as equal here, which lets one expectation serve
        // both kinds of case.
        EXPECT_EQ(refusal.value_or(QString()), c.refusal ? *c.refusal : QString());
    }

    // Refused: the record is saved with its totals and counted, not checked.
    execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 507"));
    // The attendance row of the last case is still there and only its status row has been deleted,
    // so the screen meets the situation of the first case.
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("4"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, NoRecords);
    EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 4.0);
    EXPECT_EQ(statusValue(50, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_TRUE(statusValue(50, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    // The refusal comes after the save but before the check itself: no errors are logged, no
    // report is shown and the check date stays empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);
    EXPECT_TRUE(shownErrorReports.empty());
    EXPECT_FALSE(screen->isDirty());
}

// Sets the charter's figures far above the records' except in one span, so that exactly one sum is
// too high. Correcting the record on show must then turn the same check into a pass.
TEST_F(frmCS_BATest, CheckSaveComparesTheSumsWithTheCharterAttendance)
{
    charterAttendancePassed(100.0);
    // Must follow the helper, which sets this column to 100 as well. The status row is untouched,
    // so the attendance still counts as checked.
    execute(QStringLiteral("UPDATE AttCs SET RegularADA_Grades9TO12 = 12"));
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // The records' 9-12 regular ADA, 0 + 20, exceeds the charter's own 12.
    screen->cmdEditCheck->click();
    ASSERT_EQ(shownErrorReports.size(), 1u);
    const QString report = shownErrorReports[0].join(u'\n');
    EXPECT_TRUE(report.contains(QStringLiteral("The sum of line A-1 (Grades 9-12) must be less than or equal to line "
                                               "A-1 (Grades 9-12) in Attendance Charter School")))
        << report.toStdString();
    // The record's own rule: its classroom-based A-6 above its A-5.
    EXPECT_TRUE(report.contains(QStringLiteral("Line A-6 (Grades 9-12) must be less than or equal to line A-5 "
                                               "(Grades 9-12)")))
        << report.toStdString();
    // For TK/K-3 the records add up to 10 against the charter's 100, so that span must not be
    // reported.
    EXPECT_FALSE(report.contains(QStringLiteral("(TK/K-3)"))) << report.toStdString();
    EXPECT_EQ(statusValue(50, QStringLiteral("NUM_ERROR")).toLong(), 2);
    EXPECT_FALSE(statusValue(50, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    // Both corrections land exactly on the limit: 0 + 12 equals the charter's 12, and 2.25 equals
    // the 2.25 in the _CB column. Equal figures are allowed, so no error is left.
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("12"));
    typeInto(*screen, QStringLiteral("SpEd_56366_Grades9TO12"), QStringLiteral("2.25"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data has passed the edit check process");
    EXPECT_EQ(statusValue(50, QStringLiteral("NUM_ERROR")).toLong(), 0);
}

// Goes down from three records to none. On the way it checks which record is shown after a delete
// and that the status row follows the number of records left.
TEST_F(frmCS_BATest, CancelDropsAnAddAndDeleteShowsTheFirstRecordLeft)
{
    auto screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    addRecord(*screen, Saltmarsh);
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    screen->cmdCancel->click();
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    // Saving again after the cancel proves that the dropped record is not still held by the screen
    // and written late.
    screen->cmdRecalculate->click();
    EXPECT_EQ(records(), 2);

    addRecord(*screen, Saltmarsh);
    screen->cmdRecalculate->click();
    // Gives the form a note, so the end of the test can show that none is left once the records
    // are gone.
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (?, ?, ?, ?, ?, 'CS_BA', 'a note')"),
        {County, District, School, Year, Period});
    // The middle record: the first one is shown afterwards.
    screen->cmdMovePrevious->click();
    EXPECT_EQ(screen->Text2->text(), u"2 of 3");
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 2);
    // The row is gone, so the lookup yields null; a saved row would carry its key.
    EXPECT_TRUE(stored(61030, QStringLiteral("CERT_KEY")).isNull());
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(screen->recordPage()->caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_ID")), u"61010");
    EXPECT_EQ(statusValue(50, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(50, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), screen->GParam.CertKey);

    for (int left = 1; left >= 0; --left) {
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        // The last delete empties the screen, which asks for a new record after the confirmation.
        // The expectations are therefore queued in that order.
        if (left == 0)
            prompter.expect(PromptKind::Message);
        screen->cmdDelete->click();
        EXPECT_EQ(records(), left);
    }
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->recordPage()->isEnabled());
    // With no rows there is nothing to number, so the group's number is cleared rather than kept
    // from the last record.
    EXPECT_TRUE(statusValue(50, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE form_name = 'CS_BA'")).toLong(), 0);
}

// Runs the same unsaved edit twice, first declining and then accepting the save. The order
// matters: the accepted pass comes last and leaves the one record that the final opening shows.
TEST_F(frmCS_BATest, ClosingWithUnsavedChangesAsksAndSavesAsSaveDoes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        execute(QStringLiteral("DELETE FROM CS_BA"));
        // Marks the screen as not yet activated, so that the opening below brings the notice that
        // openEmpty waits for.
        core::gEntryFormActivated = false;
        auto screen = openEmpty();
        ASSERT_TRUE(screen);
        addRecord(*screen, AlderCreek);
        typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("4"));
        prompter.expect(PromptKind::YesNo, answer);
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(prompter.prompts().back().text, u"Do you want to save the data?");
        EXPECT_EQ(records(), answer == Answer::Yes ? 1 : 0);
        if (answer == Answer::Yes) {
            // The close computes, keys and numbers the rows as Save does.
            EXPECT_EQ(stored(61010, QStringLiteral("ADATotal_Total")).toDouble(), 4.0);
            expectKeysOfTheirRows();
            // The group number is recomputed from the stored rows in the order of their county,
            // independently of the screen that has just closed.
            auto rows = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM CS_BA"));
            EXPECT_EQ(statusValue(50, QStringLiteral("CERTIFICATE_NUMBER")).toLong(),
                entry::modCOE::GetGroupCertKey(*rows, QStringLiteral(" Order by RES_COUNTY_ID")));
        }
        // The district picked in the add dialog is kept in a global, which closing must reset
        // after either answer so that it cannot carry over to the next opening.
        EXPECT_EQ(core::gNewRecResDistrictID, 0);
    }
    // The notice comes again with the next opening, which shows the record saved.
    prompter.expect(PromptKind::Message);
    // Unlike in the loop, the activation flag is not reset by hand here, so the notice has to
    // return after the close alone.
    auto screen = openScreen<frmCS_BA>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(prompter.prompts().back().text, RevalidateNotice);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_TRUE(prompter.scriptDone());
}

// Covers the two refusals first, an unsaved record and an empty screen, both of which give an
// empty text. Two saved records are then printed to check the bands, the number format and the
// district in the CDS code.
TEST_F(frmCS_BATest, PrintsOneBandPerDistrictOfResidenceAndRefusesWhileEdited)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addRecord(*screen, AlderCreek);
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");
    // Cancelling the only, unsaved record empties the screen again, so the Add New prompt comes
    // back.
    prompter.expect(PromptKind::Message);
    screen->cmdCancel->click();
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    prompter.expect(PromptKind::Message);
    EXPECT_EQ(print(*screen), QString());
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    screen.reset();

    // The first screen was destroyed without being closed, so the flag is reset here to bring the
    // opening notice again.
    core::gEntryFormActivated = false;
    screen = openWithTwoRecords();
    ASSERT_TRUE(screen);
    // Changes the second record, still on show, to a negative figure with four digits. It tests
    // the thousands separator and the parentheses in one value: -1234.5 prints as (1,234.50).
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades7TO8"), QStringLiteral("-1234.5"));
    screen->cmdRecalculate->click();
    QString text = print(*screen);
    EXPECT_EQ(text.count(QStringLiteral("District of Residence")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(AlderCreek));
    EXPECT_TRUE(text.contains(JointUnionHigh));
    EXPECT_TRUE(text.contains(QStringLiteral("(1,234.50)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("15.50"))); // Alder Creek's A-1 total
    EXPECT_TRUE(text.contains(QStringLiteral("CDS CODE 51 10512 5130031"))) << text.toStdString();
    // Brightwater's charter no longer entered by its district: the school's own district.
    execute(QStringLiteral("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = 0"));
    // The same open screen prints again, so the changed setting must take effect at printing. The
    // district part of the code turns from 10512 to the school's own 61040.
    text = print(*screen);
    EXPECT_TRUE(text.contains(QStringLiteral("CDS CODE 51 61040 5130031"))) << text.toStdString();
}

// The residence heading reads the directory rows of the working year.
TEST_F(frmCS_BATest, ThePageHeadingShowsTheIdsWithTheirNamesOfTheWorkingYear)
{
    // One page object serves all the cases, so each starts with the captions of the one before.
    // Blank names in the second and third case thus prove that old names are cleared.
    screens::charter::ctlCS_BA_1 page;
    QSignalSpy edits(&page, &entry::FieldGridControl::PropChanged);
    const struct {
        const char* county;
        const char* district;
        const char* countyShown;
        const char* countyName;
        const char* districtName;
        // The id that the page's getter returns, which can differ from the caption. In the third
        // case the caption is blank but the getter still gives the 1234 set by the second, so the
        // cases must run in this order.
        qint32 districtGlobal;
    } cases[] = {
        {"51", "61010", "51", "Marrowmere", "Alder Creek Elementary School District", 61010},
        {"7", "1234", "07", "", "", 1234}, // no open LEA of these ids
        {"", "", "", "", "", 1234},        // empty: both blank, the shared id stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.county);
        page.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        // The county id is shown with two digits, so 7 becomes 07, while an empty id stays empty
        // and is not padded.
        EXPECT_EQ(page.caption(QStringLiteral("lblRES_COUNTY_ID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.caption(QStringLiteral("lblRES_COUNTY_NAME")), QString::fromLatin1(c.countyName));
        EXPECT_EQ(page.caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_ID")), QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")), QString::fromLatin1(c.districtName));
        EXPECT_EQ(page.RES_SCHOOL_DISTRICT_ID(), QString::number(c.districtGlobal));
    }
    // Filling the heading must not count as an edit, or merely showing a record could mark it as
    // changed.
    EXPECT_EQ(edits.count(), 0);
}
