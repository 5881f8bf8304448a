/*
 * Ties the form codes and menu command names that the main window works with to the functions that
 * open screens, make reports and start runs. Two constant tables hold these pairs, and small
 * templates turn a screen class or an exception member into a plain function whose address fits a
 * table line. installScreenCatalogue hands both tables to the app layer, together with the
 * exchange screens, the two allocation screens and one chooser window. The app layer thus gets
 * function pointers and need not name the screen classes itself. This has to happen before the
 * first screen or report is asked for.
 */
#include "screens/ScreenCatalogue.h"

#include "app/ScreenCatalogue.h"
#include "app/mainwindow/ChooserRegistry.h"
#include "app/mainwindow/MenuRuns.h"
#include "exchange/MainWindowScreens.h"
#include "exchange/text_export/TextExportCommand.h"
#include "printing/BlankReports.h"
#include "printing/CertificationLayouts.h"
#include "printing/CertificationRuns.h"
#include "printing/ReportRuns.h"
#include "printing/calculation/frmRevReport.h"
#include "printing/summary/SummaryReports.h"
#include "screens/charter/ATTCOECS/frmAttCoeCs.h"
#include "screens/charter/ATTCOECS/rptAttCoeCs.h"
#include "screens/charter/ATTCOECS/rptAttCoeCsTrack.h"
#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"
#include "screens/charter/ATTCSADAALLOCATION/rptAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/rptAttCsFundADAAllocation.h"
#include "screens/charter/ATTCS/rptAttCs.h"
#include "screens/charter/ATTCS/rptAttCsTrack.h"
#include "screens/charter/ATTCSACD/frmAttCsACD.h"
#include "screens/charter/ATTCSACD/rptAttCsACD.h"
#include "screens/charter/ATTCSACD/rptAttCsACDTrack.h"
#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADA/rptAttCsFundADATrack.h"
#include "screens/charter/CS_BA/frmCS_BA.h"
#include "screens/charter/CS_BA/rptCS_BA.h"
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/frmCharterPhysicalLocation.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/rptCharterPhysicalLocation.h"
#include "screens/charter/CHARTERSTATUS/rptCharterStatus.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/frmCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/rptCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/frmCharterTOLVERNDataAuditAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/rptCharterTOLVERNDataAuditAdj.h"
#include "screens/county/AICF/frmAICF.h"
#include "screens/county/AICF/rptAICF.h"
#include "screens/county/ATTCOE/frmAttCoe.h"
#include "screens/county/ATTCOE/rptAttCoe.h"
#include "screens/county/FOSTERYOUTHNSHS/frmFosterYouthNSHS.h"
#include "screens/county/FOSTERYOUTHNSHS/rptFosterYouthNSHS.h"
#include "screens/county/ATTCOEDISTFUNDADA/frmAttCoeDistFundADA.h"
#include "screens/county/ATTCOEDISTFUNDADA/rptAttCoeDistFundADA.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocationData.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/rptCountyTOLVERNDataAdj.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/frmCountyTOLVERNDataAuditAdj.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/rptCountyTOLVERNDataAuditAdj.h"
#include "screens/county/SDTOLVERNDATAAUDITADJ/frmSDTOLVERNDataAuditAdj.h"
#include "screens/county/SDTOLVERNDATAAUDITADJ/rptSDTOLVERNDataAuditAdj.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"
#include "screens/district/ATT_SD_SUPP/rptATT_SD_SUPP.h"
#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"
#include "screens/district/ATT_SD_BS/rptATT_SD_BS.h"

#include "screens/district/ATT_SD_BAOE/frmATT_SD_BAOE.h"
#include "screens/district/ATT_SD_BAOE/rptATT_SD_BAOE.h"
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"
#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"
#include "screens/district/NSS/frmNSS.h"
#include "screens/district/MIGRANTCERT/frmMigrantCert.h"
#include "screens/district/ADATRANSFER/frmADATransfer.h"
#include "screens/district/NSS/rptNSS.h"
#include "screens/selpa_tax/SECOSTPOOL/frmSeCostPool.h"
#include "screens/selpa_tax/SECOSTPOOL/rptSeCostPool.h"
#include "screens/selpa_tax/SELPAADAALLOC/frmSelpaADAAlloc.h"
#include "screens/selpa_tax/SELPAADAALLOC/rptSelpaADAAlloc.h"
#include "screens/selpa_tax/SELPAMENTALHEALTH/frmSelpaMentalHealth.h"
#include "screens/selpa_tax/SELPAMENTALHEALTH/rptSelpaMentalHealth.h"
#include "screens/selpa_tax/SPEDTAXALLOC/frmSpEdTaxAlloc.h"
#include "screens/selpa_tax/SPEDTAXALLOC/rptSpEdTaxAlloc.h"
#include "screens/selpa_tax/TAX/frmTax.h"
#include "screens/selpa_tax/TAX/rptTax.h"
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"
#include "screens/selpa_tax/TAXMISC/rptTaxMisc.h"

#include <QDialog>

#include <array>

namespace screens {

namespace {

// The window factory of a screen class with a static open(parent).
template <typename Screen>
std::unique_ptr<QDialog> window(QWidget* parent)
{
    // Each use of the template in the table makes one ordinary function with the same signature,
    // whatever the screen class is. The class needs a static open that accepts the parent and
    // returns something that converts to a unique_ptr<QDialog>; a class without it fails to
    // compile at its table line. A null result is passed on to the caller unchanged.
    return Screen::open(parent);
}

// One line per built screen or report: the form code (the report table's key),
// the screen's window (null while only its report is built) and its report
// (null for a screen without one). A code of the opening table without a
// window here is "currently under process".
constexpr std::array Catalogue{
    app::ScreenCatalogueLine{"ATT_SD", &window<district::frmATT_SD>, &district::createRptATT_SD},
    app::ScreenCatalogueLine{"ATT_SD_SUPP", &window<district::frmATT_SD_SUPP>, &district::createRptATT_SD_SUPP},
    app::ScreenCatalogueLine{"ATT_SD_BS", &window<district::frmATT_SD_BS>, &district::createRptATT_SD_BS},

    app::ScreenCatalogueLine{"ATT_SD_BAOE", &window<district::frmATT_SD_BAOE>, &district::createRptATT_SD_BAOE},
    app::ScreenCatalogueLine{
        "BRL_SD_CSP_NEW", &window<district::frmBRL_SD_CSP_NEW>, &district::createRptBRL_SD_CSP_NEW},
    app::ScreenCatalogueLine{"CHARTERSTATUS", &window<charter::frmCharterStatus>, &charter::createRptCharterStatus},
    app::ScreenCatalogueLine{"ATTCS", &window<charter::frmAttCs>, &charter::createRptAttCs},
    app::ScreenCatalogueLine{"ATTCSACD", &window<charter::frmAttCsACD>, &charter::createRptAttCsACD},
    app::ScreenCatalogueLine{"ATTCOECS", &window<charter::frmAttCoeCs>, &charter::createRptAttCoeCs},
    app::ScreenCatalogueLine{
        "ATTCSFUNDADA", &window<charter::frmAttCsFundADA>, &charter::createRptAttCsFundADA},
    app::ScreenCatalogueLine{"CS_BA", &window<charter::frmCS_BA>, &charter::createRptCS_BA},
    app::ScreenCatalogueLine{"NSS", &window<district::frmNSS>, &district::createRptNSS},
    app::ScreenCatalogueLine{"AICF", &window<county::frmAICF>, &county::createRptAICF},
    app::ScreenCatalogueLine{"ATTCOE", &window<county::frmAttCoe>, &county::createRptAttCoe},
    app::ScreenCatalogueLine{"MIGRANTCERT", &window<district::frmMigrantCert>, nullptr},
    app::ScreenCatalogueLine{"ADATRANSFER", &window<district::frmADATransfer>, nullptr},
    app::ScreenCatalogueLine{
        "FOSTERYOUTHNSHS", &window<county::frmFosterYouthNSHS>, &county::createRptFosterYouthNSHS},
    app::ScreenCatalogueLine{
        "ATTCOEDISTFUNDADA", &window<county::frmAttCoeDistFundADA>, &county::createRptAttCoeDistFundADA},
    app::ScreenCatalogueLine{"TAX", &window<selpa_tax::frmTax>, &selpa_tax::createRptTax},
    app::ScreenCatalogueLine{"TAXMISC", &window<selpa_tax::frmTaxMisc>, &selpa_tax::createRptTaxMisc},
    app::ScreenCatalogueLine{
        "SPEDTAXALLOC", &window<selpa_tax::frmSpEdTaxAlloc>, &selpa_tax::createRptSpEdTaxAlloc},
    app::ScreenCatalogueLine{"INFANTFUNDING", &window<county::frmInfantFunding>, nullptr},
    app::ScreenCatalogueLine{
        "INFANTFUNDINGALLOCATIONDATA", nullptr, &county::createRptInfantFundingAllocationData},
    app::ScreenCatalogueLine{"INFANTFUNDINGTRANSFER", nullptr, &county::createRptInfantFundingTransfer},
    app::ScreenCatalogueLine{"INFANTFUNDINGALLOCATION", nullptr, &county::createRptInfantFundingAllocation},
    app::ScreenCatalogueLine{"INFANTFUNDINGBP", nullptr, &county::createRptInfantFundingAllocation},
    app::ScreenCatalogueLine{
        "INFANTFUNDINGJUSTIFICATION", nullptr, &county::createRptInfantFundingJustification},
    app::ScreenCatalogueLine{
        "SELPAADAALLOC", &window<selpa_tax::frmSelpaADAAlloc>, &selpa_tax::createRptSelpaADAAlloc},
    app::ScreenCatalogueLine{
        "COUNTYTOLVERNDATAADJ", &window<county::frmCountyTOLVERNDataAdj>, &county::createRptCountyTOLVERNDataAdj},
    app::ScreenCatalogueLine{"SDTOLVERNDATAAUDITADJ", &window<county::frmSDTOLVERNDataAuditAdj>,
        &county::createRptSDTOLVERNDataAuditAdj},
    app::ScreenCatalogueLine{"COUNTYTOLVERNDATAAUDITADJ", &window<county::frmCountyTOLVERNDataAuditAdj>,
        &county::createRptCountyTOLVERNDataAuditAdj},
    app::ScreenCatalogueLine{"SECOSTPOOL", &window<selpa_tax::frmSeCostPool>, &selpa_tax::createRptSeCostPool},
    app::ScreenCatalogueLine{"SELPAMENTALHEALTH", &window<selpa_tax::frmSelpaMentalHealth>,
        &selpa_tax::createRptSelpaMentalHealth},
    app::ScreenCatalogueLine{"ATTCSTRACK", nullptr, &charter::createRptAttCsTrack},
    // Opened from the charter attendance screen only (installScreenCatalogue).
    app::ScreenCatalogueLine{"ATTCSADAALLOCATION", nullptr, &charter::createRptAttCsADAAllocation},
    app::ScreenCatalogueLine{"CHARTERPHYSICALLOCATION", &window<charter::frmCharterPhysicalLocation>,
        &charter::createRptCharterPhysicalLocation},
    app::ScreenCatalogueLine{"CHARTERTOLVERNDATAADJ", &window<charter::frmCharterTOLVERNDataAdj>,
        &charter::createRptCharterTOLVERNDataAdj},
    app::ScreenCatalogueLine{"CHARTERTOLVERNDATAAUDITADJ", &window<charter::frmCharterTOLVERNDataAuditAdj>,
        &charter::createRptCharterTOLVERNDataAuditAdj},
    app::ScreenCatalogueLine{"ATTCSACDTRACK", nullptr, &charter::createRptAttCsACDTrack},
    app::ScreenCatalogueLine{"ATTCOECSTRACK", nullptr, &charter::createRptAttCoeCsTrack},
    // No list of the main window offers it; the driver has no report for its own key.
    app::ScreenCatalogueLine{"ATT_CS_BG_U", &window<charter::frmATT_CS_BG_U>, nullptr},
    app::ScreenCatalogueLine{"ATT_CS_BG_U_11", nullptr, &charter::createRptATT_CS_BG_U_11},
    app::ScreenCatalogueLine{"ATT_CS_BG_U_22", nullptr, &charter::createRptATT_CS_BG_U_22},
    app::ScreenCatalogueLine{"ATTCSFUNDADATRACK", nullptr, &charter::createRptAttCsFundADATrack},
    // Opened from the charter funded ADA screen only (installScreenCatalogue).
    app::ScreenCatalogueLine{"ATTCSFUNDADAALLOCATION", nullptr, &charter::createRptAttCsFundADAAllocation},
    app::ScreenCatalogueLine{"ATT_CS_RL", nullptr, &charter::createRptATT_CS_RL},
    // Reports of the certification runs, made through the report table like the screens' reports.
    app::ScreenCatalogueLine{"RPTCERTPAGE", nullptr, &printing::createRptCertPage},
    app::ScreenCatalogueLine{"MULVLEANOTES", nullptr, &printing::createRptMulvLeaNotesCounty},
};

// A menu line holds a plain function that takes only the window, so there is no room for a second
// argument. The exception member is therefore fixed as a template argument, and each of the five
// values used below gives a function of its own. For example, mnuCertTax points at the instance
// for ExceptionMember::Tax, which calls printCertificationExceptions with that value. A further
// member needs only a new line in the table.
template <printing::ExceptionMember Member>
void certificationExceptions(app::frmMain& window)
{
    printing::printCertificationExceptions(window, Member);
}

// The main window's menu commands whose runs live above it: one line per command.
constexpr std::array MenuRuns{
    app::MenuRunLine{"mnuNew_Certification", &printing::mnuNew_Certification_Click},
    app::MenuRunLine{"mnunew_BlankCert", &printing::mnunew_BlankCert_Click},
    app::MenuRunLine{"mnu_Coe_Certification", &printing::mnu_Coe_Certification_Click},
    app::MenuRunLine{"mnuCertCounty", &certificationExceptions<printing::ExceptionMember::County>},
    app::MenuRunLine{"mnuCertDistrict", &certificationExceptions<printing::ExceptionMember::District>},
    app::MenuRunLine{"mnuCertCharter", &certificationExceptions<printing::ExceptionMember::Charter>},
    app::MenuRunLine{"mnuCertTax", &certificationExceptions<printing::ExceptionMember::Tax>},
    app::MenuRunLine{"mnuCertSELPA", &certificationExceptions<printing::ExceptionMember::Selpa>},
    app::MenuRunLine{"mnuNew_ExportASCII", &exchange::TextExportCommand::runFor},
    app::MenuRunLine{"mnuNew_Reports", &printing::mnuNew_Reports_Click},
    app::MenuRunLine{"mnuNew_SummaryPrint", &printing::mnuNew_SummaryPrint_Click},
    app::MenuRunLine{"mnuAttendanceStatus", &printing::mnuAttendanceStatus_Click},
    app::MenuRunLine{"mnuSelpaStatus", &printing::mnuSelpaStatus_Click},
    app::MenuRunLine{"mnuNew_BlankReports", &printing::mnuNew_BlankReports_Click},
};

// Makes and loads a screen that another one opens, shows it modally and waits until it is closed.
template <typename Screen>
void openModally(QWidget* parent)
{
    // The screen is made afresh on each call, so nothing is kept in this function between two
    // openings.
    const auto screen = Screen::open(parent);
    // When open returns null there is nothing to show, and the caller goes on just as it does
    // after a screen has been closed.
    if (!screen)
        return;
    // With this attribute set, Qt would delete the dialog itself once it is closed, while the
    // local variable still points at it. Switching it off leaves the lifetime to this function. It
    // has to be done before exec(), because the closing happens inside that call.
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    // Application modality blocks input to the other windows of the program, so the screen that
    // opened this one cannot be changed by the user while it is up.
    screen->setWindowModality(Qt::ApplicationModal);
    // exec() runs its own event loop and returns when the dialog is closed, which makes the whole
    // function wait. Its result is dropped, so the opening screen learns that the dialog has
    // closed but not how; whatever it needs to know it must read again for itself.
    screen->exec();
}

} // namespace

// Returns a view of the table and copies nothing. The table has static storage, so the span stays
// valid for the whole run of the program and may be kept by the caller.
std::span<const app::ScreenCatalogueLine> screenCatalogue()
{
    return Catalogue;
}

// main() calls this after the QApplication exists and before app::modMain::Main(), so the tables
// are in place even if the start is then refused. The tables are compile-time constants, which
// means that nothing here depends on the order in which static objects of different files are
// initialised. The steps below only register functions; no window is opened by them directly.
void installScreenCatalogue()
{
    // The app:: prefix matters, since this function has the same name as the one it calls. A line
    // may lack a window or a report: ATTCSTRACK has only a report and MIGRANTCERT only a window,
    // so users of the table must test the pointer they want. Two codes may also share a report
    // function, as INFANTFUNDINGALLOCATION and INFANTFUNDINGBP do; changing that function changes
    // both reports.
    app::installScreenCatalogue(Catalogue);
    // The names are plain strings, so the compiler does not notice a misspelt one; each has to
    // match the command name used by the main window. For example, mnuNew_SummaryPrint leads to
    // printing::mnuNew_SummaryPrint_Click, which receives the window and starts the summary run.
    app::installMenuRuns(MenuRuns);
    // These screens come as a ready-made set from the exchange code, so a change to them belongs
    // there and not in the catalogue above.
    app::installExchangeScreens(exchange::mainWindowScreens());
    // The charter attendance and funded ADA screens open their allocation screens modally.
    charter::frmAttCs::setAllocationScreen(&openModally<charter::frmAttCsADAAllocation>);
    // The setter belongs to the class and not to one object, so a single call before the first
    // screen is made serves all later ones. The screen receives only a function that takes a
    // parent widget; the class of the allocation screen is named here alone. Neither allocation
    // screen has a window in the catalogue, where their codes carry just the reports.
    charter::frmAttCsFundADA::setAllocationScreen(&openModally<charter::frmAttCsFundADAAllocation>);
    // Choosers are registered by name and made by a function that also takes the global parameters
    // and a family number, which is why this window does not fit a catalogue line. The key has to
    // be the exact text under which the chooser is asked for. The return type is written out
    // because the lambda would otherwise return a pointer to frmRevReport and not one to QDialog.
    app::ChooserRegistry::instance().add(QStringLiteral("frmRevReport"),
        [](QWidget* parent, const core::clsGlobalParam& globeParam, qint16 family) -> std::unique_ptr<QDialog> {
            // Unlike the catalogue screens, this one is built directly by its constructor and not
            // through a static open. The three arguments are passed on as received, and the caller
            // becomes the owner of the new dialog.
            return std::make_unique<printing::calculation::frmRevReport>(parent, globeParam, family);
        });
}

} // namespace screens
