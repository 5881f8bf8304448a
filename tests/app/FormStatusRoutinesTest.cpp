/*
 * Checks the routines that keep a screen's row in LEA_FORMS_STATUS in step with its form table.
 * Opening copies the row into the context, closing works out the certificate keys and counts and
 * writes the row, and the reset strips the row down to its key. Rows are compared as text in
 * column order, and the recording main window shows which list refreshes were asked for and in
 * what order. Some behaviour hangs on the global context besides the one passed in, so tests set
 * both where it matters.
 */
#include "app/OnFormClose.h"
#include "app/OnFormOpen.h"
#include "app/UpdateFormStatus.h"
#include "app/ValidateDeleteFormStatus.h"
#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "tests/app/FormLifecycleFixture.h"

namespace {

using app::modMain::OnFormClose;
using app::modMain::OnFormOpen;
using app::modMain::UpdateFormStatus;
using app::modMain::ValidateDeleteFormStatus;
using platform::Value;
using platform::errors::ErrorAction;
using tests::screenOf;

class FormStatus : public tests::FormLifecycleFixture {
protected:
    // The status row of form 21 of an LEA of county 19, as text; empty when there is none.
    QString statusRow(qint32 district = 64733, qint32 school = 0, qint32 form = 21)
    {
        for (const QString& row : dump(QStringLiteral("LEA_FORMS_STATUS"))) {
            // A row starts with form, county, district, school, period and year. The bar after the
            // year ends the key, so the prefix matches whole columns only.
            if (row.startsWith(QStringLiteral("%1|19|%2|%3|2|2017|").arg(form).arg(district).arg(school)))
                return row;
        }
        return QString();
    }

    // The counts, the certificate number, the edit check date and the correction fields all get
    // values, so one that the reset failed to clear would show. The two arguments left open, the
    // corrected flag and the modified date, steer what the reset does.
    void addStatus(qint32 form, qint32 school, const QString& corrected, const Value& modified)
    {
        execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                "FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE, "
                "LAST_EDIT_CHECK_DATE, PY_FORMS_CORRECTED, PY_REASON_CODE, PY_CORRECTION_NOTE, IMPORTED) "
                "VALUES (?, 19, 64733, ?, 2, 2017, 2, 1, 3, 777, ?, '2017-11-03T10:00:00', ?, 3, 'Recounted', 'Y')",
            {form, school, modified, corrected});
    }

    // Taking the date text from Value keeps its format out of the expected rows.
    static QString dateText(const QDateTime& date) { return Value(date).keyText(); }
};

TEST_F(FormStatus, OpeningCopiesTheStatusRowIntoTheContext)
{
    core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
    // Left-over values stand in for those of a screen opened earlier. Without a status row they
    // have to be cleared, or the screen would show another one's counts and dates.
    screen.NumRecord = 9;
    screen.EditCheckDate = QDateTime(QDate(2017, 1, 1), QTime());
    OnFormOpen(screen);
    EXPECT_EQ(screen.NumRecord, 0);
    EXPECT_EQ(screen.NumError, 0);
    EXPECT_EQ(screen.NumWarning, 0);
    EXPECT_FALSE(screen.EditCheckDate.isValid());
    EXPECT_FALSE(screen.LastModifiedDate.isValid());

    execute("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR, "
            "NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE) "
            "VALUES (21, 19, 64733, 0, 2, 2017, 4, NULL, 2, '2017-10-05T08:15:00')");
    // The stored NULL in NUM_ERROR becomes 0 in the context, and the edit check date that was
    // never stored stays invalid.
    OnFormOpen(screen);
    EXPECT_EQ(screen.NumRecord, 4);
    EXPECT_EQ(screen.NumError, 0);
    EXPECT_EQ(screen.NumWarning, 2);
    EXPECT_EQ(screen.LastModifiedDate, QDateTime(QDate(2017, 10, 5), QTime(8, 15)));
    EXPECT_FALSE(screen.EditCheckDate.isValid());

    core::gCurrentFormName = QStringLiteral("frmMain");
    OnFormOpen(screen);
    // The list holds one call after three opens: the lists are disabled only when the current form
    // name is frmMain.
    EXPECT_EQ(mainWindow.calls, QStringList{"disableListsUntilLeaChosen"});
}

TEST_F(FormStatus, TheStatusUpdateAddsOrUpdatesTheRowAndKeepsDatesItIsNotGiven)
{
    core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
    screen.NumRecord = 2;
    screen.NumError = 0;
    screen.NumWarning = 1;
    screen.CertKey = 0;
    ASSERT_TRUE(UpdateFormStatus(screen));
    // After the key come the records, errors, warnings, certificate number, modified date and edit
    // check date. Both dates in the context are invalid, so the new row holds nulls for them.
    EXPECT_EQ(statusRow(), "21|19|64733|0|2|2017|2|0|1|0|<null>|<null>|<null>|<null>|No|0|<null>|<null>");

    const QDateTime checked(QDate(2017, 11, 3), QTime(10, 0));
    screen.EditCheckDate = checked;
    screen.CertKey = -435243281;
    ASSERT_TRUE(UpdateFormStatus(screen));
    EXPECT_EQ(statusRow(),
        QStringLiteral("21|19|64733|0|2|2017|2|0|1|-435243281|<null>|%1|<null>|<null>|No|0|<null>|<null>")
            .arg(dateText(checked)));

    // A later save without an edit check keeps the recorded check.
    const QDateTime saved(QDate(2017, 11, 4), QTime(9, 0));
    screen.EditCheckDate = QDateTime();
    screen.LastModifiedDate = saved;
    screen.NumRecord = 3;
    ASSERT_TRUE(UpdateFormStatus(screen));
    EXPECT_EQ(statusRow(),
        QStringLiteral("21|19|64733|0|2|2017|3|0|1|-435243281|%1|%2|<null>|<null>|No|0|<null>|<null>")
            .arg(dateText(saved), dateText(checked)));
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")).size(), 1);
}

TEST_F(FormStatus, TheSmallSchoolScreensRowIsTheDistrictsWhateverItsSchool)
{
    // Decided by the context given, whatever screen the global context is on.
    core::gGlobalParam.FormNo = 21;
    // For form 115 the school in the status key is replaced by 0. Schools 1996016 and 1996024
    // therefore share one row, and the second update turns its record count from 1 into 5 instead
    // of adding a row.
    core::clsGlobalParam screen = screenOf(3, 3, 64733, 1996016);
    screen.FormNo = 115;
    screen.NumRecord = 1;
    ASSERT_TRUE(UpdateFormStatus(screen));
    EXPECT_FALSE(statusRow(64733, 0, 115).isEmpty());
    screen.NumRecord = 5;
    screen.SchoolId = 1996024;
    ASSERT_TRUE(UpdateFormStatus(screen));
    EXPECT_TRUE(statusRow(64733, 0, 115).startsWith("115|19|64733|0|2|2017|5|"));
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")).size(), 1);

    // Another screen keeps its school's row while the global context is on form 115.
    core::gGlobalParam.FormNo = 115;
    screen.FormNo = 21;
    ASSERT_TRUE(UpdateFormStatus(screen));
    EXPECT_FALSE(statusRow(64733, 1996024, 21).isEmpty());
    EXPECT_TRUE(statusRow(64733, 0, 21).isEmpty());
}

TEST_F(FormStatus, ClosingReKeysTheRowsTheUserSeesAndWritesTheStatusRow)
{
    addRow(64725, 0, 19, 64725, 3.0); // another district of the county
    const qint32 workedGroup = -435243281;
    // The kind of LEA on show decides which rows get a key. Kind 3 covers district 64733 with its
    // two rows and leaves the third without a key, while kind 2 covers the county and all three. A
    // "*" asks only that a key is there, whatever its value.
    const struct {
        const char* name;
        qint32 logon;
        qint32 kind;
        QStringList keys;
        qint16 records;
    } cases[] = {
        {"a county office user on the district", 2, 3, {"-1739358353", "1013685605", ""}, 2},
        {"a district user on its district", 3, 3, {"-1739358353", "1013685605", ""}, 2},
        {"a county office user on the county", 2, 2, {"-1739358353", "1013685605", "*"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys, status rows and recorded calls are cleared so that a case cannot pass on what the
        // one before it left.
        execute("UPDATE KeyedRows SET CERT_KEY = NULL");
        execute("DELETE FROM LEA_FORMS_STATUS");
        mainWindow.calls.clear();
        core::clsGlobalParam screen = screenOf(c.logon, c.kind, 64733, 0);
        OnFormClose(screen);
        QStringList keys = storedKeys();
        if (c.keys.last() == QLatin1String("*")) {
            EXPECT_FALSE(keys.last().isEmpty());
            keys.last() = QStringLiteral("*");
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(screen.NumRecord, c.records);
        // The worked group key belongs to the two rows of the district, so it is not compared when
        // the county's third row is counted in.
        if (c.records == 2) {
            EXPECT_EQ(screen.CertKey, workedGroup);
        }
        EXPECT_TRUE(statusRow().startsWith(QStringLiteral("21|19|64733|0|2|2017|%1|0|0|%2|")
                                               .arg(c.records)
                                               .arg(screen.CertKey)))
            << statusRow().toStdString();
        EXPECT_EQ(mainWindow.calls, QStringList{"refreshForms(-, A)"});
    }
}

TEST_F(FormStatus, ClosingAScreenWithoutRowsStoresZeroAndRefreshesByFormNumberOrCategory)
{
    // Forms 29 and 31 are refreshed by their number, the others by category: 51 belongs to CA, and
    // 21 as well as the unknown 999 to A.
    const struct {
        qint32 form;
        const char* refresh;
    } cases[] = {{29, "refreshForms(29, -)"}, {31, "refreshForms(31, -)"}, {21, "refreshForms(-, A)"},
        {51, "refreshForms(-, CA)"}, {999, "refreshForms(-, A)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        mainWindow.calls.clear();
        core::clsGlobalParam screen = screenOf(3, 3, 61010, 0);
        screen.FormNo = c.form;
        // District 61010 has no rows in KeyedRows, so this earlier key has to be overwritten with
        // 0 and not carried into the status row.
        screen.CertKey = 55;
        OnFormClose(screen);
        EXPECT_EQ(screen.CertKey, 0);
        EXPECT_EQ(screen.NumRecord, 0);
        EXPECT_TRUE(statusRow(61010, 0, c.form).startsWith(QStringLiteral("%1|19|61010|0|2|2017|0|0|0|0|").arg(c.form)));
        EXPECT_EQ(mainWindow.calls, QStringList{QString::fromLatin1(c.refresh)});
    }
    // The two rows belong to district 64733, so closing screens of another district gives them no
    // key.
    EXPECT_EQ(storedKeys(), (QStringList{"", ""}));
}

TEST_F(FormStatus, AFormCodeThatIsNoFormTableNeverReachesAStatement)
{
    // A table name cannot be bound as a parameter, so the form code has to be checked before it
    // becomes part of a statement. The codes are two tables that hold no form, a table name with a
    // second statement behind it, and a name without a table.
    for (const char* code : {"KIV_LEAS", "LEA_FORMS_STATUS", "KeyedRows; DROP TABLE CONTACTS", "NoSuchTable"}) {
        SCOPED_TRACE(code);
        core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
        screen.formname = QString::fromLatin1(code);
        errors.expect(ErrorAction::Ignore);
        OnFormClose(screen);
        EXPECT_EQ(errors.reports().back().module, "modMain");
        EXPECT_EQ(errors.reports().back().procedure, "OnFormClose");
        // The close stops at the refused code, so no status row with counts of 0 is written for
        // it.
        EXPECT_TRUE(statusRow().isEmpty());
    }
    EXPECT_FALSE(dump(QStringLiteral("CONTACTS")).isEmpty());
}

TEST_F(FormStatus, TheResetLeavesOnlyTheKeyOfAnUncorrectedScreen)
{
    const QDateTime saved(QDate(2017, 11, 1), QTime(12, 0));
    addStatus(21, 0, QStringLiteral("Yes"), saved);
    addStatus(22, 0, QStringLiteral("No"), saved);
    execute("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = 'Yes' WHERE COUNTY_ID = 51");
    core::gGlobalParam.CountyID = 19;
    core::gGlobalParam.DistrictID = 64733;
    execute("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, PY_LEA_CORRECTED) "
            "VALUES (2017, 19, 64733, 0, 3, 'Yes')");

    ValidateDeleteFormStatus(screenOf(3, 3, 64733, 0));
    // The six key columns stay, the counts, certificate number and dates become null, and the
    // corrected flag goes from Yes to No.
    EXPECT_EQ(statusRow(),
        "21|19|64733|0|2|2017|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|No|0|<null>|<null>");
    EXPECT_TRUE(statusRow(64733, 0, 22).startsWith("22|19|64733|0|2|2017|2|1|3|777|")); // another screen
    EXPECT_EQ(dump(QStringLiteral("KeyedRows")).size(), 2); // saved once: its rows stay
    EXPECT_EQ(scalar("SELECT PY_LEA_CORRECTED FROM KIV_LEAS WHERE COUNTY_ID = 19").toString(), "No");

    // While another screen of the LEA is corrected, the LEA stays corrected.
    execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 21");
    addStatus(21, 0, QStringLiteral("Yes"), saved);
    addStatus(23, 0, QStringLiteral("Yes"), saved);
    // The first reset had set the LEA's flag to No, so the Yes expected below is no left-over:
    // form 23 is still corrected and brings the flag back.
    ValidateDeleteFormStatus(screenOf(3, 3, 64733, 0));
    EXPECT_EQ(scalar("SELECT PY_LEA_CORRECTED FROM KIV_LEAS WHERE COUNTY_ID = 19").toString(), "Yes");
}

TEST_F(FormStatus, ANeverSavedScreenLosesItsRowsExceptTheClassSizePenaltyScreen)
{
    addRow(64733, 0, 19, 64740, 1.0);
    execute("INSERT INTO KeyedRows VALUES (2017, 1, 19, 64733, 0, 19, 64725, 4, NULL)"); // another period
    addStatus(21, 0, QStringLiteral("No"), Value::null());
    core::clsGlobalParam screen = screenOf(3, 3, 64733, 0);
    // Form 24 is pointed at the same KeyedRows table, so the four rows still there show that its
    // reset deletes none, even without a modified date.
    screen.FormNo = 24;
    addStatus(24, 0, QStringLiteral("No"), Value::null());
    ValidateDeleteFormStatus(screen);
    EXPECT_EQ(dump(QStringLiteral("KeyedRows")).size(), 4);

    // The status row of form 21 has no modified date, so the screen counts as never saved. Its
    // three rows of period 2 go, and of the four only the one of period 1 is left.
    ValidateDeleteFormStatus(screenOf(3, 3, 64733, 0));
    EXPECT_EQ(dump(QStringLiteral("KeyedRows")).size(), 1);
    EXPECT_EQ(scalar("SELECT PERIOD_ID FROM KeyedRows").toLong(), 1);
}

TEST_F(FormStatus, WithoutAStatusRowNothingIsInsertedButTheListsAreRefreshed)
{
    core::gGlobalParam.UserGroup = 3;
    core::gGlobalParam.LogonUserGroup = 3;
    // The reset rewrites a status row that exists and does not create one, but the list refreshes
    // do not depend on that.
    ValidateDeleteFormStatus(screenOf(3, 3, 64733, 0));
    EXPECT_TRUE(dump(QStringLiteral("LEA_FORMS_STATUS")).isEmpty());
    EXPECT_EQ(mainWindow.calls, (QStringList{"RefreshLEAs", "refreshForms(-, A)", "refresh_dgForms"}));
}

TEST_F(FormStatus, TheResetRefreshesTheEntryScreenListOfTheKindOnShow)
{
    // Kind 3 refreshes category A and kind 4 category CA. For kind 2 the checked menu item
    // decides, COE giving A and charter CA, and with neither checked the category refresh is left
    // out, as for kinds 5 and 7. The grid row is restored, as the last step, when the kind on show
    // differs from the logon group: logon 3 with kind 4 does it, logon 3 with kind 3 does not.
    const struct {
        qint32 logon;
        qint32 kind;
        bool coe;
        bool charter;
        QStringList calls;
    } cases[] = {
        {3, 3, false, false, {"RefreshLEAs", "refreshForms(-, A)", "refresh_dgForms"}},
        {3, 4, false, false, {"RefreshLEAs", "refreshForms(-, CA)", "refresh_dgForms", "restoreLeaGridRow"}},
        {2, 3, false, false, {"RefreshLEAs", "refreshForms(-, A)", "refresh_dgForms", "restoreLeaGridRow"}},
        {2, 2, true, false, {"RefreshLEAs", "refreshForms(-, A)", "refresh_dgForms"}},
        {2, 2, false, true, {"RefreshLEAs", "refreshForms(-, CA)", "refresh_dgForms"}},
        {2, 2, false, false, {"RefreshLEAs", "refresh_dgForms"}},
        {5, 5, false, false, {"RefreshLEAs", "refresh_dgForms"}},
        {7, 7, false, false, {"RefreshLEAs", "refresh_dgForms"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "logon " << c.logon << ", kind " << c.kind);
        core::gGlobalParam.LogonUserGroup = c.logon;
        core::gGlobalParam.UserGroup = c.kind;
        mainWindow.coeChecked = c.coe;
        mainWindow.charterChecked = c.charter;
        mainWindow.calls.clear();
        ValidateDeleteFormStatus(screenOf(c.logon, c.kind, 64733, 0));
        EXPECT_EQ(mainWindow.calls, c.calls);
    }
}

TEST_F(FormStatus, AResetThatCannotBeWrittenChangesNothing)
{
    addStatus(21, 0, QStringLiteral("Yes"), Value::null());
    const QStringList before = dump(QStringLiteral("LEA_FORMS_STATUS"));
    // The trigger is created after addStatus, whose own insert it would refuse as well. It stops
    // the reset at the point where the stripped row is written.
    execute("CREATE TRIGGER RefuseStatus BEFORE INSERT ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'refused'); END");
    errors.expect(ErrorAction::Ignore);
    ValidateDeleteFormStatus(screenOf(3, 3, 64733, 0));
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, "ValidateDeleteFormStatus");
    // The old row has to be back with all its values, so the reset's steps must take effect
    // together or not at all.
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), before);
    // With no modified date the screen counts as never saved, the case in which its rows go too,
    // so they are checked along with the status row.
    EXPECT_EQ(dump(QStringLiteral("KeyedRows")).size(), 2);
}

} // namespace
