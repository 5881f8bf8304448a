// The infant funding screen opened for the demo SELPA as the main window opens
// it: the units page pre-filled from the region while nothing is stored, the
// locked tab strip, the save with its calculation, certificate number, record
// count and later-period reset, the justification rule, a failing write, the
// closing question and the print dialog.
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"

#include "core/Globals.h"
#include "core/ctlTabCombo.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Recordset.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_1.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_4.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmInfantFunding;

// These three ids name the LEA under test. SetUp selects the screen for them, and the row helpers
// bind the same ids, so what a helper inserts belongs to the LEA the screen opens.
constexpr qint32 County = 51;
constexpr qint32 District = 61040;
constexpr qint32 School = 5199001;
// The SQL in addStatusRow, statusOf and the later-period test spells this number out as 102, so a
// change here has to be made there as well.
constexpr qint32 FormNo = 102;
// Both reminder texts are compared with the prompt character by character, so a change of wording
// in the screen has to be repeated here.
const QString Reminder = QStringLiteral("Infant Funding data must be saved before data entry into other tabs are allowed");
const QString JustificationReminder =
    QStringLiteral("Please complete the programmatic justification for redistribution of units");

class frmInfantFundingTest : public tests::ProgramFixture {
protected:
    // Each test starts logged on with the demo SELPA selected. A test that moves to another period
    // selects the screen again itself, since this selection was made before the move.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Helen Stroud"));
        selectScreen(QStringLiteral("INFANTFUNDING"), {County, District, School});
    }

    // Opens the screen; a screen without a stored row shows the save reminder.
    std::unique_ptr<frmInfantFunding> openInfantFunding(bool reminded = true)
    {
        // The message appears while the screen is being opened, so it has to be scripted before
        // openScreen is called.
        if (reminded)
            prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmInfantFunding>();
        // The text is read only when a screen came back. A null screen is returned as it is and
        // stops the calling test at its ASSERT_TRUE.
        if (reminded && screen) {
            EXPECT_EQ(prompter.prompts().back().text, Reminder);
        }
        return screen;
    }

    // The two unit arguments vary SDC 1 only; the other unit kinds are 1 on both sides, so the
    // units differ exactly when allocated and operated differ. The operated value is bound twice,
    // as InOpSDC1 and as its severe part with a non-severe part of 0. The sum formed by a save
    // therefore gives the same figure again, for example 2 + 0 = 2.
    void addMainRow(qint32 period, double allocated, double operated, const Value& justification = Value::null())
    {
        execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS, InOpSDC1, InOpSDC2, InOpRs, "
                               "InOpDIS, InSeSDC1, InNSeSDC1, InSeSDC2, InNSeSDC2, Justification, CERT_KEY) "
                               "VALUES (2017, ?, ?, ?, ?, ?, 1, 1, 1, ?, 1, 1, 1, ?, 0, 1, 0, ?, 5)"),
            {period, County, District, School, allocated, operated, operated, justification});
    }

    // The partner id and the certificate key come from the caller, so several rows can be added to
    // one period with different values in both.
    void addAllocation(qint32 period, qint32 partner, qint32 certKey)
    {
        execute(QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, CERT_KEY) "
                               "VALUES (2017, ?, ?, ?, ?, ?, 0, 1.5, ?)"),
            {period, County, District, School, partner, certKey});
    }

    // Rows of one period differ only in transfer type and certificate key; both partners are
    // fixed. The last two bindings follow the column order, type before key.
    void addTransfer(qint32 period, qint32 type, qint32 certKey)
    {
        execute(QStringLiteral("INSERT INTO InfantFundingTransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId, "
                               "TrType, TrSDC1, CERT_KEY) VALUES (2017, ?, ?, ?, ?, 53, 0, 10530, 0, ?, 2, ?)"),
            {period, County, District, School, type, certKey});
    }

    // The certified import's number for the stored rows of the period.
    qint32 importedCertificate(qint32 period, qint32& records)
    {
        // A connection of its own reads the rows from the database file, so the result rests on
        // what the screen has stored and not on what it shows. Call this after the save. The query
        // filters by period alone, which is enough because the tests store InfantFunding rows for
        // a single LEA.
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        auto main = connection.query(QStringLiteral("SELECT * FROM InfantFunding WHERE PERIOD_ID = ?"), {period});
        return exchange::getInfantFundingGroupCertKey(core::gGlobalParam, *main, records);
    }

    // The error count 4, the warning count 2 and the check date are filled in so that a reset to 0
    // and Null can be told from a row left alone.
    void addStatusRow(qint32 period, const Value& records)
    {
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                               "LAST_EDIT_CHECK_DATE) VALUES (102, ?, ?, ?, ?, 2017, ?, 4, 2, 77, '2017-10-01')"),
            {County, District, School, period, records});
    }

    // A column name cannot be bound as a parameter, so it is joined into the SQL text. Pass a
    // literal column name; the key values are bound.
    Value statusOf(qint32 period, const char* column)
    {
        return scalar(QStringLiteral("SELECT ") + QString::fromLatin1(column)
                + QStringLiteral(" FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND COUNTY_ID = ? AND "
                                 "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND PERIOD_ID = ? AND FISCAL_YEAR = 2017"),
            {County, District, School, period});
    }

    // Types the operated units: severe and non-severe SDC 1 and 2, RSP, DIS.
    static void typeUnits(frmInfantFunding& screen, const QStringList& values)
    {
        // Values are matched to these fields by position. The loop runs over the fields, so a
        // caller must pass six entries; a shorter list would be read past its end.
        const QStringList fields{QStringLiteral("InSeSDC1"), QStringLiteral("InNSeSDC1"), QStringLiteral("InSeSDC2"),
            QStringLiteral("InNSeSDC2"), QStringLiteral("InOpRs"), QStringLiteral("InOpDIS")};
        for (int i = 0; i < fields.size(); ++i)
            tests::typeInto(screen, fields[i], values[i]);
    }
};

} // namespace

// The region's allocated units pre-fill page 1 only for a SELPA with its own
// row; rows of another region or year do not count, Null units count as 0.
TEST_F(frmInfantFundingTest, TheUnitsPageIsPreFilledFromTheRegionWhileNoRowIsStored)
{
    struct Case {
        const char* name;
        // SQL run before the screen is opened; an empty string means the case changes nothing.
        const char* setUp;
        std::array<double, 5> shown; // SDC1, SDC2, RSP, DIS, total
    };
    // The cases build on one another, as no change is undone between them. The foreign rows of the
    // second case are still there in the third, whose UPDATE has no WHERE and empties DIS and RSP
    // everywhere, leaving 8 + 5 + 0 + 0 = 13. The deletion has to come last, because it removes
    // the row the other cases read.
    const Case cases[] = {
        {"the demo region", "", {8, 5, 4, 4, 21}},
        {"another region and year do not count",
            "INSERT INTO LeaSelpaParams (County_Id, School_District_ID, Fiscal_Year, School_ID, SELPA_AUREGION, "
            "InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS) VALUES (52, 62030, 2017, 0, '5201', 9, 9, 9, 9), "
            "(51, 61010, 2016, 0, '5101', 9, 9, 9, 9)",
            {8, 5, 4, 4, 21}},
        {"Null units count as 0", "UPDATE LeaSelpaParams SET InAllocDIS = NULL, InAllocRs = NULL", {8, 5, 0, 0, 13}},
        {"without its own row nothing is filled",
            "DELETE FROM LeaSelpaParams WHERE School_ID = 5199001", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.setUp)
            execute(QString::fromLatin1(c.setUp));
        auto screen = openInfantFunding();
        ASSERT_TRUE(screen);
        const QStringList fields{QStringLiteral("InAllocSDC1"), QStringLiteral("InAllocSDC2"),
            QStringLiteral("InAllocRs"), QStringLiteral("InAllocDIS"), QStringLiteral("InAllocTotal")};
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(tests::shownValue(*screen, fields[i]), c.shown[size_t(i)]) << fields[i].toStdString();
        EXPECT_FALSE(screen->ctlTabCombo1->isEnabled());
        // Pre-filling does not count as an edit. If it did, the close below would raise the
        // closing question, which is not scripted.
        EXPECT_FALSE(screen->isDirty());
        // Activated again (after a window it opened), the reminder is not repeated.
        screen->activateWindow();
        QCoreApplication::processEvents();
        screen->close(); // nothing typed: no question, nothing stored
        // The empty table is also what the next case relies on: with a stored row the screen would
        // no longer pre-fill from the region.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFunding")).toLong(), 0);
        flushDeletedWindows();
    }
    // Four cases script four reminders, one for each opening, and all of them must have been used.
    EXPECT_TRUE(prompter.scriptDone());
}

// Follows a first save from typed units to stored rows. The region allocates 8, 5, 4 and 4, 21 in
// all. The typed units give SDC 1 as 5 + 3 = 8, SDC 2 as 2 + 3 = 5, RSP 4 and DIS 5, 22 in all.
// Only DIS differs, and that alone is enough to call for a justification.
TEST_F(frmInfantFundingTest, ASaveStoresTheOperatedSumsTheCertificateAndTheCountAndOpensTheTabs)
{
    // The child rows are in place before the screen opens, each with its own certificate key. They
    // add four to the record count.
    addAllocation(core::gGlobalParam.ReportPeriod, 61010, 111);
    addAllocation(core::gGlobalParam.ReportPeriod, 61020, 222);
    addTransfer(core::gGlobalParam.ReportPeriod, 1, 333);
    addTransfer(core::gGlobalParam.ReportPeriod, 2, 444);
    auto screen = openInfantFunding();
    ASSERT_TRUE(screen);
    typeUnits(*screen, {QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("4"), QStringLiteral("5")});
    EXPECT_TRUE(screen->isDirty());
    EXPECT_FALSE(screen->ctlTabCombo1->isEnabled());
    prompter.expect(PromptKind::Message); // the units differ and nothing justifies it
    screen->cmdRecalculate->click();
    EXPECT_EQ(prompter.prompts().back().text, JustificationReminder);
    EXPECT_TRUE(errors.reports().empty());
    // The justification message does not hold up the save: the row is stored, the screen is no
    // longer dirty and the tabs open although no reason was given.
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->ctlTabCombo1->isEnabled());
    EXPECT_EQ(storedValue(QStringLiteral("InOpSDC1")).toDouble(), 8.0);
    EXPECT_EQ(storedValue(QStringLiteral("InOpSDC2")).toDouble(), 5.0);
    EXPECT_EQ(storedValue(QStringLiteral("InOpTotal")).toDouble(), 22.0);
    EXPECT_EQ(storedValue(QStringLiteral("InAllocSDC1")).toDouble(), 8.0) << "the pre-filled units are stored";
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InOpTotal")), 22.0);

    qint32 records = 0;
    // The expected number is worked out from the stored rows by the import's own function, so the
    // screen and the import are held to the same result.
    const qint32 expected = importedCertificate(core::gGlobalParam.ReportPeriod, records);
    EXPECT_EQ(records, 5);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 5) << "four child rows and the main row";
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), expected);
    // Without this check, the comparison above would also pass if both numbers were 0.
    EXPECT_NE(expected, 0);
    // DIS is still 5 operated against 4 allocated and no reason is stored, so the screen goes on
    // asking for one after the save.
    EXPECT_TRUE(screen->justificationRequired());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFunding")).toLong(), 1);

    // A second save keeps the one row; Check/Save shows no reminder.
    check(*screen);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFunding")).toLong(), 1);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_TRUE(prompter.scriptDone());
}

// The certificate number covers each table's rows, an empty table adding
// nothing, and is the certified import's for the same rows.
TEST_F(frmInfantFundingTest, TheCertificateNumberIsTheImportsOverTheThreeTables)
{
    struct Case {
        const char* name;
        int allocations;
        std::vector<qint32> transferTypes;
    };
    const Case cases[] = {
        {"no child rows", 0, {}},
        {"allocations only", 2, {}},
        {"transfers of both types only", 0, {1, 2}},
        {"all three tables", 1, {2}},
    };
    qint32 period = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works in a period of its own, so rows left by an earlier case need no deletion
        // and do not enter this case's count.
        ++period;
        if (period > 3)
            break;
        // The period is changed first and the screen selected after it, both before the rows are
        // added and the screen is opened.
        setPeriod(period);
        selectScreen(QStringLiteral("INFANTFUNDING"), {County, District, School});
        // Partner and key both move with the index: 61010 with key 100, then 61020 with key 101.
        // Transfer keys start at 300, so no key occurs twice within a case.
        for (int i = 0; i < c.allocations; ++i)
            addAllocation(period, 61010 + 10 * i, 100 + i);
        int key = 300;
        for (const qint32 type : c.transferTypes)
            addTransfer(period, type, key++);
        // Equal units keep the justification message away, and the stored row keeps the save
        // reminder away. That is why the screen is opened with false and no prompt is scripted.
        addMainRow(period, 1, 1);
        auto screen = openInfantFunding(false);
        ASSERT_TRUE(screen);
        // An edit outside the compared units gives the save something to store without making
        // allocated and operated differ.
        tests::typeInto(*screen, QStringLiteral("InDTSCert"), QStringLiteral("2"));
        save(*screen);
        qint32 records = 0;
        const qint32 expected = importedCertificate(period, records);
        EXPECT_EQ(statusOf(period, "CERTIFICATE_NUMBER").toLong(), expected);
        // The main row counts as one record beside the child rows, so two allocations without
        // transfers give 1 + 2 + 0 = 3.
        EXPECT_EQ(statusOf(period, "NUM_RECORD").toLong(), 1 + c.allocations + qint32(c.transferTypes.size()));
        screen->close();
        flushDeletedWindows();
    }
}

// A save in an earlier period resets the edit check of the later periods'
// status rows that record a save, and only theirs.
TEST_F(frmInfantFundingTest, ASaveResetsTheEditCheckOfLaterPeriodsThatRecordASave)
{
    struct Case {
        qint32 savedIn;
        // Indexed by period - 1. The entry of the saved period itself is not read, because the
        // checking loop skips that period.
        std::array<bool, 3> reset; // the status rows of P-1, P-2, Annual
    };
    for (const Case& c : {Case{1, {false, true, true}}, Case{2, {false, false, true}}, Case{3, {false, false, false}}}) {
        SCOPED_TRACE(c.savedIn);
        // The saved period changes from case to case, so status rows and main rows of the previous
        // case are removed before new ones are added.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102"));
        execute(QStringLiteral("DELETE FROM InfantFunding"));
        for (qint32 period = 1; period <= 3; ++period) {
            // Only the other periods get a status row beforehand, each with a record count of 1.
            // For a save in period 2, period 1 should keep its 4 errors and its date while period
            // 3 goes to 0 and Null.
            if (period != c.savedIn)
                addStatusRow(period, 1);
        }
        // A later status row without a record count is left as it is.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PERIOD_ID, FISCAL_YEAR, NUM_ERROR, CERTIFICATE_NUMBER) VALUES (102, ?, ?, 1, 3, 2017, 9, 1)"),
            {County, District});
        setPeriod(c.savedIn);
        selectScreen(QStringLiteral("INFANTFUNDING"), {County, District, School});
        addMainRow(c.savedIn, 1, 1);
        auto screen = openInfantFunding(false);
        ASSERT_TRUE(screen);
        tests::typeInto(*screen, QStringLiteral("InDTSClass"), QStringLiteral("1"));
        save(*screen);
        for (qint32 period = 1; period <= 3; ++period) {
            if (period == c.savedIn)
                continue;
            EXPECT_EQ(statusOf(period, "NUM_ERROR").toLong(), c.reset[size_t(period - 1)] ? 0 : 4) << period;
            EXPECT_EQ(statusOf(period, "LAST_EDIT_CHECK_DATE").isNull(), c.reset[size_t(period - 1)]) << period;
        }
        // The period 3 row under school id 1 must still hold its 9 after each case, including
        // those in which the selected school's period 3 row is reset.
        EXPECT_EQ(scalar(QStringLiteral("SELECT NUM_ERROR FROM LEA_FORMS_STATUS WHERE SCHOOL_ID = 1")).toLong(), 9);
        screen->close();
        flushDeletedWindows();
    }
}

// A justification stays stored only while allocated and operated units
// differ; blanks and Null count as none.
TEST_F(frmInfantFundingTest, AJustificationIsKeptOnlyWhileTheUnitsDifferAndAMissingOneIsRemindedFromPageOne)
{
    struct Case {
        const char* name;
        // Passed as the operated argument of addMainRow, which writes it to InSeSDC1 and InOpSDC1.
        // The comparison is therefore made against an allocated SDC 1 of 1: a value of 1 means
        // equal units, a value of 2 a difference.
        double operatedDis; // allocated DIS is 1
        Value stored;
        bool reminded;
        const char* kept;
    };
    // The second case also shows trimming: the blanks around the stored reason are gone after the
    // save. A reason made of blanks alone trims to nothing and so is reminded of like Null.
    const Case cases[] = {
        {"equal units erase a stored one", 1, Value(QStringLiteral("old reason")), false, ""},
        {"differing units keep it", 2, Value(QStringLiteral("  moved a class ")), false, "moved a class"},
        {"blanks only are reminded of", 2, Value(QStringLiteral("   ")), true, ""},
        {"Null is reminded of", 2, Value::null(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case stores its row under the same period and LEA, so the previous one has to go
        // first.
        execute(QStringLiteral("DELETE FROM InfantFunding"));
        addMainRow(core::gGlobalParam.ReportPeriod, 1, c.operatedDis, c.stored);
        auto screen = openInfantFunding(false);
        ASSERT_TRUE(screen);
        tests::typeInto(*screen, QStringLiteral("InDTSCert"), QStringLiteral("3"));
        // The message comes up during the click, so it must be scripted before it, and only for
        // the cases that expect one.
        if (c.reminded)
            prompter.expect(PromptKind::Message);
        screen->cmdRecalculate->click();
        if (c.reminded) {
            EXPECT_EQ(prompter.prompts().back().text, JustificationReminder);
        }
        EXPECT_EQ(storedValue(QStringLiteral("Justification")).toString(), QString::fromLatin1(c.kept));
        EXPECT_TRUE(prompter.scriptDone());
        screen->close();
        flushDeletedWindows();
    }
}

// Makes the status write fail and checks that the funding row is not left behind alone, then that
// closing does not lose the typed units unless the user answers No.
TEST_F(frmInfantFundingTest, AFailedWriteStoresNothingAndKeepsTheScreenDirty)
{
    auto screen = openInfantFunding();
    ASSERT_TRUE(screen);
    // Created after the screen is open, so it can only affect the saves. It refuses inserts into
    // the status table, not into InfantFunding. In SQLite, ABORT undoes just the failing
    // statement, so a funding row written earlier in the same save disappears only if the save
    // rolls back its whole transaction.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON LEA_FORMS_STATUS "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    // These units equal the pre-filled ones, 8 + 0, 5 + 0, 4 and 4, so no justification message
    // can take the place of the failure message scripted below.
    typeUnits(*screen, {QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0"),
                           QStringLiteral("4"), QStringLiteral("4")});
    // Each failing save uses up one scripted error answer and one message, so both are queued
    // again for the second attempt on closing.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message); // the save failed
    screen->cmdRecalculate->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFunding")).toLong(), 0);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    EXPECT_TRUE(screen->isDirty());
    // The tabs stay locked because there is still no stored main row for their child rows.
    EXPECT_FALSE(screen->ctlTabCombo1->isEnabled());
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InOpRs")), 4.0) << "the typed units stay";

    // Closing: the save answered Yes fails too and keeps the screen open; No closes.
    errors.expect(platform::errors::ErrorAction::Ignore);
    // The order matters: the question comes first, and the failure message follows from the save
    // that Yes starts.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    // The trigger is still in place, so the close can only succeed because No skips the save.
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFunding")).toLong(), 0);
}

// Covers the ways out of an unsaved page: printing is refused, Cancel restores the state after
// opening, and closing with Yes stores the row.
TEST_F(frmInfantFundingTest, CancelBringsBackThePreFilledPageAndPrintWaitsForASave)
{
    auto screen = openInfantFunding();
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("InOpRs"), QStringLiteral("9"));
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(prompter.prompts().back().text, u"Current record not saved and cannot be printed");
    screen->cmdCancel->click();
    EXPECT_FALSE(screen->isDirty());
    // The typed 9 goes back to 0, while the allocated total is again the region's 8 + 5 + 4 + 4 =
    // 21. Cancel restores the pre-filled page, not an empty one.
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InOpRs")), 0.0);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InAllocTotal")), 21.0);
    EXPECT_FALSE(screen->ctlTabCombo1->isEnabled());

    // Yes to the closing question saves the row.
    tests::typeInto(*screen, QStringLiteral("InOpRs"), QStringLiteral("4"));
    // Only the question is scripted, although 4 operated units stand against 21 allocated; no
    // justification reminder is expected when the save comes from closing.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(storedValue(QStringLiteral("InOpRs")).toDouble(), 4.0);
}

// The partner headers of pages 2 and 3 look names up among the open LEAs of
// the working year, with the school id set before the id.
TEST_F(frmInfantFundingTest, ThePartnerHeadersNameOpenLeasOfTheWorkingYearFirstElseOfAnotherYear)
{
    // The first row gives 61010 a second name in 2016, which must lose to the name of 2017. The
    // second is found in 2016 only and tests the fallback to another year.
    execute(QStringLiteral("INSERT OR REPLACE INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES "
                           "(2016, 51, 61010, 0, 'Alder Creek of 2016', 3, 'OPEN'), "
                           "(2016, 51, 61990, 0, 'Gone by 2017', 3, 'OPEN')"));
    // The pages are created on their own, without the funding screen, since the name lookup
    // happens in their setters.
    screens::county::ctlInfantFunding_2 allocation;
    screens::county::ctlInfantFunding_3 transfer;
    struct Case {
        const char* name;
        qint32 school;
        const char* id;
        const char* allocationName; // also the transfer page's district name
        const char* auName;
    };
    // The id 61040 belongs to a district under school id 0 and to the SELPA under its own school
    // id, so the pair decides the name. The blanks around it are ignored by the lookup but kept in
    // the id that is read back.
    const Case cases[] = {
        {"a district of the working year", 0, "61010", "Alder Creek Elementary School District", ""},
        {"a county office is a district but no administrative unit", 0, "10512",
            "Marrowmere County Office of Zerirovad", ""},
        {"a SELPA is both", School, " 61040 ", "Marrowmere Regional SELPA", "Marrowmere Regional SELPA"},
        {"an LEA of another year only", 0, "61990", "Gone by 2017", ""},
        {"a blank id", 0, "   ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the id triggers the lookup. In the reverse order it would run with the school id
        // of the previous case, so that 61990 would be looked up under the SELPA's school id.
        allocation.setDISTRICT_SCHOOL_ID(c.school);
        allocation.setDISTRICT_ID(QString::fromLatin1(c.id));
        EXPECT_EQ(allocation.DISTRICT_ID(), QString::fromLatin1(c.id)) << "shown as given";
        EXPECT_EQ(allocation.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(c.allocationName));
        transfer.setDISTRICT_SCHOOL_ID(c.school);
        transfer.setDISTRICT_ID(QString::fromLatin1(c.id));
        EXPECT_EQ(transfer.SelpaDistrictName(), QString::fromLatin1(c.allocationName));
        // The administrative unit has its own school id, separate from the district's, and it too
        // is set before its id.
        transfer.setSCHOOL_ID(c.school);
        transfer.setAU_ID(QString::fromLatin1(c.id));
        EXPECT_EQ(transfer.AU_ID(), QString::fromLatin1(c.id));
        EXPECT_EQ(transfer.SelpaAuName(), QString::fromLatin1(c.auName));
    }
    // A school id set after the id takes effect with the next lookup only.
    allocation.setDISTRICT_SCHOOL_ID(0);
    // Looked up under school id 0, 61040 is the district. Setting the SELPA's school id afterwards
    // starts no lookup, so the district's name stays in the caption.
    allocation.setDISTRICT_ID(QStringLiteral("61040"));
    allocation.setDISTRICT_SCHOOL_ID(School);
    EXPECT_EQ(allocation.caption(QStringLiteral("lblDistrictName")), u"Quarry Hill Unified School District");
    // Clearing empties the id together with the name, so no id is left standing without its
    // caption.
    allocation.ClearLabelCaptions();
    EXPECT_TRUE(allocation.DISTRICT_ID().isEmpty());
    EXPECT_TRUE(allocation.caption(QStringLiteral("lblDistrictName")).isEmpty());
}
