/*
 * Puts a form's status row back to its initial state and then brings what depends on it up to
 * date. The row is replaced in the database first, the LEA's corrected flag is then counted from
 * the remaining rows, and the main window's lists are reloaded last, so that each step sees the
 * result of the one before. The reset works on the context passed in, the other two steps on the
 * global one.
 */
#include "app/ValidateDeleteFormStatus.h"

#include "app/FormTable.h"
#include "app/MainWindowServices.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/errors/Trap.h"

#include <vector>

namespace app::modMain {

namespace {

const QString Module = QStringLiteral("modMain");
const QString Procedure = QStringLiteral("ValidateDeleteFormStatus");

void resetStatusRow(const core::clsGlobalParam& aGP)
{
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    const std::vector<platform::Value> rowKey{
        aGP.ReportYear, aGP.ReportPeriod, aGP.CountyID, aGP.DistrictID, aGP.SchoolId};
    // The form number goes last because FORM_NO is the last condition of statusWhere. rowKey stays
    // without it, as the form's own table is addressed by LEA, year and period alone.
    std::vector<platform::Value> statusKey = rowKey;
    statusKey.emplace_back(aGP.FormNo);
    const QString statusWhere = QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                               "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?");
    const auto status =
        core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM LEA_FORMS_STATUS") + statusWhere, statusKey);
    if (status->eof())
        return;
    // This has to be read before the status row is deleted below, since its date is the sign that
    // the screen was saved.
    const bool neverSaved = status->value(QStringLiteral("LAST_MODIFIED_DATE")).isNull() && aGP.FormNo != 24;
    // A table name cannot be a bound parameter, so it becomes part of the SQL text and is passed
    // through checkedFormTable first. It stays empty when no form rows are to be deleted.
    const QString table = neverSaved ? checkedFormTable(aGP.formname) : QString();

    // The deletes and the insert belong together: without the transaction, a failed insert would
    // leave the LEA with no status row for the form.
    platform::db::TransactionGuard transaction(connection);
    if (neverSaved) {
        connection.execute(QStringLiteral("DELETE FROM ") + table
                + QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            rowKey);
    }
    connection.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS") + statusWhere, statusKey);
    // Six key values followed by 0, null and "No" make the nine values of the insert, in the order
    // of its column list.
    std::vector<platform::Value> freshRow = statusKey;
    freshRow.insert(freshRow.end(), {platform::Value(0), platform::Value::null(), platform::Value("No")});
    connection.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, PY_REASON_CODE, PY_CORRECTION_NOTE, "
                                      "PY_FORMS_CORRECTED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        freshRow);
    transaction.commit();
}

// PY_LEA_CORRECTED of the LEA on show: 'Yes' while any of its status rows of
// the fiscal year and period is corrected.
void recomputeLeaCorrection()
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    // The parameters follow this statement's own order, with the period after the district. If two
    // rows were corrected and one has just been reset, the count is 1 and the flag stays 'Yes'; at
    // 0 it becomes 'No'.
    const int corrected = connection
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? "
                                                     "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND PERIOD_ID = ? "
                                                     "AND SCHOOL_ID = ? AND PY_FORMS_CORRECTED = 'Yes'"),
                                  {g.ReportYear, g.CountyID, g.DistrictID, g.ReportPeriod, g.SchoolId})
                              .toLong();
    connection.execute(QStringLiteral("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = ? WHERE FISCAL_YEAR = ? "
                                      "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {corrected > 0 ? QStringLiteral("Yes") : QStringLiteral("No"), g.ReportYear, g.CountyID, g.DistrictID,
            g.SchoolId});
}

void refreshMainWindow()
{
    MainWindowServices* lists = mainWindowServices();
    if (!lists)
        return;
    const qint32 kind = core::gGlobalParam.UserGroup;
    const qint32 logon = core::gGlobalParam.LogonUserGroup;
    lists->RefreshLEAs();
    // Stays unset for other groups, and for group 2 when neither kind is checked; refreshForms is
    // then skipped. COE is tested before Charter.
    std::optional<QString> category;
    if (kind == 2) {
        if (lists->isLeaKindChecked(MainWindowServices::LeaKindItem::COE))
            category = QStringLiteral("A");
        else if (lists->isLeaKindChecked(MainWindowServices::LeaKindItem::Charter))
            category = QStringLiteral("CA");
    } else if (kind == 3) {
        category = QStringLiteral("A");
    } else if (kind == 4) {
        category = QStringLiteral("CA");
    }
    if (category)
        lists->refreshForms(std::nullopt, category);
    lists->refresh_dgForms();
    // Comes after the reloads, and just for a logon group showing another group's LEAs: 3 showing
    // 4, or 2 showing 3 or 4.
    if ((logon == 3 && kind == 4) || (logon == 2 && kind == 4) || (logon == 2 && kind == 3))
        lists->restoreLeaGridRow();
}

} // namespace

void ValidateDeleteFormStatus(const core::clsGlobalParam& aGP)
{
    // Each step has a trap of its own, so a failure in one is reported and the next still runs.
    platform::errors::trap(Module, Procedure, [&aGP] { resetStatusRow(aGP); });
    platform::errors::trap(Module, Procedure, [] { recomputeLeaCorrection(); });
    platform::errors::trap(Module, Procedure, [] { refreshMainWindow(); });
}

} // namespace app::modMain
