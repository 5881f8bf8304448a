#pragma once

namespace core {
class clsGlobalParam;
}

namespace screens::district {

// Shows the certification page of the stored ADA transfer selection of the
// working year and period: for a county office user (logged-on group 2) the
// chosen offices of every district of the county under the county office's
// header, for anyone else those of the context's district. Each line names
// the district, the chosen office and the district's form-110 certificate
// number. Without any stored row it says "No records to print" and shows
// nothing. Failures go to the central error handler.
void printTransferSelection(const core::clsGlobalParam& GParam);

} // namespace screens::district
