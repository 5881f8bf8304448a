/*
 * Turns a database error into the exception that ends the import run.
 */
#include "exchange/text_import/TextImportDatabaseFailure.h"

#include "platform/db/DbError.h"

namespace exchange {

void databaseFailed(const platform::db::DbError& failure)
{
    // toStdString encodes as UTF-8, which stopText relies on when decoding what().
    throw TextImportDatabaseFailure(
        QStringLiteral("the database could not write the file: %1").arg(failure.cause()).toStdString());
}

} // namespace exchange
