#pragma once

namespace app {
class frmMain;
}

// The certification runs of the main window's File > Print menu. Each run is
// one PrintRun and reports its run-time errors to the central error handler
// under module "frmMain" and its handler's name.
namespace printing {

// COE Certification: per ticked program, one certification form listing the
// county's LEAs whose data for it are certified; the run log at the end.
void mnu_Coe_Certification_Click(app::frmMain& window);

// Certification: a certificate page per ticked program and LEA whose status
// shows certified, exported data; a log line per LEA with a status row.
void mnuNew_Certification_Click(app::frmMain& window);

// Blank Certification: a certification form per ticked program and LEA (per
// program alone when no LEA is ticked), with an empty contact block.
void mnunew_BlankCert_Click(app::frmMain& window);

// The members of the Certification Exception submenu.
enum class ExceptionMember { County, District, Charter, Selpa, Tax };

// A certification exception report: the certification answers of one note
// type for the logged-on contact's LEA and the LEAs under it, in a preview.
void printCertificationExceptions(app::frmMain& window, ExceptionMember member);

} // namespace printing
