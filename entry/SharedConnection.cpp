/*
 * Lends out the connection owned through gAdoUtils, and throws instead of dereferencing a null
 * pointer when that object is not set.
 */
#include "entry/SharedConnection.h"

#include "core/Globals.h"
#include "platform/errors/AppError.h"

namespace entry {

platform::db::Connection& sharedConnection()
{
    if (!core::gAdoUtils)
        throw platform::errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    return core::gAdoUtils->Conn();
}

} // namespace entry
