// The certification answers and contact rows of the copy cut down to the
// year, period and LEAs of the export, and the exporting LEA's contact row
// filled with this run's contact and date.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/ExportRunState.h"

namespace exchange {

using platform::Value;

namespace {

// The deletions of one of the two tables by the logon user group.
void pruneByUserGroup(ExportRunState& run, const QString& table, bool notes)
{
    // Year, period and user group come from the global parameters, while county, district and
    // school come from the run's own screen parameters.
    const auto& g = core::gGlobalParam;
    const qint32 C = run.GParam.CountyID;
    const qint32 D = run.GParam.DistrictID;
    const qint32 S = run.GParam.SchoolId;
    const auto remove = [&](const SqlCondition& condition) { deleteWhere(run, table, condition); };

    // The negation covers the pair: a row goes if its year or its period differs, so for 2018
    // period 1 a row of 2018 period 2 is deleted too. The group deletions below then work on what
    // is left.
    remove(!(SqlCondition::equals(QStringLiteral("FISCAL_YEAR"), g.ReportYear)
             && SqlCondition::equals(QStringLiteral("PERIOD_ID"), g.ReportPeriod)));
    switch (g.LogonUserGroup) {
    case 2:
        // Listed districts stay even when they lie in another county. With county 19 and a list
        // holding only 500, a row of county 30 and district 500 stays and one of county 30 and
        // district 501 goes.
        if (!run.selpaAuDistricts.empty())
            remove(SqlCondition::differs(QStringLiteral("county_id"), C)
                   && !SqlCondition::isOneOf(QStringLiteral("school_district_id"), run.selpaAuDistricts));
        else
            remove(!SqlCondition::equals(QStringLiteral("county_id"), C));
        break;
    case 3:
        // In the notes table the run's own district keeps its rows even where strDistrictExclusion
        // would match them; in the contact table the exclusion applies unchanged.
        if (notes)
            remove(SqlCondition::differs(QStringLiteral("school_district_id"), D) && run.strDistrictExclusion);
        else
            remove(run.strDistrictExclusion);
        break;
    case 4:
        remove(!SqlCondition::equals(QStringLiteral("school_id"), S));
        break;
    case 7:
        // Notes keep only the district's TAX rows, and the contact table is emptied.
        // pruneNotesAndContacts returns early for this group, so no contact row is put back.
        if (notes)
            remove(!(SqlCondition::equals(QStringLiteral("county_id"), C)
                     && SqlCondition::equals(QStringLiteral("school_district_id"), D)
                     && SqlCondition::equals(QStringLiteral("Type"), QStringLiteral("TAX"))));
        else
            remove(SqlCondition::always());
        break;
    case 5:
        // The deletions add up: a row must escape both exclusions to stay.
        remove(run.strCountyExclusion);
        remove(run.strDistrictExclusion);
        yieldToWindowSystem();
        // Thins out only the logon district. With logon district 500 and school 12, a row of
        // district 500 and school 13 goes, while one of district 600 and school 13 is not touched
        // by this step.
        remove(SqlCondition::equals(QStringLiteral("school_district_id"), g.LogonDistrictID)
               && SqlCondition::differs(QStringLiteral("school_id"), S));
        break;
    // Other groups are cut down by year and period alone.
    default:
        break;
    }
}

} // namespace

void pruneNotesAndContacts(ExportRunState& run)
{
    const auto& g = core::gGlobalParam;
    pruneByUserGroup(run, QStringLiteral("MulvLeaNotes"), true);
    pruneByUserGroup(run, QStringLiteral("ImportContactInfo"), false);
    if (g.LogonUserGroup == 7)
        return;

    // The exporting LEA's contact row: added with its key and names when the
    // copy has none, then given this run's contact and certified date.
    const qint32 school = (g.LogonUserGroup == 4 || g.LogonUserGroup == 5) ? run.GParam.SchoolId : 0;
    // The order must match the placeholders of the SELECT and of the UPDATE's WHERE: county,
    // district, school, period, year. The school is 0 except for groups 4 and 5, so the other
    // groups address the district's own row.
    const std::vector<Value> key{run.GParam.CountyID, run.GParam.DistrictID, school, g.ReportPeriod, g.ReportYear};
    const Value found = run.cnExport.scalar(QStringLiteral("SELECT COUNT(*) FROM ImportContactInfo WHERE county_id = ? "
                                                           "AND school_district_id = ? AND school_id = ? "
                                                           "AND period_id = ? AND FISCAL_YEAR = ?"),
                                            key);
    yieldToWindowSystem();
    // Counted after the pruning, so a row deleted above is created anew here. The INSERT names
    // year before period, the reverse of key, and therefore lists its values itself. A row that
    // already exists keeps its names.
    if (found.toLong() == 0) {
        run.cnExport.execute(QStringLiteral("INSERT INTO ImportContactInfo (county_id, school_district_id, "
                                            "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, school_id, FISCAL_YEAR, PERIOD_ID) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             {run.GParam.CountyID, run.GParam.DistrictID, run.GParam.DistrictName,
                              run.GParam.SchoolName, school, g.ReportYear, g.ReportPeriod});
    }
    std::vector<Value> params{run.exportDate(), g.Username, run.contactPhone, run.contactFax, run.contactEmail};
    // Placeholders are filled by position: the five SET values come first, then the five key
    // values.
    params.insert(params.end(), key.begin(), key.end());
    run.cnExport.execute(QStringLiteral("UPDATE ImportContactInfo SET CERTIFIED_DATE = ?, CONTACT = ?, PHONE = ?, "
                                        "FAX = ?, EMAIL = ? WHERE county_id = ? AND school_district_id = ? "
                                        "AND school_id = ? AND period_id = ? AND FISCAL_YEAR = ?"),
                         params);
    yieldToWindowSystem();
}

} // namespace exchange
