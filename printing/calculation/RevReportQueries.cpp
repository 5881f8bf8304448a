/*
 * Turns a run into one SQL statement with bound values by testing the report key, the LEA type and
 * the layout name in a fixed order, where the first matching rule returns. Rules that need the
 * Data IDs chain joinedHead, filter and lineItems on a Builder, in that order, because each piece
 * of text continues the one before; the others write their statement whole. The charter rules come
 * first, so a charter run does not reach the special keys below them. Values are matched to
 * placeholders by position, so text and values must change together.
 */
#include "printing/calculation/RevReportQueries.h"

#include "platform/db/Catalog.h"
#include "platform/db/Identifier.h"

namespace printing::calculation {

namespace {

using platform::Value;

// Refers to the caller's run, so a Builder must not outlive it; the finished query is returned as
// a copy.
struct Builder {
    const RevReportRun& run;
    QString table; // quoted
    RevReportQuery query;

    // "SELECT table.*, EdpNumber.* FROM table, EdpNumber WHERE": every row carries the key's Data IDs.
    Builder& joinedHead()
    {
        query.sql = QStringLiteral("SELECT %1.*, EdpNumber.* FROM %1, EdpNumber WHERE").arg(table);
        return *this;
    }
    // Starts without AND because it directly follows the WHERE of joinedHead. The values are
    // pushed in the order of their placeholders: filter(false, true) gives year, county, school,
    // period.
    Builder& filter(bool district, bool school)
    {
        query.sql += QStringLiteral(" %1.fiscal_year = ? AND %1.county_id = ?").arg(table);
        query.params.insert(query.params.end(), {Value(run.year), Value(run.county)});
        if (district) {
            query.sql += QStringLiteral(" AND %1.school_district_id = ?").arg(table);
            query.params.push_back(Value(run.district));
        }
        if (school) {
            query.sql += QStringLiteral(" AND %1.school_id = ?").arg(table);
            query.params.push_back(Value(run.school));
        }
        query.sql += QStringLiteral(" AND %1.period_id = ?").arg(table);
        query.params.push_back(Value(run.period));
        return *this;
    }
    // The join has no condition linking the two tables, so this test alone limits the EdpNumber
    // side: one matching row pairs with every calculation row, two would repeat each of them, and
    // none leaves the report without rows.
    Builder& lineItems(const QString& lineItemKey)
    {
        query.sql += QStringLiteral(" AND upper(EdpNumber.TableName) = ?");
        query.params.push_back(Value(lineItemKey.toUpper()));
        return *this;
    }
};

// The layout's name without its "rpt": the line-item key of the layout-named reports.
QString layoutStem(const RevReportRun& run)
{
    return run.layoutName.toUpper().mid(3);
}

} // namespace

std::optional<RevReportQuery> revReportQuery(platform::db::Connection& connection, const RevReportRun& run)
{
    const QString upper = run.key.toUpper();
    const QString layout = run.layoutName.toUpper();
    // Both variants read the table AB602, while `upper` keeps the run's own key, so their line
    // items are still found under the variant's name.
    const bool ab602Variant = upper == u"AB602WMCOURT" || upper == u"AB602CHARTERSELPA";
    const QString tableName = ab602Variant ? QStringLiteral("AB602") : run.key;
    const platform::db::Catalog catalog(connection);
    // Tested ahead of all rules, so EdpNumber must exist even for SCHA or SECOSTPOOL, whose
    // statements do not read it.
    if (!catalog.hasTable(tableName) || !catalog.hasTable(QStringLiteral("EdpNumber")))
        return std::nullopt;
    Builder b{run, platform::db::quoteIdentifier(tableName), {}};

    // This list and the next are paired by index: RPTSUPPINS3 is at index 2 and so takes the line
    // items of CHARTERPUPIL. An entry added to one needs its partner at the same place in the
    // other.
    static const QStringList CharterSuppinsLayouts{QStringLiteral("RPTCHARTSUPPINS"),
        QStringLiteral("RPTCHARTSUPPINS1"), QStringLiteral("RPTSUPPINS3"), QStringLiteral("RPTSUPPINS4")};
    static const QStringList CharterSuppinsKeys{QStringLiteral("CHARTERCORE"), QStringLiteral("CHARTERINTENSIVE"),
        QStringLiteral("CHARTERPUPIL"), QStringLiteral("CHARTERREMEDIAL")};
    // Must stay ahead of the general charter rule, which would look up the line items under
    // SUPPINS itself.
    if (upper == u"SUPPINS" && run.leaType == 4 && CharterSuppinsLayouts.contains(layout)) {
        b.joinedHead().filter(false, true).lineItems(CharterSuppinsKeys[CharterSuppinsLayouts.indexOf(layout)]);
        b.query.charterRow = true;
        return b.query;
    }
    if (run.leaType == 4) {
        b.joinedHead().filter(false, true).lineItems(upper);
        b.query.charterRow = true;
        return b.query;
    }
    if (upper == u"BRLSDNSCHS" || upper == u"ROCPFLEXPROCESS") {
        b.joinedHead().filter(true, false).lineItems(upper);
        return b.query;
    }
    if (upper == u"BRLSDNSHS") {
        b.joinedHead().filter(true, false).lineItems(upper);
        // Puts the rows of type 2 before those of type 1; the totals of this report read type 2 as
        // elementary and type 1 as high schools.
        b.query.sql += QStringLiteral(" ORDER BY %1.type DESC").arg(b.table);
        return b.query;
    }
    if (upper == u"SECOSTPOOL") {
        b.query.sql = QStringLiteral("SELECT * FROM %1 WHERE fiscal_year = ? AND county_id = ? AND period_id = ? "
                                     "AND school_district_id = ? AND school_id = ?")
                          .arg(b.table);
        b.query.params = {Value(run.year), Value(run.county), Value(run.period), Value(run.district), Value(run.school)};
        return b.query;
    }
    if (ab602Variant) {
        b.joinedHead().filter(true, true).lineItems(upper);
        return b.query;
    }
    if (upper == u"SCHA") {
        b.query.sql = QStringLiteral("SELECT * FROM %1 WHERE county_id = ? AND school_district_id = ? "
                                     "AND fiscal_year = ? AND period_id = ?")
                          .arg(b.table);
        b.query.params = {Value(run.county), Value(run.district), Value(run.year), Value(run.period)};
        b.query.groupColumns = {QStringLiteral("rop"), QStringLiteral("ROPNAME")};
        return b.query;
    }
    if (upper == u"BASICAIDSUPPLEMENTCALCULATION" || upper == u"BASICAIDCHOICECALCULATION" || upper == u"COVPTCALC") {
        // District-level rows, in order of the district of residence.
        b.query.sql = QStringLiteral("SELECT * FROM %1 WHERE school_district_id = ? AND county_id = ? AND school_id = 0 "
                                     "AND fiscal_year = ? AND period_id = ? ORDER BY res_school_district_name")
                          .arg(b.table);
        b.query.params = {Value(run.district), Value(run.county), Value(run.year), Value(run.period)};
        // The statement fixes county_id to one value, so this column alone puts all rows in a
        // single group; the supplement report splits further by its three factors.
        b.query.groupColumns = {QStringLiteral("county_id")};
        if (upper == u"BASICAIDSUPPLEMENTCALCULATION")
            b.query.groupColumns << QStringLiteral("ConstantFactor") << QStringLiteral("deficitfactor1")
                                 << QStringLiteral("deficitfactor2");
        return b.query;
    }
    // Here the line items follow the layout and not the table: SUPPINS printed with the layout
    // RPTSUPPINS1 looks up SUPPINS1. SUPPINS with a layout not listed falls through to the last
    // rule and uses its own key.
    if ((upper == u"CTYSUPPINS" && (layout == u"RPTCTYSUPPINS1" || layout == u"RPTCTYSUPPINS2"))
        || (upper == u"SUPPINS"
            && QStringList{QStringLiteral("RPTSUPPINS1"), QStringLiteral("RPTSUPPINS2"), QStringLiteral("RPTSUPPINS3"),
                QStringLiteral("RPTSUPPINS4")}
                   .contains(layout))
        || upper == u"PERSSFTY" || layout == u"RPTPERS" || layout == u"RPTPERSSF") {
        b.joinedHead().filter(true, true).lineItems(layoutStem(run));
        return b.query;
    }
    b.joinedHead().filter(true, true).lineItems(upper);
    return b.query;
}

} // namespace printing::calculation
