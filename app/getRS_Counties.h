#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <QtGlobal>

#include <memory>

namespace platform::db {
class Recordset;
}

// The LEA list queries: the lists of counties, districts, schools, SELPA
// administrative units and their members, and ROC/P programs that screens and
// dialogs offer. Each reads the LEA directory KIV_LEAS (the tax lists also the
// tax row sources taxcoe, taxcoe1, taxsd and taxsd2) for the working context
// gGlobalParam and returns a new recordset that the caller owns; which rows a
// list holds depends on the open screen's form number (gGlobalParam.FormNo).
// Every directory list reads live LEAs (STAT_TYPE 'OPEN') of the working
// fiscal year only, and every value is a bound parameter.
//
// "Attached" lists are opened on the shared connection (gAdoUtils), the others
// are detached copies. A query that fails goes to the central error handler
// (module "modMain", the function's name); after Ignore the function returns
// no recordset. Callers treat a missing recordset as an empty list.
//
// A county argument that is Null or empty text is replaced, in the caller's
// variable, by -1; only a county above 0 matches rows.
namespace app::modMain {

// Columns county_id, county. Form 25: county offices on the supplement list;
// form 22: every county office, or for a district whose IS_BASIC_AID_CHOICE
// is 2 the county of the first court-order district; form 80: every county
// office but the working county's; any other form: every county office.
// Attached.
std::unique_ptr<platform::db::Recordset> getRS_Counties();

// The tax screens' county list. Form 29 with tax type 0: countyid, COUNTY
// (from taxcoe at P-1 and P-2, taxcoe1 at the Annual period); with tax type
// 1: county_id, county_name from taxsd2; form 30: the working county's office
// (COUNTY_ID, COUNTY_Name). No recordset for any other form or tax type. Detached.
std::unique_ptr<platform::db::Recordset> getRS_CountiesForTax();

// The districts of a county: district_id, district, county_id (form 50 adds
// DeniedLEA), by the form's variant. Attached.
std::unique_ptr<platform::db::Recordset> getRS_Districts(platform::Value& county);

// The necessary small schools (not charters) of the working district:
// school_id, school_name. The county argument is normalised and not used.
// No recordset when there is none. Attached.
std::unique_ptr<platform::db::Recordset> getRS_DistrictsElemHigh(platform::Value& county);

// Which LEAs of a SELPA region getRS_SELPADistricts lists.
enum class SelpaDistricts {
    // Those of the allocation program.
    AllocationMembers,
    // The county offices, school districts and SELPAs (LEA types 2, 3 and 5),
    // the LEAs a transfer page names: no school stands under its district's name.
    TransferPartners,
};

// The LEAs of a SELPA region: SELPA_DISTRICT_ID, SELPA_DISTRICT_NAME,
// SELPA_SCHOOL_ID, HashedValue; the allocation members add SELPA_AU_Region,
// SELPA_DistrictRegion. No recordset when there is none. Attached.
std::unique_ptr<platform::db::Recordset> getRS_SELPADistricts(const QString& region, SelpaDistricts which);

// SELPA administrative units: SELPA_DISTRICT_ID, SELPA_AU_NAME,
// SELPA_SCHOOL_ID, HashedValue. Forms 88 and 89: the SELPAs of the working
// county (the region is not used); any other form: the SELPAs of every other
// region. No recordset when there is none. Attached.
std::unique_ptr<platform::db::Recordset> getRS_SELPAAus(const QString& region);

// The ROC/Ps a county office or district user may choose: school_district_id,
// school_district_name (small ROC/Ps of a county office add rocp). No
// recordset for any other user group. Attached.
std::unique_ptr<platform::db::Recordset> getRS_ROCPCounties(bool smallRocps);

// The tax screens' district list of a county: district_id, district,
// county_id; form 29 with tax type 1: school_district_id,
// school_district_name, county_id, or the taxsd rows of another county.
// No recordset for any other form. Attached.
std::unique_ptr<platform::db::Recordset> getRS_DistrictsForCOETax(platform::Value& county);

// The audit adjustment screen's district list: the working county's office
// and districts, or another county's districts: district_id, district,
// county_id. Attached.
std::unique_ptr<platform::db::Recordset> getRS_DistrictsForSDCOE_AUDITADJ(platform::Value& county);

// The member districts of a ROC/P for forms 94, 95 and 96 and user groups 2
// and 3: school_district_id, school_district_name. No recordset otherwise. Detached.
std::unique_ptr<platform::db::Recordset> getRS_DistrictsForROCP(const platform::Value& rocp, qint32 formNo);

// The schools (not charters) of a district in a ROC/P: school_id,
// school_name; form 95 keeps small ROC/P members only. Detached.
std::unique_ptr<platform::db::Recordset> getRS_SchoolForROCP(
    const platform::Value& district, const platform::Value& rocp, qint32 formNo);

} // namespace app::modMain
