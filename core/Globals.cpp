/*
 * Puts the shared globals back to their start values and builds the fiscal-year caption. The start
 * values are written out here a second time, next to the initializers in the header, so a changed
 * or added global has to be edited in both places or a restarted run begins in a different state.
 */
#include "core/Globals.h"

#include "core/FiscalYear.h"

namespace core {

QString GetFiscalYearLabel()
{
    // Takes the two digits from position 2 of the end year, so 2018 gives "18". The end year is a
    // separate constant and must be changed together with the start year.
    return QStringLiteral("%1 - %2").arg(kFiscalYear).arg(QString::number(kFiscalYearEnd).mid(2, 2));
}

void resetGlobals()
{
    gGlobalParam = clsGlobalParam();
    // Destroys the owned connection object, so pointers taken from it earlier are no longer valid.
    gAdoUtils = nullptr;
    gConnectionString = QString();
    gProcessID = 0;
    gAppVersion = QString();
    gPeriodMode = QString();
    gMessageBoxResult = 0;
    gCurrentFormName = QString();
    gContactDialogMode = QString();
    gNewContactName = QString();
    gPYCorrectionMode = false;
    gPYCorrectionFormNo = 0;
    gPYCorrectionNote = QString();
    gPYReasonCode = 0;
    gPYReasonRequired = false;
    gSavedRecordPosition = 0;
    gEntryFormActivated = false;
    gQuestionsCancelled = 0;
    gMultiTrackInUse = 0;
    gTrackChangeRefused = 0;
    gResCountyID = 0;
    gResSchoolDistrictID = 0;
    gNewRecTableName = QString();
    gNewRecResCountyID = 0;
    gNewRecResDistrictID = 0;
    gNewRecResSchoolID = 0;
    gNewRecSelpaDistID = 0;
    gNewRecSelpaDistSchoolID = 0;
    gNewRecSelpaAUID = 0;
    gNewRecSelpaAUSchoolID = 0;
    gTaxType = 0;
    gTaxCopyStatus = false;
    gSpEdTaxAllocCopyStatus = false;
    gInfantFundingTab = 0;
    gInfantTransferType = 0;
    gBlockGrantType = 0;
    gDaysOfOperationRequired = 0;
    gCeaseOperationYes = 0;
    gAddSchoolType = 0;
    gNpsNpaType = 0;
    gNpsNpaName = QString();
    gNpsNpaCode = QString();
    gNpsNpaAddress = QString();
    gNpsNpaCity = QString();
    gNpsNpaState = QString();
    gNpsNpaZip = QString();
    gNpsNpaUserAdded = false;
    gLciName = QString();
    gLciLicenseNumber = QString();
    gLciAddress = QString();
    gLciCity = QString();
    gLciState = QString();
    gLciZip = QString();
    gLciUserAdded = false;
    gPrintOrigin = QString();
    gTaxScreenPrinting = 0;
    gBatchPrint = false;
    gReportLog = QString();
    // 999 stands for no choice here; 1 to 3 name reports.
    gReportSelection = 999;
    gCharterReportChoice = 0;
    gCharterPrintFormName = QString();
    // Unlike the report selection, 0 is a real choice here, the county office's rows, and 999
    // means cancelled.
    gTaxTypeChoice = 0;
    gReportShown = false;
    gSavedLEAPosition = 0;
    gSavedFormPosition = 0;
    gLogOut = QString();
    gCertifiedExportRefresh = false;
}

} // namespace core
