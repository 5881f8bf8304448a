#pragma once

#include "exchange/SelpaRegionLeas.h"
#include "platform/value/Value.h"

#include <QString>

#include <optional>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace exchange {

// The LEAs whose rows a text data file may bring in for the logged-on user.
// A district user brings in those of the district it logged on for and of
// its schools; a district that administers a SELPA also the SELPA programs
// of its region's LEAs. A charter school user brings in its own school's
// rows. The directory checks of the keys alone hold the other user groups:
// a county office reaches every LEA of its county, a county auditor and a
// SELPA their programs' LEAs. Built once per file; answering reads nothing,
// so the check's worker threads may ask at once.
class TextImportScope {
public:
    TextImportScope(const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection);

    // Why a row keyed to this county, district and school is outside the
    // scope, naming its LEA; nothing for a row inside it.
    std::optional<QString> refusal(const platform::Value& county, const platform::Value& district,
        const platform::Value& school) const;

private:
    bool allows(qint32 county, qint32 district, qint32 school) const;

    qint32 m_group;
    qint32 m_county;
    qint32 m_district;
    qint32 m_school;
    bool m_selpaProgram = false;
    SelpaRegionLeas m_region; // of a district that administers a SELPA, for a SELPA program
};

} // namespace exchange
