/*
 * Lays out the block grant reports over a stored row and reads the resulting page items back to
 * check text, column positions and visibility. The base fixture inserts one ATT_CS_BG_U row into a
 * fresh database; its print helper queries that row, binds it to a report and returns the page
 * model, which the tests search by control name or as one joined text. A derived fixture adds the
 * reporting period, which reaches the reports through the global parameters and therefore has to
 * be set before a report is created.
 */
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "core/Globals.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_11.h"
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_BG_U_33.h"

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
    // A failed ASSERT here keeps the test body from running, so no test works on a database that
    // could not be set up. The figures differ from track to track (7.25 for A, 12.5 for C), so a
    // swapped binding shows up, and -2.5 is there for the negative format.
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

    // Takes over the report, which is destroyed on return, so callers work from the page model
    // alone. The record set stays in the fixture until the next call replaces it.
    PageModel printed(std::unique_ptr<platform::report::Report> report)
    {
        // CEASE is supplied by the query as the constant 'No', which the first test then expects
        // in txt200.
        rows = connection.query(QStringLiteral("SELECT *, 'No' AS CEASE FROM ATT_CS_BG_U"));
        report->setDataSource(*rows);
        return report->layoutPages();
    }

    // The one text item of a control on any page.
    static const PageItem* item(const PageModel& model, const QString& control)
    {
        // Pages are searched in order and the first match wins; null means that no page printed
        // the control. Callers keep the model in a named variable while they use the pointer.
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

    // Members are destroyed in reverse order: the record set goes first, then the connection, then
    // the installation whose database it opened, and the error handler last.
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
    // Checked before the pointers are used, since a control that did not print comes back as null.
    ASSERT_TRUE(c && a && days);
    // ADA figures print with two decimals, so 12.5 becomes 12.50, while the day count of 180
    // prints without any.
    EXPECT_EQ(c->text, "12.50");
    EXPECT_EQ(a->text, "7.25");
    EXPECT_EQ(days->text, "180");
    EXPECT_LT(a->rect.left(), c->rect.left()) << "track A left of track C";
    EXPECT_LT(c->rect.left(), days->rect.left()) << "track C left of track E";
    const PageItem* kinder = item(model, "txtKinder1");
    ASSERT_NE(kinder, nullptr);
    EXPECT_EQ(kinder->text, "1,234.50");
    // A negative figure prints in brackets instead of with a minus sign: -2.5 gives (2.50).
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
    // The search is case-sensitive, so "line A-9" on one form and "Line A-9" on the other are
    // distinct captions and must stay as each form spells them.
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

namespace {

class BlockGrantLayoutsByPeriod : public BlockGrantForms {
protected:
    // The parameters are global, so a period left behind by one test would change the reports of
    // the next.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    // Goes over the page items directly and ignores the case of the name, so an item counts
    // whatever its kind, with or without text.
    static bool shown(const PageModel& model, const char* control)
    {
        for (const Page& page : model.pages)
            for (const PageItem& item : page.items)
                if (item.control.compare(QLatin1String(control), Qt::CaseInsensitive) == 0)
                    return true;
        return false;
    }
};

TEST_F(BlockGrantLayoutsByPeriod, TheCeaseAnswerPrintsOutsideAnnualOnly)
{
    for (const qint32 period : {1, 2, 3}) {
        // Set before either report is made: the first form's visibility is read straight after
        // creation, and the second takes the period through its Init call.
        core::gGlobalParam.ReportPeriod = period;
        const bool annual = period == 3;
        const auto coe = screens::charter::createRptAttCsBgCoe();
        // Reads the flag from the report's design, so this form needs neither data nor a layout
        // run.
        const auto visible = [&coe](const char* control) {
            return coe->section(QStringLiteral("Section3")).control(QLatin1String(control)).visible();
        };
        // On this form the annual period, 3, hides the answer alone; its label and line stay. On
        // the hours form below all three disappear together.
        EXPECT_EQ(visible("txt200"), !annual) << period;
        EXPECT_TRUE(visible("lbl200")) << period;
        EXPECT_TRUE(visible("ln200")) << period;

        auto hours = screens::charter::createRptATT_CS_BG_U_33();
        screens::charter::rptATT_CS_BG_U_33::Init(*hours);
        const PageModel model = printed(std::move(hours));
        for (const char* control : {"txt200", "ln200", "lbl200"})
            EXPECT_EQ(shown(model, control), !annual) << control << " " << period;
    }
}

TEST_F(BlockGrantLayoutsByPeriod, TheCoeFormAndTheHoursPrintTheirOwnFieldsAndWholeHours)
{
    // Adds hour figures to the row from SetUp. They print as whole numbers: 1234 as 1,234 and -3
    // as (3).
    connection.execute(QStringLiteral("UPDATE ATT_CS_BG_U SET ELEM_SUMMERSCHL_GRADE7TO12 = 1234, "
                                      "HIGH_SUPPL_INS_HR_TOT = -3"));
    const PageModel model = printed(screens::charter::createRptATT_CS_BG_U_33());
    EXPECT_EQ(item(model, "txtELEM_SUMMERSCHL_GRADE7TO12")->text, "1,234");
    EXPECT_EQ(item(model, "txtHIGH_SUPPL_INS_HR_TOT")->text, "(3)");
    EXPECT_TRUE(allText(model).contains("Page 1"));

    // Laid out without a data source, so the checks on this form concern its fixed captions and
    // page number.
    const QString coe = allText(screens::charter::createRptAttCsBgCoe()->layoutPages());
    EXPECT_TRUE(coe.contains("Page 1 of"));
    EXPECT_FALSE(coe.contains("Elementary and High School ADA"));
    EXPECT_TRUE(coe.contains("including only classroom-based ADA lines"));
}

} // namespace
