#pragma once

#include "entry/MultiRecordEntryFormDescription.h"

#include <QString>

namespace screens::dialogs {

// The columns of a residence table that hold the names of the county and the
// district of residence.
struct ResidenceNameColumns {
    QString county = QStringLiteral("RES_COUNTY_NAME");
    QString district = QStringLiteral("RES_SCHOOL_DISTRICT_NAME");
};

// Fills in what every screen keeping one record per district of residence
// gives its frame: the record key RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID; the
// names a new record takes from the LEA directory, in the table's own name
// columns; the new-record dialog frmNewRec (its table the form code);
// the residence shown on the screen's ResidencePage; the residence in the
// working context; the grade span (a unified reporting district, DistrictType
// exactly "UNIFIED" or "UNIF", takes each record's district of residence,
// any other its own); and the district and school ids of the main window's
// LEA list.
void describeResidenceRecords(
    entry::MultiRecordEntryFormDescription& description, const ResidenceNameColumns& names = {});

// Takes the residence of a stored record (RES_COUNTY_ID,
// RES_SCHOOL_DISTRICT_ID) into gNewRecResCountyID / gNewRecResDistrictID, as
// the screens do whose save of a stored record leaves its residence there.
void storedResidenceToNewRecord(const platform::db::Recordset& record);

} // namespace screens::dialogs
