#pragma once

#include "core/clsGlobalParam.h"

namespace screens::selpa_tax {

// The county office's two ADA figures that every SELPA ADA allocation row
// carries, read under the working context's own county, district, fiscal
// year and period (never a SELPA's).
struct CountyOfficeADA {
    // TotalADA of its county office attendance row; 0 without a row or a value.
    double attendanceCoe = 0.0;
    // Its district-funded county programs ADA, summed over its
    // AttCoeDistFundADA rows as rowSumOf gives it for the period: at P-1 and
    // P-2 ADATotal_Total of the period's rows; at Annual the two nonpublic
    // school lines of the Annual rows plus the four program lines of the P-2
    // rows. A row with one of a sum's columns Null adds nothing to that sum.
    double districtFunded = 0.0;
};

CountyOfficeADA readCountyOfficeADA(const core::clsGlobalParam& GParam);

// Brings the two figures of the county office's stored SelpaADAAlloc rows
// of the period up to date, restamps each row's certificate key and, when a
// row changed, writes the screen's status row (certificate number, record
// count, last-modified date; the edit-check date stays), all in one
// transaction on the shared connection. Without rows it reads and writes
// nothing more. A status row that could not be written (reported already)
// gives false; any other failure throws. Either way everything is rolled back.
bool UpdateCOEADA(core::clsGlobalParam& GParam);

} // namespace screens::selpa_tax
