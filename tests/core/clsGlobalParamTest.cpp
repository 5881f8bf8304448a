/*
 * Checks the shared parameter object: its starting values, the paths it derives and the fields
 * that CopyTo carries. Paths come from BasePath, the stored setting "Database" or the program
 * folder, so the tests that read them delete the setting first to start from the fallback. The
 * copy test works through a table of field accessors and compares each field before and after the
 * copy.
 */
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/clsGlobalParam.h"
#include "platform/settings/Settings.h"

#include "tests/core/CoreTestDatabase.h"
#include "tests/support/GlobalParamFields.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using core::clsGlobalParam;
using tests::FieldCase;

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
    // An empty base still yields the leading slash: the folder name is put after BasePath whatever
    // that holds.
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
    // Both switches are on from here. Reconciliation wins over forecasting, so MDBFile leaves the
    // forecast file for the one under BasePath.
    context.ReconciliationMode = true;
    EXPECT_EQ(context.MDBFile(), "/base/Data/DIDEZI_Recon.db");
}

TEST(clsGlobalParam, CopyToCarriesEveryFieldButFive)
{
    const auto& fields = tests::globalParamFields();
    ASSERT_EQ(fields.size(), 77u);
    // 77 fields less 72 copied leaves the five of the test's name. A new field has to change the
    // first count, and this one too if CopyTo carries it.
    ASSERT_EQ(std::count_if(fields.begin(), fields.end(), [](const FieldCase& f) { return f.copied; }), 72);

    // Source and target differ in every field (odd and even seeds differ for
    // Booleans too), so each comparison below tells whether the field moved.
    clsGlobalParam source;
    clsGlobalParam target;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Field 0 gets 1 in the source and 2 in the target, field 1 gets 3 and 4, and so on.
        fields[i].set(source, int(2 * i + 1));
        fields[i].set(target, int(2 * i + 2));
    }
    // Taken before the copy, because a field left out must keep its old value, not merely differ
    // from the source.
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
