/*
 * Describes the fields of clsGlobalParam as a table, so that a test can loop over them instead of
 * naming each one. field() turns a pointer to member of some type into a FieldCase whose functions
 * hide that type, and globalParamFields() lists the cases. A typical loop sets a field from a
 * seed, copies the context, and checks equal against the copied flag.
 */
#pragma once

#include "core/clsGlobalParam.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

namespace tests {

using core::clsGlobalParam;

// One field of the context: how to give it a value, and whether CopyTo carries it.
struct FieldCase {
    const char* name;
    bool copied;
    std::function<void(clsGlobalParam&, int seed)> set;
    std::function<bool(const clsGlobalParam&, const clsGlobalParam&)> equal;
    // The field's value as text, for the messages of a failed comparison.
    std::function<QString(const clsGlobalParam&)> text;
};

// T is deduced from the member pointer, and if constexpr keeps just the branch for that type, so
// one template serves texts, dates, flags and numbers.
template <typename T>
inline FieldCase field(const char* name, bool copied, T clsGlobalParam::*member)
{
    FieldCase c;
    c.name = name;
    c.copied = copied;
    // The value depends on the seed alone: 7 gives "text 7", 2000-01-08 07:00, true or the number
    // 7. Seeds start at 0, as a negative one can give an invalid hour. A bool knows only odd and
    // even, so two contexts that must differ in every field need one odd and one even seed.
    c.set = [member](clsGlobalParam& context, int seed) {
        if constexpr (std::is_same_v<T, QString>)
            context.*member = QStringLiteral("text %1").arg(seed);
        else if constexpr (std::is_same_v<T, QDateTime>)
            context.*member = QDateTime(QDate(2000, 1, 1).addDays(seed), QTime(seed % 24, 0));
        else if constexpr (std::is_same_v<T, bool>)
            context.*member = seed % 2 == 1;
        else
            context.*member = T(seed);
    };
    c.equal = [member](const clsGlobalParam& a, const clsGlobalParam& b) { return a.*member == b.*member; };
    c.text = [member](const clsGlobalParam& context) {
        if constexpr (std::is_same_v<T, QString>)
            return context.*member;
        else if constexpr (std::is_same_v<T, QDateTime>)
            return (context.*member).toString(Qt::ISODate);
        else
            return QString::number(context.*member);
    };
    return c;
}

// The name is both turned into text and used as the member, so the two cannot drift apart, and a
// renamed member stops the build here.
#define COPIED(name) field(#name, true, &clsGlobalParam::name)
#define KEPT(name) field(#name, false, &clsGlobalParam::name)

// The 77 fields in declared order.
inline const std::vector<FieldCase>& globalParamFields()
{
    // Built on the first call and shared afterwards. A field added to clsGlobalParam has to be
    // entered here by hand, as COPIED or KEPT to match what CopyTo does with it.
    static const std::vector<FieldCase> fields = {
        COPIED(logonUserid), COPIED(UserGroup), COPIED(LogonUserGroup), COPIED(Username), COPIED(CountyName),
        COPIED(UserCountyName), COPIED(DistrictName), COPIED(DistrictType), COPIED(ResDistrictType),
        COPIED(formname), COPIED(FormDisplayName), COPIED(FormGroupName), COPIED(ReportYear),
        COPIED(ReportPeriod), COPIED(PeriodText), COPIED(CountyID), COPIED(DistrictID), COPIED(FiscalYearText),
        COPIED(LogonCountyID), COPIED(LogonDistrictID), COPIED(LogonCountyName), COPIED(LogonDistrictName),
        COPIED(LogonSchoolName), COPIED(SchoolId), COPIED(RescountyId), COPIED(ResCountyName),
        COPIED(ReschdistId), COPIED(ResDistName), COPIED(UserDistrictName), COPIED(FormNo), COPIED(NumRecord),
        COPIED(NumError), COPIED(NumWarning), COPIED(EditCheckDate), COPIED(LastModifiedDate), KEPT(CertKey),
        COPIED(UserPhone), COPIED(UserFax), COPIED(UserEMail), COPIED(FormTitle), COPIED(FormDisplayTitle),
        COPIED(LocCountyID), COPIED(EditCounty), COPIED(EditDistrict), COPIED(EditSchool),
        COPIED(EditSchoolName), COPIED(EditDistrictName), COPIED(SchoolName), COPIED(EditContact),
        COPIED(GradeEditLow), COPIED(GradeEditHigh), COPIED(BasePath), COPIED(SplRLAdj), COPIED(SmallDistrict),
        COPIED(LastExportDate), COPIED(LastImportDate), COPIED(PyReasonCode), COPIED(PyCorrectionNote),
        COPIED(PyFormsCorrected), COPIED(AllCharterDistrict), COPIED(RocpId), COPIED(RocpType),
        COPIED(SmallRocp), KEPT(IsNSSPYFieldsOpen), COPIED(AttSdBlockRocp), COPIED(AttCoeBlockRocp),
        COPIED(CSPSequence), COPIED(AURegion), COPIED(ReconciliationMode), COPIED(ForecastingMode),
        KEPT(bSelpaAu), KEPT(bDifferentSelpaLocation), KEPT(AuCountyId), COPIED(AuName),
        COPIED(lnglogonCounty), COPIED(lnglogonDistrict), COPIED(lnglogonSchool),
    };
    return fields;
}

#undef COPIED
#undef KEPT

} // namespace tests
