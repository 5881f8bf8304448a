#include "app/GetReport.h"

#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "screens/district/ATT_SD/rptATT_SD.h"

#include <array>

namespace app::modMain {

namespace {

using ReportFactory = std::unique_ptr<platform::report::Report> (*)();

// One row of the report table: the key, the designer it names and the
// function that makes it (none while the designer is not built).
struct ReportEntry {
    const char* key;
    const char* designer;
    ReportFactory create;
};

constexpr std::array<ReportEntry, 42> ReportTable{{
    {"ATTCS", "rptAttCs", nullptr},
    {"ATTCSTRACK", "rptAttCsTrack", nullptr},
    {"ATTCSADAALLOCATION", "rptAttCsADAAllocation", nullptr},
    {"ATTCSACD", "rptAttCsACD", nullptr},
    {"ATTCSACDTRACK", "rptAttCsACDTrack", nullptr},
    {"ATTCSFUNDADA", "rptAttCsFundADA", nullptr},
    {"ATTCSFUNDADATRACK", "rptAttCsFundADATrack", nullptr},
    {"ATTCSFUNDADAALLOCATION", "rptAttCsFundADAAllocation", nullptr},
    {"ATTCOECS", "rptAttCoeCs", nullptr},
    {"ATTCOECSTRACK", "rptAttCoeCsTrack", nullptr},
    {"CS_BA", "rptCS_BA", nullptr},
    {"CHARTERTOLVERNDATAADJ", "rptCharterTOLVERNDataAdj", nullptr},
    {"CHARTERTOLVERNDATAAUDITADJ", "rptCharterTOLVERNDataAuditAdj", nullptr},
    {"CHARTERPHYSICALLOCATION", "rptCharterPhysicalLocation", nullptr},
    {"CHARTERSTATUS", "rptCharterStatus", nullptr},
    {"AICF", "rptAICF", nullptr},
    {"MIGRANTCERT", "", nullptr}, // the migrant certification screen has no report
    {"ATT_SD", "rptATT_SD", &screens::district::createRptATT_SD},
    {"ATT_SD_SUPP", "rptATT_SD_SUPP", nullptr},
    {"ATT_SD_BS", "rptATT_SD_BS", nullptr},
    {"ATT_SD_BAOE", "rptATT_SD_BAOE", nullptr},
    {"BRL_SD_CSP_NEW", "rptBRL_SD_CSP_NEW", nullptr},
    {"NSS", "rptNSS", nullptr},
    {"SDTOLVERNDATAAUDITADJ", "rptSDTOLVERNDataAuditAdj", nullptr},
    {"ATTCOE", "rptAttCoe", nullptr},
    {"SELPAADAALLOC", "rptSelpaADAAlloc", nullptr},
    {"SPEDTAXALLOC", "rptSpEdTaxAlloc", nullptr},
    {"ATTCOEDISTFUNDADA", "rptAttCoeDistFundADA", nullptr},
    {"COUNTYTOLVERNDATAADJ", "rptCountyTOLVERNDataAdj", nullptr},
    {"COUNTYTOLVERNDATAAUDITADJ", "rptCountyTOLVERNDataAuditAdj", nullptr},
    {"FOSTERYOUTHNSHS", "rptFosterYouthNSHS", nullptr},
    {"INFANTFUNDINGALLOCATION", "rptInfantFundingAllocation", nullptr},
    {"INFANTFUNDINGBP", "rptInfantFundingAllocation", nullptr},
    {"INFANTFUNDINGALLOCATIONDATA", "rptInfantFundingAllocationData", nullptr},
    {"INFANTFUNDINGTRANSFER", "rptInfantFundingTransfer", nullptr},
    {"INFANTFUNDINGJUSTIFICATION", "rptInfantFundingJustification", nullptr},
    {"SECOSTPOOL", "rptSeCostPool", nullptr},
    {"SELPAMENTALHEALTH", "rptSelpaMentalHealth", nullptr},
    {"TAXMISC", "rptTaxMisc", nullptr},
    {"TAX", "rptTax", nullptr},
    {"RPTCERTPAGE", "rptCertPage", nullptr},
    {"MULVLEANOTES", "rptMulvLeaNotes", nullptr},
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
        [&report, entry] { report = entry->create(); });
    return report;
}

QString reportDesignerName(const QString& key)
{
    const ReportEntry* entry = entryOf(key);
    return entry ? QString::fromLatin1(entry->designer) : QString();
}

} // namespace app::modMain
