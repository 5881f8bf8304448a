#pragma once

#include <QString>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Recordset;
}

namespace app::modMain {

// Stamps every row of the recordset with its certificate key and writes each
// row back at once (a live recordset writes it to the database): CERT_KEY
// becomes the checksum (clsMyCRC32) of the row's key text, the text of every
// column of the table but CERT_KEY in the table's column order (Null as
// nothing, each value as Value::keyText()). The table is TableName upper-cased,
// or GParam.formname as it stands when TableName is empty. In CS_BA, when the
// working county and district (gGlobalParam) name a charter school, the
// SCHOOL_DISTRICT_ID is keyed as the district id of the county's county
// office. Leaves the recordset after its last row; an empty recordset is left
// as it is. Failures go to the central error handler (module "modMain");
// false when the rows were not all stamped and written.
bool genRecCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rs, const QString& TableName);

// The group certificate number of the rows in the recordset's order: the
// checksum of their CERT_KEY values as decimal texts, joined; 0 without rows.
// Leaves the recordset after its last row. Failures go to the central error
// handler; after Ignore the result is 0.
qint32 genFormCertKey(platform::db::Recordset& rs);

} // namespace app::modMain
