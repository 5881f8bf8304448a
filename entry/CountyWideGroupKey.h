#pragma once

#include <QString>
#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

namespace entry {

class EntryForm;

// Whether a county office user works on a county office (the logon's and the
// working context's user groups both county office). Such a user certifies
// the county office's row of a county-wide screen together with every school
// row of the county.
bool countyOfficeOnItself();

// The group certificate number over the county office's row of `table` and
// every school row of its county, for the context's fiscal year and period,
// in the screen's key order; sets GParam.NumRecord to their count.
qint32 countyWideGroupCertKey(core::clsGlobalParam& GParam, const QString& table);

// The group certificate number of a county-wide screen on `table`: the
// county-wide number for a county office user on itself, else that of the
// screen's own rows. Sets the screen's GParam.NumRecord.
qint32 countyWideScreenGroupCertKey(EntryForm& screen, const QString& table);

} // namespace entry
