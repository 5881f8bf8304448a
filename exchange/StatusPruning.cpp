// The selection conditions of an export, and the status rows of the copy cut
// down to the exported programs, LEAs, year and period.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/ExportRunState.h"
#include "platform/db/Catalog.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace exchange {

using platform::Value;

namespace {

// Keeps the order in which ids first appear: 5, 7, 5 leaves 5, 7.
void appendUnique(std::vector<Value>& ids, qint32 id)
{
    const auto found = std::find_if(ids.begin(), ids.end(), [&](const Value& v) { return v.toLong() == id; });
    if (found == ids.end())
        ids.emplace_back(id);
}

SqlCondition formIs(std::initializer_list<int> forms)
{
    std::vector<Value> values(forms.begin(), forms.end());
    return SqlCondition::isOneOf(QStringLiteral("FORM_NO"), values);
}

} // namespace

bool copyHasTable(ExportRunState& run, const QString& table)
{
    return platform::db::Catalog(run.cnExport).hasTable(table, platform::db::TableKind::Table);
}

// The name enters the statement quoted and as the copy's catalog spells it, because a table name
// cannot be a bound parameter. A missing table or a view gives false instead of an SQL error, so a
// caller may name a table the copy lacks.
bool executeOnTable(ExportRunState& run, const QString& table, const QString& sqlBeforeName,
                    const QString& sqlAfterName, const std::vector<Value>& params)
{
    const auto info = platform::db::Catalog(run.cnExport).table(table);
    if (!info || info->kind != platform::db::TableKind::Table)
        return false;
    run.cnExport.execute(sqlBeforeName + platform::db::quoteIdentifier(info->name) + sqlAfterName, params);
    return true;
}

// Puts the rows into a keyed temporary table and returns a condition that looks them up there, so
// the condition carries no values however many rows there are. Temporary tables belong to one
// connection: the condition works only in statements run on run.cnExport. EXISTS is never NULL, so
// a row with a NULL key column finds no match and the negated condition selects it.
SqlCondition rowInKeyTable(ExportRunState& run, const QStringList& columns,
                           const std::vector<std::vector<Value>>& rows)
{
    if (rows.empty() || columns.isEmpty())
        return SqlCondition::never();
    // The counter gives each call a table of its own, so conditions built earlier in the run keep
    // their keys.
    const QString table = QStringLiteral("temp.export_keys_%1").arg(++run.keyTableCount);
    QStringList keyColumns;
    QStringList typedColumns;
    QStringList marks;
    QStringList matches;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        keyColumns << QStringLiteral("k%1").arg(i + 1);
        typedColumns << keyColumns.last() + QStringLiteral(" INTEGER");
        marks << QStringLiteral("?");
        // The key table has only the columns k1, k2 and so on, so the bare name on the right
        // resolves to the table of the outer statement.
        matches << keyColumns.last() + QStringLiteral(" = ") + columns[i];
    }
    const QString keyList = keyColumns.join(QStringLiteral(", "));
    // Whole-number keys, typed as the tables' key columns are, so the key's
    // index serves the look-up of every row.
    run.cnExport.execute(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + typedColumns.join(QStringLiteral(", "))
                         + QStringLiteral(", PRIMARY KEY (") + keyList + QStringLiteral(")) WITHOUT ROWID"));
    // Several rows a statement, within SQLite's limit of bound values.
    const size_t rowsPerStatement = std::max<size_t>(1, 900 / size_t(columns.size()));
    const QString rowMarks = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Three columns allow 900 / 3 = 300 rows a statement, so 700 rows go in as 300, 300 and 100.
    for (size_t first = 0; first < rows.size(); first += rowsPerStatement) {
        const size_t last = std::min(rows.size(), first + rowsPerStatement);
        QStringList valueRows;
        std::vector<Value> params;
        for (size_t i = first; i < last; ++i) {
            valueRows << rowMarks;
            params.insert(params.end(), rows[i].begin(), rows[i].end());
        }
        // OR IGNORE drops a key already stored: an LEA exported with two forms brings the same key
        // twice.
        run.cnExport.execute(QStringLiteral("INSERT OR IGNORE INTO ") + table + QStringLiteral(" VALUES ")
                                 + valueRows.join(QStringLiteral(", ")),
                             params);
    }
    return {QStringLiteral("EXISTS (SELECT 1 FROM ") + table + QStringLiteral(" WHERE ")
                + matches.join(QStringLiteral(" AND ")) + QLatin1Char(')'),
            {}};
}

bool deleteWhere(ExportRunState& run, const QString& table, const SqlCondition& condition)
{
    return executeOnTable(run, table, QStringLiteral("DELETE FROM "), QStringLiteral(" WHERE ") + condition.sql,
                          condition.params);
}

// Turns run.arrExported, which must hold at least one entry, into the form list and the exclusion
// conditions that pruneStatusRows uses. A form is compared with that of the entry before it, so
// entries of one form should stand together: forms 100, 100, 508 give the exclusion list 100, 508
// and the formNoList 100, 49, 508.
void buildSelectionConditions(ExportRunState& run)
{
    // Entry 1 reads 49 for forms 508 and 509 from here on.
    ExportedEntry& first = run.arrExported.front();
    // Filled before the change to 49, so the exclusion list keeps 508 or 509 while formNoList
    // starts with 49.
    std::vector<Value> exclusionList{first.formNo};
    if (first.formNo == 508 || first.formNo == 509)
        first.formNo = 49;
    run.formNoList = {first.formNo};
    qint32 previous = first.formNo;

    std::vector<Value> counties;
    std::vector<Value> districts;
    std::vector<Value> schools;
    std::vector<std::vector<Value>> leaKeys;
    for (size_t k = 0; k < run.arrExported.size(); ++k) {
        const ExportedEntry& entry = run.arrExported[k];
        if (k > 0 && entry.formNo != previous) {
            exclusionList.emplace_back(entry.formNo);
            if (entry.formNo == 508 || entry.formNo == 509)
                run.formNoList.emplace_back(49);
            run.formNoList.emplace_back(entry.formNo);
            previous = entry.formNo;
        }
        leaKeys.push_back({entry.districtId, entry.countyId, entry.schoolId});
        appendUnique(counties, entry.countyId);
        appendUnique(districts, entry.districtId);
        appendUnique(schools, entry.schoolId);
    }
    run.strFormExclusion = SqlCondition::differsFromAll(QStringLiteral("FORM_NO"), exclusionList);
    // Tests district, county and school together, while the three conditions below test one column
    // each. With district 1, school 10 and district 2, school 20 exported, a row of district 1 and
    // school 20 passes both single lists but is outside these keys.
    run.strOutsideLEAs = !rowInKeyTable(
        run, {QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("COUNTY_ID"), QStringLiteral("SCHOOL_ID")}, leaKeys);
    run.strCountyExclusion = SqlCondition::differsFromAll(QStringLiteral("COUNTY_ID"), counties);
    run.strDistrictExclusion = SqlCondition::differsFromAll(QStringLiteral("SCHOOL_DISTRICT_ID"), districts);
    run.strSchoolExclusion = SqlCondition::differsFromAll(QStringLiteral("SCHOOL_ID"), schools);
}

// Collects the open LEAs' districts in other counties whose AU_COUNTY is this county, for groups 2
// and 7 of pruneStatusRows. The list is refilled from the start and is empty when no row matches.
void readSelpaAuDistricts(ExportRunState& run)
{
    auto rows = core::gAdoUtils->Conn().query(
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE COUNTY_ID <> ? AND AU_COUNTY = ? "
                       "AND FISCAL_YEAR = ? AND LEA_TYPE IN (2, 3, 5) AND STAT_TYPE = 'OPEN'"),
        {run.GParam.CountyID, run.GParam.CountyID, core::gGlobalParam.ReportYear});
    run.selpaAuDistricts.clear();
    for (rows->recordCount() > 0 ? rows->moveFirst() : void(); rows->recordCount() > 0 && !rows->eof(); rows->moveNext())
        run.selpaAuDistricts.push_back(rows->value(0));
    yieldToWindowSystem();
}

// Deletes status rows of the copy in several passes; a row stays when no condition run for the
// user group holds for it. buildSelectionConditions must come first, and readSelpaAuDistricts too
// for groups 2 and 7. A group without a case loses only the rows that lack a certificate number or
// a NUM_RECORD.
void pruneStatusRows(ExportRunState& run)
{
    const auto& g = core::gGlobalParam;
    const QString status = QStringLiteral("LEA_FORMS_STATUS");
    const auto remove = [&](const SqlCondition& condition) {
        deleteWhere(run, status, condition);
        yieldToWindowSystem();
    };
    const SqlCondition otherYearOrPeriod = SqlCondition::differs(QStringLiteral("FISCAL_YEAR"), g.ReportYear)
        || SqlCondition::differs(QStringLiteral("PERIOD_ID"), g.ReportPeriod);
    const SqlCondition d1 = run.strFormExclusion || otherYearOrPeriod || run.strCountyExclusion;
    const SqlCondition sharedForms = formIs({100, 101, 102, 400});

    remove({QStringLiteral("CERTIFICATE_NUMBER IS NULL OR NUM_RECORD IS NULL"), {}});

    switch (g.LogonUserGroup) {
    case 2:
    case 7: {
        // Another county's row passes this step only with a shared form: form 400 stays, form 27
        // goes.
        remove(SqlCondition::differs(QStringLiteral("COUNTY_ID"), run.GParam.CountyID) && !sharedForms);
        // Starts as true so that each flag can add an exception: with bForm508Exported set, a 508
        // row is not removed for its form, though year, period and county still count.
        SqlCondition x = SqlCondition::always();
        if (run.bForm508Exported)
            x = x && SqlCondition::differs(QStringLiteral("FORM_NO"), 508);
        if (run.bForm509Exported)
            x = x && SqlCondition::differs(QStringLiteral("FORM_NO"), 509);
        remove((x && run.strFormExclusion) || otherYearOrPeriod || run.strCountyExclusion);
        // Only an explicit 'No' is removed; a NULL in PY_FORMS_CORRECTED keeps the row.
        if (run.args.bCorrectionMode)
            remove(SqlCondition::equals(QStringLiteral("PY_FORMS_CORRECTED"), QStringLiteral("No")));
        // The check for an empty list is needed: isOneOf would become never(), and its negation
        // would delete every row of another county, shared forms included.
        if (!run.selpaAuDistricts.empty())
            remove(SqlCondition::differs(QStringLiteral("COUNTY_ID"), run.GParam.CountyID)
                   && !SqlCondition::isOneOf(QStringLiteral("SCHOOL_DISTRICT_ID"), run.selpaAuDistricts));
        // Charter schools of other districts whose basic aid supplement their district fills.
        auto pairs = core::gAdoUtils->Conn().query(
            QStringLiteral("SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID FROM KIV_LEAS WHERE COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID <> ? AND LEA_TYPE = 4 AND CS_BA_CHARTER_FILL_BY_DIST <> 0"),
            {run.GParam.CountyID, run.GParam.DistrictID});
        std::vector<std::vector<Value>> charterPairs;
        for (pairs->recordCount() > 0 ? pairs->moveFirst() : void(); pairs->recordCount() > 0 && !pairs->eof();
             pairs->moveNext())
            charterPairs.push_back({pairs->value(0), pairs->value(1)});
        yieldToWindowSystem();
        // Without charter pairs rowIn is never() and adds no row to this pass.
        remove(SqlCondition{QStringLiteral("NUM_RECORD IS NULL"), {}}
               || SqlCondition::rowIn({QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID")}, charterPairs));
        if (run.args.bExportSelected) {
            remove(run.strDistrictExclusion);
            remove(run.strSchoolExclusion);
        }
        break;
    }
    case 3:
        remove(d1);
        if (g.bSelpaAu)
            remove(SqlCondition::differs(QStringLiteral("SCHOOL_DISTRICT_ID"), run.GParam.DistrictID) && !sharedForms);
        remove(run.strDistrictExclusion);
        if (run.args.bExportSelected)
            remove(run.strSchoolExclusion);
        break;
    case 5:
        remove(d1);
        remove(run.strDistrictExclusion);
        // In the logon district only the school of GParam remains; rows of other exported
        // districts are left to the school list that follows.
        remove(SqlCondition::equals(QStringLiteral("SCHOOL_DISTRICT_ID"), g.LogonDistrictID)
               && SqlCondition::differs(QStringLiteral("SCHOOL_ID"), run.GParam.SchoolId));
        remove(run.strSchoolExclusion);
        break;
    case 4:
        remove(d1 || SqlCondition::differs(QStringLiteral("SCHOOL_DISTRICT_ID"), run.GParam.DistrictID)
               || SqlCondition::differs(QStringLiteral("SCHOOL_ID"), g.SchoolId));
        break;
    default:
        break;
    }
}

} // namespace exchange
