#include "exchange/text_import/TextImportScope.h"

#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/LeaListQuery.h"
#include "core/LeaDirectory.h"
#include "core/clsGlobalParam.h"
#include "exchange/SelpaRegionLeas.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QStringList>

#include <cmath>

namespace exchange {

using core::LeaDirectory::CharterSchoolUser;
using core::LeaDirectory::CountyAuditorUser;
using core::LeaDirectory::CountyOfficeUser;
using core::LeaDirectory::SchoolDistrictUser;
using core::LeaDirectory::SelpaUser;
using platform::Value;

namespace {

// The kinds of LEA list the main window shows that this scope reads.
constexpr qint32 SelpaList = 5;
constexpr qint32 CountyAuditorList = 7;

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

bool isSelpaAllocation(const QString& formName)
{
    return formName.compare(QLatin1String("SPEDTAXALLOC"), Qt::CaseInsensitive) == 0
        || formName.compare(QLatin1String("SELPAADAALLOC"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString leaCodeText(const Value& county, const Value& district, const Value& school)
{
    QString lea = codePart(county, 2) + QLatin1Char('-') + codePart(district, 5);
    if (!school.isNull() && !school.isEmpty() && wholeNumberOf(school) != std::optional<qint64>(0))
        lea += QLatin1Char('-') + codePart(school, 7);
    return lea;
}

bool keepsRowsOfItsSchools(const QString& formName)
{
    static const QStringList programs{QStringLiteral("NSS"), QStringLiteral("BRL_SD_CSP_NEW"),
        QStringLiteral("FOSTERYOUTHNSHS"), QStringLiteral("AICF"), QStringLiteral("SPEDTAXALLOC"),
        QStringLiteral("SELPAADAALLOC")};
    return programs.contains(formName, Qt::CaseInsensitive);
}

size_t qHash(const TextImportScope::Lea& lea, size_t seed)
{
    return qHashMulti(seed, lea.county, lea.district, lea.school);
}

TextImportScope::TextImportScope(
    const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection)
    : m_formName(formName)
{
    platform::db::Statement catalogue(connection,
        QStringLiteral("SELECT FORM_NO, CHARTER, SELPA FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE"));
    catalogue.bindAll({formName});
    bool selpaProgram = false;
    if (catalogue.step()) {
        selpaProgram = isSelpaProgram(catalogue.value(0).toLong());
        const auto offered = [&catalogue](int kind) {
            return catalogue.value(kind).toString().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
        };
        // Opened only on a district's or a county office's row, and keyed under it.
        m_schoolZeroOnly = !offered(1) && !offered(2) && !app::opensOnCharterSchool(formName)
            && !keepsRowsOfItsSchools(formName);
    }

    const qint32 year = context.ReportYear;
    const qint32 county = context.LogonCountyID;
    switch (context.LogonUserGroup) {
    case SchoolDistrictUser:
        addLeas(connection, year, QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND (SCHOOL_ID = 0 OR LEA_TYPE = 4)"),
            {county, context.LogonDistrictID});
        if (selpaProgram && context.bSelpaAu)
            addListedLeas(connection, context, SelpaList);
        break;
    case CharterSchoolUser:
        addLeas(connection, year, QStringLiteral("COUNTY_ID = ? AND SCHOOL_ID = ? AND LEA_TYPE = 4"),
            {county, context.lnglogonSchool});
        break;
    case CountyOfficeUser:
        if (selpaProgram)
            addListedLeas(connection, context, SelpaList);
        else
            addLeas(connection, year, QStringLiteral("COUNTY_ID = ?"), {county});
        m_keeperOnly = isSelpaAllocation(formName);
        break;
    case SelpaUser:
        addListedLeas(connection, context, SelpaList);
        break;
    case CountyAuditorUser:
        addListedLeas(connection, context, CountyAuditorList);
        break;
    default:
        break;
    }
}

void TextImportScope::addLeas(
    platform::db::Connection& connection, qint32 year, const QString& conditions, const std::vector<Value>& params)
{
    std::vector<Value> bound{year};
    bound.insert(bound.end(), params.begin(), params.end());
    platform::db::Statement leas(connection,
        QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                       "AND STAT_TYPE = 'OPEN' AND ")
            + conditions);
    leas.bindAll(bound);
    while (leas.step())
        m_leas.insert({leas.value(0).toLong(), leas.value(1).toLong(), leas.value(2).toLong()});
}

void TextImportScope::addListedLeas(platform::db::Connection& connection, const core::clsGlobalParam& context, qint32 kind)
{
    app::LeaListScope list;
    list.logonUserGroup = context.LogonUserGroup;
    list.userGroup = kind;
    list.ownCountyId = context.LogonCountyID;
    list.ownDistrictId = context.LogonDistrictID;
    list.ownSchoolId = context.lnglogonSchool;
    list.reportYear = context.ReportYear;
    list.auRegion = context.AURegion;
    list.auCountyId = context.AuCountyId;
    list.selpaAu = context.bSelpaAu;
    list.districtType = context.DistrictType;
    const app::SqlQuery query = app::leaListQuery(connection, list);
    platform::db::Statement leas(
        connection, QStringLiteral("SELECT COUNTY_ID, DISTRICT_ID, SCHOOL_ID FROM (") + query.sql + QLatin1Char(')'));
    leas.bindAll(query.params);
    while (leas.step())
        m_leas.insert({leas.value(0).toLong(), leas.value(1).toLong(), leas.value(2).toLong()});
}

std::optional<QString> TextImportScope::refusal(const Value& county, const Value& district, const Value& school) const
{
    const std::optional<qint64> countyId = wholeNumberOf(county);
    const std::optional<qint64> districtId = wholeNumberOf(district);
    // A program without a school column is kept by the district itself.
    const std::optional<qint64> schoolId = school.isNull() ? std::optional<qint64>(0) : wholeNumberOf(school);
    if (countyId && districtId && schoolId) {
        if (m_schoolZeroOnly && *schoolId != 0) {
            return QStringLiteral("the row is of LEA %1, but %2 keeps every row under the district or county office "
                                  "itself, at school 0")
                .arg(leaCodeText(county, district, school), m_formName);
        }
        if (m_leas.contains({*countyId, *districtId, m_keeperOnly ? 0 : *schoolId}))
            return std::nullopt;
    }
    return QStringLiteral("the row is of LEA %1, which is outside the LEAs of the logged-on user")
        .arg(leaCodeText(county, district, school));
}

} // namespace exchange
