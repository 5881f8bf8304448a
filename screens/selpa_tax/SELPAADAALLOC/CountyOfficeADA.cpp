/*
 * Derives two attendance figures for a county office and carries them into its stored allocation
 * rows. readCountyOfficeADA only reads, so it also serves to fill a new record; UpdateCOEADA uses
 * it and then rewrites figures, row keys and form status in one transaction. The order matters:
 * row keys are computed over the new figures, and the group key over the restamped rows.
 */
#include "screens/selpa_tax/SELPAADAALLOC/CountyOfficeADA.h"

#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "entry/CertificateKeys.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "screens/common/RowSums.h"

#include <QDateTime>

#include <cmath>

namespace screens::selpa_tax {

namespace {

using platform::Value;

const QString Table = QStringLiteral("SelpaADAAlloc");
// The county office's rows of the fiscal year, and those of one period.
const QString CountyOfficeRows = QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ?");
// Built from CountyOfficeRows, so it must be defined below it. Its four placeholders take the
// values of leaKey in that order.
const QString LeaKey = QStringLiteral(" WHERE ") + CountyOfficeRows + QStringLiteral(" AND PERIOD_ID = ?");

std::vector<Value> leaKey(const core::clsGlobalParam& GParam, qint32 period)
{
    return {Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear), Value(period)};
}

// Null differs from every figure, even 0, so a row never filled in counts as changed. The
// comparison is exact, without a tolerance.
bool differs(const Value& stored, double figure)
{
    return stored.isNull() || stored.toDouble() != figure;
}

} // namespace

CountyOfficeADA readCountyOfficeADA(const core::clsGlobalParam& GParam)
{
    CountyOfficeADA figures;
    // The attendance row may not carry its total yet: then there is none.
    auto attendance = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM AttCoe") + LeaKey,
        leaKey(GParam, GParam.ReportPeriod));
    if (!attendance->eof() && attendance->hasField(QStringLiteral("TotalADA"))) {
        const Value total = attendance->value(QStringLiteral("TotalADA"));
        figures.attendanceCoe = total.isNull() ? 0.0 : total.toDouble();
    }
    // The period is left out of the condition and handed to rowSumOf instead, because the Annual
    // sum also draws on P-2 rows.
    figures.districtFunded = sumOverRows(entry::sharedConnection(),
        rowSumOf(Table, QStringLiteral("AttCoeDistFundADA"), GParam.ReportPeriod), GParam.ReportPeriod,
        CountyOfficeRows, {Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear)});
    return figures;
}

bool UpdateCOEADA(core::clsGlobalParam& GParam)
{
    platform::db::Connection& db = entry::sharedConnection();
    const std::vector<Value> key = leaKey(GParam, GParam.ReportPeriod);
    // Read before the update, because the loop below compares the old figures with the new ones.
    auto rows = db.query(QStringLiteral("SELECT * FROM SelpaADAAlloc") + LeaKey, key);
    if (rows->eof())
        return true;
    const CountyOfficeADA figures = readCountyOfficeADA(GParam);
    // Returning or throwing before commit undoes everything written from here on.
    platform::db::TransactionGuard transaction(db);
    db.execute(QStringLiteral("UPDATE SelpaADAAlloc SET AttCOE = ?, AttCoeDistFundADA = ?") + LeaKey,
        {Value(figures.attendanceCoe), Value(figures.districtFunded), key[0], key[1], key[2], key[3]});
    // Each row's certificate key over its new figures, written back by its unit.
    bool changed = false;
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
        const Value stamped = rows->value(QStringLiteral("CERT_KEY"));
        const bool stale = differs(rows->value(QStringLiteral("AttCOE")), figures.attendanceCoe)
            || differs(rows->value(QStringLiteral("AttCoeDistFundADA")), figures.districtFunded);
        // The new figures go into the row first, since the key is computed from the row's values.
        rows->setValue(QStringLiteral("AttCOE"), Value(figures.attendanceCoe));
        rows->setValue(QStringLiteral("AttCoeDistFundADA"), Value(figures.districtFunded));
        entry::modCOE::SetCertKeysInRs(Table, *rows, true);
        const Value restamped = rows->value(QStringLiteral("CERT_KEY"));
        // A row is skipped only when both figures and its key are unchanged. A Null figure that
        // becomes 0 is written even if the key comes out the same.
        if (!stale && stamped == restamped)
            continue;
        changed = true;
        // The lea key alone matches all rows of the period; the school and residence district
        // narrow the update to this one.
        db.execute(QStringLiteral("UPDATE SelpaADAAlloc SET CERT_KEY = ?") + LeaKey
                + QStringLiteral(" AND SCHOOL_ID = ? AND RES_SCHOOL_DISTRICT_ID = ?"),
            {restamped, key[0], key[1], key[2], key[3], rows->value(QStringLiteral("SCHOOL_ID")),
                rows->value(QStringLiteral("RES_SCHOOL_DISTRICT_ID"))});
    }
    // The group key covers all the rows, so it has to wait until the loop has restamped them. With
    // nothing changed, the status and its modification date stay as they were.
    if (changed) {
        GParam.NumRecord = qint16(rows->recordCount());
        GParam.CertKey = entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(GParam, QStringLiteral("SELPAADAALLOC")));
        GParam.LastModifiedDate = QDateTime::currentDateTime();
        // Reported already; leaving the guard undoes the rows' refresh.
        if (!entry::modCOE::UpdateSetCOEFormsStatus(GParam, false))
            return false;
    }
    transaction.commit();
    return true;
}

} // namespace screens::selpa_tax
