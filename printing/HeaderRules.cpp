/*
 * Finds the header rule of a form code by walking a constant table from the top, with one default
 * row for codes that have no entry.
 */
#include "printing/HeaderRules.h"

#include <array>

namespace printing {

namespace {

using enum HeaderSchool;

constexpr HeaderRule Default{"", HeaderNames::ReportRow, false, HeaderDistrictId::ReportRow, DistrictAndSchoolName};

// The walk stops at the first match, so a second row with the same form code would have no effect.
constexpr std::array HeaderRules{
    HeaderRule{"ATT_SD", HeaderNames::ReportRow, false, HeaderDistrictId::ReportRow, DistrictAndSchoolName},
    HeaderRule{"SELPAADAALLOC", HeaderNames::GlobalContext, false, HeaderDistrictId::GlobalContext, ContextDistrict},
    HeaderRule{"SPEDTAXALLOC", HeaderNames::GlobalContext, false, HeaderDistrictId::GlobalContext, ContextDistrict},
    HeaderRule{"SECOSTPOOL", HeaderNames::ReportRow, true, HeaderDistrictId::ReportRow, DistrictAndSchoolName},
    HeaderRule{"SELPAMENTALHEALTH", HeaderNames::ReportRow, true, HeaderDistrictId::ReportRow, DistrictAndSchoolName},
    HeaderRule{"SENPSLCI", HeaderNames::ReportRow, true, HeaderDistrictId::ReportRow, DistrictAndSchoolName},
    HeaderRule{"SESNF", HeaderNames::ReportRow, true, HeaderDistrictId::ReportRow, DistrictAndSchoolName},
    HeaderRule{"CS_BA", HeaderNames::ReportRow, false, HeaderDistrictId::CharterFillByDistrict, DistrictAndSchoolName},
    HeaderRule{"NSS", HeaderNames::ReportRow, false, HeaderDistrictId::ReportRow, NssSection3},
    HeaderRule{"FOSTERYOUTHNSHS", HeaderNames::ReportRow, false, HeaderDistrictId::ReportRow, FosterYouthSection3},
};

} // namespace

const HeaderRule& headerRuleOf(const QString& formCode)
{
    for (const HeaderRule& rule : HeaderRules) {
        // The comparison is case-sensitive: "NSS" finds its row, while "nss" would fall through to
        // the default.
        if (formCode == QLatin1String(rule.formCode))
            return rule;
    }
    // Table and default both have static storage, so the returned reference stays valid after the
    // call.
    return Default;
}

} // namespace printing
