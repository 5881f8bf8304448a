/*
 * Builds the list from each library's own run-time version call rather than its header macros,
 * which would name the copy compiled against.
 */
#include "platform/about/LibraryVersions.h"

#include <curl/curl.h>
#include <sodium.h>
#include <sqlite3.h>

#include <QtGlobal>

namespace platform {

QStringList libraryVersions()
{
    return {
        QStringLiteral("Qt ") + QLatin1String(qVersion()),
        QStringLiteral("SQLite ") + QLatin1String(sqlite3_libversion()),
        QStringLiteral("libsodium ") + QLatin1String(sodium_version_string()),
        QStringLiteral("libcurl ") + QLatin1String(curl_version_info(CURLVERSION_NOW)->version),
    };
}

} // namespace platform
