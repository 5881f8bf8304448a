// The two trees of the export screen: the LEAs the logged-on user may export,
// grouped by kind, with the LEA table behind them, and the programs of the
// forms catalogue for the same kinds in the period.

#include "app/frmMain.h"
#include "core/Globals.h"
#include "exchange/export_screen/TickTree.h"
#include "exchange/export_screen/frmExport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QAction>

namespace exchange {

using platform::Value;

namespace {

const QString Dummy = QStringLiteral("DUMMY");
const QString CountyOffices = QStringLiteral("County Offices of Zerirovad");

// The table row for a node that is no LEA. It has the same ten columns as an LEA row, so both
// kinds can be read by the same column numbers.
QStringList groupRow()
{
    return {Dummy, QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("0")};
}

QString text(const platform::db::Recordset& rows, const char* column)
{
    const Value value = rows.value(QString::fromLatin1(column));
    return value.isEmptyOrNull() ? QString() : value.toString();
}

// Ends in AND, so each caller must append a condition; closed LEAs are left out for every group.
const QString LeaColumns = QStringLiteral(
    "SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, COUNTY_ID, PY_LEA_CORRECTED, LEA_TYPE, "
    "SELPA_DISTRICTREGION, AU_COUNTY FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND ");

// The main window's corrected P-2 item carries its check mark.
bool correctedP2Checked()
{
    // Without a main window or the menu item the answer is false, and PopulatePrograms then lists
    // the forms unfiltered.
    app::frmMain* main = app::frmMain::instance();
    return main && main->menus.mnu_PY_P2 && main->menus.mnu_PY_P2->isChecked();
}

} // namespace

// Adds one row to mstrLEATable for each node it adds to the tree, in the same order, with dummy
// rows for the root and the groups; a node added without its row would shift all later ones. It
// also sets the two flags that PopulatePrograms reads, so it has to run first.
void frmExport::PopulateLEAs()
{
    const auto& g = core::gGlobalParam;
    platform::db::Connection& conn = core::gAdoUtils->Conn();
    const qint32 group = GParam.LogonUserGroup;
    tvwLEA->clearNodes();
    mstrLEATable.clear();
    mbCharterLEAsListed = false;
    mbSelpaLEAsListed = false;

    QTreeWidgetItem* root = tvwLEA->addNode(nullptr, QStringLiteral("root"), QStringLiteral("LEA(s)"));
    mstrLEATable << groupRow();

    enum class NodeText { District, Charter, Selpa };
    // Adds a group with its LEAs and returns their number. A query without rows adds neither a
    // node nor a table row, so the screen shows no empty group. The params must follow the order
    // of the question marks in where.
    const auto addGroup = [&](const QString& name, const QString& where, const std::vector<Value>& params,
                              const QString& order, NodeText kind) {
        auto rows = conn.query(LeaColumns + where + (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order), params);
        if (rows->recordCount() < 1)
            return 0;
        mstrLEATable << groupRow();
        QTreeWidgetItem* groupNode = tvwLEA->addNode(root, name, name);
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            const QString district = text(*rows, "SCHOOL_DISTRICT_ID");
            // Pads the school number to seven digits: 123 becomes 0000123.
            const QString school7 = QStringLiteral("%1").arg(rows->value(QStringLiteral("SCHOOL_ID")).toLong(), 7, 10, QLatin1Char('0'));
            const QString districtName = text(*rows, "SCHOOL_DISTRICT_NAME");
            const QString schoolName = text(*rows, "SCHOOL_NAME");
            const QString region = text(*rows, "SELPA_DISTRICTREGION");
            const QString keyName = kind == NodeText::Charter ? schoolName : districtName;
            const QString nodeText = kind == NodeText::Charter ? school7 + QStringLiteral("   ") + schoolName
                : kind == NodeText::Selpa ? district + QStringLiteral("   ") + region + QStringLiteral("   ") + districtName
                                          : district + QStringLiteral("   ") + districtName;
            // The number of nodes so far makes the key unique even when two LEAs share a name:
            // with two nodes in the tree the key starts with 002. Both names go in through one arg
            // call, so a percent sign in the first is not taken for a place marker.
            const QString key = QStringLiteral("%1:%2:%3").arg(tvwLEA->nodes().size(), 3, 10, QLatin1Char('0')).arg(name, keyName);
            tvwLEA->addNode(groupNode, key, nodeText);
            mstrLEATable << QStringList{district, school7, districtName, schoolName, text(*rows, "COUNTY_ID"),
                                        text(*rows, "PY_LEA_CORRECTED"), text(*rows, "LEA_TYPE"), region,
                                        text(*rows, "AU_COUNTY"), QStringLiteral("0")};
        }
        return rows->recordCount();
    };

    const Value county = GParam.CountyID;
    const Value district = GParam.DistrictID;
    const Value year = GParam.ReportYear;
    // The school number narrows this to the user's own county office.
    if (group == 2 || group == 7) {
        addGroup(CountyOffices,
                 QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND SCHOOL_ID = ? AND LEA_TYPE = 2"),
                 {county, district, year, GParam.SchoolId}, QString(), NodeText::District);
    }
    // Group 2 gets all districts of the county, group 3 only its own; other groups get no district
    // group.
    if (group == 2) {
        addGroup(QStringLiteral("District(s)"), QStringLiteral("COUNTY_ID = ? AND FISCAL_YEAR = ? AND LEA_TYPE = 3"),
                 {county, year}, QStringLiteral("SCHOOL_DISTRICT_NAME"), NodeText::District);
    } else if (group == 3) {
        addGroup(QStringLiteral("District(s)"),
                 QStringLiteral("COUNTY_ID = ? AND FISCAL_YEAR = ? AND LEA_TYPE = 3 AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                 {county, year, district, GParam.SchoolId}, QStringLiteral("SCHOOL_DISTRICT_NAME"), NodeText::District);
    }
    // The scope narrows with the group: group 2 sees the charter schools of the county, group 3
    // those of its district, group 4 its own school. Each added condition brings its value at
    // once, so group 4 binds county, year, district and school in that order.
    if (group == 2 || group == 3 || group == 4) {
        QString where = QStringLiteral("LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND COUNTY_ID = ? AND FISCAL_YEAR = ?");
        std::vector<Value> params{county, year};
        if (group == 3 || group == 4) {
            where += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
            params.push_back(district);
        }
        if (group == 4) {
            where += QStringLiteral(" AND SCHOOL_ID = ?");
            params.push_back(GParam.SchoolId);
        }
        mbCharterLEAsListed = addGroup(QStringLiteral("Charter School(s)"), where, params,
                                       QStringLiteral("SCHOOL_DISTRICT_NAME, SCHOOL_NAME"), NodeText::Charter) >= 1;
    }
    // Each branch below picks the SELPA rows in its own way, but all of them put the year first in
    // both the condition and the values.
    if (group == 2 || group == 3 || group == 5) {
        const QString regions = QStringLiteral(" AND SELPA_AU_REGION IS NOT NULL AND SELPA_DISTRICTREGION IS NOT NULL");
        QString where;
        std::vector<Value> params;
        // With AuCountyId 0 the rows are found by AU_COUNTY, which can bring in LEAs of other
        // counties, districts (type 3) among them. Otherwise the next branch looks only inside the
        // county and leaves type 3 out.
        if (group == 2 && g.AuCountyId == 0) {
            where = QStringLiteral("FISCAL_YEAR = ? AND AU_COUNTY = ? AND LEA_TYPE IN (2, 3, 5)") + regions;
            params = {year, county};
        } else if (group == 2) {
            where = QStringLiteral("FISCAL_YEAR = ? AND COUNTY_ID = ? AND LEA_TYPE IN (2, 5)") + regions;
            params = {year, county};
        } else if (group == 3 && g.bSelpaAu) {
            auto list = conn.query(QStringLiteral("SELECT SELPA_AU_REGION FROM KIV_LEAS WHERE LEA_TYPE = 5 "
                                                  "AND SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = 'OPEN' "
                                                  "ORDER BY SELPA_DISTRICTREGION"),
                                   {district});
            std::vector<Value> auRegions;
            for (list->recordCount() > 0 ? list->moveFirst() : void(); list->recordCount() > 0 && !list->eof(); list->moveNext())
                auRegions.push_back(Value(list->value(0).toString()));
            // A district without an open SELPA row falls back to the region of the logon data, the
            // same rule as SelpaRegionLeas::administeredBy.
            if (auRegions.empty())
                auRegions.push_back(Value(g.AURegion));
            // One mark per region: two regions give IN (?, ?), bound after the year.
            QStringList marks;
            for (size_t i = 0; i < auRegions.size(); ++i)
                marks << QStringLiteral("?");
            where = QStringLiteral("FISCAL_YEAR = ? AND LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION IN (")
                + marks.join(QStringLiteral(", ")) + QLatin1Char(')') + regions;
            params = {year};
            params.insert(params.end(), auRegions.begin(), auRegions.end());
        } else if (group == 3) {
            where = QStringLiteral("FISCAL_YEAR = ? AND LEA_TYPE IN (3, 2, 5) AND SCHOOL_DISTRICT_ID = ? "
                                   "AND SELPA_DISTRICTREGION IS NOT NULL");
            // Without bSelpaAu the district sees its own rows only, and these need no
            // SELPA_AU_REGION, unlike in the other branches.
            params = {year, district};
        } else {
            where = QStringLiteral("FISCAL_YEAR = ? AND LEA_TYPE IN (3, 2, 5) AND SELPA_AU_REGION = ?") + regions;
            params = {year, Value(g.AURegion)};
        }
        mbSelpaLEAsListed = addGroup(QStringLiteral("SELPA(s)"), where, params, QStringLiteral("SELPA_DISTRICTREGION"),
                                     NodeText::Selpa) >= 1;
    }
    // Holds the index of the last row, not the number of rows: a table with only the root's row
    // gives 0.
    mintLEARowCount = qint16(mstrLEATable.size() - 1);
    root->setExpanded(true);
}

// Adds one node per form the query returns, in the order of the query. The key joins the form
// number in three digits, the group and the name, such as 027:District:name, so a form listed
// under two groups gets two different keys.
void frmExport::addProgramNodes(QTreeWidgetItem* parent, const QString& groupText, const QString& sql,
                                const std::vector<Value>& params)
{
    auto rows = core::gAdoUtils->Conn().query(sql, params);
    for (rows->recordCount() > 0 ? rows->moveFirst() : void(); rows->recordCount() > 0 && !rows->eof(); rows->moveNext()) {
        const QString name = rows->value(QStringLiteral("FORM_DISPLAY_NAME")).toString();
        const QString key = QStringLiteral("%1:%2:%3")
                                .arg(rows->value(QStringLiteral("FORM_NO")).toLong(), 3, 10, QLatin1Char('0'))
                                .arg(groupText, name);
        tvwProgram->addNode(parent, key, name);
    }
}

// Builds the program tree for the user group and the LEA groups found before: the charter and
// SELPA programs appear only when PopulateLEAs has listed such LEAs and set the flags.
void frmExport::PopulatePrograms()
{
    const auto& g = core::gGlobalParam;
    platform::db::Connection& conn = core::gAdoUtils->Conn();
    const qint32 group = GParam.LogonUserGroup;
    tvwProgram->clearNodes();

    auto charterRow = conn.query(QStringLiteral("SELECT SCHOOL_ID, CHARTER_TYPE FROM KIV_LEAS WHERE LEA_TYPE = 4 "
                                                "AND CHARTER_ID = 'Y' AND STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? "
                                                "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                                 {g.ReportYear, g.CountyID, g.DistrictID, g.SchoolId});
    // Stays 0 when the logon data does not name an open charter school; only group 4 makes use of
    // it below.
    qint32 charterType = 0;
    if (charterRow->recordCount() > 0) {
        charterRow->moveFirst();
        charterType = charterRow->value(QStringLiteral("CHARTER_TYPE")).toLong();
    }
    const bool correctedP2 = correctedP2Checked();

    QTreeWidgetItem* root = tvwProgram->addNode(nullptr, QStringLiteral("root"), QStringLiteral("Program(s)"));
    // The period is looked for anywhere in REPORTING_PERIOD, so one form can serve several
    // periods. The period is the single parameter, and the text ends in AND so that each category
    // can add its condition.
    const QString select = QStringLiteral("SELECT FORM_NO, FORM_DISPLAY_NAME FROM OZR_MULV_FORMS WHERE "
                                          "instr(REPORTING_PERIOD, ?) > 0 AND ");
    const Value period = GParam.PeriodText;
    // Applies to the attendance forms of the county office and the district; the other categories
    // are not filtered by it.
    const QString noCorrectedForms = correctedP2 ? QStringLiteral(" AND FORM_NO NOT IN (27, 28)") : QString();

    // A category whose query has rows gets its node and one node per program.
    const auto addCategory = [&](QTreeWidgetItem* groupNode, const QString& groupText, const QString& category,
                                 const QString& condition, const QString& order) {
        const QString sql = select + condition + QStringLiteral(" ORDER BY ") + order;
        // Counts over the very query that fills the nodes, so a category node appears exactly when
        // it will have programs below it.
        if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QLatin1Char(')'), {period}).toLong() < 1)
            return;
        // These joined keys, such as District-Attendance, are what GetProgramExportType compares
        // with, so a changed group or category text must be changed there too.
        QTreeWidgetItem* node = tvwProgram->addNode(groupNode, groupText + QLatin1Char('-') + category, category);
        addProgramNodes(node, groupText, sql, {period});
    };

    if (group == 2 || group == 7) {
        // Added before any category is tried, so the office node stays even when none of its
        // categories has a form in the period.
        QTreeWidgetItem* office = tvwProgram->addNode(root, CountyOffices, CountyOffices);
        if (group == 2) {
            addCategory(office, CountyOffices, QStringLiteral("Attendance"),
                        QStringLiteral("COE = 'Y' AND CATEGORY = 'A'") + noCorrectedForms, QStringLiteral("OrderNo"));
            addCategory(office, CountyOffices, QStringLiteral("Revenue Limits"),
                        QStringLiteral("COE = 'Y' AND CATEGORY = 'R' AND FORM_NO NOT IN (94, 96, 80)"), QStringLiteral("OrderNo"));
            addCategory(office, CountyOffices, QStringLiteral("Tax"), QStringLiteral("COE = 'Y' AND CATEGORY = 'T'"),
                        QStringLiteral("FORM_NAME"));
        } else {
            // Group 7 gets the tax category alone, without forms 89 and 30.
            addCategory(office, CountyOffices, QStringLiteral("Tax"),
                        QStringLiteral("COE = 'Y' AND CATEGORY = 'T' AND FORM_NO NOT IN (89, 30)"), QStringLiteral("FORM_NAME"));
        }
    }
    if (group == 2 || group == 3) {
        const QString districtText = QStringLiteral("District");
        QTreeWidgetItem* districtNode = tvwProgram->addNode(root, districtText, districtText);
        addCategory(districtNode, districtText, QStringLiteral("Attendance"),
                    QStringLiteral("SCHD = 'Y' AND CATEGORY = 'A'") + noCorrectedForms, QStringLiteral("OrderNo"));
        addCategory(districtNode, districtText, QStringLiteral("Revenue Limits"),
                    QStringLiteral("SCHD = 'Y' AND CATEGORY = 'R' AND FORM_NO NOT IN (94, 96)"), QStringLiteral("OrderNo"));
    }
    // For groups without categories: the programs hang directly below the group node, which is
    // added only when there are any. The period is passed in because the two callers take it from
    // different places.
    const auto addGroup = [&](const QString& groupText, const QString& condition, const QString& order, const Value& groupPeriod) {
        const QString sql = select + condition + QStringLiteral(" ORDER BY ") + order;
        if (conn.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QLatin1Char(')'), {groupPeriod}).toLong() < 1)
            return;
        QTreeWidgetItem* node = tvwProgram->addNode(root, groupText, groupText);
        addProgramNodes(node, groupText, sql, {groupPeriod});
    };
    if (mbCharterLEAsListed) {
        // Chooses the column that must be 'Y'. Group 2 uses COE; group 4 does so when its district
        // number starts with 10 or its charter type is 5, so district 10123 gives COE. Group 3
        // uses CHARTER in every case.
        const bool coeFlag = group == 2 || (group == 4 && QString::number(GParam.DistrictID).startsWith(QLatin1String("10")))
            || (group == 4 && charterType == 5);
        addGroup(QStringLiteral("Charter"),
                 (coeFlag ? QStringLiteral("COE") : QStringLiteral("CHARTER")) + QStringLiteral(" = 'Y' AND CATEGORY = 'CA'"),
                 QStringLiteral("OrderNo"), period);
    }
    // The SELPA programs are matched with the period text of the global parameters, the charter
    // programs above with that of GParam.
    if (mbSelpaLEAsListed)
        addGroup(QStringLiteral("SELPA"), QStringLiteral("SELPA = 'Y' AND CATEGORY = 'S'"), QStringLiteral("FORM_NAME"),
                 Value(g.PeriodText));
    root->setExpanded(true);
}

} // namespace exchange
