#pragma once

#include "exchange/SelpaRegionLeas.h"
#include "platform/value/Value.h"

#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace exchange {

// The LEAs whose rows a text data file may bring in for the logged-on user,
// as the user's LEA list holds them. A district user brings in those of the
// district it logged on for (school 0) and of the schools the LEA directory
// lists under that district for the working year; a district that
// administers a SELPA also the SELPA programs of its region's LEAs. A
// charter school user brings in its own school's rows, under the county and
// the district the directory lists the school with. The directory checks of
// the keys alone hold the other user groups: a county office reaches every
// LEA of its county, a county auditor and a SELPA their programs' LEAs.
// Built once per file; answering reads nothing, so the check's worker
// threads may ask at once.
class TextImportScope {
public:
    TextImportScope(const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection);

    // Why a row keyed to this county, district and school (Null where the
    // program has no such column) is outside the scope, naming its LEA as
    // the row writes it; nothing for a row inside it.
    std::optional<QString> refusal(const platform::Value& county, const platform::Value& district,
        const platform::Value& school) const;

private:
    bool allows(const platform::Value& county, const platform::Value& district, const platform::Value& school) const;

    qint32 m_group;
    qint32 m_county;
    QSet<std::pair<qint64, qint64>> m_own; // the user's own LEAs of its county, by district and school
    bool m_selpaProgram = false;
    SelpaRegionLeas m_region; // of a district that administers a SELPA, for a SELPA program
};

} // namespace exchange
