/*
 * Turns the chosen contact row into the working context of a logon. The fields are reset, the
 * contact is copied, and the lookups in KIV_LEAS then use the ids and the user group just copied
 * together with the report year already in the context. Each of these reading steps runs under
 * skipOnFailure, so one failed lookup does not stop the ones after it. The period is settled next,
 * and the Logon and Edit copies are taken last from the finished values.
 */
#include "app/LogonContext.h"

#include "app/UserGroups.h"
#include "app/modMain.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ProgramAbort.h"

#include <functional>
#include <memory>

namespace app {

namespace {

using platform::Value;
using platform::db::Recordset;

using namespace UserGroups;

// Runs one step of the logon; a step that fails is passed over.
void skipOnFailure(const std::function<void()>& step)
{
    // The abort handler stands before the general one so that a program abort still reaches the
    // caller, while other standard exceptions end only the current step.
    try {
        step();
    } catch (const platform::errors::ProgramAborted&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Queries through the shared gAdoUtils; the caller owns the recordset it gets.
std::unique_ptr<Recordset> lookup(const QString& sql, const std::vector<Value>& params)
{
    return core::gAdoUtils->getNewRecordSet(sql, params);
}

QString textOf(const Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

// ReportYear and ReportPeriod are left alone: the lookups that follow need the year, and
// fillLogonContext adjusts the period itself.
void resetLogonFields(core::clsGlobalParam& context)
{
    context.logonUserid = 0;
    context.Username.clear();
    context.CountyName.clear();
    context.UserCountyName.clear();
    context.CountyID = 0;
    context.DistrictID = 0;
    context.UserGroup = 0;
    context.LogonUserGroup = 0;
    context.SchoolId = 0;
    context.UserPhone.clear();
    context.UserFax.clear();
    context.UserEMail.clear();
    context.lnglogonCounty = 0;
    context.lnglogonDistrict = 0;
    context.lnglogonSchool = 0;
    context.EditSchoolName.clear();
    context.bSelpaAu = false;
    context.bDifferentSelpaLocation = false;
    context.AURegion.clear();
    context.AuCountyId = 0;
    context.AuName.clear();
    context.UserDistrictName.clear();
    context.DistrictName.clear();
    context.PeriodText.clear();
    context.LogonCountyID = 0;
    context.LogonDistrictID = 0;
    context.LogonCountyName.clear();
    context.LogonDistrictName.clear();
    context.EditCounty = 0;
    context.EditDistrict = 0;
    context.EditSchool = 0;
    context.EditContact.clear();
    context.EditDistrictName.clear();
}

// A read that throws ends the copy there, so the fields after it keep their reset values. The
// lnglogon fields come last because they repeat the ids read above them.
void copyContact(core::clsGlobalParam& context, const Recordset& contact)
{
    context.logonUserid = contact.value(QStringLiteral("id")).toLong();
    context.Username = textOf(contact.value(QStringLiteral("CONTACT")));
    context.CountyName = textOf(contact.value(QStringLiteral("COUNTY")));
    context.UserCountyName.clear();
    context.CountyID = contact.value(QStringLiteral("COUNTY_ID")).toLong();
    context.DistrictID = contact.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong();
    context.UserGroup = contact.value(QStringLiteral("USER_GROUP")).toLong();
    context.LogonUserGroup = context.UserGroup;
    context.SchoolId = contact.value(QStringLiteral("SCHOOL_ID")).toLong();
    context.UserPhone = textOf(contact.value(QStringLiteral("PHONE")));
    context.UserFax = textOf(contact.value(QStringLiteral("FAX")));
    context.UserEMail = textOf(contact.value(QStringLiteral("EMAIL")));
    context.lnglogonCounty = context.CountyID;
    context.lnglogonDistrict = context.DistrictID;
    context.lnglogonSchool = context.SchoolId;
}

// The school is found by its id and the year alone. Without a row EditSchoolName stays empty.
void readSchoolName(core::clsGlobalParam& context)
{
    const auto school = lookup(QStringLiteral("SELECT SCHOOL_NAME FROM KIV_LEAS WHERE SCHOOL_ID = ? AND FISCAL_YEAR = ?"),
        {context.SchoolId, context.ReportYear});
    if (!school->eof())
        context.EditSchoolName = textOf(school->value(0));
}

// Needs both the district and the school id to match a row of LEA_TYPE 5. Without one, bSelpaAu
// stays false and the names stay empty.
void readSelpaFacts(core::clsGlobalParam& context)
{
    const auto unit = lookup(QStringLiteral("SELECT DISTINCT SELPA_AU_REGION, SCHOOL_DISTRICT_NAME FROM KIV_LEAS "
                                            "WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND LEA_TYPE = 5 "
                                            "AND FISCAL_YEAR = ?"),
        {context.DistrictID, context.SchoolId, context.ReportYear});
    if (unit->eof())
        return;
    context.AURegion = textOf(unit->value(QStringLiteral("SELPA_AU_REGION")));
    context.bSelpaAu = true;
    context.AuName = textOf(unit->value(QStringLiteral("SCHOOL_DISTRICT_NAME")));
}

// Looks first for a row of LEA_TYPE 5 under the district. If there is one, the district counts as
// the administrative unit itself and the second query is not run, so bDifferentSelpaLocation stays
// false.
void readDistrictFacts(core::clsGlobalParam& context)
{
    const auto selpa = lookup(QStringLiteral("SELECT DISTINCT SELPA_AU_REGION FROM KIV_LEAS "
                                             "WHERE SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 5 AND FISCAL_YEAR = ?"),
        {context.DistrictID, context.ReportYear});
    if (!selpa->eof()) {
        context.AURegion = textOf(selpa->value(0));
        context.bSelpaAu = true;
        return;
    }
    const auto district = lookup(QStringLiteral("SELECT DISTINCT SELPA_AU_REGION, AU_COUNTY FROM KIV_LEAS "
                                                "WHERE SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 3 AND FISCAL_YEAR = ?"),
        {context.DistrictID, context.ReportYear});
    if (district->eof())
        return;
    context.AURegion = textOf(district->value(QStringLiteral("SELPA_AU_REGION")));
    const Value auCounty = district->value(QStringLiteral("AU_COUNTY"));
    // With CountyID 19, an AU_COUNTY of 30 sets the flag, while 19 or Null leaves it false.
    if (!auCounty.isNull() && auCounty.toLong() != context.CountyID)
        context.bDifferentSelpaLocation = true;
}

void readCountyOfficeFacts(core::clsGlobalParam& context)
{
    // The county is bound twice, once to find the office and once to drop rows whose AU_COUNTY is
    // the same county. A Null AU_COUNTY fails the <> test as well, so a row found here always
    // holds another county.
    const auto office = lookup(QStringLiteral("SELECT AU_COUNTY FROM KIV_LEAS WHERE COUNTY_ID = ? "
                                              "AND AU_COUNTY <> ? AND LEA_TYPE = 2 AND FISCAL_YEAR = ?"),
        {context.CountyID, context.CountyID, context.ReportYear});
    if (office->eof())
        return;
    context.AuCountyId = office->value(0).toLong();
    context.bDifferentSelpaLocation = true;
}

} // namespace

// The id is bound as text. Of several open rows, the one with the lowest SCHOOL_ID gives the name.
QString getDistrictName(const core::clsGlobalParam& context, const Value& distid)
{
    core::clsDataAccess access;
    const auto names = access.GetRecordset(
        QStringLiteral("SELECT SCHOOL_DISTRICT_NAME FROM KIV_LEAS WHERE SCHOOL_DISTRICT_ID = ? "
                       "AND STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? ORDER BY SCHOOL_ID LIMIT 1"),
        {Value(distid.toString()), context.ReportYear}, core::gConnectionString, &core::gAdoUtils->Conn());
    return names->eof() ? QString() : textOf(names->value(0));
}

void fillLogonContext(core::clsGlobalParam& context, const Recordset& contact)
{
    resetLogonFields(context);
    // Must run before the other steps, which read the ids and the LogonUserGroup it sets.
    skipOnFailure([&] { copyContact(context, contact); });
    skipOnFailure([&] { readSchoolName(context); });
    skipOnFailure([&] {
        switch (context.LogonUserGroup) {
        case Selpa:
            readSelpaFacts(context);
            break;
        case SchoolDistrict:
            readDistrictFacts(context);
            break;
        case CountyOffice:
            readCountyOfficeFacts(context);
            break;
        default:
            break;
        }
    });
    // Comes after copyContact, which supplies the group, and before PeriodText is made from
    // ReportPeriod. The change to gPeriodMode is global and outlasts this call, so the next logon
    // finds "3" there unless the mode is set again.
    if (core::gPeriodMode == QLatin1String("PY_P2")
        && (context.LogonUserGroup == Selpa || context.LogonUserGroup == CountyAuditor)) {
        context.ReportPeriod = 3;
        core::gPeriodMode = QStringLiteral("3");
    }
    skipOnFailure([&] {
        // A district id below 1, such as 0 for a contact without a district, gets the fixed title
        // and no lookup.
        context.UserDistrictName = context.DistrictID < 1 ? QStringLiteral("County Superintendent")
                                                          : getDistrictName(context, context.DistrictID);
        context.DistrictName = context.UserDistrictName;
    });
    // A period of zero or less becomes 1 before its text is made.
    if (context.ReportPeriod <= 0)
        context.ReportPeriod = 1;
    context.PeriodText = modMain::periodText(context.ReportPeriod);
    // These copies are taken only now because CountyName, DistrictName and the ids are filled by
    // the steps above; taken earlier, they would hold the reset values.
    context.LogonCountyID = context.CountyID;
    context.LogonDistrictID = context.DistrictID;
    context.LogonCountyName = context.CountyName;
    context.LogonDistrictName = context.DistrictName;
    context.EditCounty = context.CountyID;
    context.EditDistrict = context.DistrictID;
    context.EditSchool = context.SchoolId;
    context.EditContact = context.Username;
    context.EditDistrictName = context.DistrictName;
}

} // namespace app
