#pragma once

namespace app {

// The check marks of the five LEA-kind items of the main window's LEA menu.
// Normally exactly one is set; after a change of kind has begun none is.
struct LeaKindChecks {
    bool coe = false;          // mnuLEA_COE, kind 2
    bool schoolDistrict = false; // mnuLEA_SD, kind 3
    bool charter = false;      // mnuLEA_Charter, kind 4
    bool countyAuditor = false; // mnuLEA_COE_Auditor, kind 7
    bool selpa = false;        // mnuSELPA, kind 5
};

} // namespace app
