#pragma once

#include "platform/report/ControlLayout.h"

#include <QString>

#include <vector>

namespace screens::charter::report {

// The two residence rows that open a band of the charter allocation reports:
// "County of Residence" with the county code ("00") and name, and, 360 twips
// below, "District of Residence" with the district code and name; the
// captions start at `captionLeft`, the county row at `top`; a rule across
// the band closes them. The names are the allocation table's name columns.
void addResidenceRows(std::vector<platform::report::ControlLayout>& controls, int captionLeft, int top,
    const QString& countyNameColumn, const QString& districtNameColumn);

} // namespace screens::charter::report
