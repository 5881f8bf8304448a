#include "app/ReferenceTables.h"

namespace app {

QStringList referenceTables()
{
    return {
        QStringLiteral("KIV_LEAS"),             // the LEA directory
        QStringLiteral("OZR_MULV_FORMS"),       // the forms catalogue
        QStringLiteral("TABLE_INFO"),           // the layout cells of the entry screens
        QStringLiteral("PY_CORRECTION_REASON"), // the prior-year correction reason codes
        QStringLiteral("KivNps"),               // the provider directories
        QStringLiteral("KivNpa"),
        QStringLiteral("KivLci"),
        QStringLiteral("Param"),                // the rates of the funding formulas
        QStringLiteral("LeaSelpaParams"),
    };
}

bool isReferenceTable(const QString& tableName)
{
    return referenceTables().contains(tableName, Qt::CaseInsensitive);
}

} // namespace app
