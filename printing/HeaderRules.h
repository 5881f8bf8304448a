#pragma once

#include <QString>

namespace printing {

// Where the district and county labels of a report header come from.
enum class HeaderNames {
    ReportRow,     // the report row's directory columns
    GlobalContext, // gGlobalParam's district and county
};

// What the district code label shows.
enum class HeaderDistrictId {
    ReportRow,             // the report row's kiv_leas.school_district_id
    GlobalContext,         // gGlobalParam.DistrictID
    CharterFillByDistrict, // the county office's id when a charter school of the county has its
                           // basic aid supplement filled by the district, else gGlobalParam's
};

// How a school row (kiv_leas.school_id not 0) is shown.
enum class HeaderSchool {
    DistrictAndSchoolName, // "District: " district " : " school
    ContextDistrict,       // the district code again from gGlobalParam; the name stays
    NssSection3,           // the school code only in Section3's lblNssSchoolID
    FosterYouthSection3,   // county, district and school codes only in Section3
};

// The header step's rules for one form code: a row per form whose header
// differs from the default; a form without a row takes the default.
struct HeaderRule {
    const char* formCode;
    HeaderNames names;
    bool selpaLabels; // lblName, lblAu, lblLea from the report row
    HeaderDistrictId districtId;
    HeaderSchool school;
};

// The rule of a form code (upper-cased): its row, else the default.
const HeaderRule& headerRuleOf(const QString& formCode);

} // namespace printing
