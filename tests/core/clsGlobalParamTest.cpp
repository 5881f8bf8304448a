#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/clsGlobalParam.h"
#include "platform/settings/Settings.h"

#include "tests/core/CoreTestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using core::clsGlobalParam;

namespace {

TEST(clsGlobalParam, NewContextHoldsTheFiscalYear)
{
    const clsGlobalParam context;
    EXPECT_EQ(context.ReportYear, 2017);
    EXPECT_EQ(context.FiscalYearText, "FY 2017-18");
    EXPECT_EQ(core::GetFiscalYearLabel(), "2017 - 18");
    EXPECT_FALSE(context.ReconciliationMode);
    EXPECT_FALSE(context.ForecastingMode);
    EXPECT_EQ(context.CertKey, 0);
    EXPECT_EQ(context.NumRecord, 0);
    EXPECT_TRUE(context.Username.isEmpty());
    EXPECT_FALSE(context.EditCheckDate.isValid());
}

TEST(clsGlobalParam, ExportPathFollowsBasePath)
{
    clsGlobalParam context;
    context.BasePath = "/srv/X";
    EXPECT_EQ(context.ExportPath(), "/srv/X/Export/");
    context.BasePath.clear();
    EXPECT_EQ(context.ExportPath(), "/Export/");
}

// Paths are read afresh on every call, from the setting "Database" when it is
// stored and from the program folder otherwise.
TEST(clsGlobalParam, DatabasePathComesFromTheSettingOrTheProgramFolder)
{
    clsGlobalParam context;
    platform::deleteSetting("OZR-KIV", "Setting", "Database");
    const QString fallback = core::programFolder() + "/Data/DIDEZI.db";
    EXPECT_EQ(context.RegMDBFile(), fallback);
    EXPECT_EQ(context.MDBFile(), fallback);

    ASSERT_TRUE(platform::saveSetting("OZR-KIV", "Setting", "Database", "/elsewhere/My Data.db"));
    EXPECT_EQ(context.RegMDBFile(), "/elsewhere/My Data.db");
    EXPECT_EQ(context.MDBFile(), "/elsewhere/My Data.db");
    platform::deleteSetting("OZR-KIV", "Setting", "Database");
    EXPECT_EQ(context.MDBFile(), fallback);
}

TEST(clsGlobalParam, ModeSwitchesChooseTheirOwnFiles)
{
    platform::deleteSetting("OZR-KIV", "Setting", "Database");
    clsGlobalParam context;
    context.BasePath = "/base";
    EXPECT_EQ(context.ReconMDBFile(), "/base/Data/DIDEZI_Recon.db");
    EXPECT_EQ(context.ForecastMDBFile(), core::programFolder() + "/Data/DIDEZI_Forecast2017-18.db");
    context.ForecastingMode = true;
    EXPECT_EQ(context.MDBFile(), context.ForecastMDBFile());
    context.ReconciliationMode = true;
    EXPECT_EQ(context.MDBFile(), "/base/Data/DIDEZI_Recon.db");
}

// One field of the context: how to give it a value, and whether CopyTo carries it.
struct FieldCase {
    const char* name;
    bool copied;
    std::function<void(clsGlobalParam&, int seed)> set;
    std::function<bool(const clsGlobalParam&, const clsGlobalParam&)> equal;
};

template <typename T>
FieldCase field(const char* name, bool copied, T clsGlobalParam::*member)
{
    FieldCase c;
    c.name = name;
    c.copied = copied;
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
    return c;
}

#define COPIED(name) field(#name, true, &clsGlobalParam::name)
#define KEPT(name) field(#name, false, &clsGlobalParam::name)

// The 77 fields in declared order.
const std::vector<FieldCase>& allFields()
{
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

TEST(clsGlobalParam, CopyToCarriesEveryFieldButFive)
{
    const auto& fields = allFields();
    ASSERT_EQ(fields.size(), 77u);
    ASSERT_EQ(std::count_if(fields.begin(), fields.end(), [](const FieldCase& f) { return f.copied; }), 72);

    // Source and target differ in every field (odd and even seeds differ for
    // Booleans too), so each comparison below tells whether the field moved.
    clsGlobalParam source;
    clsGlobalParam target;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].set(source, int(2 * i + 1));
        fields[i].set(target, int(2 * i + 2));
    }
    const clsGlobalParam targetBefore = target;
    source.CopyTo(target);

    for (const FieldCase& f : fields) {
        if (f.copied)
            EXPECT_TRUE(f.equal(target, source)) << f.name << " was not copied";
        else
            EXPECT_TRUE(f.equal(target, targetBefore) && !f.equal(target, source)) << f.name << " was copied";
    }
}

} // namespace
