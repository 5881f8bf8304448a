#pragma once

namespace app {
class frmMain;
}

// The report runs of the main window's File > Print menu. Each reports its
// run-time errors to the central error handler under module "frmMain" and
// its handler's name.
namespace printing {

// Reports: per ticked program and then per ticked LEA, the LEA's report of
// that program printed without a dialog; the run log at the end.
void mnuNew_Reports_Click(app::frmMain& window);

// LEA Status Report > Attendance: the record counts per LEA and program of
// the county (county office users) or district (district users), previewed.
void mnuAttendanceStatus_Click(app::frmMain& window);

// The revenue limit variant of the LEA status report for county-office users:
// per school district the record count of its revenue limit adjustment (form
// 92). No menu item runs it.
void mnuRevenueStatus_Click(app::frmMain& window);

// LEA Status Report > SELPA: the record counts of the SELPA programs per LEA
// of a SELPA district region of the county, previewed.
void mnuSelpaStatus_Click(app::frmMain& window);

} // namespace printing
