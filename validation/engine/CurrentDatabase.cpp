#include "validation/engine/CurrentDatabase.h"

#include "validation/modGeneralRoutines.h"

#include "platform/db/ConnectionString.h"

namespace ruleforge {

void openCurrentDatabase(platform::db::Connection& connection)
{
    platform::db::openConnectionString(connection, modGeneralRoutines::CurrentConnectionString());
}

} // namespace ruleforge
