#include "app/GetReport.h"

#include "app/ScreenCatalogue.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"

#include <array>

namespace app::modMain {

namespace {

// What a report does when it is created.
enum class Initialize {
    Landscape, // turns its page to landscape
    Nothing,   // a handler without a statement
    None,      // no handler: the layout's own orientation stays
    Own,       // the handler of the report's own subsystem
};

// One row of the report table: the key, the designer it names and what it
// does when created. The report itself is made by the screen catalogue's line
// of the key (none while the designer is not built).
struct ReportEntry {
    const char* key;
    const char* designer;
    Initialize initialize;
};

constexpr std::array<ReportEntry, 45> ReportTable{{
    {"ATTCS", "rptAttCs", Initialize::Landscape},
    {"ATTCSTRACK", "rptAttCsTrack", Initialize::Landscape},
    {"ATTCSADAALLOCATION", "rptAttCsADAAllocation", Initialize::Landscape},
    {"ATTCSACD", "rptAttCsACD", Initialize::Landscape},
    {"ATTCSACDTRACK", "rptAttCsACDTrack", Initialize::Landscape},
    {"ATTCSFUNDADA", "rptAttCsFundADA", Initialize::Landscape},
    {"ATTCSFUNDADATRACK", "rptAttCsFundADATrack", Initialize::Landscape},
    {"ATTCSFUNDADAALLOCATION", "rptAttCsFundADAAllocation", Initialize::Landscape},
    {"ATTCOECS", "rptAttCoeCs", Initialize::Nothing},
    {"ATTCOECSTRACK", "rptAttCoeCsTrack", Initialize::Nothing},
    // The block-grant forms the blank run prints; no key opens them otherwise.
    {"ATT_CS_BG_U_11", "rptATT_CS_BG_U_11", Initialize::None},
    {"ATT_CS_BG_U_22", "rptATT_CS_BG_U_22", Initialize::None},
    // The second block-grant plan: its own cease-answer rule, no orientation.
    {"ATT_CS_RL", "rptATT_CS_RL", Initialize::None},
    {"CS_BA", "rptCS_BA", Initialize::Landscape},
    {"CHARTERTOLVERNDATAADJ", "rptCharterTOLVERNDataAdj", Initialize::None},
    {"CHARTERTOLVERNDATAAUDITADJ", "rptCharterTOLVERNDataAuditAdj", Initialize::None},
    {"CHARTERPHYSICALLOCATION", "rptCharterPhysicalLocation", Initialize::None},
    {"CHARTERSTATUS", "rptCharterStatus", Initialize::None},
    {"AICF", "rptAICF", Initialize::None},
    {"MIGRANTCERT", "", Initialize::None}, // the migrant certification screen has no report
    {"ATT_SD", "rptATT_SD", Initialize::Landscape},
    {"ATT_SD_SUPP", "rptATT_SD_SUPP", Initialize::Landscape},
    {"ATT_SD_BS", "rptATT_SD_BS", Initialize::Landscape},
    {"ATT_SD_BAOE", "rptATT_SD_BAOE", Initialize::Landscape},
    {"BRL_SD_CSP_NEW", "rptBRL_SD_CSP_NEW", Initialize::None},
    {"NSS", "rptNSS", Initialize::Landscape},
    {"SDTOLVERNDATAAUDITADJ", "rptSDTOLVERNDataAuditAdj", Initialize::None},
    {"ATTCOE", "rptAttCoe", Initialize::Landscape},
    {"SELPAADAALLOC", "rptSelpaADAAlloc", Initialize::None},
    {"SPEDTAXALLOC", "rptSpEdTaxAlloc", Initialize::None},
    {"ATTCOEDISTFUNDADA", "rptAttCoeDistFundADA", Initialize::Landscape},
    {"COUNTYTOLVERNDATAADJ", "rptCountyTOLVERNDataAdj", Initialize::None},
    {"COUNTYTOLVERNDATAAUDITADJ", "rptCountyTOLVERNDataAuditAdj", Initialize::None},
    {"FOSTERYOUTHNSHS", "rptFosterYouthNSHS", Initialize::Landscape},
    {"INFANTFUNDINGALLOCATION", "rptInfantFundingAllocation", Initialize::None},
    {"INFANTFUNDINGBP", "rptInfantFundingAllocation", Initialize::None},
    {"INFANTFUNDINGALLOCATIONDATA", "rptInfantFundingAllocationData", Initialize::None},
    {"INFANTFUNDINGTRANSFER", "rptInfantFundingTransfer", Initialize::None},
    {"INFANTFUNDINGJUSTIFICATION", "rptInfantFundingJustification", Initialize::None},
    {"SECOSTPOOL", "rptSeCostPool", Initialize::None},
    {"SELPAMENTALHEALTH", "rptSelpaMentalHealth", Initialize::None},
    {"TAXMISC", "rptTaxMisc", Initialize::None},
    {"TAX", "rptTax", Initialize::None},
    {"RPTCERTPAGE", "rptCertPage", Initialize::Own},
    {"MULVLEANOTES", "rptMulvLeaNotes", Initialize::Own},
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
    const ScreenCatalogueLine* line = entry ? screenCatalogueLine(QLatin1String(entry->key)) : nullptr;
    if (!line || !line->report)
        return nullptr;
    std::unique_ptr<platform::report::Report> report;
    platform::errors::trap(QStringLiteral("modMain"), QStringLiteral("GetReport"),
        [&report, entry, line] {
            report = line->report();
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
