#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <QtGlobal>

#include <vector>

namespace printing::modMain {

// The statement whose rows fill an entry screen's report, with its values
// as bound parameters in order. An empty statement means the report kind is
// not one the form has.
struct ReportQuery {
    QString sql;
    std::vector<platform::Value> params;

    bool isEmpty() const { return sql.isEmpty(); }
};

// The report statement of a form (its code upper-cased selects it) over the
// table `strTableName` for one LEA, fiscal year and period. Statements that
// join the LEA directory (on the same fiscal year) also give its ids under
// the names "kiv_leas.county_id", "kiv_leas.school_district_id" and
// "kiv_leas.school_id". For the charter attendance forms the report kind
// chooses the statement, and kinds 2 and 3 first replace `strTableName` by
// the track or allocation table; a kind the form lacks gives the empty
// statement and leaves the name alone. `intTaxType` is read for TAX only.
// The table name is quoted, not checked: the caller opens only tables it
// knows. Reads no table; never fails.
ReportQuery BuildAllocationReportQuery(const QString& strFormName, QString& strTableName, qint32 lngYear,
    qint32 lngCountyID, qint32 lngPeriod, qint32 lngDistrictID, qint32 lngSchoolID, qint16 intPrintKind,
    qint16 intTaxType);

} // namespace printing::modMain
