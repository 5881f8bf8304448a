#pragma once

#include "entry/MultiRecordEntryFormDescription.h"

namespace screens::dialogs {

// Fills in what every screen keeping one record per district of residence
// gives its frame: the record key RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID; the
// names RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME a new record takes from the
// LEA directory; the new-record dialog frmNewRec (its table the form code);
// the residence shown on the screen's ResidencePage; the residence in the
// working context; the grade span (a unified reporting district, DistrictType
// exactly "UNIFIED" or "UNIF", takes each record's district of residence,
// any other its own); and the district id of the main window's LEA list.
void describeResidenceRecords(entry::MultiRecordEntryFormDescription& description);

} // namespace screens::dialogs
