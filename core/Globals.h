#pragma once

// The shared globals of the program: one module, so that every subsystem reads
// and writes the same variables. Later subsystems add theirs here, each with
// its start value both here and in resetGlobals() (Globals.cpp).
// Use from the user-interface thread only.

#include "core/clsGlobalParam.h"
#include "core/clsMyAdoUtils.h"

#include <QString>

#include <QtGlobal>

#include <memory>

namespace core {

// The working context, alive for the whole run; windows copy it with CopyTo.
inline clsGlobalParam gGlobalParam;

// The shared connection object: made and opened by start-up once the database
// file is known to exist, released when the program ends.
inline std::unique_ptr<clsMyAdoUtils> gAdoUtils;

// The connection string of the database in use; written by every new clsMyAdoUtils.
inline QString gConnectionString;

// The id of the program's own process, stored at start-up.
inline qint32 gProcessID = 0;

// The version text: major ".", then minor immediately followed by the revision (17.00).
inline QString gAppVersion;

// The period mode word: "1", "2", "3", "PY_P2" or "PY_ANNUAL"; empty until logon.
inline QString gPeriodMode;

// The answer of the four-button question (Utilities::MessageBox): 6 Yes,
// 7 No, 1 Yes to All, 2 No to All.
inline qint16 gMessageBoxResult = 0;

// The form code of the window loaded last, or "New User" / "Update User"
// while the contact dialog opens.
inline QString gCurrentFormName;

// The mode of the contact dialog: "New User", "Edit" or "ImportContact".
inline QString gContactDialogMode;

// The contact just added in the contact dialog; the next logon screen selects it.
inline QString gNewContactName;

// Prior-year correction: the flag of the open screen and the values shared
// with the correction reason dialog.
inline bool gPYCorrectionMode = false;
inline qint16 gPYCorrectionFormNo = 0;
inline QString gPYCorrectionNote;
inline qint16 gPYReasonCode = 0;
inline bool gPYReasonRequired = false;

// The position of the class size penalty line on show when Add New was
// pressed (0 for an empty page); its Cancel returns there.
inline qint16 gSavedRecordPosition = 0;

// Set by the first activation of an entry screen that shows an opening
// notice; cleared by every close of an entry screen that runs to its end.
inline bool gEntryFormActivated = false;

// The certification questions dialog's answer to the certified export:
// -1 after Cancel, 0 after OK. The export sets it to 0 before it shows the dialog.
inline qint16 gQuestionsCancelled = 0;

// The charter school in hand runs several instructional tracks: -1 yes, 0
// no. Set by the charter status save from its multi-track answer and by the
// charter attendance saves while track rows exist, cleared by the charter
// status delete and by a "No" to the cease-operation question; the charter
// attendance screens copy their track page into their track rows only while
// it is set.
inline qint16 gMultiTrackInUse = 0;
// -1 after a charter attendance screen refused a change of track because it
// holds unsaved changes (the track page then shows its previous track
// again); the charter screens clear it when they cancel or close.
inline qint16 gTrackChangeRefused = 0;

// The county and district of residence last chosen in a new-record dialog or
// on a resident-line page.
inline qint32 gResCountyID = 0;
inline qint32 gResSchoolDistrictID = 0;

// The new-record dialogs. The calling screen sets gNewRecTableName to its
// table before it shows a dialog and clears it afterwards; it clears the
// results it reads before the dialog and creates a record only when they are
// above 0 after it.
inline QString gNewRecTableName;
inline qint32 gNewRecResCountyID = 0;
inline qint32 gNewRecResDistrictID = 0;
inline qint32 gNewRecResSchoolID = 0;
// The SELPA district and the SELPA administrative unit chosen for the infant
// funding screen, each as district id and school id; the add-school dialog
// leaves its school in gNewRecSelpaAUSchoolID.
inline qint32 gNewRecSelpaDistID = 0;
inline qint32 gNewRecSelpaDistSchoolID = 0;
inline qint32 gNewRecSelpaAUID = 0;
inline qint32 gNewRecSelpaAUSchoolID = 0;

// The tax type of the property tax screen: 0 county office taxes, 1 district taxes.
inline qint16 gTaxType = 0;
// Set by the tax copy dialog once it has copied P-1 tax rows into P-2; the
// property tax screen clears it before it opens the dialog.
inline bool gTaxCopyStatus = false;
// Set by the SELPA tax allocation copy dialog once it has copied rows of the
// previous period; the tax allocation screen clears it before it opens the
// dialog and once it has read its rows again.
inline bool gSpEdTaxAllocCopyStatus = false;
// The page of the infant funding screen asking for a new record (1 allocation,
// 2 transfer; 0 between pages) and the transfer direction of its transfer
// page (1 in, 2 out).
inline qint16 gInfantFundingTab = 0;
inline qint16 gInfantTransferType = 0;
// The record type of the block-grant screen's rows: 1, 11 or 2.
inline qint16 gBlockGrantType = 0;
// -1 while the block-grant screen's days of operation are to be reported
// (at Annual, or after its cease-operation answer Yes), else 0; its days page
// reads it as non-zero.
inline qint16 gDaysOfOperationRequired = 0;
// -1 while the block-grant screen's cease-operation question is answered
// Yes, else 0: its save stores the days and tracks and OptionDay by it.
inline qint16 gCeaseOperationYes = 0;
// The kind of necessary small school for the add-school dialog: 1 elementary,
// 2 high, 3 new continuation high.
inline qint16 gAddSchoolType = 0;

// The provider of a cost-pool record and its licensed institution, exchanged
// between the cost pool screen and the provider dialog. gNpsNpaType: 0
// nonpublic school, 1 nonpublic agency.
inline qint16 gNpsNpaType = 0;
inline QString gNpsNpaName;
inline QString gNpsNpaCode;
inline QString gNpsNpaAddress;
inline QString gNpsNpaCity;
inline QString gNpsNpaState;
inline QString gNpsNpaZip;
inline bool gNpsNpaUserAdded = false;
inline QString gLciName;
inline QString gLciLicenseNumber;
inline QString gLciAddress;
inline QString gLciCity;
inline QString gLciState;
inline QString gLciZip;
inline bool gLciUserAdded = false;

// Printing of the property tax screen: "Form" and -1 while its own print
// command runs, otherwise the empty text and 0.
inline QString gPrintOrigin;
inline qint16 gTaxScreenPrinting = 0;

// Form printing. Each global has the one name of the routine that sets it;
// other spellings of the same value elsewhere mean these variables.
// True only while the main window's report run has the print driver print
// one report: the driver then prints without a window and logs the outcome.
inline bool gBatchPrint = false;
// The log of the current report run: emptied by the run, appended to by the
// print routines (record counts, " No Records to Print").
inline QString gReportLog;
// The report chosen in a print-choice dialog: 999 none, 1 main (ADA),
// 2 multi-track, 3 ADA allocation; the tax print sets 1.
inline qint16 gReportSelection = 999;
// The option last chosen in the charter report choice: 0 none, 1, 2 or 3.
inline qint16 gCharterReportChoice = 0;
// "FRMATTCSFUNDADA" while the charter funded ADA screen's report choice may
// offer the ADA allocation report to a charter school of type 1.
inline QString gCharterPrintFormName;
// The tax rows chosen in the tax choice: 0 the county office's, 1 the school
// districts', 999 cancelled.
inline qint16 gTaxTypeChoice = 0;
// Set false when a calculation report run starts; true once a calculation
// report or the infant entitlement report was shown in its window.
inline bool gReportShown = false;

// The main window's saved 1-based positions of its LEA list and entry-screen
// list, written before the lists are rebuilt and used to put them back; 0 or
// negative when the list had no current row.
inline qint16 gSavedLEAPosition = 0;
inline qint16 gSavedFormPosition = 0;

// "LogOut" from the Logout menu item until the main window has unloaded;
// empty otherwise.
inline QString gLogOut;

// True only while the certified export refreshes the main window's grids.
inline bool gCertifiedExportRefresh = false;

// Puts every global above back to its start value, as a fresh run finds it;
// the shared connection is closed. For a caller that starts the program anew
// in the same process (tests, benchmarks).
void resetGlobals();

// The fiscal-year label of captions: "2017 - 18".
QString GetFiscalYearLabel();

} // namespace core
