#pragma once

namespace core {
class clsGlobalParam;
}

namespace app::modMain {

// Writes the context's counts, certificate number and dates into its screen's
// row of LEA_FORMS_STATUS (found by FormNo, CountyID, DistrictID, SchoolId,
// ReportPeriod and ReportYear), adding the row when it is missing. NUM_RECORD,
// NUM_ERROR, NUM_WARNING and CERTIFICATE_NUMBER are always written; each date
// only when the context holds one (an invalid date leaves the column as it
// is). For the necessary small school screen (a context whose FormNo is 115)
// the row is found without SCHOOL_ID, and a new one is the district's
// (SCHOOL_ID 0). One batch on the shared connection; false when it was not
// written (the failure went to the central error handler, module "modMain").
bool UpdateFormStatus(const core::clsGlobalParam& GParam);

} // namespace app::modMain
