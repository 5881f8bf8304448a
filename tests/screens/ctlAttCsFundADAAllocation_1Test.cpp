/*
 * Tests the charter fund ADA allocation page: twelve lines of five number boxes, two check boxes
 * beside line D-9 and a residence heading. The fixture seeds the database, builds the page in a
 * host and then puts a spy on PropChanged, which most tests use to tell a user's edit from a write
 * by code. The layout tests compare the page's field description with names built from line and
 * column; the later ones drive the live controls and pass the values through a recordset to the
 * table and back. The shared residence globals are reset after each test, so that no test sees
 * another's residence.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/ctlAttCsFundADAAllocation_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/PageWalk.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::charter::ctlAttCsFundADAAllocation_1;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The page's size on its screen.
const QSize pageSize{900, 520};

// The order matters: stem n covers lines D-(2n+1) and D-(2n+2), and the spans follow the columns
// from left to right. fieldOf picks from both lists by position alone.
const QStringList stems{"CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366", "Other",
    "ADATotal"};
const QStringList spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12", "Total"};

// The box of line D-n (1 to 12) in column c (0 TK / K-3 to 4 Total).
QString fieldOf(int line, int column)
{
    return stems[(line - 1) / 2] + u'_' + spans[column] + (line % 2 == 0 ? QStringLiteral("_CB") : QString());
}

// The working year's directory holds county 7 and its district 61234; the
// year before names them differently, and a closed district and a county
// office share the codes of others.
class FundAllocationPage : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // County 7 has a single digit so that its padding to "07" can be seen. The county office
        // row gives county 19 another name, which must not reach the heading, and the one
        // allocation row is what the storing tests update.
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,"
            " LEA_TYPE, STAT_TYPE) VALUES"
            " (2016, 7, 61234, 'Old Contra Costa', 'Old Acalanes', 3, 'OPEN'),"
            " (2017, 7, 61234, 'Contra Costa', 'Acalanes Union High', 3, 'OPEN'),"
            " (2017, 19, 5678, 'Los Angeles', 'Closed Valley', 3, 'CLOSED'),"
            " (2017, 19, 10, 'Los Angeles Office', 'County Office', 1, 'OPEN'),"
            " (2017, 19, 64733, 'Los Angeles', 'Long Beach Unified', 3, 'OPEN');"
            "INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
            " RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) VALUES (2017, 2, 19, 64733, 7, 7, 61234);");
    }

    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        host = std::make_unique<PageHost<ctlAttCsFundADAAllocation_1>>(pageSize);
        // The spy needs the finished page, so it is made last. Anything the page raised while it
        // was being built is therefore not in the count.
        propChanged = std::make_unique<QSignalSpy>(host->page, &FieldGridControl::PropChanged);
    }

    void TearDown() override
    {
        // These are globals, not members, so they would outlast the test that set them. The reset
        // stands in TearDown because that also runs after a failed assertion.
        core::gResCountyID = 0;
        core::gResSchoolDistrictID = 0;
        EntryTestDatabase::TearDown();
    }

    ctlAttCsFundADAAllocation_1& page() const { return *host->page; }
    QString label(const char* name) const { return page().caption(QString::fromLatin1(name)); }
    QStringList residence() const
    {
        return {label("lblCountyID"), label("lblCountyName"), label("lblDistrictID"), label("lblDistrictName")};
    }
    QCheckBox* checkBox(const char* field) const
    {
        // Gives null when the field is unknown or its control is no check box. The layout test
        // asserts that both flags are found; the other tests use the result unchecked.
        return qobject_cast<QCheckBox*>(page().control(QString::fromLatin1(field)));
    }
    // Each call runs the query afresh, so a test that has just submitted a change must call it
    // again to see the stored row.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCsFundADAAllocation", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
    std::unique_ptr<PageHost<ctlAttCsFundADAAllocation_1>> host;
    // Declared after the host, so the spy is destroyed before the page it listens to.
    std::unique_ptr<QSignalSpy> propChanged;
};

// --- residence -------------------------------------------------------------------

struct ResidenceCase {
    const char* name;
    const char* county;
    const char* district;
    QStringList shown;
};

// Gives GoogleTest a readable name to print for a failing case.
void PrintTo(const ResidenceCase& c, std::ostream* out) { *out << c.name; }

class FundAllocationResidence : public FundAllocationPage, public ::testing::WithParamInterface<ResidenceCase> {};

TEST_P(FundAllocationResidence, ShowsTheCodesAndTheWorkingYearsNames)
{
    const ResidenceCase& c = GetParam();
    // The globals get values that no case uses. The page's setters must change only the heading,
    // while its getters read the shared residence: after "19" is written, RES_COUNTY_ID still
    // gives "3".
    core::gResCountyID = 3;
    core::gResSchoolDistrictID = 0;
    // A full heading is shown first, so the blanks expected by some cases must come from clearing
    // it.
    page().setRES_COUNTY_ID("19");
    page().setRES_SCHOOL_DISTRICT_ID("64733");
    page().setRES_COUNTY_ID(QString::fromLatin1(c.county));
    page().setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
    EXPECT_EQ(residence(), c.shown);
    EXPECT_EQ(propChanged->count(), 0) << "the residence is no edit";
    EXPECT_EQ(page().RES_COUNTY_ID(), "3") << "the shared residence stays the dialog's";
    EXPECT_EQ(page().RES_SCHOOL_DISTRICT_ID(), "0");
    EXPECT_TRUE(errors.reports().empty());
}

// The directory is matched by working year, open status and district type. 19/5678 is closed and
// 19/10 is a county office, so both leave the district name blank while the county's comes from
// the Long Beach row. An unknown or malformed code is still shown as written, and neither it nor
// an empty one raises an error report.
INSTANTIATE_TEST_SUITE_P(Cases, FundAllocationResidence,
    ::testing::Values(
        ResidenceCase{"county_7_as_two_digits", "7", "61234", {"07", "Contra Costa", "61234", "Acalanes Union High"}},
        ResidenceCase{"two_digit_county", "19", "64733", {"19", "Los Angeles", "64733", "Long Beach Unified"}},
        ResidenceCase{"unknown_codes", "58", "99999", {"58", "", "99999", ""}},
        ResidenceCase{"closed_and_non_district_rows", "19", "5678", {"19", "Los Angeles", "5678", ""}},
        ResidenceCase{"county_office_code", "19", "10", {"19", "Los Angeles", "10", ""}},
        ResidenceCase{"empty", "", "", {"", "", "", ""}},
        ResidenceCase{"a_quote_is_only_a_value", "7' OR '1'='1", "1 OR 1=1", {"7' OR '1'='1", "", "1 OR 1=1", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FundAllocationPage, TheHeadingShowsItsDesignCaptionsUntilTheFirstResidence)
{
    // Nothing has been written to the heading yet, so the four labels still hold their design
    // texts. A screen that never sets a residence would show these to the user.
    EXPECT_EQ(residence(), (QStringList{"CCode", "lblCounty", "Dcode", "lblDistrict"}));
    EXPECT_EQ(page().caption("lblFieldsHE", 0), "County of Residence");
    EXPECT_EQ(page().caption("lblFieldsHH", 0), "District of Residence");
}

// --- layout ----------------------------------------------------------------------

TEST_F(FundAllocationPage, TwelveLinesOfFiveBoxesInTabOrderByLineWithTheirNumbersAndCaptions)
{
    // The description must list the 60 boxes first, line by line, with the two flags after them;
    // the tests find a box by its position in that order.
    const auto& fields = page().description().fields;
    constexpr std::array<int, 5> columnLefts{5760, 7320, 9000, 10665, 12240};
    ASSERT_EQ(fields.size(), 62u);
    for (int line = 1; line <= 12; ++line) {
        for (int column = 0; column < 5; ++column) {
            // Five boxes to a line: the Total of D-5 stands at 5 * 4 + 4 = 24, and the last box,
            // the Total of D-12, at 59.
            const entry::FieldDescription& field = fields[std::size_t(5 * (line - 1) + column)];
            const std::string where = "D-" + std::to_string(line) + " column " + std::to_string(column);
            EXPECT_EQ(field.name, fieldOf(line, column)) << where;
            EXPECT_EQ(field.tabIndex, 5 * (line - 1) + column) << where;
            EXPECT_EQ(field.rect.left(), columnLefts[std::size_t(column)]) << where;
            EXPECT_EQ(field.rect.size(), QSize(1500, 300)) << where;
            // Entry is the first four columns of D-1 to D-10, which makes 40 boxes. The live
            // state, the Tab stop and the tag are checked against this one rule, so a box changed
            // in only one of the three is caught.
            const bool entry = column < 4 && line <= 10;
            EXPECT_EQ(page().box(field.name)->isEnabled(), entry) << where;
            EXPECT_EQ(field.tabStop, entry) << where;
            EXPECT_EQ(field.tag, entry ? QString() : QStringLiteral("disabled")) << where;
        }
    }
    // One row per line, but the D-5 Total stands 15 twips above its spans.
    EXPECT_EQ(fields[24].rect.top(), 3000);
    // Position 23 is 5 * 4 + 3, the Grades 9-12 box on the same line D-5.
    EXPECT_EQ(fields[23].rect.top(), 3015);
    for (const char* flag : {"Other_Opportunity", "Other_SpecializedSecondarySchools"}) {
        ASSERT_NE(checkBox(flag), nullptr) << flag;
        EXPECT_TRUE(checkBox(flag)->text().isEmpty()) << "its caption is a label beside it";
        EXPECT_FALSE(checkBox(flag)->isTristate());
    }

    const struct {
        const char* label;
        int index;
        const char* text;
    } captions[] = {
        {"lblFields1", 1501, "D-1"},
        {"lblFields", 1001, "County Community Schools (Divisor 70/135/175)"},
        {"lblFields", 1003, "Special Zerirovad - Special Day Class"},
        {"lblFields1", 1507, "D-7"},
        {"lblFields", 1007,
            "Extended Year Special Zerirovad - Special Zerirovad [EC 56345(b)(3)], Nonpublic, Nonsectarian Schools "
            "[EC 56366(a)(7)] and/or Nonpublic, Nonsectarian Schools - Licensed Children's Institutions (Divisor "
            "175)"},
        {"lblFields1", 9, "D-9"},
        {"lblFields", 9, "Other County Operated Programs ADA (Divisor 70/135/175)"},
        {"lblFieldsH", 1501, "Check all that are applicable for the ADA reported on Line D-9"},
        {"lblFields", 12, "Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"},
        {"lblFields", 11, "Specialized Secondary Schools [EC 58801]"},
        {"lblFields1", 10, "D-10"},
        {"lblFields", 13, "Classroom-based ADA included in D-9"},
        {"lblFields1", 1509, "D-11"},
        {"lblFields", 1009, "ADA Totals (Sum of D-1 through D-9 excluding classroom-based ADA)"},
        {"lblFields1", 1510, "D-12"},
        {"lblFields", 1010, "Classroom-based ADA Totals (Sum of D-2 through D-10 including only classroom-based ADA)"},
        {"lblFieldsHE", 2, "TK / K-3"},
        {"lblFieldsHH", 2, "Grades 4-6"},
        {"lblFieldsHE", 1, "Grades 7-8"},
        {"lblFieldsHH", 1, "Grades 9-12"},
        {"lblFields", 7, "Total"},
    };
    // A caption is found by name and index together. The same index occurs under several names,
    // such as 9 under lblFields and lblFields1, so neither part is enough alone.
    for (const auto& c : captions)
        EXPECT_EQ(page().caption(c.label, c.index), QString::fromLatin1(c.text)) << c.label << ' ' << c.index;

    // The host reaches a caption by its name and index: no two share them.
    QStringList seen;
    for (const entry::LabelDescription& label : page().description().labels) {
        // The slash keeps the two parts apart: without it lblFields1 with index 2 and lblFields
        // with index 12 would give the same key.
        const QString key = label.name + u'/' + QString::number(label.index);
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen << key;
    }
}

TEST_F(FundAllocationPage, EveryFieldHasItsColumnAndEveryFigureColumnItsField)
{
    QStringList columns;
    auto info = query(QStringLiteral("SELECT name FROM pragma_table_info('AttCsFundADAAllocation')"));
    for (; !info->eof(); info->moveNext())
        columns << info->value(QStringLiteral("name")).toString();
    // Columns the page has no field for. A new column must either get a field or be added here, or
    // the second loop fails.
    const QStringList notOnThePage{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID",
        "RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "ResCountyName", "ResSchoolDistName", "CERT_KEY"};
    const QStringList onThePage = screens_test::fieldNames(page());
    for (const QString& field : onThePage)
        EXPECT_TRUE(columns.contains(field)) << field.toStdString();
    for (const QString& column : columns)
        EXPECT_TRUE(notOnThePage.contains(column) || onThePage.contains(column)) << column.toStdString();
}

// --- formats and limits ----------------------------------------------------------

struct ShownCase {
    const char* field;
    double value;
    const char* shown;
};

TEST_F(FundAllocationPage, BoxesShowTheirLinesFormatAndGiveBackTheNumber)
{
    // The County Community Schools and ADA Totals lines put a blank before a negative figure,
    // while the Other lines do not. The fractions .5 and .25 are exact in binary, so the values
    // can be compared for plain equality even with ten digits before the point.
    const ShownCase cases[] = {
        {"CountyCommunitySchools_GradesTKTO3", -1234.5, " (1,234.50)"},
        {"CountyCommunitySchools_Total", -1234.5, " (1,234.50)"},
        {"ExtYearSpEd_56366_Grades9TO12_CB", 1234.5, "1,234.50"},
        {"Other_GradesTKTO3", -1234.5, "(1,234.50)"},
        {"Other_Total", -2.5, "(2.50)"},
        {"Other_Grades9TO12_CB", -2.5, "(2.50)"},
        {"Other_Total_CB", 1234567890.25, "1,234,567,890.25"},
        {"ADATotal_Grades4TO6", -2.5, " (2.50)"},
        {"ADATotal_Total_CB", -1234567890.25, " (1,234,567,890.25)"},
        {"SpEd_56366_Grades7TO8", 0.0, "0.00"},
    };
    for (const ShownCase& c : cases) {
        page().setValue(QString::fromLatin1(c.field), c.value);
        EXPECT_EQ(page().box(QString::fromLatin1(c.field))->text(), QString::fromLatin1(c.shown)) << c.field;
        EXPECT_EQ(page().value(QString::fromLatin1(c.field)), c.value) << c.field;
    }
    EXPECT_EQ(propChanged->count(), 0);
    // This box was not touched by the cases above, so it is still empty and reads as 0 without any
    // text to convert.
    EXPECT_EQ(page().value("SpEd_SpecialDayClass_Grades4TO6"), 0.0) << "an empty box reads 0";
}

TEST_F(FundAllocationPage, EntryBoxesTakeSevenDigitsTwoDecimalsAndTotalsShowTen)
{
    const struct {
        const char* field;
        const char* typed;
        const char* valueText;
    } cases[] = {
        {"CountyCommunitySchools_GradesTKTO3", "12345678", "1234567"},
        {"Other_Grades9TO12_CB", "1.239", "1.23"},
        {"SpEd_56366_Grades4TO6_CB", "-2.5", "-2.5"},
    };
    for (const auto& c : cases) {
        QTest::keyClicks(page().box(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(page().box(c.field)->valueText(), QString::fromLatin1(c.valueText)) << c.field;
    }
    for (int line = 1; line <= 12; ++line)
        for (int column = 0; column < 5; ++column) {
            const auto* box = page().box(fieldOf(line, column));
            // The limit goes by column alone, so a Total takes ten digits on an entry line too.
            // Grey is wider: it marks the Total column and also the whole of D-11 and D-12. Bold
            // is only for the Totals of D-9 and D-10.
            EXPECT_EQ(box->digits(), column == 4 ? 10 : 7) << fieldOf(line, column).toStdString();
            EXPECT_EQ(box->decimals(), 2);
            EXPECT_EQ(box->isBold(), column == 4 && (line == 9 || line == 10)) << fieldOf(line, column).toStdString();
            EXPECT_EQ(box->backColor() == QColor(224, 224, 224), column == 4 || line > 10)
                << fieldOf(line, column).toStdString();
        }
}

// --- keyboard and enabling -------------------------------------------------------

TEST_F(FundAllocationPage, TabWalksTheFortyEntryBoxesByLineAndNeverReachesTheCheckBoxes)
{
    ASSERT_TRUE(host->show());
    // The path is built from line and column instead of being taken from the page, so the
    // description and the live walk are both held against an independent list of 40 names.
    QStringList reading;
    for (int line = 1; line <= 10; ++line)
        for (int column = 0; column < 4; ++column)
            reading << QStringLiteral("txt") + fieldOf(line, column);
    EXPECT_EQ(screens_test::tabStopsFromData(page()), reading);

    page().box("CountyCommunitySchools_GradesTKTO3")->setFocus();
    EXPECT_EQ(screens_test::walkToEnd(page(), Qt::Key_Tab), reading);
    EXPECT_EQ(host->reachEndCount, 1);

    // Leaving the last entry box of D-5 must skip its Total and land on the first box of D-6. The
    // second jump, from D-9 to D-10, has the two check boxes in its way as well.
    page().box("SpEd_56366_Grades9TO12")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), "txtSpEd_56366_GradesTKTO3_CB") << "Enter moves as Tab, past the D-5 Total";
    page().box("Other_Grades9TO12")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtOther_GradesTKTO3_CB") << "past the check boxes of D-9";
}

TEST_F(FundAllocationPage, ADisplayBoxTakesNoClickAndACheckBoxTicksByMouseOrSpace)
{
    ASSERT_TRUE(host->show());
    // The focus starts on a known entry box. A click on a display box must leave it there, so the
    // same name is expected after each of the three clicks.
    page().box("CountyCommunitySchools_Grades4TO6")->setFocus();
    page().setValue("ADATotal_Total", 5.0);
    for (const char* shown : {"ADATotal_Total", "ADATotal_GradesTKTO3_CB", "Other_Total"}) {
        QTest::mouseClick(page().box(shown), Qt::LeftButton);
        EXPECT_EQ(focusedName(), "txtCountyCommunitySchools_Grades4TO6") << shown;
    }
    // The keys go directly to the display box, past the focus, and must change neither its value
    // nor the edit count.
    QTest::keyClicks(page().box("ADATotal_Total"), "7");
    EXPECT_EQ(page().value("ADATotal_Total"), 5.0);
    EXPECT_EQ(propChanged->count(), 0);

    QCheckBox* opportunity = checkBox("Other_Opportunity");
    QTest::mouseClick(opportunity, Qt::LeftButton, {}, opportunity->rect().center());
    EXPECT_EQ(page().Other_Opportunity(), "1");
    EXPECT_EQ(propChanged->count(), 1);
    // The mouse click has ticked the flag, so Space now clears it. Each of the two is an edit of
    // its own.
    QTest::keyClick(opportunity, Qt::Key_Space);
    EXPECT_EQ(page().Other_Opportunity(), "0");
    EXPECT_EQ(propChanged->count(), 2);
    EXPECT_EQ(page().value("Other_Total"), 0.0) << "a flag changes no figure";
}

TEST_F(FundAllocationPage, DisabledNothingTakesFocusClickOrKeyAndEnabledEachKeepsItsState)
{
    ASSERT_TRUE(host->show());
    // The value is written before the page is disabled, so the test can show that disabling keeps
    // the figure on show.
    page().setValue("SpEd_56366_Grades4TO6", 3.0);
    page().ctlAttCsFundADAAllocation_11_Disable();
    for (const entry::FieldDescription& field : page().description().fields) {
        QWidget* control = page().control(field.name);
        control->setFocus();
        EXPECT_NE(QApplication::focusWidget(), control) << field.name.toStdString();
    }
    QTest::keyClicks(page().box("CountyCommunitySchools_GradesTKTO3"), "5");
    // The flag must refuse the mouse as the box refuses keys: it stays "0" and no edit is counted.
    QCheckBox* specialized = checkBox("Other_SpecializedSecondarySchools");
    QTest::mouseClick(specialized, Qt::LeftButton, {}, specialized->rect().center());
    EXPECT_EQ(page().value("CountyCommunitySchools_GradesTKTO3"), 0.0);
    EXPECT_EQ(page().Other_SpecializedSecondarySchools(), "0");
    EXPECT_EQ(page().box("SpEd_56366_Grades4TO6")->text(), "3.00") << "a disabled page keeps its values on show";
    EXPECT_EQ(propChanged->count(), 0);

    page().ctlAttCsFundADAAllocation_11_Enable();
    page().box("CountyCommunitySchools_GradesTKTO3")->setFocus();
    EXPECT_EQ(focusedName(), "txtCountyCommunitySchools_GradesTKTO3");
    EXPECT_TRUE(specialized->isEnabled());
    // The Total column and the ADA Totals lines must stay closed after the page is enabled again.
    EXPECT_FALSE(page().box("CountyCommunitySchools_Total")->isEnabled());
    EXPECT_FALSE(page().box("ADATotal_Grades7TO8_CB")->isEnabled());

    // The LEA opens or closes nothing on this page.
    core::clsGlobalParam context = districtContext();
    // A range of 9 to 12 leaves out the TK / K-3 column, so if SetLEAType closed boxes by grade,
    // the first box would be closed. It stays open, and the Total stays shut.
    context.GradeEditLow = 9;
    context.GradeEditHigh = 12;
    page().SetLEAType(context);
    EXPECT_TRUE(page().box("CountyCommunitySchools_GradesTKTO3")->isEnabled());
    EXPECT_FALSE(page().box("Other_Total")->isEnabled());
}

TEST_F(FundAllocationPage, AControlFocusedOutOfViewScrollsIntoView)
{
    // The test needs its own host, since 600 by 260 is too small to show the lower lines and
    // forces the page to scroll.
    PageHost<ctlAttCsFundADAAllocation_1> small({600, 260});
    ASSERT_TRUE(small.show());
    const QRect viewport = small.page->viewport()->contentsRect();
    // A control counts as in view when its left edge, top and bottom, lies inside the viewport.
    // Its right edge is not looked at, so a box cut off at the right would still pass.
    const auto inView = [&](const QWidget* control) {
        return viewport.contains(control->mapTo(small.page->viewport(), QPoint(0, 0)))
            && viewport.contains(control->mapTo(small.page->viewport(), QPoint(0, control->height() - 1)));
    };
    QWidget* specialized = small.page->control("Other_SpecializedSecondarySchools");
    ASSERT_FALSE(inView(specialized)) << "starts out of view";
    specialized->setFocus(Qt::MouseFocusReason);
    // Scrolling moves the canvas up under the viewport, so its y turns negative.
    EXPECT_LT(small.page->canvasPosition().y(), 0);
    EXPECT_TRUE(inView(specialized));

    small.page->setValue("Other_Grades9TO12_CB", 12.5);
    auto* last = small.box("Other_Grades9TO12_CB");
    last->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(inView(last));
    // Coming in by Tab selects the whole content, and what is selected is the plain number 12.5,
    // not the formatted 12.50.
    EXPECT_EQ(last->selectedText(), "12.5");
}

// --- writes by code and the row --------------------------------------------------

TEST_F(FundAllocationPage, TotalsWrittenBackLeaveThePageCleanAndTheNextKeystrokeOrClickMarksIt)
{
    for (const entry::FieldDescription& field : page().description().fields)
        if (field.kind == FieldKind::Number && !field.tabStop)
            page().setValue(field.name, 12.5);
    // A repeated write changes nothing in the box, yet it must not leave the page ignoring
    // changes, or the keystroke below would go uncounted.
    page().setValue("ADATotal_Total", 12.5); // the value it already shows
    page().setOther_Opportunity("1");
    EXPECT_EQ(propChanged->count(), 0);
    EXPECT_EQ(page().Other_Opportunity(), "1");

    QTest::keyClicks(page().box("Other_Grades7TO8"), "3");
    EXPECT_EQ(propChanged->count(), 1);
    // The page does no sums: the Total keeps the 12.5 written to it although a box on its line has
    // just been typed in.
    EXPECT_EQ(page().value("Other_Total"), 12.5) << "a total does not follow the typing";
    QCheckBox* specialized = checkBox("Other_SpecializedSecondarySchools");
    QTest::mouseClick(specialized, Qt::LeftButton, {}, specialized->rect().center());
    EXPECT_EQ(propChanged->count(), 2);
}

// "2" greys a box; a text that is no number, or a number that rounds to
// none of 0, 1 and 2, leaves the box as it was.
TEST_F(FundAllocationPage, CheckBoxTextsClearTickOrGreyAndKeepTheStateForAnotherText)
{
    // The cases run on one check box in turn, so each starts from the state the last one left. "3"
    // comes after 1, after 2 and after 0 and reads back as each of them, which proves it is
    // ignored. "2.5" comes after 1 and reads 2: half goes to the even number, since rounding up to
    // 3 would have kept the 1. Reordering the list breaks these proofs.
    const struct {
        const char* written;
        const char* read;
        Qt::CheckState shown;
    } cases[] = {{"1", "1", Qt::Checked}, {"yes", "1", Qt::Checked}, {"3", "1", Qt::Checked},
        {"2", "2", Qt::PartiallyChecked}, {"3", "2", Qt::PartiallyChecked}, {"yes", "2", Qt::PartiallyChecked},
        {"", "2", Qt::PartiallyChecked}, {"0", "0", Qt::Unchecked}, {"3", "0", Qt::Unchecked},
        {"-1", "0", Qt::Unchecked}, {"1.6", "2", Qt::PartiallyChecked}, {"0.4", "0", Qt::Unchecked},
        {" 1 ", "1", Qt::Checked}, {"2.5", "2", Qt::PartiallyChecked}};
    QCheckBox* specialized = checkBox("Other_SpecializedSecondarySchools");
    for (const auto& c : cases) {
        page().setOther_SpecializedSecondarySchools(QString::fromLatin1(c.written));
        EXPECT_EQ(page().Other_SpecializedSecondarySchools(), QString::fromLatin1(c.read)) << c.written;
        EXPECT_EQ(specialized->checkState(), c.shown) << c.written;
    }
    // The other flag was never written, so it shows that one flag's setter does not touch its
    // neighbour.
    EXPECT_EQ(page().Other_Opportunity(), "0");
    EXPECT_EQ(propChanged->count(), 0);

    // A greyed box is stored as 0; the user's clicks only tick and clear it, each a change.
    page().setOther_Opportunity("2");
    {
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, page().Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // The table has no third state for the flag: the grey one is lost on storing, though the box
    // on the page is still grey when the clicks begin.
    EXPECT_EQ(scalar("SELECT Other_Opportunity FROM AttCsFundADAAllocation"), Value(0));
    QCheckBox* opportunity = checkBox("Other_Opportunity");
    // The first click on the grey box ticks it, and further clicks switch between clear and
    // ticked. The user can leave the grey state but not return to it.
    for (const char* shown : {"1", "0", "1"}) {
        QTest::mouseClick(opportunity, Qt::LeftButton, {}, opportunity->rect().center());
        EXPECT_EQ(page().Other_Opportunity(), QString::fromLatin1(shown));
    }
    EXPECT_EQ(propChanged->count(), 3);
}

TEST_F(FundAllocationPage, EveryBoxAndBothCheckBoxesAreStoredInTheirColumnsAndLoadBack)
{
    // The figures run from 0.25 to 59.25 in steps of 1, one for each of the 60 boxes, so a figure
    // in the wrong column cannot go unseen and no box holds the 0 of a blank one.
    double figure = 0.25;
    for (const entry::FieldDescription& field : page().description().fields) {
        if (field.kind != FieldKind::Number)
            continue;
        page().box(field.name)->setValue(figure);
        figure += 1.0;
    }
    // Only one flag is ticked, so a mix-up of the two columns would show in the values 0 and 1
    // below.
    checkBox("Other_SpecializedSecondarySchools")->setChecked(true);
    {
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, page().Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    EXPECT_EQ(scalar("SELECT CountyCommunitySchools_GradesTKTO3 FROM AttCsFundADAAllocation"), Value(0.25));
    // The loop has gone one step too far, so the last box, ADATotal_Total_CB, holds figure - 1.0,
    // which is 59.25.
    EXPECT_EQ(scalar("SELECT ADATotal_Total_CB FROM AttCsFundADAAllocation"), Value(figure - 1.0));
    EXPECT_EQ(scalar("SELECT Other_Opportunity FROM AttCsFundADAAllocation"), Value(0));
    EXPECT_EQ(scalar("SELECT Other_SpecializedSecondarySchools FROM AttCsFundADAAllocation"), Value(1));
    EXPECT_EQ(scalar("SELECT RES_SCHOOL_DISTRICT_ID FROM AttCsFundADAAllocation"), Value(61234)) << "the key stays";

    // A second, untouched page takes the loaded row, so what it shows can only have come from the
    // table.
    ctlAttCsFundADAAllocation_1 loaded;
    QSignalSpy loadedChanges(&loaded, &FieldGridControl::PropChanged);
    {
        auto rs = row();
        entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    }
    for (const entry::FieldDescription& field : page().description().fields)
        EXPECT_EQ(loaded.value(field.name), page().value(field.name)) << field.name.toStdString();
    EXPECT_EQ(loaded.Other_SpecializedSecondarySchools(), "1");
    EXPECT_EQ(loaded.Other_Opportunity(), "0");
    // 60 boxes and the ticked flag make 61. The other flag is stored as 0, which is how a new page
    // already shows it, so it raises nothing.
    EXPECT_EQ(loadedChanges.count(), 61) << "loading changes every box and the ticked flag";

    // A new record blanks every box and clears both flags.
    auto rs = row();
    // With true the stored figures are not used although the row is passed in: Other_Total_CB was
    // loaded as 49.25 and must now read 0.
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), true);
    EXPECT_EQ(loaded.value("Other_Total_CB"), 0.0);
    EXPECT_EQ(loaded.value("CountyCommunitySchools_GradesTKTO3"), 0.0);
    EXPECT_EQ(loaded.Other_SpecializedSecondarySchools(), "0");
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(FundAllocationPage, OnlyAStoredOneTicksAFlag)
{
    // "1" comes first so that "-1" has a tick to clear. Apart from 1, the stored values, among
    // them -1, 2 and NULL, load as a clear box, so a 2 in the table does not grey it as a written
    // "2" does.
    for (const char* stored : {"1", "-1", "2", "0", "NULL"}) {
        // The value is put into the statement without quotes, so NULL is stored as a real null and
        // the others as numbers.
        execute(QStringLiteral("UPDATE AttCsFundADAAllocation SET Other_Opportunity = %1").arg(stored));
        auto rs = row();
        entry::modCOE::SetValuesFromRs(*rs, page().Controls(), false);
        EXPECT_EQ(page().Other_Opportunity(), QString::fromLatin1(qstrcmp(stored, "1") == 0 ? "1" : "0")) << stored;
    }
}

TEST_F(FundAllocationPage, EveryTextShowsWhole)
{
    // The boxes hold their widest values and the heading a found residence before the texts are
    // measured. An empty list means that no text is cut off at the page's size on its screen.
    screens_test::fillWidest(page());
    ASSERT_TRUE(host->show());
    page().setRES_COUNTY_ID("7");
    page().setRES_SCHOOL_DISTRICT_ID("61234");
    EXPECT_EQ(tests::cutTexts(page()), QStringList());
}

} // namespace
