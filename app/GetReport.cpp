#include "app/GetReport.h"

#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "printing/CertificationLayouts.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"

#include <array>

namespace app::modMain {

namespace {

using ReportFactory = std::unique_ptr<platform::report::Report> (*)();

// What a report does when it is created.
enum class Initialize {
    Landscape, // turns its page to landscape
    Nothing,   // a handler without a statement
    None,      // no handler: the layout's own orientation stays
    Own,       // the handler of the report's own subsystem
};

// One row of the report table: the key, the designer it names, what it does
// when created, and the function that makes it (none while the designer is
// not built).
struct ReportEntry {
    const char* key;
    const char* designer;
    Initialize initialize;
    ReportFactory create;
};

constexpr std::array<ReportEntry, 42> ReportTable{{
    {"ATTCS", "rptAttCs", Initialize::Landscape, nullptr},
    {"ATTCSTRACK", "rptAttCsTrack", Initialize::Landscape, nullptr},
    {"ATTCSADAALLOCATION", "rptAttCsADAAllocation", Initialize::Landscape, nullptr},
    {"ATTCSACD", "rptAttCsACD", Initialize::Landscape, nullptr},
    {"ATTCSACDTRACK", "rptAttCsACDTrack", Initialize::Landscape, nullptr},
    {"ATTCSFUNDADA", "rptAttCsFundADA", Initialize::Landscape, nullptr},
    {"ATTCSFUNDADATRACK", "rptAttCsFundADATrack", Initialize::Landscape, nullptr},
    {"ATTCSFUNDADAALLOCATION", "rptAttCsFundADAAllocation", Initialize::Landscape, nullptr},
    {"ATTCOECS", "rptAttCoeCs", Initialize::Nothing, nullptr},
    {"ATTCOECSTRACK", "rptAttCoeCsTrack", Initialize::Nothing, nullptr},
    {"CS_BA", "rptCS_BA", Initialize::Landscape, nullptr},
    {"CHARTERTOLVERNDATAADJ", "rptCharterTOLVERNDataAdj", Initialize::None, nullptr},
    {"CHARTERTOLVERNDATAAUDITADJ", "rptCharterTOLVERNDataAuditAdj", Initialize::None, nullptr},
    {"CHARTERPHYSICALLOCATION", "rptCharterPhysicalLocation", Initialize::None, nullptr},
    {"CHARTERSTATUS", "rptCharterStatus", Initialize::None, nullptr},
    {"AICF", "rptAICF", Initialize::None, nullptr},
    {"MIGRANTCERT", "", Initialize::None, nullptr}, // the migrant certification screen has no report
    {"ATT_SD", "rptATT_SD", Initialize::Landscape, &screens::district::createRptATT_SD},
    {"ATT_SD_SUPP", "rptATT_SD_SUPP", Initialize::Landscape, nullptr},
    {"ATT_SD_BS", "rptATT_SD_BS", Initialize::Landscape, nullptr},
    {"ATT_SD_BAOE", "rptATT_SD_BAOE", Initialize::Landscape, nullptr},
    {"BRL_SD_CSP_NEW", "rptBRL_SD_CSP_NEW", Initialize::None, &screens::district::createRptBRL_SD_CSP_NEW},
    {"NSS", "rptNSS", Initialize::Landscape, nullptr},
    {"SDTOLVERNDATAAUDITADJ", "rptSDTOLVERNDataAuditAdj", Initialize::None, nullptr},
    {"ATTCOE", "rptAttCoe", Initialize::Landscape, nullptr},
    {"SELPAADAALLOC", "rptSelpaADAAlloc", Initialize::None, nullptr},
    {"SPEDTAXALLOC", "rptSpEdTaxAlloc", Initialize::None, nullptr},
    {"ATTCOEDISTFUNDADA", "rptAttCoeDistFundADA", Initialize::Landscape, nullptr},
    {"COUNTYTOLVERNDATAADJ", "rptCountyTOLVERNDataAdj", Initialize::None, nullptr},
    {"COUNTYTOLVERNDATAAUDITADJ", "rptCountyTOLVERNDataAuditAdj", Initialize::None, nullptr},
    {"FOSTERYOUTHNSHS", "rptFosterYouthNSHS", Initialize::Landscape, nullptr},
    {"INFANTFUNDINGALLOCATION", "rptInfantFundingAllocation", Initialize::None, nullptr},
    {"INFANTFUNDINGBP", "rptInfantFundingAllocation", Initialize::None, nullptr},
    {"INFANTFUNDINGALLOCATIONDATA", "rptInfantFundingAllocationData", Initialize::None, nullptr},
    {"INFANTFUNDINGTRANSFER", "rptInfantFundingTransfer", Initialize::None, nullptr},
    {"INFANTFUNDINGJUSTIFICATION", "rptInfantFundingJustification", Initialize::None, nullptr},
    {"SECOSTPOOL", "rptSeCostPool", Initialize::None, nullptr},
    {"SELPAMENTALHEALTH", "rptSelpaMentalHealth", Initialize::None, nullptr},
    {"TAXMISC", "rptTaxMisc", Initialize::None, nullptr},
    {"TAX", "rptTax", Initialize::None, nullptr},
    {"RPTCERTPAGE", "rptCertPage", Initialize::Own, &printing::createRptCertPage},
    {"MULVLEANOTES", "rptMulvLeaNotes", Initialize::Own, &printing::createRptMulvLeaNotesCounty},
}};

const ReportEntry* entryOf(const QString& key)
{
    const QString upper = key.toUpper();
    for (const ReportEntry& entry : ReportTable) {
        if (upper == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<platform::report::Report> GetReport(const QString& key)
{
    const ReportEntry* entry = entryOf(key);
    if (!entry || !entry->create)
        return nullptr;
    std::unique_ptr<platform::report::Report> report;
    platform::errors::trap(QStringLiteral("modMain"), QStringLiteral("GetReport"),
        [&report, entry] {
            report = entry->create();
            if (entry->initialize == Initialize::Landscape)
                report->setOrientation(2);
        });
    return report;
}

QString reportDesignerName(const QString& key)
{
    const ReportEntry* entry = entryOf(key);
    return entry ? QString::fromLatin1(entry->designer) : QString();
}

} // namespace app::modMain
