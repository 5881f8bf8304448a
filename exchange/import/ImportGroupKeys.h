#pragma once

#include "core/clsGlobalParam.h"

#include <QtGlobal>

namespace platform::db {
class Recordset;
}

namespace exchange {

// Group certificate numbers of the programs whose records lie in several
// tables, computed after an import from the stored rows. rsMain holds the
// main table's rows of one LEA, fiscal year and period (at least one); the
// further tables are read for the LEA, year and period of its first row. The
// number is the checksum of the tables' non-zero group keys as decimal texts,
// main table first: for the programs with an entry screen the entry screen's
// own routine computes it, on a working context naming that LEA, so both
// agree by construction. lRecCount receives the program's record count.
// Failures go to the central error handler (module "frmImport").
qint32 getAttCsALLGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount);
qint32 getAttCsFundGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount);
qint32 getAttCsACDTrackGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain,
                                    qint32& lRecCount);
qint32 getAttCoeCsGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount);
qint32 getAttCsBgCoeGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount);
// The allocation and transfer rows count, and one more for the program's
// one main record, however many main rows there are.
qint32 getInfantFundingGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain,
                                    qint32& lRecCount);
// Three more of the same family that no program code selects: the charter
// school's main and track tables; the county office's attendance with its
// adult education table; the small ROC/P's school table with the ADA rows of
// every school of its district (no count).
qint32 getAttCsGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain, qint32& lRecCount);
qint32 getAttCoeAeCoeGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain,
                                  qint32& lRecCount);
qint32 getRocpSmallGroupCertKey(const core::clsGlobalParam& GParam, platform::db::Recordset& rsMain);

// The routine of a program code (upper case), or null for a program kept in one table.
using GroupKeyRoutine = qint32 (*)(const core::clsGlobalParam&, platform::db::Recordset&, qint32&);
GroupKeyRoutine groupKeyRoutineOf(const QString& upperFormCode);

} // namespace exchange
