#pragma once

#include "platform/value/Value.h"

#include <QSet>
#include <QString>

#include <optional>

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Connection;
}

namespace exchange {

// An LEA as a row writes it ("51-61040-5130121", "51-61040" for school 0),
// each part a whole number not below 0 padded to the code's digits, any
// other value as it reads.
QString leaCodeText(const platform::Value& county, const platform::Value& district, const platform::Value& school);

// True for a program whose screen, opened on a district's or a county
// office's row, keeps rows of the schools under it: the small schools, the
// class size lines of grade S, the foster youth school, the county office's
// school rows of adults in correctional facilities, the SELPA allocations'
// administrative units.
bool keepsRowsOfItsSchools(const QString& formName);

// The LEAs whose rows a text data file may bring in for the logged-on user:
// the LEAs of the user's lists that the LEA directory holds open for the
// working year.
//   - A district user: its district and the schools the directory lists under
//     it; a district that administers a SELPA also, for a SELPA program, the
//     LEAs of its SELPA list.
//   - A charter school user: its school, under the county and each district
//     the directory lists it with.
//   - A county office: for a SELPA program the LEAs of its SELPA list (of any
//     county); for the other programs the LEAs of its county. Its SELPA
//     allocations are kept under its own district at the unit's school, an
//     LEA the directory does not hold: for them the district keeping the row
//     is held here, and the unit by the key check of the school.
//   - A SELPA: the LEAs of its region.
//   - A county auditor: the county office (the districts come in only as
//     residences).
//   - Any other user group: none.
// For every user group, a program whose screen keeps every row under the
// district or county office it opens for (no charter school or SELPA opens
// it, and it keeps no rows of its schools) takes rows of school 0 only.
// The lists are those of the LEA the user logged on for, whichever row the
// main window highlights. Built once per file; answering reads nothing, so
// the check's worker threads may ask at once.
class TextImportScope {
public:
    TextImportScope(const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection);

    // Why a row keyed to this county, district and school (Null where the
    // program has no such column) is outside the scope, naming its LEA as
    // the row writes it; nothing for a row inside it.
    std::optional<QString> refusal(const platform::Value& county, const platform::Value& district,
        const platform::Value& school) const;

    struct Lea {
        qint64 county = 0;
        qint64 district = 0;
        qint64 school = 0;
        bool operator==(const Lea&) const = default;
    };

private:
    // The open LEAs of the working year that meet the conditions.
    void addLeas(platform::db::Connection& connection, qint32 year, const QString& conditions,
        const std::vector<platform::Value>& params);
    // The LEAs of the logged-on user's list of the kind on show.
    void addListedLeas(platform::db::Connection& connection, const core::clsGlobalParam& context, qint32 kind);

    QString m_formName;
    QSet<Lea> m_leas;
    bool m_schoolZeroOnly = false; // the program keeps every row under its district or county office
    bool m_keeperOnly = false;     // the row's school is checked elsewhere: the district keeping it is held here
};

size_t qHash(const TextImportScope::Lea& lea, size_t seed = 0);

} // namespace exchange
