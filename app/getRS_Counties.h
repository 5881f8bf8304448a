#pragma once

#include <memory>

namespace platform::db {
class Recordset;
}

namespace app::modMain {

// The counties of the LEA lists, as a new recordset on the shared connection
// (the caller owns it), columns county_id and county (the county name): every
// county with an open county office in the working fiscal year, one row per
// county, by name. The screens whose form number chooses lists of their own
// (25, 22, 80) get them from the lookups of those screens.
std::unique_ptr<platform::db::Recordset> getRS_Counties();

} // namespace app::modMain
