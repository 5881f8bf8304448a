#pragma once

#include <QString>
#include <QStringList>

#include <QtGlobal>

// The user groups of contacts: the captions of the contact dialog's list and
// the codes that CONTACTS.USER_GROUP and the working context hold.
namespace app::UserGroups {

inline constexpr qint32 CountyOffice = 2;
inline constexpr qint32 SchoolDistrict = 3;
inline constexpr qint32 CharterSchool = 4;
inline constexpr qint32 Selpa = 5;
inline constexpr qint32 CountyAuditor = 7;

// "County Office", "School District", "Charter School", "SELPA" or
// "County Auditor"; empty for any other code.
QString captionOf(qint32 code);
// The code of a caption (exact text); 0 for any other text.
qint32 codeOf(const QString& caption);
// The captions in the order of the contact dialog's list: "County Office",
// "County Auditor", "School District", "Charter School", "SELPA".
QStringList listCaptions();

} // namespace app::UserGroups
