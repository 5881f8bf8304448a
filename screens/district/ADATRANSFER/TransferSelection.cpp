/*
 * Writes a district's chosen county offices to ADATransfer, then brings certificate keys and the
 * status row into line with them. saveTransferSelection runs storeChoice and recordStatus, in that
 * order, on one shared connection inside one trapped transaction, because the second step counts
 * and numbers the rows the first one left. GParam carries the district key in and the counts,
 * dates and certificate number out; it is put back when the transaction does not finish.
 */
#include "screens/district/ADATRANSFER/TransferSelection.h"

#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/CertificateKeys.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"

#include <QDateTime>


namespace screens::district {

namespace {

using platform::Value;

const QString Module = QStringLiteral("frmADATransfer");
const QString Table = QStringLiteral("ADATransfer");
// Continues a WHERE, hence the leading space. Its four placeholders take the values of districtKey
// in that order.
const QString DistrictRows = QStringLiteral(" FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                                            "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0");

std::vector<Value> districtKey(const core::clsGlobalParam& GParam)
{
    return {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID};
}

// Gives six values, the district's four and then the office's two. The UPDATE, INSERT and DELETE
// below all bind them by position, so a change of order here must be made in all three.
std::vector<Value> officeKey(const core::clsGlobalParam& GParam, const TransferOffice& office)
{
    std::vector<Value> key = districtKey(GParam);
    key.emplace_back(office.countyId);
    key.emplace_back(office.districtId);
    return key;
}

// Updates first and inserts only when no row was hit, so confirming the same office twice does not
// add a second row. With A chosen and B offered, A is updated or inserted and B's chosen row is
// deleted.
void storeChoice(platform::db::Connection& connection, const core::clsGlobalParam& GParam,
    const std::vector<TransferOffice>& chosen, const std::vector<TransferOffice>& offered)
{
    for (const TransferOffice& office : chosen) {
        // An office stored already keeps its row and name, now as chosen.
        if (connection.execute(QStringLiteral("UPDATE ADATransfer SET SelectedCOE = 1 WHERE") + DistrictRows
                    + QStringLiteral(" AND SelectedCountyID = ? AND SelectedDistrictID = ?"),
                officeKey(GParam, office))
            > 0)
            continue;
        std::vector<Value> row = officeKey(GParam, office);
        // The seventh value fills SelectedDName, cut to 50 characters: a name of 60 loses its last
        // ten.
        row.emplace_back(office.name.left(50));
        connection.execute(QStringLiteral("INSERT INTO ADATransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                          "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelectedCountyID, SelectedDistrictID, "
                                          "SelectedDName, SelectedCOE) VALUES (?, ?, ?, ?, 0, ?, ?, ?, 1)"),
            row);
    }
    // Only a chosen row is removed: a row stored with another SelectedCOE stays.
    for (const TransferOffice& office : offered)
        connection.execute(QStringLiteral("DELETE FROM ADATransfer WHERE") + DistrictRows
                + QStringLiteral(" AND SelectedCountyID = ? AND SelectedDistrictID = ? AND SelectedCOE = 1"),
            officeKey(GParam, office));
}

// Stamps every row of the district and records the status row; the context
// takes the counts, the dates and the certificate number.
void recordStatus(platform::db::Connection& connection, core::clsGlobalParam& GParam)
{
    core::clsDataAccess access;
    auto rows = access.GetRecordset(QStringLiteral("SELECT * FROM ADATransfer WHERE") + DistrictRows,
        districtKey(GParam), core::gConnectionString, &connection);
    if (rows->recordCount() == 0) {
        // A false result is turned into an exception, since only that makes the surrounding
        // transaction fail instead of going on to its end.
        if (!entry::modCOE::UpdateSetCOEFormsStatus(GParam, true))
            throw platform::errors::AppError(3001, QStringLiteral("The status row could not be reset"));
        return;
    }
    entry::modCOE::SetCertKeysInRs(Table, *rows, false);
    access.SubmitRecordset(*rows, core::gConnectionString, &connection);

    GParam.formname = Table;
    GParam.LastModifiedDate = QDateTime::currentDateTime();
    // Copied instead of reading the clock again, so both dates are the same moment.
    GParam.EditCheckDate = GParam.LastModifiedDate;
    GParam.NumRecord = qint16(rows->recordCount());
    GParam.NumError = 0;
    GParam.NumWarning = 0;
    const QString order = app::modMain::GetSortOrder(GParam, QString());
    // Read again after the keys were submitted, and sorted by the same order text that
    // GetGroupCertKey receives.
    auto numbered = access.GetRecordset(QStringLiteral("SELECT * FROM ADATransfer WHERE") + DistrictRows + order,
        districtKey(GParam), core::gConnectionString, &connection);
    GParam.CertKey = entry::modCOE::GetGroupCertKey(*numbered, order);
    if (!entry::modCOE::UpdateCOEFormsStatus(GParam, true))
        throw platform::errors::AppError(3001, QStringLiteral("The status row could not be written"));
}

} // namespace

bool saveTransferSelection(core::clsGlobalParam& GParam, const std::vector<TransferOffice>& chosen,
    const std::vector<TransferOffice>& offered)
{
    const core::clsGlobalParam before = GParam;
    // The choice, the keys and the status row: one transaction, run again
    // from its start on Retry where the database ended it.
    platform::db::Connection& connection = entry::sharedConnection();
    const bool done = platform::errors::trapTransaction(Module, QStringLiteral("SaveCOEs"), connection, [&] {
        // A repeated run must not start from values an earlier attempt already wrote to GParam.
        GParam = before;
        storeChoice(connection, GParam, chosen, offered);
        recordStatus(connection, GParam);
        return true;
    });
    if (!done)
        GParam = before;
    return done;
}

} // namespace screens::district
