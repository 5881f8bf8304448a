#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"

#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <gtest/gtest.h>

namespace {

using platform::report::Page;
using platform::report::PageItem;
using platform::report::PageModel;

// A stored multi-track resident line, printed by both layouts.
class BlockGrantForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        connection.open(installation.databasePath());
        connection.execute(QStringLiteral(
            "INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
            "RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, Kinder1, ClassAda9to12SpEdNpsExLci, Dater, ENumberOfSchDayMT, "
            "CKADA, AKADA, ChkQ47) VALUES (2017, 3, 51, 61040, 5130031, 51, 61010, 1, 45, 1234.5, -2.5, '09/01/2016', "
            "180, 12.5, 7.25, 1)"));
    }

    PageModel printed(std::unique_ptr<platform::report::Report> report)
    {
        rows = connection.query(QStringLiteral("SELECT *, 'No' AS CEASE FROM ATT_CS_BG_U"));
        report->setDataSource(*rows);
        return report->layoutPages();
    }

    // The one text item of a control on any page.
    static const PageItem* item(const PageModel& model, const QString& control)
    {
        for (const Page& page : model.pages)
            if (const auto found = page.itemsOf(control); !found.empty())
                return found.front();
        return nullptr;
    }

    static QString allText(const PageModel& model)
    {
        QStringList texts;
        for (const Page& page : model.pages)
            texts << page.texts();
        return texts.join(u' ');
    }

    platform::errors::ScriptedErrorHandler errors;
    tests::FreshInstallation installation{tests::DemoData::Excluded};
    platform::db::Connection connection;
    std::unique_ptr<platform::db::Recordset> rows;
};

TEST_F(BlockGrantForms, TrackFiguresPrintInTheirTrackColumnsAndDaysWhole)
{
    const PageModel model = printed(screens::charter::createRptATT_CS_BG_U_11());
    EXPECT_EQ(model.orientation, 1) << "portrait, as designed";
    const PageItem* c = item(model, "txtCKADA");
    const PageItem* a = item(model, "txtAKADA");
    const PageItem* days = item(model, "txtENumberOfSchDayMT");
    ASSERT_TRUE(c && a && days);
    EXPECT_EQ(c->text, "12.50");
    EXPECT_EQ(a->text, "7.25");
    EXPECT_EQ(days->text, "180");
    EXPECT_LT(a->rect.left(), c->rect.left()) << "track A left of track C";
    EXPECT_LT(c->rect.left(), days->rect.left()) << "track C left of track E";
    const PageItem* kinder = item(model, "txtKinder1");
    ASSERT_NE(kinder, nullptr);
    EXPECT_EQ(kinder->text, "1,234.50");
    EXPECT_EQ(item(model, "txtClassAda9to12SpEdNpsExLci")->text, "(2.50)");
    EXPECT_EQ(item(model, "txtDater")->text, "09/01/2016");
    EXPECT_EQ(item(model, "txt200")->text, "No");
    EXPECT_EQ(item(model, "txtChkQ47")->text, "1");
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BlockGrantForms, ResidentAndNonResidentFormsPrintTheSameValuesUnderTheirOwnHeadings)
{
    const QString resident = allText(printed(screens::charter::createRptATT_CS_BG_U_11()));
    const QString nonResident = allText(printed(screens::charter::createRptATT_CS_BG_U_22()));
    EXPECT_TRUE(resident.contains("Elementary and High School ADA - Resident"));
    EXPECT_TRUE(nonResident.contains("Elementary and High School ADA - Non Resident"));
    EXPECT_TRUE(resident.contains("Classroom-based ADA included in line A-9"));
    EXPECT_TRUE(nonResident.contains("Classroom-based ADA included in Line A-9"));
    for (const char* value : {"1,234.50", "12.50", "180", "09/01/2016"}) {
        EXPECT_TRUE(resident.contains(QLatin1String(value))) << value;
        EXPECT_TRUE(nonResident.contains(QLatin1String(value))) << value;
    }
}

} // namespace
