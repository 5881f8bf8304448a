#include "exchange/text_import/TextImportScope.h"

#include "core/LeaDirectory.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <cmath>
#include <limits>

namespace exchange {

using core::LeaDirectory::CharterSchoolUser;
using core::LeaDirectory::SchoolDistrictUser;
using platform::Value;

namespace {

// The whole number a key value holds; nothing for one that holds none (an
// empty value, a fraction, a text that is not a number), which no LEA has.
std::optional<qint64> wholeNumberOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Long:
        return value.toLong();
    case Value::Type::Double: {
        const double number = value.toDouble();
        if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 9.0e15)
            return std::nullopt;
        return qint64(number);
    }
    case Value::Type::String: {
        bool whole = false;
        const qint64 number = value.toString().trimmed().toLongLong(&whole);
        return whole ? std::optional(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A part of an LEA's code as the row writes it: a whole number not below 0
// padded to the code's digits, anything else as it reads.
QString codePart(const Value& value, int digits)
{
    const std::optional<qint64> number = wholeNumberOf(value);
    if (number && *number >= 0)
        return QStringLiteral("%1").arg(*number, digits, 10, QLatin1Char('0'));
    return value.toString();
}

} // namespace

TextImportScope::TextImportScope(
    const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection)
    : m_group(context.LogonUserGroup), m_county(context.CountyID)
{
    const QString openRows = QStringLiteral(" FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND STAT_TYPE = 'OPEN' AND COUNTY_ID = ?");
    if (m_group == SchoolDistrictUser) {
        m_own.insert({context.LogonDistrictID, 0});
        platform::db::Statement schools(connection, QStringLiteral("SELECT SCHOOL_ID") + openRows
                                                        + QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4"));
        schools.bindAll({context.ReportYear, m_county, context.LogonDistrictID});
        while (schools.step())
            m_own.insert({context.LogonDistrictID, schools.value(0).toLong()});
    } else if (m_group == CharterSchoolUser) {
        platform::db::Statement districts(connection, QStringLiteral("SELECT SCHOOL_DISTRICT_ID") + openRows
                                                          + QStringLiteral(" AND SCHOOL_ID = ? AND LEA_TYPE = 4"));
        districts.bindAll({context.ReportYear, m_county, context.lnglogonSchool});
        while (districts.step())
            m_own.insert({districts.value(0).toLong(), context.lnglogonSchool});
    }
    if (m_group != SchoolDistrictUser || !context.bSelpaAu)
        return;
    const Value formNo = connection.scalar(
        QStringLiteral("SELECT FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE"), {formName});
    m_selpaProgram = !formNo.isNull() && isSelpaProgram(formNo.toLong());
    if (m_selpaProgram)
        m_region = SelpaRegionLeas::administeredBy(connection, context.LogonDistrictID, context.AURegion);
}

bool TextImportScope::allows(const Value& county, const Value& district, const Value& school) const
{
    if (m_group != SchoolDistrictUser && m_group != CharterSchoolUser)
        return true; // the directory checks of the keys hold the other user groups
    const std::optional<qint64> countyId = wholeNumberOf(county);
    const std::optional<qint64> districtId = wholeNumberOf(district);
    // A program without a school column is kept by the district itself.
    const std::optional<qint64> schoolId = school.isNull() ? std::optional<qint64>(0) : wholeNumberOf(school);
    if (!countyId || !districtId || !schoolId)
        return false;
    if (*countyId == m_county && m_own.contains({*districtId, *schoolId}))
        return true;
    const auto fits = [](qint64 id) { return id >= std::numeric_limits<qint32>::min() && id <= std::numeric_limits<qint32>::max(); };
    return m_selpaProgram && fits(*districtId) && fits(*schoolId) && m_region.contains(qint32(*districtId), qint32(*schoolId));
}

std::optional<QString> TextImportScope::refusal(const Value& county, const Value& district, const Value& school) const
{
    if (allows(county, district, school))
        return std::nullopt;
    QString lea = codePart(county, 2) + QLatin1Char('-') + codePart(district, 5);
    if (!school.isNull() && !school.isEmpty() && wholeNumberOf(school) != std::optional<qint64>(0))
        lea += QLatin1Char('-') + codePart(school, 7);
    return QStringLiteral("the row is of LEA %1, which is outside the LEAs of the logged-on user").arg(lea);
}

} // namespace exchange
