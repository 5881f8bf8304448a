/*
 * Runs the queries behind the county, district, school, SELPA and ROC/P lists on a demo directory
 * and compares the rows in order. The first three tests are tables of cases: each case is put into
 * the global working context, from which the list functions take such things as form, period and
 * user group, and only then is its query called. Cases of one test share the database, so what one
 * changes stays visible to those after it. The last two tests cover a blank county argument and a
 * query that fails.
 */
#include "app/getRS_Counties.h"

#include "tests/app/LookupFixture.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <functional>
#include <optional>

namespace {

using platform::Value;
using namespace app::modMain;
using RecordsetPtr = std::unique_ptr<platform::db::Recordset>;

// Expected rows are written as the id column, a space and the name column, the text that check
// compares with what rowsOf returns.
const QString AlderCreek = "61010 Alder Creek Elementary School District";
const QString Brightwater = "61020 Brightwater Elementary School District";
const QString JointUnion = "61030 Marrowmere Joint Union High School District";
const QString QuarryHill = "61040 Quarry Hill Unified School District";
const QString Saltmarsh = "61050 Saltmarsh Unified School District";
const QString MarrowmereCoe = "10512 Marrowmere County Office of Zerirovad";
const QString FenwickCoe = "10520 Fenwick County Office of Zerirovad";
const QString FenwickElementary = "62010 Fenwick Elementary School District";
const QString FenwickHigh = "62020 Fenwick Union High School District";
const QString Oxbow = "62030 Oxbow Unified School District";
const QString LanternValley = "62040 Lantern Valley Elementary School District";
const QString Rocp = "69510 Marrowmere Regional Occupational Program";

// The working context of one case; unset fields keep the fixture's
// (Alder Creek, county 51, group 3, P-2).
struct Context {
    qint32 form = 0;
    qint32 county = 51;
    qint32 district = 61010;
    qint32 school = 0;
    // In the cases below 2 is a county office, 3 a district and 4 a charter school.
    qint32 group = 3;
    qint32 period = 2;
    QString districtType{};
    // On form 29, 0 selects county taxes and 1 district taxes, each with lists of its own.
    qint16 taxType = 0;
    qint32 rocp = 0;
};

struct ListCase {
    const char* label;
    Context context;
    // Held as a callable because the query must run after check has set the globals; a recordset
    // stored here would have been read under an earlier context.
    std::function<RecordsetPtr()> list;
    // Column names differ between the lists, even between branches of one function, such as
    // countyid and county_id from getRS_CountiesForTax, so each case names its own.
    const char* idColumn;
    const char* nameColumn;
    // An empty list is a different expectation from nullopt: it demands a recordset that has no
    // rows.
    std::optional<QStringList> expected; // nullopt: no recordset
    const char* setup = "";              // statements the case adds to the demo directory
};

Value county(qint32 id) { return Value(id); }

class LeaListQueries : public tests::LookupFixture {
protected:
    // Puts one case into the globals, runs its list and compares the rows. The context fields are
    // assigned for each case, defaults included, so none of them carries over from the case
    // before; changes made by setup are not undone.
    void check(const ListCase& c)
    {
        SCOPED_TRACE(c.label);
        if (*c.setup)
            execute(QString::fromLatin1(c.setup));
        core::clsGlobalParam& context = core::gGlobalParam;
        context.FormNo = c.context.form;
        setLea(c.context.county, c.context.district, c.context.school);
        context.UserGroup = c.context.group;
        context.ReportPeriod = c.context.period;
        context.DistrictType = c.context.districtType;
        context.RocpId = c.context.rocp;
        core::gTaxType = c.context.taxType;
        const RecordsetPtr rows = c.list();
        if (!c.expected) {
            EXPECT_EQ(rows, nullptr);
            return;
        }
        ASSERT_NE(rows, nullptr);
        // The order counts too: the county lists come by name, with 52 Fenwick ahead of 51
        // Marrowmere.
        EXPECT_EQ(rowsOf(*rows, c.idColumn, c.nameColumn), *c.expected);
    }
};

TEST_F(LeaListQueries, CountyListsByScreen)
{
    // The tax list depends on several globals: with form 29, tax type 1 gives counties 52 and 51
    // at period 2 but just 51 at period 3, while form 30 gives the working county and form 21 a
    // null pointer.
    const ListCase cases[] = {
        {"every county office once", {}, getRS_Counties, "county_id", "county",
            QStringList{"52 Fenwick", "53 Greywater", "51 Marrowmere"}},
        {"form 80 leaves the working county out", {.form = 80}, getRS_Counties, "county_id", "county",
            QStringList{"52 Fenwick", "53 Greywater"}},
        {"form 25 keeps county offices on the supplement list", {.form = 25}, getRS_Counties, "county_id", "county",
            QStringList{"52 Fenwick", "51 Marrowmere"},
            "UPDATE KIV_LEAS SET EXCEPTION_ATT_SUPP_LIST = -1 WHERE SCHOOL_DISTRICT_ID = 10520"},
        {"form 22 for a district without the choice", {.form = 22}, getRS_Counties, "county_id", "county",
            QStringList{"52 Fenwick", "53 Greywater", "51 Marrowmere"}},
        {"form 22 for a choice district: the first court-order district's county", {.form = 22, .district = 61020},
            getRS_Counties, "county_id", "county", QStringList{"51 Marrowmere"}},
        {"tax screen, county taxes disbursed at P-2, the office's own county too", {.form = 29},
            getRS_CountiesForTax, "countyid", "COUNTY", QStringList{"52 Fenwick", "53 Greywater", "51 Marrowmere"}},
        {"tax screen, county taxes received at the Annual period", {.form = 29, .period = 3}, getRS_CountiesForTax,
            "countyid", "COUNTY", QStringList{"52 Fenwick"}},
        {"tax screen, district taxes at P-2", {.form = 29, .taxType = 1}, getRS_CountiesForTax, "county_id",
            "county_name", QStringList{"52 Fenwick", "51 Marrowmere"}},
        {"tax screen, district taxes at the Annual period", {.form = 29, .period = 3, .taxType = 1},
            getRS_CountiesForTax, "COUNTY_ID", "COUNTY_Name", QStringList{"51 Marrowmere"}},
        {"miscellaneous taxes: the working county", {.form = 30, .county = 52}, getRS_CountiesForTax, "COUNTY_ID",
            "COUNTY_Name", QStringList{"52 Fenwick"}},
        {"no tax list for another form", {.form = 21}, getRS_CountiesForTax, "", "", std::nullopt},
    };
    for (const ListCase& c : cases)
        check(c);
}

TEST_F(LeaListQueries, DistrictListsByScreen)
{
    // Builds the query for a given county. The id is captured by value because the outer call has
    // ended by the time check runs the inner lambda.
    const auto of = [](qint32 id) {
        return [id] {
            // getRS_Districts takes its argument by reference and can overwrite it, so each run
            // gets a variable of its own.
            Value chosen = county(id);
            return getRS_Districts(chosen);
        };
    };
    // The form 22 cases for district 61010 show that the grade limits are inclusive: Joint Union
    // is left out at first, then its lowest grade is set to 8, the top of the 0-8 range, and it
    // appears. That update stays in place, so the case expecting its absence has to come first.
    // The form 25 cases vary just the district type: ELEMENTARY drops the high school district,
    // HIGH drops the elementary one, and UNIFIED keeps both.
    const ListCase cases[] = {
        {"districts of a county, once each, without offices or closed ones", {.form = 21}, of(51), "district_id",
            "district", QStringList{AlderCreek, Brightwater, JointUnion, QuarryHill, Saltmarsh}},
        {"form 22: districts whose grade span overlaps 0-8", {.form = 22}, of(51), "district_id", "district",
            QStringList{AlderCreek, Brightwater, QuarryHill, Saltmarsh}},
        {"form 22: a span touching at one end stays", {.form = 22}, of(51), "district_id", "district",
            QStringList{AlderCreek, Brightwater, JointUnion, QuarryHill, Saltmarsh},
            "UPDATE KIV_LEAS SET LOWEST_GRADE = 8 WHERE SCHOOL_DISTRICT_ID = 61030"},
        {"form 22 for a choice district: court-order districts only", {.form = 22, .district = 61020}, of(51),
            "district_id", "district", QStringList{QuarryHill}},
        {"form 519: overlapping spans of another county, an unknown span left out", {.form = 519}, of(52),
            "district_id", "district", QStringList{FenwickElementary, Oxbow}},
        {"form 50 leaves out the district the charter names", {.form = 50, .school = 5130041}, of(51), "district_id",
            "district", QStringList{Brightwater, JointUnion, QuarryHill, Saltmarsh}},
        {"form 25, elementary district: elementary and unified, no basic aid", {.form = 25, .districtType = "ELEMENTARY"},
            of(51), "district_id", "district", QStringList{AlderCreek, QuarryHill}},
        {"form 25, high district: high and unified", {.form = 25, .districtType = "HIGH"}, of(51), "district_id",
            "district", QStringList{JointUnion, QuarryHill}},
        {"form 25, any other kind: all three", {.form = 25, .districtType = "UNIFIED"}, of(51), "district_id",
            "district", QStringList{AlderCreek, JointUnion, QuarryHill}},
        {"form 45: offices, districts and their schools' districts", {.form = 45}, of(51), "district_id", "district",
            QStringList{AlderCreek, Brightwater, MarrowmereCoe, JointUnion, QuarryHill, Saltmarsh}},
        {"form 26: adult education participants of the year", {.form = 26}, of(51), "district_id", "district",
            QStringList{AlderCreek}},
        {"no county chosen: no district", {.form = 21}, of(0), "district_id", "district", QStringList{}},
        {"tax screen, county taxes: the chosen county's office", {.form = 29, .county = 51},
            [] {
                Value chosen = county(52);
                return getRS_DistrictsForCOETax(chosen);
            },
            "district_id", "district", QStringList{FenwickCoe}},
        {"tax screen, district taxes of the working county", {.form = 29, .taxType = 1},
            [] {
                Value chosen = county(51);
                return getRS_DistrictsForCOETax(chosen);
            },
            "school_district_id", "school_district_name",
            QStringList{AlderCreek, Brightwater, JointUnion, QuarryHill, Saltmarsh}},
        {"tax screen, district taxes of another county located here", {.form = 29, .taxType = 1},
            [] {
                // With 52 passed and 51 as the working county, the full district list of 52 isn't
                // returned: just Fenwick Elementary qualifies.
                Value chosen = county(52);
                return getRS_DistrictsForCOETax(chosen);
            },
            "SCHOOL_DISTRICT_ID", "SCHOOL_DISTRICT_NAME", QStringList{FenwickElementary}},
        {"miscellaneous taxes ignore the county passed", {.form = 30},
            [] {
                // Although 52 is passed, the expected rows belong to working county 51, its office
                // among them.
                Value chosen = county(52);
                return getRS_DistrictsForCOETax(chosen);
            },
            "district_id", "district",
            QStringList{AlderCreek, Brightwater, MarrowmereCoe, JointUnion, QuarryHill, Saltmarsh}},
        {"audit adjustments, working county: office and districts", {.form = 515},
            [] {
                Value chosen = county(51);
                return getRS_DistrictsForSDCOE_AUDITADJ(chosen);
            },
            "district_id", "district",
            QStringList{AlderCreek, Brightwater, MarrowmereCoe, JointUnion, QuarryHill, Saltmarsh}},
        {"audit adjustments, another county: districts only", {.form = 515},
            [] {
                Value chosen = county(52);
                return getRS_DistrictsForSDCOE_AUDITADJ(chosen);
            },
            "district_id", "district", QStringList{FenwickElementary, FenwickHigh, LanternValley, Oxbow}},
    };
    for (const ListCase& c : cases)
        check(c);
}

TEST_F(LeaListQueries, SchoolSelpaAndRocpLists)
{
    // Both small-school cases pass the same blank value, so the differing results come from the
    // working district: 61010 has a small school, while 61030 has none and gives a null pointer.
    const auto smallSchools = [] {
        Value unused;
        return getRS_DistrictsElemHigh(unused);
    };
    // HashedValue is a leading space, the district id, a colon, a space and the school id, which
    // keeps rows of one district apart: 62030 appears with 0 for Oxbow and with 5299001 for the
    // SELPA. The apostrophe case moves district 62020 to another region for the rest of the test,
    // so the 5201 case that expects Fenwick High must run before it. The last two cases differ
    // just in form number: with the same school assigned to the ROC/P, form 96 lists it and form
    // 95 gives an empty recordset.
    const ListCase cases[] = {
        {"necessary small schools of the district", {.form = 115}, smallSchools, "school_id", "school_name",
            QStringList{"5130101 Pinecrest Elementary"}},
        {"no small school: no recordset", {.form = 115, .district = 61030}, smallSchools, "", "", std::nullopt},
        {"allocation members of a region, once each", {}, [] { return getRS_SELPADistricts("5101", SelpaDistricts::AllocationMembers); },
            "HashedValue", "SELPA_DISTRICT_NAME",
            QStringList{" 61010: 0 Alder Creek Elementary School District",
                " 10512: 0 Marrowmere County Office of Zerirovad",
                " 61030: 0 Marrowmere Joint Union High School District", " 61040: 0 Quarry Hill Unified School District"}},
        {"transfer partners: the county offices, districts and SELPAs of a region, once each", {},
            [] { return getRS_SELPADistricts("5201", SelpaDistricts::TransferPartners); }, "HashedValue",
            "SELPA_DISTRICT_NAME",
            QStringList{" 10520: 0 Fenwick County Office of Zerirovad", " 62030: 5299001 Fenwick County SELPA",
                " 62010: 0 Fenwick Elementary School District", " 62020: 0 Fenwick Union High School District",
                " 62030: 0 Oxbow Unified School District"}},
        {"a region code with an apostrophe selects only that code", {},
            [] { return getRS_SELPADistricts("52'01", SelpaDistricts::TransferPartners); }, "HashedValue",
            "SELPA_DISTRICT_NAME", QStringList{" 62020: 0 Fenwick Union High School District"},
            "UPDATE KIV_LEAS SET SELPA_AU_REGION = '52''01' WHERE SCHOOL_DISTRICT_ID = 62020"},
        {"an unknown region: no recordset", {},
            [] { return getRS_SELPADistricts("9999", SelpaDistricts::TransferPartners); }, "", "", std::nullopt},
        {"forms 88 and 89: the SELPAs of the working county", {.form = 88}, [] { return getRS_SELPAAus(QString()); },
            "HashedValue", "SELPA_AU_NAME", QStringList{" 61040: 5199001 Marrowmere Regional SELPA"}},
        {"any other form: the SELPAs of every other region", {.form = 102}, [] { return getRS_SELPAAus("5101"); },
            "HashedValue", "SELPA_AU_NAME", QStringList{" 62030: 5299001 Fenwick County SELPA"}},
        {"ROC/P of a district, found through its own row", {.form = 94}, [] { return getRS_ROCPCounties(false); },
            "school_district_id", "school_district_name", QStringList{Rocp}},
        {"ROC/P of a county office", {.form = 94, .district = 10512, .group = 2, .rocp = 69510},
            [] { return getRS_ROCPCounties(false); }, "school_district_id", "school_district_name", QStringList{Rocp}},
        {"small ROC/Ps of a county office", {.form = 95, .district = 10512, .group = 2},
            [] { return getRS_ROCPCounties(true); }, "rocp", "school_district_name", QStringList{Rocp}},
        {"no ROC/P list for a charter school", {.form = 94, .group = 4}, [] { return getRS_ROCPCounties(false); }, "",
            "", std::nullopt},
        {"ROC/P members for a district user", {.form = 94}, [] { return getRS_DistrictsForROCP(Value(69510), 94); },
            "school_district_id", "school_district_name", QStringList{AlderCreek, MarrowmereCoe, JointUnion, QuarryHill}},
        {"ROC/P members for a county office: its office", {.form = 94, .district = 10512, .group = 2},
            [] { return getRS_DistrictsForROCP(Value(69510), 94); }, "school_district_id", "school_district_name",
            QStringList{MarrowmereCoe}},
        {"form 96 lists every non-charter school of the district in the ROC/P", {.form = 96},
            [] { return getRS_SchoolForROCP(Value(61010), Value(69510), 96); }, "school_id", "school_name",
            QStringList{"5130101 Pinecrest Elementary"}, "UPDATE KIV_LEAS SET Rocp = 69510 WHERE SCHOOL_ID = 5130101"},
        {"form 95 keeps small ROC/P members only", {.form = 95},
            [] { return getRS_SchoolForROCP(Value(61010), Value(69510), 95); }, "school_id", "school_name",
            QStringList{}, "UPDATE KIV_LEAS SET Rocp = 69510 WHERE SCHOOL_ID = 5130101"},
    };
    for (const ListCase& c : cases)
        check(c);
}

// A blank county isn't an error: it is replaced by -1, which matches no county, and the caller
// gets an empty recordset instead of a null pointer.
TEST_F(LeaListQueries, AnEmptyOrNullCountyBecomesMinusOneInTheCallersVariable)
{
    // The loop variable is a non-const copy, since the function writes -1 back through it. Null,
    // an empty string and a default-constructed Value must be treated alike.
    for (Value chosen : {Value::null(), Value(QString()), Value()}) {
        const RecordsetPtr rows = getRS_Districts(chosen);
        EXPECT_EQ(chosen.toLong(), -1);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->recordCount(), 0);
    }
}

TEST_F(LeaListQueries, AListThatCannotBeReadGoesToTheErrorHandler)
{
    platform::errors::ScriptedErrorHandler errors;
    // Queues the answer for the one failure expected; with Ignore the list function returns null
    // to its caller.
    errors.expect(platform::errors::ErrorAction::Ignore);
    // The county tax list of form 29 reads this table, so its query now fails.
    execute("DROP TABLE taxcoe");
    // A form without a tax list, such as 21, returns null as well, so the null result alone would
    // not prove the failure; the report checked below does.
    core::gGlobalParam.FormNo = 29;
    EXPECT_EQ(getRS_CountiesForTax(), nullptr);
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].procedure, "getRS_CountiesForTax");
}

} // namespace
