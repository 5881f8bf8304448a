#pragma once

#include "entry/MultiRecordEntryFormDescription.h"

#include <QString>

namespace entry {
class FieldGridControl;
}

namespace screens::selpa_tax {

// Which directory years name a SELPA unit on a page's header.
enum class UnitYears {
    Working, // the working fiscal year only
    Any,     // any year (the first row read wins)
};

// The header of a page that keeps one record per SELPA administrative unit:
// lblCountyID shows the unit's district id with at least two digits ("7"
// shows "07"), lblCountyName the SELPA name of the open SELPA row (LEA type
// 5 with a SELPA region) of that district and of the school id
// gNewRecResSchoolID; an empty id blanks both. Writes no shared value and
// reports nothing: a failed lookup keeps the name shown.
void showSelpaUnit(entry::FieldGridControl& page, const QString& districtId, UnitYears years);

// Makes `description` keep one record per SELPA administrative unit of the
// county in `table`: rows read and created by the keeping LEA, year and
// period alone; the record key the unit's school id, then its district id,
// chosen in the new-record dialog; a new row named after the unit's SELPA;
// the unit shown on the page's header.
void keepOneRecordPerSelpaUnit(entry::MultiRecordEntryFormDescription& description, const QString& table,
    UnitYears headerYears);

} // namespace screens::selpa_tax
