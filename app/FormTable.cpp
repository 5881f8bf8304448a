/*
 * Checks a form code against the database catalog before it becomes a quoted identifier, because a
 * table name cannot be bound as a statement parameter.
 */
#include "app/FormTable.h"

#include "core/Globals.h"
#include "platform/db/Catalog.h"
#include "platform/db/Identifier.h"
#include "platform/errors/AppError.h"

namespace app {

QString checkedFormTable(const QString& formCode)
{
    if (!core::gAdoUtils)
        throw platform::errors::AppError(91, QStringLiteral("Object variable not set"));
    const platform::db::Catalog catalog = core::gAdoUtils->cat();
    // An empty code is refused without a table lookup, and the && in the loop asks for no more
    // columns after the first miss.
    bool isFormTable = !formCode.isEmpty() && catalog.hasTable(formCode, platform::db::TableKind::Table);
    for (const char* column : {"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "CERT_KEY"})
        isFormTable = isFormTable && catalog.hasColumn(formCode, QLatin1String(column));
    if (!isFormTable) {
        throw platform::errors::AppError(
            3078, QStringLiteral("The form table '%1' is not a table of this database").arg(formCode));
    }
    return platform::db::quoteIdentifier(formCode);
}

} // namespace app
