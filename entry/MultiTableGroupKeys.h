#pragma once

#include "core/clsGlobalParam.h"

#include <QtGlobal>

namespace platform::db {
class Recordset;
}

namespace entry::modCOE {

// Group certificate numbers of screens whose rows span several tables. Each
// member table gets its partial number (GetGroupCertKey of its rows for the
// context's LEA, fiscal year and period, in its key order); the screen's
// number is the checksum of the non-zero partial numbers, as signed decimal
// texts joined in member order. NumRecord of the context receives the rows of
// all members (an overflow above 32767 is an error).
//
// The recordset handed in holds the rows of one member, keyed and written
// (CERT_KEY current); the other members are read from the database. It is
// sorted and walked: its position is undefined afterwards.
//
// With MainTable true the recordset holds the first member's rows, with false
// the last member's.
qint32 getAttCsALLGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable);   // AttCs, AttCsTrack, AttCsADAAllocation
qint32 getAttCsFUNDGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable);  // AttCsFundADA, AttCsFundADATrack, AttCsFundADAAllocation
qint32 getAttCoeAeCoeGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable); // AttCoe, AeCoe

// The recordset holds the main table's rows; the track rows are read.
qint32 getAttCoeCsGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs); // AttCoeCs, AttCoeCsTrack
qint32 getAttCsGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs);    // AttCs, AttCsTrack
qint32 getAttCsACDGroupCertKey(core::clsGlobalParam& GParam, platform::db::Recordset& rs); // AttCsACD, AttCsACDTrack

} // namespace entry::modCOE
