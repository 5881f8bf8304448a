// The copy keeps only the tables of the export: its own tables, the tables of
// the exported forms and their companions; every view and every other table
// is dropped.

#include "core/Utilities.h"
#include "exchange/ExportRunState.h"
#include "platform/db/Catalog.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

namespace exchange {

namespace {

// Tables every certified data file keeps (upper case).
const QStringList KeptTables = {
    QStringLiteral("MULV_FORM_NOTES"), QStringLiteral("KIV_LEAS"),         QStringLiteral("OZR_MULV_FORMS"),
    QStringLiteral("IMPORTCONTACTINFO"), QStringLiteral("MULVLEANOTES"), QStringLiteral("EXPORT_FILE_INFO"),
    QStringLiteral("LEA_FORMS_STATUS"),
};

// Companion tables kept with an exported form.
struct Companion {
    const char* form;
    const char* table;
};
// Both names are in upper case because isKeptCompanion compares them exactly with names already
// upper-cased. A form may have several rows: ATTCS keeps both ATTCSTRACK and ATTCSADAALLOCATION.
constexpr Companion Companions[] = {
    {"INFANTFUNDING", "INFANTFUNDINGALLOCATION"},
    {"INFANTFUNDING", "INFANTFUNDINGTRANSFER"},
    {"ATTCSBGCOE", "ATTCSBGCOEADA"},
    {"ATTCS", "ATTCSTRACK"},
    {"ATTCS", "ATTCSADAALLOCATION"},
    {"ATTCSACD", "ATTCSACDTRACK"},
    {"ATTCOECS", "ATTCOECSTRACK"},
    {"ATTCSFUNDADA", "ATTCSFUNDADATRACK"},
    {"ATTCSFUNDADA", "ATTCSFUNDADAALLOCATION"},
};

} // namespace

bool isKeptCompanion(const QStringList& exportedForms, const QString& upperTable)
{
    for (const Companion& c : Companions) {
        if (upperTable == QLatin1String(c.table) && exportedForms.contains(QLatin1String(c.form)))
            return true;
    }
    return false;
}

// Needs run.formNoList filled and OZR_MULV_FORMS still in the copy, since the names of the form
// tables are read from there. Leaves those names in run.arrExportedForms.
void removeOtherTablesAndViews(ExportRunState& run)
{
    // The condition's text holds the placeholders and the same list supplies their values, so both
    // must come from run.formNoList.
    auto names = run.cnExport.query(QStringLiteral("SELECT FORM_NAME FROM OZR_MULV_FORMS WHERE ")
                                        + SqlCondition::isOneOf(QStringLiteral("FORM_NO"), run.formNoList).sql,
                                    run.formNoList);
    run.arrExportedForms.clear();
    for (names->recordCount() > 0 ? names->moveFirst() : void(); names->recordCount() > 0 && !names->eof();
         names->moveNext())
        run.arrExportedForms << names->value(0).toString().toUpper();

    platform::db::Catalog catalog(run.cnExport);
    // The names are gathered first and dropped after the loop, so the schema does not change while
    // the catalog's list is being walked.
    QStringList dropTables;
    QStringList dropViews;
    for (const platform::db::TableInfo& info : catalog.tables()) {
        yieldToWindowSystem();
        const QString upper = info.name.toUpper();
        if (info.kind == platform::db::TableKind::View) {
            dropViews << info.name;
            continue;
        }
        // The tests use the upper-cased name, but the lists keep info.name as the copy spells it
        // for the quoted DROP. A table stays if it passes any one of the three tests.
        if (KeptTables.contains(upper) || run.arrExportedForms.contains(upper)
            || isKeptCompanion(run.arrExportedForms, upper))
            continue;
        dropTables << info.name;
    }
    // Views first: a view may read a table that goes.
    for (const QString& view : std::as_const(dropViews))
        run.cnExport.execute(QStringLiteral("DROP VIEW ") + platform::db::quoteIdentifier(view));
    for (const QString& table : std::as_const(dropTables))
        run.cnExport.execute(QStringLiteral("DROP TABLE ") + platform::db::quoteIdentifier(table));
}

// Must come after the steps that read these two tables: removeOtherTablesAndViews takes the form
// names from OZR_MULV_FORMS and keeps both tables for the steps in between. A table the copy does
// not have is passed over by executeOnTable.
void dropCatalogueAndDirectory(ExportRunState& run)
{
    for (const QString& table : {QStringLiteral("OZR_MULV_FORMS"), QStringLiteral("KIV_LEAS")})
        executeOnTable(run, table, QStringLiteral("DROP TABLE "), QString());
}

void pruneBlockGrantLeas(ExportRunState& run)
{
    // ATTCSBGCOE is still in the copy only if it is itself the name of an exported form, as
    // neither KeptTables nor the companion tables list it; otherwise there is nothing to delete.
    if (deleteWhere(run, QStringLiteral("ATTCSBGCOE"), run.strOutsideLEAs))
        yieldToWindowSystem();
}

} // namespace exchange
