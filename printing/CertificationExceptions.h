#pragma once

#include <QtGlobal>

namespace platform::db {
class Recordset;
}
namespace platform::report {
class Report;
}

namespace printing {

// The LEA labels of a certification exception report's page header from the
// directory's heading row (county_id, county_name, school_district_id,
// school_district_name, school_id, school_name, charter_no): the county's
// code and line, the district's code and its line with the school's name
// after it, and the school's code and charter number, which a SELPA user
// (group 5) does not see.
void fillExceptionHeading(platform::report::Report& report, const platform::db::Recordset& row, qint32 logonUserGroup);

} // namespace printing
