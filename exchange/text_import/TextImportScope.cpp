#include "exchange/text_import/TextImportScope.h"

#include "core/LeaDirectory.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "printing/CertificationTexts.h"

namespace exchange {

using core::LeaDirectory::CharterSchoolUser;
using core::LeaDirectory::SchoolDistrictUser;

TextImportScope::TextImportScope(
    const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection)
    : m_group(context.LogonUserGroup), m_county(context.CountyID), m_district(context.LogonDistrictID),
      m_school(context.lnglogonSchool)
{
    if (m_group != SchoolDistrictUser || !context.bSelpaAu)
        return;
    const platform::Value formNo = connection.scalar(
        QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE"), {formName});
    m_selpaProgram = !formNo.isNull() && isSelpaProgram(formNo.toLong());
    if (m_selpaProgram)
        m_region = SelpaRegionLeas::administeredBy(connection, m_district, context.AURegion);
}

bool TextImportScope::allows(qint32 county, qint32 district, qint32 school) const
{
    switch (m_group) {
    case SchoolDistrictUser:
        return (county == m_county && district == m_district) || (m_selpaProgram && m_region.contains(district, school));
    case CharterSchoolUser:
        return county == m_county && school == m_school;
    default:
        return true; // the directory checks of the keys hold the other user groups
    }
}

std::optional<QString> TextImportScope::refusal(
    const platform::Value& county, const platform::Value& district, const platform::Value& school) const
{
    const auto number = [](const platform::Value& v) { return v.isNull() || v.isEmpty() ? -1 : v.toLong(); };
    if (allows(number(county), number(district), number(school)))
        return std::nullopt;
    return QStringLiteral("the row is of LEA %1, which is outside the LEAs of the logged-on user")
        .arg(printing::certification::cdsCode(county.toLong(), district.toLong(), school.toLong()));
}

} // namespace exchange
