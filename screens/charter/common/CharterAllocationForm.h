#pragma once

#include "entry/MultiRecordEntryFormDescription.h"

#include <QSize>
#include <QString>

#include <functional>

namespace platform::db {
class Recordset;
}

namespace screens::charter {

// What tells the two charter allocation screens apart: the ADA allocation of
// the charter attendance screen and the funded ADA allocation of the charter
// funded ADA screen. Everything else they do alike.
struct CharterAllocationTwin {
    QString table;        // the allocation table, also the form code and module name
    qint32 formNumber;    // the calling screen's form number (its status row)
    QString pageInstance; // the page's instance name
    QSize windowSize;     // wide enough for the page's five columns
    std::function<entry::FieldGridControl*(QWidget* parent)> makePage;
    QString countyNameColumn;
    QString districtNameColumn;
    // The group number over the calling screen's main, track and allocation rows.
    qint32 (*groupCertKey)(core::clsGlobalParam& GParam, platform::db::Recordset& rs, bool MainTable);
};

// The description of a charter allocation screen: one record per district of
// residence of the calling screen's charter school, fiscal year and period,
// chosen with the new-record dialog, on the one page "ADA", captioned "ADA
// Allocation". Its saves run no calculation and it has no Check/Save, File,
// Note or Print: a save adds up the totals in the row, shows them on the
// page and writes the calling screen's status row with the group number of
// its three tables. Every delete writes that number too and removes no note.
// A save in a correction mode is recorded by the calling screen when it closes,
// and closing it does not let the calling screen show its opening notice again.
entry::MultiRecordEntryFormDescription charterAllocationDescription(const CharterAllocationTwin& twin);

} // namespace screens::charter
