/*
 * Maps form codes to the tables that hold their rows and sorts a file's table names into kinds.
 * The FurtherTables list serves the look-up by form, the test by table name and, through the
 * former, the catalogue's table list, so a new entry reaches all three.
 */
#include "exchange/import/ImportTables.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

namespace exchange {

namespace {

struct Further {
    const char* form;
    const char* table;
};
// Entries of one form are copied in the order they stand here. The form must be in upper case,
// because the look-up folds only the code it is given.
constexpr Further FurtherTables[] = {
    {"ATTCS", "AttCsTrack"},
    {"ATTCS", "AttCsADAAllocation"},
    {"ATTCSFUNDADA", "AttCsFundADATrack"},
    {"ATTCSFUNDADA", "AttCsFundADAAllocation"},
    {"ATTCOECS", "AttCoeCsTrack"},
    {"ATTCSACD", "AttCsACDTrack"},
    {"INFANTFUNDING", "InfantFundingAllocation"},
    {"INFANTFUNDING", "InfantFundingTransfer"},
    {"ATTCSBGCOE", "AttCsBgCoeAda"},
};

} // namespace

// A code outside the two shared ones comes back exactly as given, in its own letter case, so
// compare the result as an identifier.
QString importMainTable(const QString& formCode)
{
    const QString upper = formCode.toUpper();
    if (upper == QLatin1String("ATTCSSBC") || upper == QLatin1String("ATTCSEHS"))
        return QStringLiteral("AttCsBgCoe");
    return formCode;
}

QStringList importFurtherTables(const QString& formCode)
{
    const QString upper = formCode.toUpper();
    QStringList tables;
    for (const Further& f : FurtherTables) {
        if (upper == QLatin1String(f.form))
            tables << QLatin1String(f.table);
    }
    return tables;
}

bool isImportFurtherTable(const QString& table)
{
    for (const Further& f : FurtherTables) {
        if (platform::db::sameIdentifier(table, QLatin1String(f.table)))
            return true;
    }
    return false;
}

bool isCertifiedFileTable(const QString& table)
{
    static const QStringList own = {QStringLiteral("EXPORT_FILE_INFO"), QStringLiteral("LEA_FORMS_STATUS"),
        QStringLiteral("MULV_FORM_NOTES"), QStringLiteral("MulvLeaNotes"), QStringLiteral("ImportContactInfo")};
    return platform::db::containsIdentifier(own, table);
}

bool isReferenceCopy(const QString& table)
{
    return platform::db::sameIdentifier(table, QStringLiteral("KIV_LEAS"))
        || platform::db::sameIdentifier(table, QStringLiteral("OZR_MULV_FORMS"));
}

QStringList catalogueProgramTables(platform::db::Connection& local)
{
    QStringList tables;
    // A null name would otherwise turn into an empty table name in the result.
    auto forms = local.query(QStringLiteral("SELECT FORM_NAME FROM OZR_MULV_FORMS WHERE FORM_NAME IS NOT NULL"));
    // Recordset positions count from 1, so the last row is recordCount() itself.
    for (int i = 1; i <= forms->recordCount(); ++i) {
        forms->setAbsolutePosition(i);
        const QString form = forms->value(0).toString();
        tables << platform::db::foldedIdentifier(importMainTable(form));
        for (const QString& further : importFurtherTables(form))
            tables << platform::db::foldedIdentifier(further);
    }
    // Programs can share a table: ATTCSSBC and ATTCSEHS both bring AttCsBgCoe, which is kept once.
    // This works on exact text, so the names have to be folded before it.
    tables.removeDuplicates();
    return tables;
}

} // namespace exchange
