/*
 * Keeps the status row of an entry screen in step with the context in GParam, and also deletes a
 * screen's note and looks up its form number. The full write loads the row into a recordset, adds
 * it if absent and submits it, while the two shorter writes share one UPDATE helper that adds no
 * row. All of them, and the read, find the row by the same six key columns, with statusSchool
 * choosing the school. The database work runs inside trap, so callers learn of a failure from the
 * result and not from an exception. The full write overwrites the stored counts, so the context
 * must hold the right ones beforehand.
 */
#include "entry/FormStatus.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"

namespace entry::modCOE {

namespace {

const QString Module = QStringLiteral("modCOE");

// The form number of the necessary small school screen, whose status row is
// always the district's.
constexpr qint32 SmallSchoolFormNo = 115;

// Appended directly to SQL text by updateRow and ReadCOEFormsStatus, hence the leading blank. The
// order of its placeholders is the order of rowKey's values, so the two must change together.
const QString RowCondition = QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                            "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?");

// The school of the screen's row: the district's (0) for the necessary small
// school screen, whichever of its schools the context names.
qint32 statusSchool(const core::clsGlobalParam& GParam)
{
    // With FormNo 115 and SchoolId 42 the result is 0; with any other FormNo it is 42.
    return GParam.FormNo == SmallSchoolFormNo ? 0 : GParam.SchoolId;
}

// The values for RowCondition, in its placeholder order: year, period, county, district, school,
// form.
std::vector<platform::Value> rowKey(const core::clsGlobalParam& GParam)
{
    return {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, statusSchool(GParam),
        GParam.FormNo};
}

// Runs one update of the screen's row on the shared connection, so that it
// joins a transaction the caller holds there (a delete and its status reset
// are one write); without the shared connection, on a connection of its own.
bool updateRow(const QString& procedure, const QString& assignments, std::vector<platform::Value> values,
    const core::clsGlobalParam& GParam)
{
    // The key values go behind the assignment values because the WHERE placeholders follow those
    // of SET. An assignment list with three placeholders thus binds nine values, and one without
    // placeholders binds the six key values alone.
    for (const platform::Value& key : rowKey(GParam))
        values.push_back(key);
    return platform::errors::trap(Module, procedure, [&] {
        const QString sql = QStringLiteral("UPDATE LEA_FORMS_STATUS SET ") + assignments + RowCondition;
        if (core::gAdoUtils)
            core::clsDataAccess().ExecuteQuery(sql, values, core::gAdoUtils->ConnectionString, &sharedConnection());
        else
            core::clsDataAccess().ExecuteQuery(sql, values, core::gConnectionString);
    });
}

} // namespace

// Works on a recordset instead of a plain UPDATE so that a missing row can be added and then
// filled by the same loop as an existing one. The context is not changed.
bool UpdateCOEFormsStatus(const core::clsGlobalParam& GParam, bool EditCheck)
{
    return platform::errors::trap(Module, QStringLiteral("UpdateCOEFormsStatus"), [&] {
        const qint32 school = statusSchool(GParam);
        platform::db::Connection& connection = sharedConnection();
        core::clsDataAccess access;
        // This statement names the key columns in another order than RowCondition, so its values
        // are listed here and cannot come from rowKey.
        auto rs = access.GetRecordset(
            QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND PERIOD_ID = ? AND FISCAL_YEAR = ?"),
            {GParam.FormNo, GParam.CountyID, GParam.DistrictID, school, GParam.ReportPeriod, GParam.ReportYear},
            core::gConnectionString, &connection);
        // A new row gets its key and the "no correction" defaults here. An existing row skips this
        // block and so keeps its correction reason and flag.
        if (rs->recordCount() == 0) {
            rs->addNew();
            rs->setValue(QStringLiteral("FISCAL_YEAR"), GParam.ReportYear);
            rs->setValue(QStringLiteral("PERIOD_ID"), GParam.ReportPeriod);
            rs->setValue(QStringLiteral("COUNTY_ID"), GParam.CountyID);
            rs->setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
            rs->setValue(QStringLiteral("PY_REASON_CODE"), 0);
            rs->setValue(QStringLiteral("PY_FORMS_CORRECTED"), QStringLiteral("No"));
            rs->setValue(QStringLiteral("SCHOOL_ID"), school);
            rs->setValue(QStringLiteral("FORM_NO"), GParam.FormNo);
            rs->update();
        }
        // Starts from the first row whether the row was found or just added, so a new row also
        // receives its counts, certificate number and date.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            // After a plain save the stored edit-check date stays, although the error and warning
            // counts below are still replaced by the context's.
            if (EditCheck)
                rs->setValue(QStringLiteral("LAST_EDIT_CHECK_DATE"), GParam.EditCheckDate);
            rs->setValue(QStringLiteral("NUM_RECORD"), GParam.NumRecord);
            rs->setValue(QStringLiteral("CERTIFICATE_NUMBER"), GParam.CertKey);
            rs->setValue(QStringLiteral("NUM_ERROR"), GParam.NumError);
            rs->setValue(QStringLiteral("NUM_WARNING"), GParam.NumWarning);
            rs->setValue(QStringLiteral("LAST_MODIFIED_DATE"), GParam.LastModifiedDate);
        }
        // The row and the clean-up stand or fall together: a failed write
        // leaves the placeholders that the main window made.
        platform::db::TransactionGuard transaction(connection);
        access.SubmitRecordset(*rs, core::gConnectionString, &connection);
        // The condition names no screen or district, so null-certificate rows of the whole table
        // go. It runs after the submit, when this screen's row already carries the certificate
        // number from the context.
        connection.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE CERTIFICATE_NUMBER IS NULL"));
        // An exception in either statement skips the commit, and the trap then makes the method
        // return false.
        transaction.commit();
    });
}

// Both branches change an existing row and insert nothing. A reset row has no certificate number,
// so the clean-up in the next successful UpdateCOEFormsStatus, for whichever screen, deletes it
// unless it has been given one by then.
bool UpdateSetCOEFormsStatus(const core::clsGlobalParam& GParam, bool Reset)
{
    const QString procedure = QStringLiteral("UpdateSetCOEFormsStatus");
    if (Reset)
        return updateRow(procedure,
            QStringLiteral("CERTIFICATE_NUMBER = NULL, NUM_RECORD = NULL, NUM_ERROR = NULL, NUM_WARNING = NULL, "
                           "LAST_EDIT_CHECK_DATE = NULL, LAST_EXPORT_DATE = NULL, LAST_MODIFIED_DATE = NULL, "
                           "LAST_IMPORT_DATE = NULL, PY_REASON_CODE = 0, PY_CORRECTION_NOTE = NULL, "
                           "PY_FORMS_CORRECTED = 'No'"),
            {}, GParam);
    // The value order follows the assignment text. NUM_ERROR, NUM_WARNING and the edit-check date
    // keep what the row holds.
    return updateRow(procedure, QStringLiteral("CERTIFICATE_NUMBER = ?, NUM_RECORD = ?, LAST_MODIFIED_DATE = ?"),
        {GParam.CertKey, GParam.NumRecord, platform::Value(GParam.LastModifiedDate)}, GParam);
}

// Differs from the non-reset branch of UpdateSetCOEFormsStatus by also writing the edit-check
// date. It leaves the error and warning counts alone, and the row is found by GParam.FormNo.
bool UpdateSetCOEFormsStatusForNonEditCheckMultiForms(const core::clsGlobalParam& GParam, qint32)
{
    return updateRow(QStringLiteral("UpdateSetCOEFormsStatusForNonEditCheckMultiForms"),
        QStringLiteral("CERTIFICATE_NUMBER = ?, NUM_RECORD = ?, LAST_MODIFIED_DATE = ?, LAST_EDIT_CHECK_DATE = ?"),
        {GParam.CertKey, GParam.NumRecord, platform::Value(GParam.LastModifiedDate), platform::Value(GParam.EditCheckDate)},
        GParam);
}

void ReadCOEFormsStatus(core::clsGlobalParam& GParam)
{
    platform::errors::trap(Module, QStringLiteral("ReadCOEFormsStatus"), [&] {
        const auto rs = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE, "
                           "LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS")
                + RowCondition,
            rowKey(GParam), core::gConnectionString, &sharedConnection());
        const bool found = !rs->eof();
        // Asks the recordset for a value only when there is a row; a missing row and a Null column
        // both give 0.
        const auto number = [&](const char* column) {
            const platform::Value value = found ? rs->value(QString::fromLatin1(column)) : platform::Value();
            return value.isEmptyOrNull() ? 0 : value.toLong();
        };
        // The same rule for dates, with an invalid QDateTime standing for "no date".
        const auto date = [&](const char* column) {
            const platform::Value value = found ? rs->value(QString::fromLatin1(column)) : platform::Value();
            return value.isEmptyOrNull() ? QDateTime() : value.toDateTime();
        };
        // The values are gathered in a copy and assigned in one go at the end, so an exception
        // halfway cannot leave the context with a mixture of old and new values.
        core::clsGlobalParam read = GParam;
        read.CertKey = number("CERTIFICATE_NUMBER");
        read.NumRecord = qint16(number("NUM_RECORD"));
        read.NumError = qint16(number("NUM_ERROR"));
        read.NumWarning = qint16(number("NUM_WARNING"));
        read.LastModifiedDate = date("LAST_MODIFIED_DATE");
        read.EditCheckDate = date("LAST_EDIT_CHECK_DATE");
        GParam = read;
    });
}

// Copies LastModifiedDate, so that date must be set before this call, and the status row must be
// written after it. It touches the context alone, not the database.
void RecordAsChecked(core::clsGlobalParam& GParam)
{
    GParam.EditCheckDate = GParam.LastModifiedDate;
    GParam.NumError = 0;
    GParam.NumWarning = 0;
}

// The parameters take the district before the county, while the statement binds the county first.
// Both are qint32, so the compiler does not notice a swap.
bool MulvNotesDeletion(qint32 FiscalYear, qint32 District, qint32 County, qint32 School, const QString& FormName,
    qint16 Period)
{
    return platform::errors::trap(Module, QStringLiteral("MulvNotesDeletion"), [&] {
        sharedConnection().execute(
            QStringLiteral("DELETE FROM MULV_FORM_NOTES WHERE fiscal_year = ? AND period_id = ? AND county_id = ? "
                           "AND school_district_id = ? AND school_id = ? AND form_name = ?"),
            {FiscalYear, Period, County, District, School, FormName});
    });
}

qint32 getFormDetails(const QString& FormName)
{
    // Stays 0 when the trapped block fails, which gives callers their "not found" result.
    qint32 formNo = 0;
    platform::errors::trap(Module, QStringLiteral("getFormDetails"), [&] {
        auto rs = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE UPPER(FORM_NAME) = UPPER(?)"), {FormName},
            core::gConnectionString, &sharedConnection());
        // Throwing here, before the row is read, sends an unknown name through the same error
        // handling as a database failure.
        if (rs->recordCount() < 1)
            throw platform::errors::AppError(3021, QStringLiteral("No form in the forms catalogue is named %1").arg(FormName));
        rs->moveFirst();
        formNo = rs->value(QStringLiteral("FORM_NO")).toLong();
    });
    return formNo;
}

} // namespace entry::modCOE
