#pragma once

#include <QString>

#include <QtGlobal>

namespace platform::db {
class Recordset;
}

namespace entry::modCOE {

// The record text of the recordset's current row: the text of every column of
// the table but CERT_KEY, in the table's column order (whatever fields the
// recordset lists, and in whatever order), each as Value::keyText() (Null as
// nothing), joined without separators. In SECOSTPOOL each value is trimmed;
// in CS_BA the SCHOOL_DISTRICT_ID of a district whose charter school is filled
// by the district (CS_BA_CHARTER_FILL_BY_DIST) is replaced by the district id
// of the working county's county office. The recordset is not moved.
// A failing column is reported to the central error handler (module "modCOE");
// after Ignore it adds nothing to the text.
QString fcnGetStringForCertKey(const QString& TableName, platform::db::Recordset& rs);

// Stores in CERT_KEY the checksum (clsMyCRC32) of the record text: of the
// current row only, or of every row from the first (the recordset is then
// left after its last row). Nothing is written to the database.
void SetCertKeysInRs(const QString& TableName, platform::db::Recordset& rs, bool CurrentRecordOnly);

// The group certificate number of the rows: the checksum of their CERT_KEY
// values, each as signed decimal text (a Null key adds nothing), joined in the
// order of the sort clause (GetSortOrder's " Order by a, b"; the words
// "Order by" are removed). 0 for a recordset without rows, which is left
// untouched. The sort is cleared again; the position is undefined afterwards.
qint32 GetGroupCertKey(platform::db::Recordset& rs, const QString& SortClause);

} // namespace entry::modCOE
