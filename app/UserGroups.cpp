/*
 * Translates between user group codes and their captions by searching one constant table. Both
 * lookups and the list of captions read that same table, so a new group needs just one entry here.
 */
#include "app/UserGroups.h"

#include <array>

namespace app::UserGroups {

namespace {

struct Group {
    qint32 code;
    const char* caption;
};

// In the order of the contact dialog's list.
constexpr std::array kGroups{
    Group{CountyOffice, "County Office"},
    Group{CountyAuditor, "County Auditor"},
    Group{SchoolDistrict, "School District"},
    Group{CharterSchool, "Charter School"},
    Group{Selpa, "SELPA"},
};

} // namespace

QString captionOf(qint32 code)
{
    for (const Group& group : kGroups) {
        if (group.code == code)
            return QLatin1String(group.caption);
    }
    return QString();
}

qint32 codeOf(const QString& caption)
{
    for (const Group& group : kGroups) {
        if (caption == QLatin1String(group.caption))
            return group.code;
    }
    return 0;
}

QStringList listCaptions()
{
    QStringList captions;
    for (const Group& group : kGroups)
        captions.append(QLatin1String(group.caption));
    return captions;
}

} // namespace app::UserGroups
