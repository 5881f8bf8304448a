#include "core/AmountBounds.h"

#include "platform/db/Identifier.h"

#include <QHash>

#include <initializer_list>

namespace core {

namespace {

// The bound of some amount columns of a table; no columns: of every amount
// column of the table that no other line names. Each further table has a
// line of its own; a column of a program's own table that no line names
// takes LeastProgramAmountCharacters, which its boxes and totals do not
// pass. A box of ten digits that takes a sign makes eleven characters, and
// a total of such lines one or two more; the tax lines take twelve digits.
// A total a screen's save adds up itself is bounded as the calculation's
// are: the span totals of the charter allocations, four or five lines of
// seven digits and a sign, take nine characters. A figure a screen sums over
// the rows of another table is bounded for a thousand rows, three characters
// more than its terms over one row: the SELPA allocation's district-funded
// ADA, of totals of eleven characters, and the infant funding's allocated
// units, of a reference table's amounts of ten.
struct AmountBound {
    const char* table;
    qsizetype characters;
    std::initializer_list<const char*> columns;
};

const AmountBound Bounds[] = {
    {"ATT_CS_BG_U", 11, {"RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT", "ClassTotElem", "ClassTotHigh", "ADAForTransKHigh"}},
    {"ATT_SD", 11, {"ADATotal_Total", "PY_AttCharterSchool_ADA_Total", "PY_AttNonCharterSchool_ADA_Total",
        "PY_DistResNonCharterSchool_ADA_Total", "GainLoss_RegularADA_Total", "GainLoss_ExtYearSpEd_Total",
        "GainLoss_Total_GradesTKTO3", "GainLoss_Total_Grades4TO6", "GainLoss_Total_Grades7TO8",
        "GainLoss_Total_Grades9TO12"}},
    {"ATT_SD", 12, {"GainLoss_ADA_Total"}},
    {"ATT_SD_BAOE", 11, {"ADATotal_Total"}},
    {"ATT_SD_BS", 11, {"ADATotal_Total"}},
    {"ATT_SD_SUPP", 11, {"ADATotal_Total"}},
    {"AttCoeCs", 11, {"CountyGroupHomeInstitutionPupilsTotal", "CountyGroupHomeInstitutionPupilsTotal_CB",
        "JuvenileHallsHomesCampsTotal", "JuvenileHallsHomesCampsTotal_CB", "ProbationTotal", "ProbationTotal_CB",
        "TotalADAElementary", "TotalADAHigh", "TotalADAElementary_CB", "TotalADAHigh_CB", "ADAForTransKHigh",
        "ADAForTransKTotal", "NCBAdaTotal", "CourseBasedIndStudyTotal", "CourseBasedIndStudyNotEligTotal"}},
    {"AttCoeCs", 12, {"TotalADA", "TotalADA_CB", "TotalADAElementary_NCB", "TotalADAHigh_NCB", "TotalADA_NCB"}},
    {"AttCoeCsTrack", 8, {}},
    {"AttCoeCsTrack", 3, {"NumberOfSchDayMT"}},
    {"AttCoeCsTrack", 11, {"CtyGrpHomeT", "ClassCtyGrpHomeT", "JuvHallsHomesT", "ClassJuvHallsHomesT",
        "CommSchlProbationT", "ClassCommSchlProbationT", "CtySchlTutFundE", "CtySchlTutFundH", "ClassCtySchlTutFundE",
        "ClassCtySchlTutFundH"}},
    {"AttCoeCsTrack", 12, {"CtySchlTutFundT", "ClassCtySchlTutFundT"}},
    {"AttCoeDistFundADA", 11, {"ADATotal_Total", "ADA_TransK_Total"}},
    {"AttCs", 11, {"RegularADA_Total", "RegularADA_Total_CB", "ExtYearSpEd_Total", "ExtYearSpEd_Total_CB",
        "SpEd_56366_Total", "SpEd_56366_Total_CB", "ExtYearSpEd_56366_Total", "ExtYearSpEd_56366_Total_CB",
        "ADATotal_Total", "ADATotal_Total_CB", "ADA_TransK_Total", "NCBAdaTotal", "ADATotal_Total_NCB",
        "CourseBasedIndStudy_Total", "CourseBasedIndStudyNotElig_Total"}},
    {"AttCsACD", 11, {"ADATotal_GradesTKTO3_NCB_Res", "ADATotal_Grades4TO6_NCB_Res", "ADATotal_Grades7TO8_NCB_Res",
        "ADATotal_Grades9TO12_NCB_Res", "ADATotal_GradesTKTO3_NCB_NRes", "ADATotal_Grades4TO6_NCB_NRes",
        "ADATotal_Grades7TO8_NCB_NRes", "ADATotal_Grades9TO12_NCB_NRes", "ADATotal_Total_Res", "ADATotal_Total_CB_Res",
        "ADATotal_Total_NRes", "ADATotal_Total_CB_NRes"}},
    {"AttCsACD", 12, {"ADATotal_Total_NCB_Res", "ADATotal_Total_NCB_NRes"}},
    {"AttCsACDTrack", 7, {}},
    {"AttCsACDTrack", 3, {"NumberOfSchDayMT"}},
    {"AttCsACDTrack", 10, {"RegularADA_Total_Res", "RegularADA_Total_CB_Res", "ExtYearSpEd_Total_Res",
        "ExtYearSpEd_Total_CB_Res", "SpEd_56366_Total_Res", "SpEd_56366_Total_CB_Res", "ExtYearSpEd_56366_Total_Res",
        "ExtYearSpEd_56366_Total_CB_Res", "RegularADA_Total_NRes", "RegularADA_Total_CB_NRes",
        "ExtYearSpEd_Total_NRes", "ExtYearSpEd_Total_CB_NRes", "SpEd_56366_Total_NRes", "SpEd_56366_Total_CB_NRes",
        "ExtYearSpEd_56366_Total_NRes", "ExtYearSpEd_56366_Total_CB_NRes", "Cds_Total_Res", "Cds_Total_CB_Res",
        "Cds_Total_NRes", "Cds_Total_CB_NRes"}},
    {"AttCsADAAllocation", 8, {}},
    {"AttCsADAAllocation", 9, {"ADATotal_GradesTKTO3", "ADATotal_Grades4TO6", "ADATotal_Grades7TO8",
        "ADATotal_Grades9TO12", "ADATotal_GradesTKTO3_CB", "ADATotal_Grades4TO6_CB", "ADATotal_Grades7TO8_CB",
        "ADATotal_Grades9TO12_CB"}},
    {"AttCsADAAllocation", 11, {"RegularADA_Total", "RegularADA_Total_CB", "ExtYearSpEd_Total",
        "ExtYearSpEd_Total_CB", "SpEd_56366_Total", "SpEd_56366_Total_CB", "ExtYearSpEd_56366_Total",
        "ExtYearSpEd_56366_Total_CB", "ADATotal_Total", "ADATotal_Total_CB"}},
    {"AttCsFundADA", 11, {"ADATotal_Total", "ADATotal_Total_CB", "ADATotal_GradesTKTO3_NCB", "ADATotal_Grades4TO6_NCB",
        "ADATotal_Grades7TO8_NCB", "ADATotal_Grades9TO12_NCB"}},
    {"AttCsFundADA", 12, {"ADATotal_Total_NCB"}},
    {"AttCsFundADAAllocation", 8, {}},
    {"AttCsFundADAAllocation", 9, {"ADATotal_GradesTKTO3", "ADATotal_Grades4TO6", "ADATotal_Grades7TO8",
        "ADATotal_Grades9TO12", "ADATotal_GradesTKTO3_CB", "ADATotal_Grades4TO6_CB", "ADATotal_Grades7TO8_CB",
        "ADATotal_Grades9TO12_CB"}},
    {"AttCsFundADAAllocation", 11, {"CountyCommunitySchools_Total", "CountyCommunitySchools_Total_CB",
        "SpEd_SpecialDayClass_Total", "SpEd_SpecialDayClass_Total_CB", "SpEd_56366_Total", "SpEd_56366_Total_CB",
        "ExtYearSpEd_56366_Total", "ExtYearSpEd_56366_Total_CB", "Other_Total", "Other_Total_CB", "ADATotal_Total",
        "ADATotal_Total_CB"}},
    {"AttCsFundADATrack", 7, {}},
    {"AttCsFundADATrack", 10, {"CountyCommunitySchools_Total", "CountyCommunitySchools_Total_CB",
        "SpEd_SpecialDayClass_Total", "SpEd_SpecialDayClass_Total_CB", "SpEd_56366_Total", "SpEd_56366_Total_CB",
        "ExtYearSpEd_56366_Total", "ExtYearSpEd_56366_Total_CB", "Other_Total", "Other_Total_CB",
        "ADATotal_GradesTKTO3", "ADATotal_Grades4TO6", "ADATotal_Grades7TO8", "ADATotal_Grades9TO12",
        "ADATotal_GradesTKTO3_CB", "ADATotal_Grades4TO6_CB", "ADATotal_Grades7TO8_CB", "ADATotal_Grades9TO12_CB"}},
    {"AttCsFundADATrack", 11, {"ADATotal_Total", "ADATotal_Total_CB"}},
    {"AttCsFundADATrack", 3, {"NumberOfSchDayMT"}},
    {"AttCsTrack", 8, {}},
    {"AttCsTrack", 3, {"NumberOfSchDayMT"}},
    {"AttCsTrack", 11, {"RegularADA_Total_Track", "RegularADA_Total_CB_Track", "ExtYearSpEd_Total_Track",
        "ExtYearSpEd_Total_CB_Track", "SpEd_56366_Total_Track", "SpEd_56366_Total_CB_Track",
        "ExtYearSpEd_56366_Total_Track", "ExtYearSpEd_56366_Total_CB_Track"}},
    {"CS_BA", 11, {"RegularADA_Total", "RegularADA_Total_CB", "ExtYearSpEd_Total", "ExtYearSpEd_Total_CB",
        "SpEd_56366_Total", "SpEd_56366_Total_CB", "ExtYearSpEd_56366_Total", "ExtYearSpEd_56366_Total_CB",
        "ADATotal_GradesTKTO3", "ADATotal_Grades4TO6", "ADATotal_Grades7TO8", "ADATotal_Grades9TO12",
        "ADATotal_GradesTKTO3_CB", "ADATotal_Grades4TO6_CB", "ADATotal_Grades7TO8_CB", "ADATotal_Grades9TO12_CB"}},
    {"CS_BA", 12, {"ADATotal_Total", "ADATotal_Total_CB"}},
    {"InfantFunding", 11, {"InOpSDC1", "InOpSDC2", "InOpTotal"}},
    {"InfantFunding", 13, {"InAllocSDC1", "InAllocSDC2", "InAllocRs", "InAllocDIS"}},
    {"InfantFunding", 14, {"InAllocTotal"}},
    {"InfantFundingAllocation", 8, {}},
    {"InfantFundingTransfer", 8, {}},
    {"NSS", 11, {"RegularADA_Total", "ExtYearSpEd_Total", "ADATotal_GradesTKTO3", "ADATotal_Grades4TO6",
        "ADATotal_Grades7TO8", "PY_RegularADA_Total", "PY_ExtYearSpEd_Total", "PY_ADATotal_GradesTKTO3",
        "PY_ADATotal_Grades4TO6", "PY_ADATotal_Grades7TO8"}},
    {"NSS", 12, {"ADATotal_Total", "PY_ADATotal_Total"}},
    {"SelpaADAAlloc", 14, {"AttCoeDistFundADA"}},
    {"Tax", 13, {"Secured", "Unsecured", "HOX", "Subventions", "DistributionTimberYieldTax",
        "DistributionPriorYearTax", "ReleasePriorYearTaxImpound", "SupplementalTax",
        "ZerirovadalRevenueAugmentationFund", "PriorYearRestrictedMonie", "CommRedFunds", "SERAF",
        "RedevAgencyAssetLiquidation", "CollegeERAF", "EstExcessERAF"}},
    {"Tax", 14, {"Total"}},
    {"TaxMisc", 13, {"RoyaltiesBonuses", "FederalStateCountyLieuofTaxe"}},
    {"TaxMisc", 14, {"Total"}},
};

QString keyOf(const QString& table, const QString& column)
{
    return platform::db::foldedIdentifier(table) + QLatin1Char('\n') + platform::db::foldedIdentifier(column);
}

// The bounds by table and column; a table's own bound under the empty column.
const QHash<QString, qsizetype>& boundsByColumn()
{
    static const QHash<QString, qsizetype> bounds = [] {
        QHash<QString, qsizetype> byColumn;
        for (const AmountBound& bound : Bounds) {
            const QString table = QLatin1String(bound.table);
            if (bound.columns.size() == 0)
                byColumn.insert(keyOf(table, QString()), bound.characters);
            for (const char* column : bound.columns)
                byColumn.insert(keyOf(table, QLatin1String(column)), bound.characters);
        }
        return byColumn;
    }();
    return bounds;
}

} // namespace

qsizetype amountWholeCharacters(const QString& table, const QString& column)
{
    const QHash<QString, qsizetype>& bounds = boundsByColumn();
    if (const auto own = bounds.constFind(keyOf(table, column)); own != bounds.constEnd())
        return *own;
    if (const auto whole = bounds.constFind(keyOf(table, QString())); whole != bounds.constEnd())
        return *whole;
    return LeastProgramAmountCharacters;
}

bool isAmountColumn(const platform::db::ColumnInfo& column)
{
    return column.type == platform::db::FieldType::Double
        && column.name.compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) != 0;
}

} // namespace core
