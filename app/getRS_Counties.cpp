/*
 * Builds the pick lists of counties, districts, SELPAs, ROC/Ps and schools by querying the
 * KIV_LEAS directory and a few tax tables. Each public function chooses its SQL by form number,
 * user group, tax type or an argument, binds the values in the order of the question marks, and
 * runs it through runList, which hands errors to the central handler. Year, working county and
 * district are read from the global parameters at the moment of the call, so these must be set
 * first. A null result means that no case applied, an error was ignored or, where unlessEmpty is
 * used, no row was found.
 */
#include "app/getRS_Counties.h"

#include "core/Globals.h"
#include "core/LeaDirectory.h"
#include "core/clsDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"

#include <optional>
#include <vector>

namespace app::modMain {

namespace {

using platform::Value;
using platform::db::Recordset;
using Params = std::vector<Value>;
using RecordsetPtr = std::unique_ptr<Recordset>;

const QString Module = QStringLiteral("modMain");

// The form numbers whose lists differ.
enum FormNo : qint32 {
    // The enum is unscoped so that its values compare directly with the qint32 form numbers in the
    // context and in the formNo arguments. The numbers must match those the callers set.
    AttSdBs = 22,
    AttSdSupp = 25,
    AttCoe = 26,
    Tax = 29,
    TaxMisc = 30,
    AttCsBgU = 45,
    CsBa = 50,
    OtherCounties = 80,
    SelpaAdaAlloc = 88,
    SpEdTaxAlloc = 89,
    RocpAll = 94,
    RocpSmall = 95,
    RocpSmallSchools = 96,
    AttSdBaoe = 519,
};

// Returns a reference to the global, not a copy, so a change to the parameters shows in the next
// query built here.
const core::clsGlobalParam& context() { return core::gGlobalParam; }
qint32 year() { return context().ReportYear; }

// Runs the query of one list under the central error handler; no recordset
// after Ignore.
RecordsetPtr runList(const QString& procedure, const std::function<RecordsetPtr()>& query)
{
    // Assigned only when the query returns normally; an exception leaves it null, so callers have
    // to test the pointer before reading rows.
    RecordsetPtr result;
    platform::errors::trap(Module, procedure, [&] { result = query(); });
    return result;
}

RecordsetPtr attached(const QString& sql, const Params& params)
{
    return core::gAdoUtils->getNewRecordSet(sql, params);
}

// Goes through a clsDataAccess that exists only for this call, and gives it both the connection
// string and the shared connection. As with attached, params must follow the order of the question
// marks in sql.
RecordsetPtr detached(const QString& sql, const Params& params)
{
    core::clsDataAccess access;
    return access.GetRecordset(sql, params, core::gConnectionString, &core::gAdoUtils->Conn());
}

// No recordset when the list is empty.
RecordsetPtr unlessEmpty(RecordsetPtr list)
{
    // The pointer is tested first because a list may already be null; such a list is passed on as
    // it is.
    if (list && list->recordCount() < 1)
        return nullptr;
    return list;
}

// The first row of a preliminary query, read on its own recordset.
std::optional<std::vector<Value>> firstRow(const QString& sql, const Params& params, const QStringList& columns)
{
    const RecordsetPtr rows = core::gAdoUtils->getNewRecordSet(sql, params);
    if (rows->recordCount() < 1)
        return std::nullopt;
    rows->moveFirst();
    // Values keep the order of `columns`, so callers pick them by position: [0] belongs to the
    // first name given. The callers run this inside a runList query, so a failure here abandons
    // the whole list and is reported under that list's name.
    std::vector<Value> values;
    for (const QString& column : columns)
        values.push_back(rows->value(column));
    return values;
}

// A whole number from a value; `fallback` when it holds none.
qint32 idOf(const Value& value, qint32 fallback = -1)
{
    // Text that is no number raises no error. Ids fall back to -1, so the query still runs with a
    // bound value; ownDistrict passes 0 instead, which selects no special case.
    return value.isNumeric() ? value.toLong() : fallback;
}

// The county argument: Null or empty text becomes -1, in place.
qint32 normalisedCounty(Value& county)
{
    // The caller's own value is changed, so it sees the -1 after the call. Other text that is no
    // number is left alone and only the returned id falls back: "abc" stays "abc" while -1 is
    // returned.
    if (county.isEmptyOrNull() || (county.type() == Value::Type::String && county.toString().isEmpty()))
        county = Value(-1);
    return idOf(county);
}

// The working district's own directory row: its grade span and basic aid choice.
struct OwnDistrict {
    // These defaults stand when the directory has no open row for the working district: the span 0
    // to 12 is then used for the overlap test, and choice 0 adds no court-order filter.
    qint16 lowest = 0;
    qint16 highest = 12;
    qint32 basicAidChoice = 0;
};

OwnDistrict ownDistrict()
{
    OwnDistrict own;
    const auto row = firstRow(QStringLiteral("SELECT LOWEST_GRADE, HIGHEST_GRADE, IS_BASIC_AID_CHOICE FROM KIV_LEAS"
                                             " WHERE FISCAL_YEAR = ? AND SCHOOL_ID = 0 AND COUNTY_ID = ?"
                                             " AND SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = 'OPEN' AND LEA_TYPE = 3"),
        {year(), context().CountyID, context().DistrictID},
        {QStringLiteral("LOWEST_GRADE"), QStringLiteral("HIGHEST_GRADE"), QStringLiteral("IS_BASIC_AID_CHOICE")});
    if (row) {
        // The indexes follow the column list passed to firstRow above; reordering one without the
        // other would mix up the grades and the choice.
        own.lowest = core::LeaDirectory::lowestGrade((*row)[0]);
        own.highest = core::LeaDirectory::highestGrade((*row)[1]);
        own.basicAidChoice = idOf((*row)[2], 0);
    }
    return own;
}

// Districts whose grade span overlaps the working district's, ends included.
QString gradeSpanBlock(const OwnDistrict& own, Params& params)
{
    // Adds seven values behind those already in params: the year, then the span three times. For a
    // span of 6 to 8 they are year, 6, 8, 6, 8, 6, 8. The returned text must therefore join the
    // SQL directly after the placeholders already bound.
    params.insert(params.end(), {year(), Value(int(own.lowest)), Value(int(own.highest)), Value(int(own.lowest)),
                                    Value(int(own.highest)), Value(int(own.lowest)), Value(int(own.highest))});
    // The last two tests catch a district that encloses the working one. With an own span of 6 to
    // 8 and a district of 0 to 12, neither 0 nor 12 lies between 6 and 8, but 6 lies between 0 and
    // 12, so the district is listed. The text needs the alias d and an existing WHERE before it.
    return QStringLiteral(
        " AND d.DISTRICT_TYPE IN ('ELEMENTARY', 'UNIFIED', 'HIGH') AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID = 0"
        " AND substr(d.SCHOOL_DISTRICT_ID, 1, 2) <> '10'"
        " AND (d.LOWEST_GRADE BETWEEN ? AND ? OR d.HIGHEST_GRADE BETWEEN ? AND ?"
        " OR ? BETWEEN d.LOWEST_GRADE AND d.HIGHEST_GRADE OR ? BETWEEN d.LOWEST_GRADE AND d.HIGHEST_GRADE)");
}

// Start of a statement without its FROM; whatever follows must give KIV_LEAS the alias d. DISTINCT
// folds several rows of one district, such as those of its schools, into one entry.
const QString DistrictColumns =
    QStringLiteral("SELECT DISTINCT d.SCHOOL_DISTRICT_ID AS district_id, d.SCHOOL_DISTRICT_NAME AS district,"
                   " d.COUNTY_ID AS county_id");

// The text of a number as the database's number-to-text function writes it:
// a leading blank before a number that is not negative.
QString hashedPart(const QString& column)
{
    // For example 1234 becomes " 1234" with a leading blank, while -1 stays "-1". A null column
    // makes the whole text null, since joining text with null gives null in SQL.
    return QStringLiteral("(CASE WHEN %1 >= 0 THEN ' ' ELSE '' END || %1)").arg(column);
}

// District 1234 with school 0 gives " 1234: 0". The blanks are part of the key, so code that
// compares or splits it has to allow for them.
const QString HashedValueColumn = hashedPart(QStringLiteral("d.SCHOOL_DISTRICT_ID")) + QStringLiteral(" || ':' || ")
    + hashedPart(QStringLiteral("d.SCHOOL_ID")) + QStringLiteral(" AS HashedValue");

} // namespace

std::unique_ptr<platform::db::Recordset> getRS_Counties()
{
    return runList(QStringLiteral("getRS_Counties"), [] {
        // LEA_TYPE tells the kinds of directory rows apart. The queries here use 2 for county
        // rows, 3 for districts, 4 for schools, 5 for SELPA rows and 6 for ROC/Ps.
        const QString start = QStringLiteral("SELECT DISTINCT COUNTY_ID AS county_id, COUNTY_NAME AS county FROM KIV_LEAS"
                                             " WHERE FISCAL_YEAR = ? AND LEA_TYPE = 2 AND STAT_TYPE = 'OPEN'");
        const QString order = QStringLiteral(" ORDER BY COUNTY_NAME");
        switch (context().FormNo) {
        case AttSdSupp:
            // This flag, like most in the directory, is tested against -1; Rocp_Small and
            // Rocp_Type in the ROC/P queries are tested against 1.
            return attached(start + QStringLiteral(" AND EXCEPTION_ATT_SUPP_LIST = -1") + order, {year()});
        case AttSdBs:
            // Any choice other than 2, including the 0 of a district without a directory row, gets
            // the full county list. In the narrowed query the year is bound twice, once for the
            // outer query and once for the inner one.
            if (ownDistrict().basicAidChoice == 2) {
                // The county of the first court-order district; none when there is no such district.
                return attached(start
                        + QStringLiteral(" AND COUNTY_ID = (SELECT COUNTY_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ?"
                                         " AND SCHOOL_ID = 0 AND EXCEPTION_COURTORDER = -1 AND STAT_TYPE = 'OPEN'"
                                         " AND LEA_TYPE = 3 ORDER BY COUNTY_ID, SCHOOL_DISTRICT_ID LIMIT 1)")
                        + order,
                    {year(), year()});
            }
            return attached(start + order, {year()});
        case OtherCounties:
            // Leaves the working county out, so that only the others can be picked.
            return attached(start + QStringLiteral(" AND COUNTY_ID <> ?") + order, {year(), context().CountyID});
        default:
            return attached(start + order, {year()});
        }
    });
}

std::unique_ptr<platform::db::Recordset> getRS_CountiesForTax()
{
    return runList(QStringLiteral("getRS_CountiesForTax"), []() -> RecordsetPtr {
        // Every period except 1 and 2 counts as annual, including a value that was never set to a
        // known period.
        const bool annual = context().ReportPeriod != 1 && context().ReportPeriod != 2;
        const Params county{context().CountyID};
        // Annual and periodic data come from different tables with the two county columns in
        // swapped roles: taxcoe1 is filtered on loc_county_id and lists county_id, while taxcoe is
        // filtered on county_id and lists loc_county_id. The id is named countyid here, but
        // county_id in the other cases, so readers must know which case ran.
        if (context().FormNo == Tax && core::gTaxType == 0) {
            return detached(annual ? QStringLiteral("SELECT DISTINCT county_id AS countyid, county_name AS COUNTY"
                                                    " FROM taxcoe1 WHERE loc_county_id = ? ORDER BY county_name")
                                   : QStringLiteral("SELECT DISTINCT loc_county_id AS countyid, county_name AS COUNTY"
                                                    " FROM taxcoe WHERE county_id = ? ORDER BY county_name"),
                county);
        }
        if (context().FormNo == Tax && core::gTaxType == 1) {
            return detached(annual ? QStringLiteral("SELECT DISTINCT county_id AS COUNTY_ID, county_name AS COUNTY_Name"
                                                    " FROM taxsd2 WHERE county_id = ? ORDER BY county_name")
                                   : QStringLiteral("SELECT DISTINCT county_id AS county_id, county_name AS county_name"
                                                    " FROM taxsd2 WHERE loc_county_id = ? ORDER BY county_name"),
                county);
        }
        // At most the working county itself is offered on this form.
        if (context().FormNo == TaxMisc) {
            return detached(QStringLiteral("SELECT DISTINCT COUNTY_ID, COUNTY_NAME AS COUNTY_Name FROM KIV_LEAS"
                                           " WHERE FISCAL_YEAR = ? AND STAT_TYPE = 'OPEN' AND LEA_TYPE = 2"
                                           " AND COUNTY_ID = ?"),
                {year(), context().CountyID});
        }
        // Other forms, and other tax types on the Tax form, get no recordset and no error message.
        return nullptr;
    });
}

std::unique_ptr<platform::db::Recordset> getRS_Districts(platform::Value& county)
{
    // Done before the trap, so the caller's county is normalised even when the query later fails.
    const qint32 countyId = normalisedCounty(county);
    return runList(QStringLiteral("getRS_Districts"), [countyId]() -> RecordsetPtr {
        const QString order = QStringLiteral(" ORDER BY d.SCHOOL_DISTRICT_NAME");
        // The county id answers the first question mark, in `where`. Each case below appends its
        // own values in the order in which its text adds placeholders.
        Params params{countyId};
        const QString where = QStringLiteral(" FROM KIV_LEAS d WHERE d.COUNTY_ID = ? AND d.STAT_TYPE = 'OPEN'");
        switch (context().FormNo) {
        case AttSdBs: {
            const OwnDistrict own = ownDistrict();
            QString sql = DistrictColumns + where;
            // Holds no placeholder, so it can come and go without shifting the bound values.
            if (own.basicAidChoice == 2)
                sql += QStringLiteral(" AND d.EXCEPTION_COURTORDER = -1");
            // The block brings its own fiscal year, so none is pushed in this case. The query ends
            // up with eight values: the county id and the seven of the block.
            sql += gradeSpanBlock(own, params);
            return attached(sql + order, params);
        }
        case CsBa: {
            // The district the charter school may not name; none when it names none.
            const auto charter = firstRow(QStringLiteral("SELECT DeniedLEA FROM KIV_LEAS WHERE FISCAL_YEAR = ?"
                                                         " AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"
                                                         " AND SCHOOL_ID <> 0 AND LEA_TYPE = 4 AND STAT_TYPE = 'OPEN'"
                                                         " AND DeniedLEA IS NOT NULL"),
                {year(), context().CountyID, context().DistrictID, context().SchoolId}, {QStringLiteral("DeniedLEA")});
            // DeniedLEA is among the DISTINCT columns, so rows of one district with different
            // values there would stay separate entries.
            QString sql = DistrictColumns + QStringLiteral(", d.DeniedLEA") + where;
            if (charter) {
                // This condition stands before the fiscal year in the text, so its value must be
                // pushed before the year: county, denied district, year. Without a denied district
                // the values are just county and year.
                sql += QStringLiteral(" AND d.SCHOOL_DISTRICT_ID <> ?");
                params.push_back((*charter)[0]);
            }
            sql += QStringLiteral(" AND d.LEA_TYPE = 3 AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID = 0"
                                  " AND substr(d.SCHOOL_DISTRICT_ID, 1, 2) <> '10'");
            params.push_back(year());
            return attached(sql + order, params);
        }
        case AttSdSupp: {
            // The test IS_BASIC_AID <> -1 also drops rows where the column is null, because such a
            // comparison is not true in SQL.
            QString sql = DistrictColumns + where
                + QStringLiteral(" AND d.EXCEPTION_ATT_SUPP_LIST = -1 AND d.LEA_TYPE = 3 AND d.IS_BASIC_AID <> -1");
            // An elementary district is offered elementary and unified ones, a high school
            // district high and unified ones. Any other type, such as UNIFIED, adds no filter and
            // sees all types.
            const QString type = context().DistrictType;
            if (type == QLatin1String("ELEM") || type == QLatin1String("ELEMENTARY"))
                sql += QStringLiteral(" AND (d.DISTRICT_TYPE = 'ELEMENTARY' OR d.DISTRICT_TYPE = 'UNIFIED')");
            else if (type == QLatin1String("HIGH"))
                sql += QStringLiteral(" AND (d.DISTRICT_TYPE = 'HIGH' OR d.DISTRICT_TYPE = 'UNIFIED')");
            sql += QStringLiteral(" AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID = 0");
            params.push_back(year());
            return attached(sql + order, params);
        }
        case AttCsBgU:
            // School rows are let in here, as SCHOOL_ID is not held to 0; DISTINCT keeps a
            // district with several schools from being listed several times.
            params.push_back(year());
            return attached(DistrictColumns + where
                    + QStringLiteral(" AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID <> -1"
                                     " AND (d.LEA_TYPE = 3 OR d.LEA_TYPE = 2 OR d.LEA_TYPE = 4)")
                    + order,
                params);
        case AttCoe:
            // The participation flag alone picks the rows; neither LEA_TYPE nor SCHOOL_ID is
            // restricted.
            params.push_back(year());
            return attached(DistrictColumns + where
                    + QStringLiteral(" AND d.AdultEdCOEParticipation = -1 AND d.FISCAL_YEAR = ?") + order,
                params);
        case AttSdBaoe: {
            // Uses the same overlap test as AttSdBs but never the court-order filter.
            // gradeSpanBlock extends params while the text is put together, so params may only be
            // passed on in a later statement.
            QString sql = DistrictColumns + where + gradeSpanBlock(ownDistrict(), params);
            return attached(sql + order, params);
        }
        default:
            params.push_back(year());
            return attached(DistrictColumns + where
                    + QStringLiteral(" AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID = 0 AND d.LEA_TYPE = 3"
                                     " AND substr(d.SCHOOL_DISTRICT_ID, 1, 2) <> '10'")
                    + order,
                params);
        }
    });
}

// The rows are schools of the working district, not districts: LEA_TYPE 4 with IsNSS set and
// CHARTER_ID 'N'. The county argument is only normalised for the caller; the filter uses the
// working county and district.
std::unique_ptr<platform::db::Recordset> getRS_DistrictsElemHigh(platform::Value& county)
{
    normalisedCounty(county);
    return runList(QStringLiteral("getRS_DistrictsElemHigh"), [] {
        return unlessEmpty(attached(
            QStringLiteral("SELECT d.SCHOOL_ID AS school_id, d.SCHOOL_NAME AS school_name FROM KIV_LEAS d"
                           " WHERE d.STAT_TYPE = 'OPEN' AND d.FISCAL_YEAR = ? AND d.COUNTY_ID = ?"
                           " AND d.SCHOOL_DISTRICT_ID = ? AND d.IsNSS = -1 AND d.LEA_TYPE = 4 AND d.CHARTER_ID = 'N'"
                           " AND d.DISTRICT_TYPE IN ('ELEMENTARY', 'HIGH', 'UNIFIED') ORDER BY d.SCHOOL_NAME"),
            {year(), context().CountyID, context().DistrictID}));
    });
}

std::unique_ptr<platform::db::Recordset> getRS_SELPADistricts(const QString& region, SelpaDistricts which)
{
    // Capturing by reference is sound because runList calls the query before it returns, while the
    // arguments still exist.
    return runList(QStringLiteral("getRS_SELPADistricts"), [&] {
        const bool allocation = which == SelpaDistricts::AllocationMembers;
        // Ends in a comma, so HashedValueColumn has to follow at once; the optional columns after
        // it bring their own leading comma.
        QString sql = QStringLiteral("SELECT d.SCHOOL_DISTRICT_ID AS SELPA_DISTRICT_ID,"
                                     " d.SCHOOL_DISTRICT_NAME AS SELPA_DISTRICT_NAME, d.SCHOOL_ID AS SELPA_SCHOOL_ID, ")
            + HashedValueColumn;
        if (allocation)
            sql += QStringLiteral(", d.SELPA_AU_REGION AS SELPA_AU_Region, d.SELPA_DISTRICTREGION AS SELPA_DistrictRegion");
        sql += QStringLiteral(" FROM KIV_LEAS d WHERE d.STAT_TYPE = 'OPEN' AND d.FISCAL_YEAR = ? AND d.SELPA_AU_REGION = ?");
        // A school's row carries its district's name: listed as a partner it
        // would stand as a second entry of that name that the page cannot name.
        sql += allocation ? QStringLiteral(" AND d.AllocationProgram = -1") : QStringLiteral(" AND d.LEA_TYPE IN (2, 3, 5)");
        // Neither variant adds a placeholder, so year and region fit both.
        return unlessEmpty(attached(sql + QStringLiteral(" ORDER BY d.SCHOOL_DISTRICT_NAME"), {year(), region}));
    });
}

std::unique_ptr<platform::db::Recordset> getRS_SELPAAus(const QString& region)
{
    return runList(QStringLiteral("getRS_SELPAAus"), [&] {
        // The %1 is filled later with the column that supplies the name. HashedValueColumn has no
        // %1 left of its own, since hashedPart already replaced them, so arg changes nothing else.
        const QString columns = QStringLiteral("SELECT d.SCHOOL_DISTRICT_ID AS SELPA_DISTRICT_ID, %1 AS SELPA_AU_NAME,"
                                               " d.SCHOOL_ID AS SELPA_SCHOOL_ID, ")
            + HashedValueColumn;
        const QString order = QStringLiteral(" ORDER BY d.SCHOOL_DISTRICT_NAME");
        // These two forms list the SELPA rows of the working county under SELPA_NAME and ignore
        // `region`.
        if (context().FormNo == SelpaAdaAlloc || context().FormNo == SpEdTaxAlloc) {
            return unlessEmpty(attached(columns.arg(QStringLiteral("d.SELPA_NAME"))
                    + QStringLiteral(" FROM KIV_LEAS d WHERE d.STAT_TYPE = 'OPEN' AND d.LEA_TYPE = 5"
                                     " AND d.SELPA_AU_REGION IS NOT NULL AND d.COUNTY_ID = ? AND d.FISCAL_YEAR = ?")
                    + order,
                {context().CountyID, year()}));
        }
        // Other forms get the rows of every region except the given one. Rows with a null region
        // drop out as well, because <> is not true for null.
        return unlessEmpty(attached(columns.arg(QStringLiteral("d.SCHOOL_DISTRICT_NAME"))
                + QStringLiteral(" FROM KIV_LEAS d WHERE d.STAT_TYPE = 'OPEN' AND d.SELPA_AU_REGION <> ?"
                                 " AND d.LEA_TYPE = 5 AND d.FISCAL_YEAR = ?")
                + order,
            {region, year()}));
    });
}

std::unique_ptr<platform::db::Recordset> getRS_ROCPCounties(bool smallRocps)
{
    return runList(QStringLiteral("getRS_ROCPCounties"), [smallRocps]() -> RecordsetPtr {
        const qint32 group = context().UserGroup;
        const QString columns = QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID AS school_district_id,"
                                               " SCHOOL_DISTRICT_NAME AS school_district_name");
        // The fiscal year is the first placeholder, so it leads the values in each query built on
        // this text.
        const QString rocps = QStringLiteral(" FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND LEA_TYPE = 6 AND STAT_TYPE = 'OPEN'");
        const QString order = QStringLiteral(" ORDER BY SCHOOL_DISTRICT_NAME");
        if (smallRocps && group == core::LeaDirectory::SchoolDistrictUser) {
            return attached(columns + rocps + QStringLiteral(" AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND Rocp_Small = 1")
                    + order,
                {year(), context().CountyID, context().RocpId});
        }
        if (smallRocps && group == core::LeaDirectory::CountyOfficeUser) {
            // Only this case returns the extra column rocp; readers shared with the other cases
            // cannot rely on it.
            return attached(columns + QStringLiteral(", Rocp AS rocp") + rocps
                    + QStringLiteral(" AND COUNTY_ID = ? AND Rocp_Type = 1 AND Rocp_Small = 1") + order,
                {year(), context().CountyID});
        }
        // Works in two lookups: the district's row gives its Rocp number, and the ROC/P row whose
        // SCHOOL_DISTRICT_ID equals that number gives the county and id for the final list.
        if (!smallRocps && group == core::LeaDirectory::SchoolDistrictUser) {
            // The ROC/P the working district belongs to, found by its own directory row.
            const auto district = firstRow(QStringLiteral("SELECT Rocp FROM KIV_LEAS WHERE COUNTY_ID = ?"
                                                          " AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ?"
                                                          " AND LEA_TYPE = 3 AND STAT_TYPE = 'OPEN'"),
                {context().CountyID, context().DistrictID, year()}, {QStringLiteral("Rocp")});
            // A missing row is carried on as null. Since = null matches nothing in SQL, the final
            // query then yields an empty recordset, not a null pointer.
            const Value rocp = district ? (*district)[0] : Value::null();
            const auto rocpRow = firstRow(QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID") + rocps
                    + QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? ORDER BY SCHOOL_DISTRICT_NAME"),
                {year(), rocp}, {QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_DISTRICT_ID")});
            const Value rocpCounty = rocpRow ? (*rocpRow)[0] : Value::null();
            const Value rocpId = rocpRow ? (*rocpRow)[1] : Value::null();
            return attached(columns + rocps + QStringLiteral(" AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?") + order,
                {year(), rocpCounty, rocpId});
        }
        if (!smallRocps && group == core::LeaDirectory::CountyOfficeUser) {
            return attached(columns + rocps + QStringLiteral(" AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?") + order,
                {year(), context().CountyID, context().RocpId});
        }
        // User groups other than district and county office get no list.
        return nullptr;
    });
}

std::unique_ptr<platform::db::Recordset> getRS_DistrictsForCOETax(platform::Value& county)
{
    const qint32 countyId = normalisedCounty(county);
    return runList(QStringLiteral("getRS_DistrictsForCOETax"), [countyId]() -> RecordsetPtr {
        // County first, then year: the values of each query using this text must start in that
        // order.
        const QString where = QStringLiteral(" FROM KIV_LEAS d WHERE d.STAT_TYPE = 'OPEN' AND d.COUNTY_ID = ?"
                                             " AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID = 0");
        const QString order = QStringLiteral(" ORDER BY d.SCHOOL_DISTRICT_NAME");
        if (context().FormNo == Tax && core::gTaxType == 0)
            return attached(DistrictColumns + where + QStringLiteral(" AND d.LEA_TYPE = 2") + order, {countyId, year()});
        if (context().FormNo == Tax && core::gTaxType == 1) {
            // For the working county the districts come from the directory, for another county
            // from taxsd, where county_id is the chosen county and loc_county_id the working one.
            // The two results differ in columns: the first has three named ones, the second
            // whatever taxsd holds, without a set order.
            if (countyId == context().CountyID) {
                return attached(QStringLiteral("SELECT DISTINCT d.SCHOOL_DISTRICT_ID AS school_district_id,"
                                               " d.SCHOOL_DISTRICT_NAME AS school_district_name, d.COUNTY_ID AS county_id")
                        + where + QStringLiteral(" AND d.LEA_TYPE = 3") + order,
                    {context().CountyID, year()});
            }
            return attached(QStringLiteral("SELECT * FROM taxsd WHERE county_id = ? AND loc_county_id = ?"),
                {countyId, context().CountyID});
        }
        if (context().FormNo == TaxMisc) {
            // Binds the working county, not the one passed in, so the argument does not affect
            // this form's list.
            return attached(DistrictColumns + where + QStringLiteral(" AND (d.LEA_TYPE = 2 OR d.LEA_TYPE = 3)") + order,
                {context().CountyID, year()});
        }
        return nullptr;
    });
}

std::unique_ptr<platform::db::Recordset> getRS_DistrictsForSDCOE_AUDITADJ(platform::Value& county)
{
    const qint32 countyId = normalisedCounty(county);
    return runList(QStringLiteral("getRS_DistrictsForSDCOE_AUDITADJ"), [countyId] {
        const QString where = QStringLiteral(" FROM KIV_LEAS d WHERE d.STAT_TYPE = 'OPEN' AND d.COUNTY_ID = ?"
                                             " AND d.FISCAL_YEAR = ? AND d.SCHOOL_ID = 0");
        // The county office row, LEA_TYPE 2, is offered only for the working county. Neither text
        // has a placeholder, so the bound values stay the same.
        const QString kinds = countyId == context().CountyID ? QStringLiteral(" AND (d.LEA_TYPE = 2 OR d.LEA_TYPE = 3)")
                                                             : QStringLiteral(" AND d.LEA_TYPE = 3");
        return attached(DistrictColumns + where + kinds + QStringLiteral(" ORDER BY d.SCHOOL_DISTRICT_NAME"),
            {countyId, year()});
    });
}

std::unique_ptr<platform::db::Recordset> getRS_DistrictsForROCP(const platform::Value& rocp, qint32 formNo)
{
    return runList(QStringLiteral("getRS_DistrictsForROCP"), [&]() -> RecordsetPtr {
        const qint32 group = context().UserGroup;
        const bool district = group == core::LeaDirectory::SchoolDistrictUser;
        // Any other user group leaves before a query is built.
        if (!district && group != core::LeaDirectory::CountyOfficeUser)
            return nullptr;
        // Rocp and year are bound first in every case; the county and, where used, the district
        // follow.
        const QString start = QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID AS school_district_id,"
                                             " SCHOOL_DISTRICT_NAME AS school_district_name FROM KIV_LEAS"
                                             " WHERE STAT_TYPE = 'OPEN' AND Rocp = ? AND FISCAL_YEAR = ? AND SCHOOL_ID = 0");
        const QString order = QStringLiteral(" ORDER BY SCHOOL_DISTRICT_NAME");
        // A value that is no number is bound as -1.
        const Value rocpId(idOf(rocp));
        switch (formNo) {
        case RocpAll:
            // A district user is not held to the working county here, whereas a county office user
            // gets only rows of LEA_TYPE 2 in that county.
            if (district)
                return detached(start + QStringLiteral(" AND (LEA_TYPE = 3 OR LEA_TYPE = 2)") + order, {rocpId, year()});
            return detached(start + QStringLiteral(" AND COUNTY_ID = ? AND LEA_TYPE = 2") + order,
                {rocpId, year(), context().CountyID});
        case RocpSmall:
            if (district) {
                // Narrowed down to the working district itself, so the list shows it only if it
                // belongs to this ROC/P and is marked small.
                return detached(start + QStringLiteral(" AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND Rocp_Small = 1"
                                                       " AND LEA_TYPE = 3") + order,
                    {rocpId, year(), context().CountyID, context().DistrictID});
            }
            return detached(start + QStringLiteral(" AND COUNTY_ID = ? AND (LEA_TYPE = 3 OR LEA_TYPE = 2)"
                                                   " AND Rocp_Small = 1") + order,
                {rocpId, year(), context().CountyID});
        case RocpSmallSchools:
            // Both groups bind the same three values; only the allowed kinds of row differ, with
            // county office users also seeing LEA_TYPE 2.
            return detached(start
                    + (district ? QStringLiteral(" AND COUNTY_ID = ? AND Rocp_Small = 1 AND LEA_TYPE = 3")
                                : QStringLiteral(" AND COUNTY_ID = ? AND Rocp_Small = 1 AND (LEA_TYPE = 3 OR LEA_TYPE = 2)"))
                    + order,
                {rocpId, year(), context().CountyID});
        default:
            return nullptr;
        }
    });
}

std::unique_ptr<platform::db::Recordset> getRS_SchoolForROCP(
    const platform::Value& district, const platform::Value& rocp, qint32 formNo)
{
    return runList(QStringLiteral("getRS_SchoolForROCP"), [&] {
        QString sql = QStringLiteral("SELECT DISTINCT SCHOOL_ID AS school_id, SCHOOL_NAME AS school_name FROM KIV_LEAS"
                                     " WHERE STAT_TYPE = 'OPEN' AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ?"
                                     " AND LEA_TYPE = 4 AND CHARTER_ID = 'N' AND Rocp = ?");
        // Only form 95 adds this filter; form 96 lists schools whatever their Rocp_Small. The form
        // number is the argument, not the one in the context.
        if (formNo == RocpSmall)
            sql += QStringLiteral(" AND Rocp_Small = 1");
        // District, year, then ROC/P, as in the text above. An id that is no number becomes -1
        // rather than failing.
        return detached(sql + QStringLiteral(" ORDER BY SCHOOL_NAME"), {Value(idOf(district)), year(), Value(idOf(rocp))});
    });
}

} // namespace app::modMain
