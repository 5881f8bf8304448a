#pragma once

#include "core/LeaDirectory.h"

#include <QString>
#include <QStringList>

#include <QtGlobal>

// The user groups of contacts: the captions of the contact dialog's list for
// the codes that CONTACTS.USER_GROUP and the working context hold
// (core::LeaDirectory::UserGroupCode).
namespace app::UserGroups {

inline constexpr qint32 CountyOffice = core::LeaDirectory::CountyOfficeUser;
inline constexpr qint32 SchoolDistrict = core::LeaDirectory::SchoolDistrictUser;
inline constexpr qint32 CharterSchool = core::LeaDirectory::CharterSchoolUser;
inline constexpr qint32 Selpa = core::LeaDirectory::SelpaUser;
inline constexpr qint32 CountyAuditor = core::LeaDirectory::CountyAuditorUser;

// "County Office", "School District", "Charter School", "SELPA" or
// "County Auditor"; empty for any other code.
QString captionOf(qint32 code);
// The code of a caption (exact text); 0 for any other text.
qint32 codeOf(const QString& caption);
// The captions in the order of the contact dialog's list: "County Office",
// "County Auditor", "School District", "Charter School", "SELPA".
QStringList listCaptions();

} // namespace app::UserGroups
