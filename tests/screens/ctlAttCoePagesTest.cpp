// The county office attendance pages on their own: which boxes the district
// level, the county and the period open, the Tab walks, the formats and the
// third page that stays as designed.
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/county/ATTCOE/ctlAttCoe_1.h"
#include "screens/county/ATTCOE/ctlAttCoe_2.h"
#include "screens/county/ATTCOE/ctlAttCoe_3.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using platform::ui::GTMaskNum;
using screens::county::ctlAttCoe_1;
using screens::county::ctlAttCoe_2;
using screens::county::ctlAttCoe_3;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

const QSize PageSize{925, 560};

// Closed at each district level, so these are the base of what page 1 is expected to have closed.
const QStringList Page1Totals{"CountyGroupHomeInstitutionPupilsTotal", "JuvenileHallsHomesCampsTotal",
    "ProbationTotal", "TotalADAElementary", "TotalADAHigh", "TotalADA"};
// The column that "high" closes.
const QStringList Page1Elementary{
    "CountyGroupHomeInstitutionPupilsElementary", "JuvenileHallsHomesCampsElementary", "ProbationElementary"};
// The column that "Elem" closes.
const QStringList Page1High{"CountyGroupHomeInstitutionPupilsHigh", "JuvenileHallsHomesCampsHigh", "ProbationHigh"};

// The ten boxes of page 2 that never take input.
const QStringList Page2Closed{"AICFElementary", "AICFTotal", "HandicappedAdultsElem", "HandicappedAdultsTotal",
    "ADAStudentsFulltimeIndependentStudyTotal", "ADANotEligIndependentStudyTotal", "CourseBasedIndStudyTotal",
    "CourseBasedIndStudyNotEligTotal", "ADAForTransKHigh", "ADAForTransKTotal"};
// Closed in period 1 only. The totals of these two lines are in Page2Closed, since they do not
// open in the other periods either.
const QStringList NotEligible{"ADANotEligIndependentStudyElem", "ADANotEligIndependentStudyHigh",
    "CourseBasedIndStudyNotEligElem", "CourseBasedIndStudyNotEligHigh"};

core::clsGlobalParam contextOf(const QString& districtType, qint32 county = 51)
{
    core::clsGlobalParam GParam;
    // The default county 51 is in neither group of counties that opens a box on page 2.
    GParam.DistrictType = districtType;
    GParam.CountyID = county;
    return GParam;
}

QStringList closedBoxes(const entry::FieldGridControl& page)
{
    QStringList closed;
    // Lists the names in the order of the descriptions. The result of box() is used unchecked, so
    // each field of the page has to have a number box.
    for (const entry::FieldDescription& field : page.description().fields)
        if (!page.box(field.name)->isEnabled())
            closed << field.name;
    return closed;
}

// Sorts its own copy. Closed boxes come in field order while the expected lists are joined group
// by group, so both sides are sorted before comparing.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

class AttCoePages : public ::testing::Test {
protected:
    // The tests write the report period into the global context, which would otherwise carry over
    // to the next test.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }
    platform::errors::ScriptedErrorHandler errors;
};

} // namespace

TEST_F(AttCoePages, TheDistrictLevelClosesTheOtherColumnOfPageOneAndACallOnlyAddsToTheLast)
{
    // Only the exact spellings "Elem" and "high" close a column; "High" and "ELEM" leave both
    // open, just as "UNIFIED" and the empty text do.
    const struct {
        const char* type;
        QStringList closed; // besides the totals
    } cases[] = {
        {"Elem", Page1High},
        {"high", Page1Elementary},
        {"High", {}},
        {"ELEM", {}},
        {"UNIFIED", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new page for each case, since a column closed by an earlier call would stay closed.
        ctlAttCoe_1 page;
        core::clsGlobalParam context = contextOf(QString::fromLatin1(c.type));
        page.SetLEAType(context);
        EXPECT_EQ(sorted(closedBoxes(page)), sorted(Page1Totals + c.closed));
        for (const QString& total : Page1Totals)
            EXPECT_EQ(page.box(total)->backColor(), QColor(192, 192, 192)) << total.toStdString();
    }
    // An elementary call after a high school one closes both columns: nothing is opened again.
    ctlAttCoe_1 page;
    core::clsGlobalParam high = contextOf(QStringLiteral("high"));
    core::clsGlobalParam elementary = contextOf(QStringLiteral("Elem"));
    // The two calls together leave 6 + 3 + 3 = 12 boxes closed.
    page.SetLEAType(high);
    page.SetLEAType(elementary);
    EXPECT_EQ(sorted(closedBoxes(page)), sorted(Page1Totals + Page1Elementary + Page1High));
}

TEST_F(AttCoePages, TheCountyAndThePeriodOpenTheBoxesOfPageTwoAfreshOnEveryCall)
{
    // One page serves all 21 combinations on purpose: a box left closed by the previous county or
    // period would fail the next comparison.
    ctlAttCoe_2 page;
    // 7, 21 and 33 open AICFHigh, 11, 14 and 44 open HandicappedAdultsHigh, and 51 opens neither.
    for (const qint32 county : {7, 21, 33, 11, 14, 44, 51}) {
        for (const qint32 period : {1, 2, 3}) {
            SCOPED_TRACE(QStringLiteral("county %1, period %2").arg(county).arg(period).toStdString());
            core::gGlobalParam.ReportPeriod = period;
            // The page reads the period of the application's context, not this one's.
            core::clsGlobalParam GParam = contextOf(QStringLiteral("Elem"), county);
            // Differs from the global period in each pass, so reading the wrong context would show
            // in the not-eligible boxes.
            GParam.ReportPeriod = period == 1 ? 2 : 1;
            page.SetLEAType(GParam);
            QStringList closed = Page2Closed;
            if (county != 7 && county != 21 && county != 33)
                closed << QStringLiteral("AICFHigh");
            if (county != 11 && county != 14 && county != 44)
                closed << QStringLiteral("HandicappedAdultsHigh");
            if (period == 1)
                closed << NotEligible;
            // County 7 in period 1 has 10 + 1 + 4 = 15 boxes closed; county 51 in period 2 has 10
            // + 2 = 12.
            EXPECT_EQ(sorted(closedBoxes(page)), sorted(closed));
        }
    }
}

TEST_F(AttCoePages, TabWalksTheOpenBoxesToTheEndOfEachPage)
{
    {
        PageHost<ctlAttCoe_1> host(PageSize);
        // UNIFIED closes neither column, so the walk meets both boxes of each line, elementary
        // before high.
        core::clsGlobalParam context = contextOf(QStringLiteral("UNIFIED"));
        host.page->SetLEAType(context);
        ASSERT_TRUE(host.show());
        EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());
        QStringList visited;
        // Recording stops once the end is reached; the cap of 20 is there for a walk that never
        // gets to it.
        for (int step = 0; step < 20 && host.reachEndCount == 0; ++step) {
            visited << focusedName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited,
            QStringList({"txtCountyGroupHomeInstitutionPupilsElementary", "txtCountyGroupHomeInstitutionPupilsHigh",
                "txtJuvenileHallsHomesCampsElementary", "txtJuvenileHallsHomesCampsHigh", "txtProbationElementary",
                "txtProbationHigh"}));
        EXPECT_EQ(host.reachEndCount, 1);
    }
    // The two cases open different county boxes and differ in the period. County 7 in period 1
    // leaves six stops, county 44 in period 2 leaves ten, as the four not-eligible boxes join in.
    const struct {
        qint32 county;
        qint32 period;
        QStringList walk;
    } cases[] = {
        {7, 1,
            {"txtAICFHigh", "txtADAStudentsFulltimeIndependentStudyElem", "txtADAStudentsFulltimeIndependentStudyHigh",
                "txtCourseBasedIndStudyElem", "txtCourseBasedIndStudyHigh", "txtADAForTransKElem"}},
        {44, 2,
            {"txtHandicappedAdultsHigh", "txtADAStudentsFulltimeIndependentStudyElem",
                "txtADAStudentsFulltimeIndependentStudyHigh", "txtADANotEligIndependentStudyElem",
                "txtADANotEligIndependentStudyHigh", "txtCourseBasedIndStudyElem", "txtCourseBasedIndStudyHigh",
                "txtCourseBasedIndStudyNotEligElem", "txtCourseBasedIndStudyNotEligHigh", "txtADAForTransKElem"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.county);
        PageHost<ctlAttCoe_2> host(PageSize);
        // Set before SetLEAType(), which reads it; the context handed over carries only the
        // district type and the county.
        core::gGlobalParam.ReportPeriod = c.period;
        core::clsGlobalParam context = contextOf(QStringLiteral("UNIFIED"), c.county);
        host.page->SetLEAType(context);
        ASSERT_TRUE(host.show());
        EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());
        QStringList visited;
        for (int step = 0; step < 30 && host.reachEndCount == 0; ++step) {
            visited << focusedName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, c.walk);
        EXPECT_EQ(host.reachEndCount, 1);
    }
}

TEST_F(AttCoePages, NegativesShowInParenthesesAfterABlankExceptOnThePageThree)
{
    ctlAttCoe_1 first;
    ctlAttCoe_2 second;
    ctlAttCoe_3 third;
    // The table holds plain pointers to boxes of the three pages above, which have to outlive it.
    const struct {
        GTMaskNum* box;
        const char* shown;
    } cases[] = {
        {first.box(QStringLiteral("ProbationHigh")), " (1,234.50)"},
        {first.box(QStringLiteral("TotalADA")), " (1,234.50)"},
        {second.box(QStringLiteral("ADAForTransKElem")), " (1,234.50)"},
        {second.box(QStringLiteral("AICFTotal")), " (1,234.50)"},
        {third.box(QStringLiteral("ADAForTransKElementary")), "-1,234.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set by code, so boxes closed to input, such as AICFTotal, take the value as well.
        c.box->setValue(-1234.5);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(AttCoePages, PageThreeStaysAsDesignedWhateverTheLea)
{
    PageHost<ctlAttCoe_3> host(PageSize);
    ctlAttCoe_3& page = *host.page;
    // The calls follow one another on the same page, so a box closed by "Elem" or "high" would
    // still show up below.
    for (const char* type : {"Elem", "high", "UNIFIED"}) {
        core::clsGlobalParam context = contextOf(QString::fromLatin1(type));
        page.SetLEAType(context);
    }
    // The single closed box is there from the design, whatever district type was handed over.
    EXPECT_EQ(closedBoxes(page), QStringList({"ADAForTransKHigh"}));
    EXPECT_EQ(page.RES_COUNTY_ID(), u"0");
    ASSERT_TRUE(host.show());
    EXPECT_EQ(tests::cutTexts(*page.canvas()), QStringList());
    QStringList visited;
    for (int step = 0; step < 20 && host.reachEndCount == 0; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // This page is walked by column, three elementary boxes and then two high ones, unlike page 1,
    // which goes line by line.
    EXPECT_EQ(visited,
        QStringList({"txtADAStudentsonFulltimeIndependentStudyElementary", "txtADANEFulltimeIndependentStudyElementary",
            "txtADAForTransKElementary", "txtADAStudentsonFulltimeIndependentStudyHigh",
            "txtADANEFulltimeIndependentStudyHigh"}));
    // A value set by code raises no change; typing raises one.
    QSignalSpy changes(&page, &entry::FieldGridControl::PropChanged);
    // The walk has moved the focus on to the end, so it is brought back to the box before typing.
    page.box(QStringLiteral("ADANEFulltimeIndependentStudyHigh"))->setFocus();
    page.setValue(QStringLiteral("ADANEFulltimeIndependentStudyHigh"), 2.5);
    EXPECT_EQ(changes.count(), 0);
    QTest::keyClicks(page.box(QStringLiteral("ADANEFulltimeIndependentStudyHigh")), QStringLiteral("7"));
    // The count was still zero after the code write, so this one change comes from the typed 7.
    EXPECT_EQ(changes.count(), 1);
}
