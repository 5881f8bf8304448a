// Every exported screen table of the copy, and its child tables, cut down to
// the rows of the export groups; the block-grant tables by period and county;
// the basic aid supplement of a charter school that its district fills moved
// to the county office's district code.

#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/ExportRunState.h"
#include "platform/db/Catalog.h"
#include "platform/db/Recordset.h"

#include <QSet>

namespace exchange {

bool isKeptCompanion(const QStringList& exportedForms, const QString& upperTable);

using platform::Value;

namespace {

// Upper-case names, because the lookups convert the table name first. Rows of these tables are
// matched by year, period, county and district alone, so one group of a district keeps the rows of
// every school_id under it.
const QStringList KeyedWithoutSchool = {
    QStringLiteral("BRL_SD_CSP_NEW"), QStringLiteral("FOSTERYOUTHNSHS"), QStringLiteral("NSS"),
    QStringLiteral("SELPAADAALLOC"),  QStringLiteral("SPEDTAXALLOC"),
};
// For these tables the group walk prunes only when the run holds a single group. With more groups
// the later cut by period and county is what limits AttCsBgCoe.
const QStringList BlockGrantFamily = {QStringLiteral("ATTCSSBC"), QStringLiteral("ATTCSEHS"), QStringLiteral("ATTCSBGCOE")};

// Children are cut with the very condition built for their parent, so a table listed here must
// carry the same key columns.
struct ChildTables {
    const char* parent;
    QStringList children;
};
const ChildTables Children[] = {
    {"ATTCOECS", {QStringLiteral("ATTCOECSTRACK")}},
    {"ATTCS", {QStringLiteral("ATTCSTRACK"), QStringLiteral("ATTCSADAALLOCATION")}},
    {"ATTCSFUNDADA", {QStringLiteral("ATTCSFUNDADATRACK"), QStringLiteral("ATTCSFUNDADAALLOCATION")}},
    {"ATTCSACD", {QStringLiteral("ATTCSACDTRACK")}},
    {"INFANTFUNDING", {QStringLiteral("INFANTFUNDINGALLOCATION"), QStringLiteral("INFANTFUNDINGTRANSFER")}},
};

// Tables of the copy that belong to no form: never emptied as a form's table.
const QStringList OwnTables = {
    QStringLiteral("MULV_FORM_NOTES"), QStringLiteral("IMPORTCONTACTINFO"), QStringLiteral("MULVLEANOTES"),
    QStringLiteral("EXPORT_FILE_INFO"), QStringLiteral("LEA_FORMS_STATUS"),
};

const QStringList AuxiliaryObjects = {
    QStringLiteral("Program"), QStringLiteral("Program1"), QStringLiteral("KIV_BACKUP"), QStringLiteral("cboRocp"),
    QStringLiteral("cboDistrictLst"), QStringLiteral("cboCharterList"), QStringLiteral("kiv"), QStringLiteral("kiv1"),
    QStringLiteral("ATT_CS_BG_EHS_SUMMARY"), QStringLiteral("ATT_CS_BG_U_SUMMARY"), QStringLiteral("ATT_CS_RL_SUMMARY"),
};

// The keys of a form group's rows: year, period, county, district and, unless
// the table is kept by district, school.
struct GroupKeys {
    // Each inner vector is one key, its values in the order of the column list in condition(); a
    // change to one order needs the same change in the other.
    std::vector<std::vector<Value>> withSchool;
    std::vector<std::vector<Value>> withoutSchool;

    void add(const ExportGroup& group, bool bySchool)
    {
        std::vector<Value> key{group.fiscalYear, group.periodId, group.countyId, group.districtId};
        if (bySchool) {
            key.emplace_back(group.schoolId);
            withSchool.push_back(key);
        } else {
            withoutSchool.push_back(key);
        }
    }
    void clear()
    {
        withSchool.clear();
        withoutSchool.clear();
    }
    SqlCondition condition(ExportRunState& run) const
    {
        const QStringList columns{QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID"),
                                  QStringLiteral("school_district_id")};
        return rowInKeyTable(run, columns + QStringList{QStringLiteral("school_id")}, withSchool)
            || rowInKeyTable(run, columns, withoutSchool);
    }
};

} // namespace

// Walks run.groups as a sorted list: neighbouring groups with the same form name collect their
// keys, and a change of name prunes the table just completed. fillExportFileInfo has to fill and
// sort the groups beforehand. With no groups the walk is skipped, but the cuts after it still run.
void pruneDataTables(ExportRunState& run)
{
    const auto& g = core::gGlobalParam;
    QSet<QString> pruned; // upper-case names of the tables cut down to their groups
    const auto prune = [&](const QString& table, const SqlCondition& keep) {
        // The condition names the rows to keep, so it is negated for the delete. Recording the
        // name afterwards keeps the final sweep from emptying the table.
        deleteWhere(run, table, !keep);
        pruned.insert(table.toUpper());
        yieldToWindowSystem();
    };

    if (!run.groups.empty()) {
        QString groupTable = run.groups.front().formGroupName;
        if (groupTable.toUpper() == QLatin1String("ATTCSSBC") || groupTable.toUpper() == QLatin1String("ATTCSEHS"))
            groupTable = QStringLiteral("AttCsBgCoe");
        GroupKeys keys;

        // Reads groupTable and keys as they are at the call, so it must run before either is
        // changed for the next form.
        const auto finish = [&] {
            const QString upper = groupTable.toUpper();
            const SqlCondition keyCondition = keys.condition(run);
            if (upper == QLatin1String("GATE")) {
                SqlCondition keep = keyCondition;
                // Under LogonUserGroup 2, GATE also keeps the rows of the reported year and period
                // in the screen's county whose school_id is not 0, even without a group of their
                // own. A partial selection turns this off unless UserGroup is 2 as well.
                if (g.LogonUserGroup == 2 && (!run.args.bExportSelected || g.UserGroup == 2)) {
                    keep = keep
                        || (SqlCondition::equals(QStringLiteral("FISCAL_YEAR"), g.ReportYear)
                            && SqlCondition::equals(QStringLiteral("PERIOD_ID"), g.ReportPeriod)
                            && SqlCondition::equals(QStringLiteral("COUNTY_ID"), run.GParam.CountyID)
                            && SqlCondition::differs(QStringLiteral("school_id"), 0));
                }
                prune(groupTable, keep);
            } else if (BlockGrantFamily.contains(upper) || groupTable == QLatin1String("AttCsBgCoe")) {
                if (run.groups.size() == 1)
                    prune(groupTable, keyCondition);
            } else {
                prune(groupTable, keyCondition);
            }
            for (const ChildTables& child : Children) {
                if (upper == QLatin1String(child.parent)) {
                    for (const QString& table : child.children)
                        prune(table, keyCondition);
                }
            }
        };

        keys.add(run.groups.front(), !KeyedWithoutSchool.contains(groupTable.toUpper()));
        for (size_t i = 1; i < run.groups.size(); ++i) {
            const ExportGroup& group = run.groups[i];
            // For groups ATTCS, ATTCS, GATE the third one ends the ATTCS run: its table and its
            // two child tables are pruned with two keys, then GATE starts with a key list of its
            // own.
            if (group.formGroupName != groupTable) {
                finish();
                groupTable = group.formGroupName;
                // On entering a block-grant table the earlier keys stay in the list. No prune
                // reads them there, as more than one group exists by then, and the next table
                // outside the family clears them.
                if (!BlockGrantFamily.contains(groupTable.toUpper()))
                    keys.clear();
            }
            keys.add(group, !KeyedWithoutSchool.contains(groupTable.toUpper()));
        }
        // No later group follows to close the last table, so it is closed here.
        finish();
    }

    // The block-grant tables by period and county.
    for (const QString& table : {QStringLiteral("AttCsBgCoe"), QStringLiteral("AttCsBgCoeAda")}) {
        if (deleteWhere(run, table, SqlCondition::differs(QStringLiteral("period_id"), g.ReportPeriod)
                                        || SqlCondition::differs(QStringLiteral("COUNTY_ID"), run.GParam.CountyID)))
            pruned.insert(table.toUpper());
    }
    for (const QString& table : AuxiliaryObjects)
        executeOnTable(run, table, QStringLiteral("DROP TABLE "), QString());

    // A form table kept in the copy that no export group cut down (its status
    // row had no certificate number, or no LEA directory row): none of its
    // rows travel, so no other LEA's data leaves with the file.
    for (const platform::db::TableInfo& info : platform::db::Catalog(run.cnExport).tables()) {
        const QString upper = info.name.toUpper();
        if (info.kind != platform::db::TableKind::Table || OwnTables.contains(upper) || pruned.contains(upper))
            continue;
        // The list is searched with an upper-case name, so its entries have to be upper case to
        // match. Tables that are neither an exported form nor a kept companion are left alone
        // here.
        if (run.arrExportedForms.contains(upper) || isKeptCompanion(run.arrExportedForms, upper))
            deleteWhere(run, info.name, SqlCondition::always());
    }

    // The basic aid supplement of a charter school that its district fills in
    // travels under the county office's district code.
    if (g.LogonUserGroup == 3 && !g.bSelpaAu) {
        // This move comes after the group walk because the groups still carry the district's own
        // code; rows moved earlier would match no key and be deleted.
        platform::db::Connection& work = core::gAdoUtils->Conn();
        auto charter = work.query(QStringLiteral("SELECT school_district_id, school_id FROM KIV_LEAS WHERE county_id = ? "
                                                 "AND school_district_id = ? AND lea_type = 4 "
                                                 "AND cs_ba_charter_fill_by_dist <> 0"),
                                  {run.GParam.CountyID, run.GParam.DistrictID});
        yieldToWindowSystem();
        if (charter->recordCount() > 0) {
            charter->moveFirst();
            const Value school = charter->value(QStringLiteral("school_id"));
            auto office = work.query(QStringLiteral("SELECT school_district_id, school_id FROM KIV_LEAS "
                                                    "WHERE county_id = ? AND lea_type = 2"),
                                     {run.GParam.CountyID});
            yieldToWindowSystem();
            if (office->recordCount() > 0) {
                office->moveFirst();
                const Value officeDistrict = office->value(QStringLiteral("school_district_id"));
                // All three updates share this list: the new district code for SET, then county,
                // old district and school for WHERE. Their placeholders must stay in that order.
                const std::vector<Value> params{officeDistrict, run.GParam.CountyID, run.GParam.DistrictID, school};
                const int moved = run.cnExport.execute(
                    QStringLiteral("UPDATE LEA_FORMS_STATUS SET school_district_id = ? WHERE county_id = ? "
                                   "AND school_district_id = ? AND school_id = ? AND form_no = 50"),
                    params);
                // Without a moved status row of form 50 the supplement is not part of the export,
                // so its table and file information stay as they are. When one moved, all three
                // places must agree on the district code.
                if (moved > 0) {
                    executeOnTable(run, QStringLiteral("cs_ba"), QStringLiteral("UPDATE "),
                                   QStringLiteral(" SET school_district_id = ? WHERE county_id = ? "
                                                  "AND school_district_id = ? AND school_id = ?"),
                                   params);
                    run.cnExport.execute(QStringLiteral("UPDATE EXPORT_FILE_INFO SET school_district_id = ? "
                                                        "WHERE county_id = ? AND school_district_id = ? "
                                                        "AND school_id = ? AND form_group_name = 'CS_BA'"),
                                         params);
                }
            }
        }
        yieldToWindowSystem();
    }
}

} // namespace exchange
