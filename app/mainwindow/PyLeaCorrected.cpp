/*
 * Keeps the correction mark of LEA rows in step with the status rows of their forms.
 * recomputeForList first works out which LEAs and which forms the user's current list stands for,
 * then sets the whole set with one UPDATE; a combination without a list changes nothing.
 * recomputeForLea does the same for a single LEA but looks at every form. The SQL uses positional
 * placeholders, so each condition travels with its values and the order of joining them matters.
 */
#include "app/mainwindow/PyLeaCorrected.h"

#include "app/mainwindow/SqlQuery.h"
#include "core/LeaDirectory.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"

#include <QStringList>

#include <optional>

namespace app::PyLeaCorrected {

namespace {

// An empty result means no restriction on the form number, not that no form counts;
// recomputeForList leaves out the FORM_NO condition for it. A form may stand in more than one
// group, as 510 does.
QList<qint32> formsOf(FormGroup group)
{
    switch (group) {
    case FormGroup::District:
        return {21, 22, 24, 25, 92, 115, 500, 510, 519};
    case FormGroup::CountyOffice:
        return {23, 26, 88, 91, 510, 515};
    case FormGroup::Tax:
        return {29, 30, 89};
    case FormGroup::Charter:
        return {41, 50, 51, 507, 511, 512, 513, 514};
    case FormGroup::Selpa:
        return {100, 102, 502};
    case FormGroup::AnyForm:
        return {};
    }
    return {};
}

// The first checked item decides. The county office and auditor marks are not looked at, so with
// only one of those checked there is no group and nothing is updated.
std::optional<FormGroup> districtUserGroup(const LeaKindChecks& checks)
{
    if (checks.schoolDistrict)
        return FormGroup::District;
    if (checks.charter)
        return FormGroup::Charter;
    if (checks.selpa)
        return FormGroup::Selpa;
    return std::nullopt;
}

std::optional<FormGroup> countyUserGroup(const LeaKindChecks& checks)
{
    if (checks.coe)
        return FormGroup::CountyOffice;
    if (checks.schoolDistrict)
        return FormGroup::District;
    if (checks.charter)
        return FormGroup::Charter;
    if (checks.countyAuditor)
        return FormGroup::Tax;
    if (checks.selpa)
        return FormGroup::Selpa;
    return std::nullopt;
}

struct Recompute {
    // The text is put after an AND without parentheses, so it may join its conditions with AND
    // only. A bare OR would reach LEAs of other fiscal years.
    SqlQuery leas; // conditions on KIV_LEAS beyond the fiscal year
    FormGroup group;
};

// Takes two values, the region and then the county. Only the first two characters of the region
// count: "AB01" and "AB07" match within one county.
const QString SameRegion = QStringLiteral("substr(SELPA_AU_REGION, 1, 2) = substr(?, 1, 2) AND COUNTY_ID = ?");

// The LEAs of the list and the forms that judge them; nothing for a pair of
// logged-on group and kind that has no list of its own. The LEAs are those of
// the user's own county, district and school (`own`), as the list is.
std::optional<Recompute> recomputeOf(
    const core::clsGlobalParam& c, const core::clsGlobalParam& own, const LeaKindChecks& checks)
{
    const qint32 logon = c.LogonUserGroup;
    const qint32 kind = c.UserGroup;
    // Neither the kind on show nor the check marks matter for this group: the list is the user's
    // one school.
    if (logon == 4) {
        return Recompute{{QStringLiteral("SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ? AND LEA_TYPE = 4"),
                             {own.SchoolId, own.DistrictID, own.CountyID}},
            FormGroup::AnyForm};
    }
    if (logon == 5)
        return Recompute{{SameRegion, {c.AURegion, own.CountyID}}, FormGroup::Selpa};
    if (logon == 3) {
        const std::optional<FormGroup> group = districtUserGroup(checks);
        if (!group)
            return std::nullopt;
        if (kind == 3 || kind == 4) {
            // The kind doubles as the LEA_TYPE value. With kind 4, county 10, district 62000 and
            // the charter item checked, the values are 10, 62000, 4 and the charter forms judge
            // the rows.
            return Recompute{{QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = ?"),
                                 {own.CountyID, own.DistrictID, kind}},
                *group};
        }
        if (kind == 5)
            return Recompute{{SameRegion, {c.AURegion, own.CountyID}}, *group};
        return std::nullopt;
    }
    if (logon == 2 || logon == 7) {
        const std::optional<FormGroup> group = countyUserGroup(checks);
        if (!group)
            return std::nullopt;
        // Kinds 2 and 7 mean the county's own row, found by its district number. Kinds 3 and 4
        // take all LEAs of that type in the county, and kind 5 all those with a SELPA region.
        switch (kind) {
        case 2:
        case 7:
            return Recompute{
                {QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"), {own.CountyID, own.DistrictID}}, *group};
        case 3:
        case 4:
            return Recompute{{QStringLiteral("COUNTY_ID = ? AND LEA_TYPE = ?"), {own.CountyID, kind}}, *group};
        case 5:
            return Recompute{
                {QStringLiteral("COUNTY_ID = ? AND SELPA_DISTRICTREGION IS NOT NULL"), {own.CountyID}}, *group};
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

int recomputeForList(platform::db::Connection& connection, const core::clsGlobalParam& context,
    const core::clsGlobalParam& own, const LeaKindChecks& checks)
{
    const std::optional<Recompute> recompute = recomputeOf(context, own, checks);
    if (!recompute)
        return 0;

    // One statement: every LEA of the list is set, or none is.
    QString corrected = QStringLiteral(
        "EXISTS (SELECT 1 FROM LEA_FORMS_STATUS S WHERE S.FISCAL_YEAR = KIV_LEAS.FISCAL_YEAR AND S.PERIOD_ID = ? "
        "AND S.COUNTY_ID = KIV_LEAS.COUNTY_ID AND S.SCHOOL_DISTRICT_ID = KIV_LEAS.SCHOOL_DISTRICT_ID "
        "AND S.SCHOOL_ID = KIV_LEAS.SCHOOL_ID AND S.PY_FORMS_CORRECTED = 'Yes'");
    // The values must follow the placeholders from left to right: period, forms, year, LEA
    // conditions. For the tax forms, period 2, year 2024, county 10 and district 10010 they are 2,
    // 29, 30, 89, 2024, 10, 10010.
    std::vector<platform::Value> params{context.ReportPeriod};
    const QList<qint32> forms = formsOf(recompute->group);
    if (!forms.isEmpty()) {
        QStringList marks;
        for (qint32 form : forms) {
            marks.append(QStringLiteral("?"));
            params.push_back(form);
        }
        corrected += QStringLiteral(" AND S.FORM_NO IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    corrected += QLatin1Char(')');
    params.push_back(context.ReportYear);
    params.insert(params.end(), recompute->leas.params.begin(), recompute->leas.params.end());
    // ELSE 'No' also clears marks that no longer hold. Both texts go in through one arg call, so
    // neither is searched for the other's place marker.
    return connection.execute(QStringLiteral("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = CASE WHEN %1 THEN 'Yes' ELSE 'No' "
                                             "END WHERE FISCAL_YEAR = ? AND %2")
                                  .arg(corrected, recompute->leas.sql),
        params);
}

bool recomputeForLea(platform::db::Connection& connection, qint32 fiscalYear, qint32 period, qint32 countyId,
    qint32 districtId, qint32 schoolId)
{
    // The query yields 1 when at least one row matches and Null when none does, so a value that is
    // not Null means corrected. The period stands fourth among the values, as in the SQL, not
    // third as in the parameters.
    const bool corrected
        = !connection
               .scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE PY_FORMS_CORRECTED = 'Yes' "
                                      "AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                      "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
                   {fiscalYear, countyId, districtId, period, schoolId})
               .isNull();
    core::LeaDirectory::setPyLeaCorrected(connection, {fiscalYear, countyId, districtId, schoolId}, corrected);
    return corrected;
}

} // namespace app::PyLeaCorrected
