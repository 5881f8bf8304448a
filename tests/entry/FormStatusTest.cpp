/*
 * Follows a screen's row in LEA_FORMS_STATUS through saving, resetting and updating after a
 * delete, and also covers note deletion and the lookup of form numbers. The fixture seeds
 * placeholder rows, savedScreen() supplies the context that is written, and column() reads the row
 * back by its full key. A NULL certificate number marks a row as disposable: UpdateCOEFormsStatus
 * removes such rows along with its own write. UpdateSetCOEFormsStatus with true produces such a
 * row, so the order of resets and saves decides which rows remain.
 */
#include "entry/FormStatus.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace entry::modCOE;
using platform::Value;
using platform::errors::ErrorAction;
using platform::errors::ScriptedErrorHandler;

namespace {

// The form numbers that getFormDetails gives for the codes "ATT_SD" and "NSS".
constexpr qint32 AttendanceForm = 21;
constexpr qint32 SmallSchoolForm = 115;

// Status rows of the district's screens, and placeholders of other LEAs,
// forms and years such as the main window leaves behind.
class FormStatus : public entry_test::EntryTestDatabase {
protected:
    // Neither status row names CERTIFICATE_NUMBER, so it stays NULL and both count as
    // placeholders. The second and third note differ from the first in one key part each, the
    // period or the form code, so a deletion that ignored either part would take too many.
    QString schema() const override
    {
        return QStringLiteral(
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR)"
            " VALUES (21, 1, 61119, 0, 2, 2017);"
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR)"
            " VALUES (50, 19, 64733, 1996016, 3, 2016);"
            "INSERT INTO MULV_FORM_NOTES VALUES (19, 64733, 0, 2017, 2, 'ATT_SD', 'district note');"
            "INSERT INTO MULV_FORM_NOTES VALUES (19, 64733, 0, 2017, 1, 'ATT_SD', 'earlier period');"
            "INSERT INTO MULV_FORM_NOTES VALUES (19, 64733, 0, 2017, 2, 'NSS', 'other screen');");
    }

    // A screen's context just after its save.
    static core::clsGlobalParam savedScreen(qint32 formNo = AttendanceForm)
    {
        // The counts 1, 2 and 3 and the two dates one minute apart are all different, so values
        // written to the wrong column are noticed. The negative key shows that the sign survives
        // storage.
        core::clsGlobalParam context = districtContext();
        context.FormNo = formNo;
        context.NumRecord = 1;
        context.NumError = 2;
        context.NumWarning = 3;
        context.CertKey = -435243281;
        context.LastModifiedDate = QDateTime(QDate(2017, 10, 2), QTime(9, 15, 0));
        context.EditCheckDate = QDateTime(QDate(2017, 10, 2), QTime(9, 16, 0));
        return context;
    }

    // Looks the row up by all six key columns. The default school 0 stands for the district's own
    // row; pass a school to find a row kept under that school.
    Value column(const char* name, qint32 formNo = AttendanceForm, qint32 school = 0) const
    {
        return scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND COUNTY_ID = ? "
                                     "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND PERIOD_ID = ? "
                                     "AND FISCAL_YEAR = ?")
                          .arg(QString::fromLatin1(name)),
            {formNo, County, District, school, Period, Year});
    }
    // A date column as stored: ISO-8601 text.
    QString storedText(const char* name) const
    {
        // The cast makes the comparison work on text. The temporary behind qPrintable lives until
        // the whole expression ends, so the pointer is still valid while column() copies the name.
        return column(qPrintable(QStringLiteral("CAST(%1 AS TEXT)").arg(QString::fromLatin1(name)))).toString();
    }
    // Counts over the whole table, so rows cleared by a reset are included as well as the seeded
    // placeholders.
    int rowsWithoutCertificateNumber() const
    {
        return scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE CERTIFICATE_NUMBER IS NULL").toLong();
    }
};

TEST_F(FormStatus, FirstSaveAddsTheRowAndRemovesEveryPlaceholder)
{
    // Confirms that both seeded placeholders are there; otherwise the final count of 0 would prove
    // nothing about the clean-up.
    ASSERT_EQ(rowsWithoutCertificateNumber(), 2);
    EXPECT_TRUE(UpdateCOEFormsStatus(savedScreen(), false));

    EXPECT_EQ(column("NUM_RECORD").toLong(), 1);
    EXPECT_EQ(column("NUM_ERROR").toLong(), 2);
    EXPECT_EQ(column("NUM_WARNING").toLong(), 3);
    EXPECT_EQ(column("CERTIFICATE_NUMBER").toLong(), -435243281);
    EXPECT_EQ(storedText("LAST_MODIFIED_DATE"), "2017-10-02T09:15:00");
    // The context does carry an edit-check date of 09:16, so the NULL comes from the false
    // argument and not from missing data.
    EXPECT_TRUE(column("LAST_EDIT_CHECK_DATE").isNull()) << "only a Check/Save sets the edit-check date";
    EXPECT_EQ(column("PY_FORMS_CORRECTED").toString(), "No");
    EXPECT_EQ(column("PY_REASON_CODE").toLong(), 0);
    EXPECT_EQ(rowsWithoutCertificateNumber(), 0) << "placeholders of every LEA, form and year are gone";
}

TEST_F(FormStatus, CheckSaveSetsTheEditCheckDateAndALaterSaveKeepsIt)
{
    core::clsGlobalParam context = savedScreen();
    ASSERT_TRUE(UpdateCOEFormsStatus(context, true));
    EXPECT_EQ(storedText("LAST_EDIT_CHECK_DATE"), "2017-10-02T09:16:00");

    // Moves both dates although only one may be stored: the save passes false, so the edit-check
    // date must stay at October 2 while the modified date moves to November 1.
    context.EditCheckDate = QDateTime(QDate(2017, 11, 1), QTime(8, 0, 0));
    context.LastModifiedDate = QDateTime(QDate(2017, 11, 1), QTime(8, 0, 0));
    context.NumRecord = 2;
    ASSERT_TRUE(UpdateCOEFormsStatus(context, false));
    EXPECT_EQ(storedText("LAST_EDIT_CHECK_DATE"), "2017-10-02T09:16:00");
    EXPECT_EQ(storedText("LAST_MODIFIED_DATE"), "2017-11-01T08:00:00");
    EXPECT_EQ(column("NUM_RECORD").toLong(), 2);
    // The second save must find the existing row by its key and update it, not add another beside
    // it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 AND COUNTY_ID = 19").toLong(), 1);
}

// A screen saved without records has the certificate number 0: a real
// number, so its row is no placeholder and survives the clean-up.
TEST_F(FormStatus, CertificateNumberZeroIsStoredAsZero)
{
    core::clsGlobalParam context = savedScreen();
    context.CertKey = 0;
    context.NumRecord = 0;
    ASSERT_TRUE(UpdateCOEFormsStatus(context, false));
    const Value number = column("CERTIFICATE_NUMBER");
    // Null is checked apart from the number because the clean-up treats the two differently: NULL
    // gets a row deleted, 0 does not.
    EXPECT_FALSE(number.isNull());
    EXPECT_EQ(number.toLong(), 0);
    // Saving a different screen runs the clean-up over the whole table. Had the 0 been stored as
    // NULL, the attendance row would be deleted here.
    ASSERT_TRUE(UpdateCOEFormsStatus(savedScreen(SmallSchoolForm), false));
    EXPECT_FALSE(column("CERTIFICATE_NUMBER").isNull());
}

// The small school screen holds one record per school, its status row is the
// district's: decided from the form of the context given, whatever screen the
// global context names, by the save, the delete's reset and the update after
// a delete alike.
TEST_F(FormStatus, SmallSchoolScreenWritesTheDistrictsRowWhateverTheGlobalContext)
{
    const struct {
        const char* name;
        qint32 formNo;
        qint32 globalFormNo;
        // The SCHOOL_ID under which the row must be found. The context names school 1996016 in
        // every case, so 0 means that the school was replaced by the district, and 1996016 that it
        // was kept.
        qint32 rowSchool;
    } cases[] = {
        {"small school screen, global context elsewhere", SmallSchoolForm, AttendanceForm, 0},
        {"small school screen, global context on it", SmallSchoolForm, SmallSchoolForm, 0},
        {"another screen, global context on the small school screen", AttendanceForm, SmallSchoolForm, 1996016},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the rows of the previous case, which may have the same form number and would
        // spoil the counts below.
        execute("DELETE FROM LEA_FORMS_STATUS");
        core::gGlobalParam.FormNo = c.globalFormNo;
        core::clsGlobalParam context = savedScreen(c.formNo);
        context.SchoolId = 1996016;
        // Counts the form's rows without regard to school, so a second row written under the wrong
        // school would raise it above 1.
        const QString rowsOfForm
            = QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = %1").arg(c.formNo);

        ASSERT_TRUE(UpdateCOEFormsStatus(context, true));
        EXPECT_EQ(column("CERTIFICATE_NUMBER", c.formNo, c.rowSchool).toLong(), -435243281);
        EXPECT_EQ(scalar(rowsOfForm).toLong(), 1);

        // A new key and count make it visible that the update reached the row the save wrote,
        // under the same school.
        context.CertKey = 77;
        context.NumRecord = 4;
        ASSERT_TRUE(UpdateSetCOEFormsStatus(context, false));
        EXPECT_EQ(column("CERTIFICATE_NUMBER", c.formNo, c.rowSchool).toLong(), 77);
        EXPECT_EQ(column("NUM_RECORD", c.formNo, c.rowSchool).toLong(), 4);

        // Comes last because it clears the values checked before. The reset empties the row but
        // does not delete it, so the count stays 1.
        ASSERT_TRUE(UpdateSetCOEFormsStatus(context, true));
        EXPECT_TRUE(column("CERTIFICATE_NUMBER", c.formNo, c.rowSchool).isNull());
        EXPECT_TRUE(column("LAST_EDIT_CHECK_DATE", c.formNo, c.rowSchool).isNull());
        EXPECT_EQ(scalar(rowsOfForm).toLong(), 1);
    }
}

// The row and the clean-up are one write: when the clean-up is refused the
// row is not written either, the caller hears of it, and the placeholders
// stay for the main window.
TEST_F(FormStatus, FailedWriteChangesNothingAndIsReported)
{
    // RAISE(ABORT) by itself undoes just the refused DELETE. A row added earlier in the same
    // transaction would stay unless the whole transaction is rolled back, which is what the count
    // of 0 below depends on.
    execute("CREATE TRIGGER RefuseCleanUp BEFORE DELETE ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ScriptedErrorHandler handler;
    handler.expect(ErrorAction::Ignore);
    EXPECT_FALSE(UpdateCOEFormsStatus(savedScreen(), false));
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, "modCOE");
    EXPECT_EQ(handler.reports()[0].procedure, "UpdateCOEFormsStatus");
    // The seeded row of form 21 belongs to county 1, so filtering on county 19 counts nothing but
    // a row left by the failed save.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE COUNTY_ID = 19 AND FORM_NO = 21").toLong(), 0);
    EXPECT_EQ(rowsWithoutCertificateNumber(), 2);
}

TEST_F(FormStatus, ResetRowLastsUntilTheNextSaveOfAnyScreen)
{
    core::clsGlobalParam context = savedScreen();
    ASSERT_TRUE(UpdateCOEFormsStatus(context, true));
    // Fills columns that the save leaves empty or at their defaults. Otherwise finding them empty
    // after the reset would not show that the reset cleared them.
    execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 2, PY_CORRECTION_NOTE = 'typo',"
            " LAST_EXPORT_DATE = '2017-10-03T00:00:00', IMPORTED = 'Y' WHERE FORM_NO = 21");

    ASSERT_TRUE(UpdateSetCOEFormsStatus(context, true));
    for (const char* name : {"CERTIFICATE_NUMBER", "NUM_RECORD", "NUM_ERROR", "NUM_WARNING", "LAST_EDIT_CHECK_DATE",
             "LAST_EXPORT_DATE", "LAST_MODIFIED_DATE", "LAST_IMPORT_DATE", "PY_CORRECTION_NOTE"})
        EXPECT_TRUE(column(name).isNull()) << name;
    // These two return to the values a newly added row has, 0 and "No", and not to NULL.
    EXPECT_EQ(column("PY_REASON_CODE").toLong(), 0);
    EXPECT_EQ(column("PY_FORMS_CORRECTED").toString(), "No");

    // The reset left the certificate number NULL, so the row now looks like a placeholder, and
    // saving the small school screen deletes it.
    ASSERT_TRUE(UpdateCOEFormsStatus(savedScreen(SmallSchoolForm), false));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 21").toLong(), 0);
}

TEST_F(FormStatus, RecordsLeftAfterADeleteUpdateOnlyTheirColumns)
{
    core::clsGlobalParam context = savedScreen();
    ASSERT_TRUE(UpdateCOEFormsStatus(context, true));
    context.CertKey = 77;
    context.NumRecord = 5;
    // The changed error count and edit-check date are bait: the update below must leave the stored
    // 2 and the October date alone while taking over the key, the record count and the modified
    // date.
    context.NumError = 0;
    context.LastModifiedDate = QDateTime(QDate(2017, 12, 1), QTime(10, 0, 0));
    context.EditCheckDate = QDateTime(QDate(2017, 12, 1), QTime(10, 5, 0));

    ASSERT_TRUE(UpdateSetCOEFormsStatus(context, false));
    EXPECT_EQ(column("CERTIFICATE_NUMBER").toLong(), 77);
    EXPECT_EQ(column("NUM_RECORD").toLong(), 5);
    EXPECT_EQ(storedText("LAST_MODIFIED_DATE"), "2017-12-01T10:00:00");
    EXPECT_EQ(column("NUM_ERROR").toLong(), 2) << "nothing else changes";
    EXPECT_EQ(storedText("LAST_EDIT_CHECK_DATE"), "2017-10-02T09:16:00");

    // This variant also writes the edit-check date, from the same unchanged context, but still
    // leaves the error count at 2.
    ASSERT_TRUE(UpdateSetCOEFormsStatusForNonEditCheckMultiForms(context));
    EXPECT_EQ(storedText("LAST_EDIT_CHECK_DATE"), "2017-12-01T10:05:00");
    EXPECT_EQ(column("NUM_ERROR").toLong(), 2);
}

TEST_F(FormStatus, NoteDeletionTakesOnlyTheScreensNote)
{
    // The lower-case code must match the stored "ATT_SD". Of the three notes, the one for the
    // earlier period and the one for "NSS" remain.
    MulvNotesDeletion(Year, District, County, 0, "att_sd", Period);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MULV_FORM_NOTES").toLong(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE form_note = 'district note'").toLong(), 0);
}

TEST_F(FormStatus, FormNumberOfAFormCodeIgnoresLetterCase)
{
    struct Case {
        const char* code;
        qint32 formNo;
    };
    for (const Case& c : {Case{"ATT_SD", 21}, Case{"att_sd", 21}, Case{"Nss", 115}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(getFormDetails(c.code), c.formNo);
    }

    // An unknown code is reported as an error, and once that is ignored the result is 0, so a
    // caller has to treat 0 as no form found.
    ScriptedErrorHandler handler;
    handler.expect(ErrorAction::Ignore);
    EXPECT_EQ(getFormDetails("NO_SUCH_FORM"), 0);
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].procedure, "getFormDetails");
}

} // namespace
