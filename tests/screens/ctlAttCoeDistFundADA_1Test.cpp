/*
 * Checks a page of grade-span number boxes, rate check boxes and a residence heading, first on its
 * own and then against a stored row. layOut() puts a period into the global context and has the
 * page apply it; the tests then read enabled state, colours, Tab walk and change signals from the
 * page. What should be open is derived from the field descriptions, whose tag marks the shown-only
 * boxes, and from notEligibleSpans(). Period and correction mode are globals, so a change of them
 * needs a new layout, and the page fixture resets both after a test.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/value/Value.h"
#include "screens/county/ATTCOEDISTFUNDADA/ctlAttCoeDistFundADA_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::county::ctlAttCoeDistFundADA_1;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

const QSize pageSize{1000, 600};
// The background expected of a closed number box, whether the period or its tag closes it.
const QColor closedColour(192, 192, 192);

const QStringList spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
// The span boxes that P-1 closes.
QStringList notEligibleSpans()
{
    // Two lines by four spans give eight names, such as ADA_NEIndStudy_GradesTKTO3. Totals are not
    // among them, since they are closed in each period and isShownOnly() covers them.
    QStringList names;
    for (const char* line : {"ADA_NEIndStudy", "CourseBasedIndStudyNotElig"})
        for (const QString& span : spans)
            names << QString::fromLatin1(line) + u'_' + span;
    return names;
}

// Reads the description and not the live box, so the answer can serve as the expectation for that
// box.
bool isShownOnly(const entry::FieldDescription& field) { return field.tag == QLatin1String("disabled"); }

// The page laid out for a period of the global working context; the context
// handed in is another period's, which the page does not read.
void layOut(FieldGridControl& page, int period, bool correction = false)
{
    // Both globals have to be set before SetLEAType(), which is where the page applies them.
    core::gGlobalParam.ReportPeriod = period;
    core::gPYCorrectionMode = correction;
    core::clsGlobalParam other;
    // Made to disagree with the global period: 1 hands in 2, while 2 and 3 hand in 1. A page that
    // read the argument would get the not-eligible spans wrong.
    other.ReportPeriod = period == 1 ? 2 : 1;
    page.SetLEAType(other);
}

QCheckBox* checkBox(const FieldGridControl& page, const QString& field)
{
    // Gives null when the field's control is not a check box, so a caller has to be sure of the
    // field or test the result.
    return qobject_cast<QCheckBox*>(page.control(field));
}

class DistrictFundedPage : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test body early, so the next test starts from a
    // default context.
    void TearDown() override
    {
        core::gGlobalParam = core::clsGlobalParam();
        core::gPYCorrectionMode = false;
    }
    platform::errors::ScriptedErrorHandler errors;
};

} // namespace

TEST_F(DistrictFundedPage, FieldsFollowTheTableInOrderWithTheirTabIndexesAndFormats)
{
    const auto& fields = ctlAttCoeDistFundADA_1::pageDescription().fields;
    // A wrong count ends the test here, before front() and back(), which need a list that is not
    // empty.
    ASSERT_EQ(fields.size(), 82u);
    EXPECT_EQ(fields.front().name, u"DFCPPerADATrans_Rate1_GradesTKTO3");
    EXPECT_EQ(fields.back().name, u"ADA_TransK_Total");
    // A sample of the 82 fields. The tab index is not the place in the list: Tuition_Rate2 has 83,
    // more than there are fields.
    const struct {
        const char* field;
        int tabIndex;
        FieldKind kind;
        const char* format;
    } cases[] = {
        {"DFCPPerADATrans_Rate2_Grades9TO12", 8, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"CountyCommunitySchools_GradesTKTO3", 9, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"CountyCommunitySchools_Total", 13, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"CountyCommunitySchools_Rate1", 71, FieldKind::CheckBox, nullptr},
        {"SpEd_SpecialDayClass_GradesTKTO3", 14, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"ExtYearSpEd_56366_Rate1", 78, FieldKind::CheckBox, nullptr},
        {"Other_Opportunity", 34, FieldKind::CheckBox, nullptr},
        {"Other_SpecializedSecondarySchools", 35, FieldKind::CheckBox, nullptr},
        {"Tuition_GradesTKTO3", 36, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"Tuition_Rate2", 83, FieldKind::CheckBox, nullptr},
        {"ADATotal_Total", 45, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"ADA_IndStudy_GradesTKTO3", 46, FieldKind::Number, "#,##0.00;(#,##0.00)"},
        {"CourseBasedIndStudy_GradesTKTO3", 56, FieldKind::Number, "#,##0.00; (#,##0.00)"},
        {"CourseBasedIndStudyNotElig_Total", 65, FieldKind::Number, "#,##0.00; (#,##0.00)"},
        {"ADA_TransK_GradesTKTO3", 66, FieldKind::Number, "#,##0.00;(#,##0.00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const auto found = std::find_if(
            fields.begin(), fields.end(), [&](const auto& field) { return field.name == QLatin1String(c.field); });
        // Ends the test for an unknown name, because the end iterator must not be dereferenced
        // below.
        ASSERT_NE(found, fields.end());
        EXPECT_EQ(found->tabIndex, c.tabIndex);
        EXPECT_EQ(found->kind, c.kind);
        // Check boxes have a null format in the table, which skips this comparison.
        if (c.format) {
            EXPECT_EQ(found->format, QLatin1String(c.format));
        }
        // A check box has a tab index but no tab stop, so Tab passes it over.
        if (c.kind == FieldKind::CheckBox) {
            EXPECT_FALSE(found->tabStop);
        }
    }

    ctlAttCoeDistFundADA_1 page;
    platform::ui::GTMaskNum* rate = page.box(QStringLiteral("DFCPPerADATrans_Rate1_GradesTKTO3"));
    // The two number formats differ by a blank before the negative part. The same -1234.5 shows
    // here without it and in the course-based box with it.
    rate->setValue(-1234.5);
    EXPECT_EQ(rate->text(), u"(1,234.50)");
    platform::ui::GTMaskNum* courseBased = page.box(QStringLiteral("CourseBasedIndStudy_Grades4TO6"));
    courseBased->setValue(-1234.5);
    EXPECT_EQ(courseBased->text(), u" (1,234.50)");
}

TEST_F(DistrictFundedPage, ThePeriodClosesTheNotEligibleSpansAndNothingOpensTheShownOnlyBoxes)
{
    PageHost<ctlAttCoeDistFundADA_1> host(pageSize);
    ctlAttCoeDistFundADA_1& page = *host.page;
    // One page goes through the cases in turn, so "P-1 again" shows that spans opened for Annual
    // are closed once more. The corrected cases expect the same state as the plain P-2 and Annual.
    const struct {
        const char* name;
        int period;
        bool correction;
        bool notEligibleOpen;
    } cases[] = {
        {"P-1", 1, false, false},
        {"P-2", 2, false, true},
        {"Annual", 3, false, true},
        {"P-1 again", 1, false, false},
        {"corrected P-2", 2, true, true},
        {"corrected Annual", 3, true, true},
    };
    // Taken from a box that stays open in each case, so the test does not fix the window colour
    // itself.
    const QColor windowBack = page.box(QStringLiteral("ADA_IndStudy_GradesTKTO3"))->backColor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The resize follows the layout, so the second half of each pass shows that a smaller page
        // keeps the same boxes open and the same colours.
        for (QSize size : {pageSize, QSize(700, 400)}) {
            layOut(page, c.period, c.correction);
            host.window.resize(size);
            page.resize(size);
            for (const entry::FieldDescription& field : page.description().fields) {
                if (field.kind != FieldKind::Number)
                    continue;
                // ADA_NEIndStudy_GradesTKTO3 is closed for P-1 and open for P-2, while
                // ADATotal_GradesTKTO3 carries the tag and is closed in both.
                const bool open
                    = !isShownOnly(field) && (c.notEligibleOpen || !notEligibleSpans().contains(field.name));
                const platform::ui::GTMaskNum* box = page.box(field.name);
                EXPECT_EQ(box->isEnabled(), open) << field.name.toStdString();
                EXPECT_EQ(box->backColor(), open ? windowBack : closedColour) << field.name.toStdString();
            }
        }
    }
    // Closing the page as a whole and opening it again keeps the period's state.
    layOut(page, 1);
    // Qt disables the children along with their parent. On reopening it enables only those that
    // were not disabled themselves, so the spans and totals closed by the page stay closed.
    page.setEnabled(false);
    EXPECT_FALSE(page.box(QStringLiteral("ADA_IndStudy_GradesTKTO3"))->isEnabled());
    page.setEnabled(true);
    EXPECT_TRUE(page.box(QStringLiteral("ADA_IndStudy_GradesTKTO3"))->isEnabled());
    EXPECT_FALSE(page.box(QStringLiteral("ADA_NEIndStudy_GradesTKTO3"))->isEnabled());
    EXPECT_FALSE(page.box(QStringLiteral("ADATotal_GradesTKTO3"))->isEnabled());
}

TEST_F(DistrictFundedPage, EnterWalksTheSpanBoxesLineByLineAndEndsAfterTheKindergartenBox)
{
    for (int period : {1, 2}) {
        SCOPED_TRACE(period);
        // A new host for each period starts the enter and end counters from zero.
        PageHost<ctlAttCoeDistFundADA_1> host(pageSize);
        layOut(*host.page, period);
        ASSERT_TRUE(host.show());
        EXPECT_EQ(host.enterCount, 1);
        EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());
        QStringList visited;
        // The end count is tested before a name is recorded, so the closing dummy box does not get
        // into visited. The cap of 120 only matters if the walk never ends.
        for (int step = 0; step < 120 && host.reachEndCount == 0; ++step) {
            visited << focusedName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(host.reachEndCount, 1);
        EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd");
        // Built in the order of the descriptions, so the test also demands that Tab follows that
        // order.
        QStringList expected;
        for (const entry::FieldDescription& field : host.page->description().fields)
            if (field.kind == FieldKind::Number && !isShownOnly(field)
                && !(period == 1 && notEligibleSpans().contains(field.name)))
                expected << QStringLiteral("txt") + field.name;
        EXPECT_EQ(visited, expected);
        // That makes 41 stops for P-1 and 49 for P-2; the difference is the eight not-eligible
        // spans.
        EXPECT_EQ(visited.size(), period == 1 ? 8 + 24 + 8 + 1 : 8 + 24 + 16 + 1); // rates, A, B-1 to B-4, B-5
        EXPECT_EQ(visited.value(visited.size() - 1), "txtADA_TransK_GradesTKTO3");
        // Index 8 is the ninth stop, the first after the eight rate boxes.
        EXPECT_EQ(visited.value(8), "txtCountyCommunitySchools_GradesTKTO3");
    }
}

TEST_F(DistrictFundedPage, AUserTickRaisesOneChangeAndACodeWriteNone)
{
    PageHost<ctlAttCoeDistFundADA_1> host(pageSize);
    ctlAttCoeDistFundADA_1& page = *host.page;
    layOut(page, 2);
    ASSERT_TRUE(host.show());
    // The spy starts after layout and showing, so it counts only what the steps below cause.
    QSignalSpy changes(&page, &FieldGridControl::PropChanged);
    QCheckBox* rate1 = checkBox(page, QStringLiteral("Other_Rate1"));
    ASSERT_NE(rate1, nullptr);
    // Leaves the box ticked, which is why the click below unticks it and Space ticks it again.
    page.setValue(QStringLiteral("Other_Rate1"), 1);
    EXPECT_TRUE(rate1->isChecked());
    EXPECT_EQ(changes.count(), 0) << "a code write";

    // The point is given because a QCheckBox reacts only where its indicator or text is hit, and
    // the middle of a wide box may be neither.
    QTest::mouseClick(rate1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(rate1->isChecked());
    EXPECT_EQ(changes.count(), 1) << "a click";
    rate1->setFocus();
    QTest::keyClick(rate1, Qt::Key_Space);
    EXPECT_TRUE(rate1->isChecked());
    EXPECT_EQ(changes.count(), 2) << "Space";
    EXPECT_FALSE(checkBox(page, QStringLiteral("Other_Rate2"))->isChecked()) << "no other box follows";

    QTest::keyClicks(page.box(QStringLiteral("DFCPPerADATrans_Rate1_GradesTKTO3")), "8500");
    EXPECT_EQ(page.box(QStringLiteral("DFCPPerADATrans_Rate1_GradesTKTO3"))->value(), 8500);
    // Two ticks and at least one change from typing; how many the four digits raise is left open.
    EXPECT_GE(changes.count(), 3);
}

namespace {

// The page against the screen's own table in a fresh installation, with a
// few directory rows for the residence heading.
class DistrictFundedRow : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // The four rate columns hold the states a check box may meet: 1, 0, -1 and Null. The 3.5
        // goes into a kindergarten span that takes no input.
        return QStringLiteral(
            "INSERT INTO AttCoeDistFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
            " RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, CountyCommunitySchools_Rate1, CountyCommunitySchools_Rate2,"
            " Other_Rate1, Other_Rate2, ADA_TransK_Grades4TO6)"
            " VALUES (2017, 2, 19, 10199, 0, 7, 61010, 1, 0, -1, NULL, 3.5);");
    }

    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCoeDistFundADA", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

} // namespace

// A value ticks its box only when it is exactly 1. Saving writes the state of the box and not the
// value read, so -1 and Null both come back as 0.
TEST_F(DistrictFundedRow, CheckBoxesTickOnlyForAStoredOneAndSaveOneOrZero)
{
    ctlAttCoeDistFundADA_1 page;
    layOut(page, 2);
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, page.Controls(), false);
    const struct {
        const char* field;
        bool ticked;
        int saved;
    } cases[] = {
        {"CountyCommunitySchools_Rate1", true, 1},
        {"CountyCommunitySchools_Rate2", false, 0},
        {"Other_Rate1", false, 0}, // -1
        {"Other_Rate2", false, 0}, // Null
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkBox(page, QString::fromLatin1(c.field))->isChecked(), c.ticked) << c.field;
    // The box-only kindergarten spans keep what is stored.
    EXPECT_EQ(page.box(QStringLiteral("ADA_TransK_Grades4TO6"))->value(), 3.5);

    // Writes into the recordset the page was loaded from, so the same row is updated. The closed
    // box is written too and has to give its 3.5 back.
    entry::modCOE::SetValuesInRs(*rs, page.Controls());
    core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    for (const auto& c : cases)
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM AttCoeDistFundADA").arg(QLatin1String(c.field))),
            Value(c.saved))
            << c.field;
    EXPECT_EQ(scalar(QStringLiteral("SELECT ADA_TransK_Grades4TO6 FROM AttCoeDistFundADA")), Value(3.5));
}

TEST_F(DistrictFundedRow, TheResidenceHeadingShowsTheIdsAndTheOpenDistrictsNames)
{
    // Only the first row is an open district. The second fails by its STAT_TYPE and the third by
    // its LEA_TYPE of 4, and without a match the county name stays empty too.
    execute(QStringLiteral(
        "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
        "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES "
        "(2017, 7, 61010, 0, 'Sevenfold', 'Alder Creek Elementary School District', 3, 'OPEN'), "
        "(2017, 8, 62000, 0, 'Closedwater', 'Closed Union School District', 3, 'CLOSED'), "
        "(2017, 9, 63000, 0, 'Schoolside', 'A School', 4, 'OPEN')"));
    // One page serves all four cases, so a name left over from the case before would show:
    // Sevenfold has to go when county 8 comes.
    ctlAttCoeDistFundADA_1 page;
    QSignalSpy changes(&page, &FieldGridControl::PropChanged);
    const struct {
        const char* county;
        const char* district;
        const char* countyShown;
        const char* countyName;
        const char* districtName;
    } cases[] = {
        {"7", "61010", "07", "Sevenfold", "Alder Creek Elementary School District"},
        {"8", "62000", "08", "", ""}, // closed only
        {"9", "63000", "09", "", ""}, // no district row
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.county);
        // The county id is padded to two digits, "7" to "07", but an empty id stays empty; the
        // district id is shown as given. The captions are read only after both ids are set, as in
        // between the new county stands beside the previous district.
        page.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(c.countyName));
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictID")), QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(c.districtName));
    }
    // Filling the heading by code is no edit.
    EXPECT_EQ(changes.count(), 0);
}
