#include "core/WholeNumberColumns.h"

#include "platform/db/Identifier.h"

#include <QSet>

#include <initializer_list>

namespace core {

namespace {

// The columns of a table whose boxes have no decimal places: the days of
// the charter pages and their tracks (the block grant's under each track's
// letter), the average class sizes (on grades 4-8 the pupils enrolled) and
// numbers of classes of the class size screen, the enrollment and
// unduplicated counts of the adjustment and audit adjustment pages, the
// staff counts of the small school and foster youth pages, and the tax
// amounts.
struct WholeNumberColumns {
    const char* table;
    std::initializer_list<const char*> columns;
};

const WholeNumberColumns Columns[] = {
    {"ATT_CS_BG_U", {"NumberOfSchDayST", "ANumberOfSchDayMT", "BNumberOfSchDayMT", "CNumberOfSchDayMT",
        "DNumberOfSchDayMT", "ENumberOfSchDayMT"}},
    {"AttCoeCs", {"NumberOfSchDayST"}},
    {"AttCoeCsTrack", {"NumberOfSchDayMT"}},
    {"AttCs", {"NumberOfSchDayST"}},
    {"AttCsACD", {"NumberOfSchDayST"}},
    {"AttCsACDTrack", {"NumberOfSchDayMT"}},
    {"AttCsFundADA", {"NumberOfSchDayST"}},
    {"AttCsFundADATrack", {"NumberOfSchDayMT"}},
    {"AttCsTrack", {"NumberOfSchDayMT"}},
    {"BRL_SD_CSP_NEW", {"AVG_CLASS_ENROLL_SIZE", "NO_CLASSES_SIZE"}},
    {"CharterStatus", {"NumberOfSchDayST"}},
    {"CharterTOLVERNDataAdj", {"InformationDayEnrollment", "UnduplicatedPupilEnrollment"}},
    {"CharterTOLVERNDataAuditAdj", {"CharterFundedStudentsEnrollCount", "CharterFundedStudentsUnduplicatedCount",
        "CountforJuvCourtStudentsEnrollCount", "CountforJuvCourtStudentsUnduplicatedCount",
        "CountforNonJuvCourtStudentsEnrollCount", "CountforNonJuvCourtStudentsUnduplicatedCount"}},
    {"CountyTOLVERNDataAdj", {"InformationDayEnrollment", "UnduplicatedPupilEnrollment"}},
    {"CountyTOLVERNDataAuditAdj", {"CountforJuvCourtStEC", "CountforJuvCourtStUPC", "CountforCountyFundedNJuvCourtStEC",
        "CountforCountyFundedNJuvCourtStUPC", "CountforDistFundCtyServeStudentEC", "CountforDistFundCtyServeStudentUPC"}},
    {"FosterYouthNSHS", {"NumberOfFTEEmployees"}},
    {"NSS", {"NumberOfFTTeachers", "NumberOfFTEEmployees", "PY_NumberofFTTeachers", "PY_NumberOfFTEEmployees"}},
    {"SDTOLVERNDataAuditAdj", {"NetChangeEnrollCount", "NetChangeUndupPupilCount"}},
    {"Tax", {"Secured", "Unsecured", "HOX", "Subventions", "DistributionTimberYieldTax", "DistributionPriorYearTax",
        "ReleasePriorYearTaxImpound", "SupplementalTax", "ZerirovadalRevenueAugmentationFund",
        "PriorYearRestrictedMonie", "Total", "CommRedFunds", "SERAF", "RedevAgencyAssetLiquidation", "CollegeERAF",
        "EstExcessERAF"}},
    {"TaxMisc", {"RoyaltiesBonuses", "FederalStateCountyLieuofTaxe", "Total"}},
};

QString keyOf(const QString& table, const QString& column)
{
    return platform::db::foldedIdentifier(table) + QLatin1Char('\n') + platform::db::foldedIdentifier(column);
}

} // namespace

bool isWholeNumberColumn(const QString& table, const QString& column)
{
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (const WholeNumberColumns& line : Columns) {
            for (const char* name : line.columns)
                all.insert(keyOf(QLatin1String(line.table), QLatin1String(name)));
        }
        return all;
    }();
    return keys.contains(keyOf(table, column));
}

} // namespace core
