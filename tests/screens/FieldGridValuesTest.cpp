/*
 * Checks how the three ATT_SD pages format their numbers, announce changes, report errors and
 * exchange values with the database. The parameterised tests build a fresh page from a factory in
 * their table and look at one named box; the fixture tests count the page's two signals while
 * values arrive through the page, through a box or from the keyboard. The last fixture reads one
 * district row into all three pages and writes it back through a single recordset, so there the
 * pages share the row and must be loaded before they are saved.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/FieldBinding.h"
#include "platform/errors/AppError.h"
#include "screens/district/ATT_SD/ctlATT_SD_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_2.h"
#include "screens/district/ATT_SD/ctlATT_SD_3.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using entry::FieldGridControl;
using platform::Value;
using screens::district::ctlATT_SD_1;
using screens::district::ctlATT_SD_2;
using screens::district::ctlATT_SD_3;

namespace {

using PageMaker = std::function<std::unique_ptr<FieldGridControl>()>;

// The tables hold this function rather than a page, because a page is a widget and may only be
// built once the application object exists. Each test then calls it for a page of its own.
template <typename Page>
std::unique_ptr<FieldGridControl> make()
{
    return std::make_unique<Page>();
}

// --- what a box shows ------------------------------------------------------------

struct ShownCase {
    const char* name;
    PageMaker page;
    const char* field;
    double value;
    // Compared character for character, so a leading blank such as the one in " (5.00)" counts.
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class Shown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(Shown, ABoxShowsItsValueInThePageFormat)
{
    const ShownCase& c = GetParam();
    const auto page = c.page();
    platform::ui::GTMaskNum* box = page->box(QString::fromLatin1(c.field));
    // Writing to the box directly skips the page's own setValue, so only the box's format is at
    // work: 1234.5 must gain a separator and a padded decimal and read 1,234.50.
    box->setValue(c.value);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(box->value(), c.value) << "the value stays the number, not the shown text";
}

// On the second page two course-based boxes put a blank before a negative figure and a third does
// not: -5.0 reads " (5.00)" in the grades 7 to 8 box but "(5.00)" in the TK to 3 box. A format
// shared by the whole page would fail one of these cases.
INSTANTIATE_TEST_SUITE_P(Formats, Shown,
    ::testing::Values(ShownCase{"thousands_and_two_decimals", make<ctlATT_SD_1>, "RegularADA_GradesTKTO3", 1234.5,
                          "1,234.50"},
        ShownCase{"negative_in_parentheses", make<ctlATT_SD_1>, "RegularADA_GradesTKTO3", -1234.5, "(1,234.50)"},
        ShownCase{"zero", make<ctlATT_SD_1>, "ADATotal_Total", 0.0, "0.00"},
        ShownCase{"a_ten_digit_total", make<ctlATT_SD_1>, "ADATotal_Total", 1234567890.12, "1,234,567,890.12"},
        ShownCase{"course_based_7_8_blank_before_parenthesis", make<ctlATT_SD_2>, "CourseBasedIndStudy_Grades7TO8",
            -5.0, " (5.00)"},
        ShownCase{"course_based_total_blank_before_parenthesis", make<ctlATT_SD_2>,
            "CourseBasedIndStudyNotElig_Total", -5.0, " (5.00)"},
        ShownCase{"course_based_TK_3_usual_format", make<ctlATT_SD_2>, "CourseBasedIndStudy_GradesTKTO3", -5.0,
            "(5.00)"},
        ShownCase{"a_loss", make<ctlATT_SD_3>, "GainLoss_RegularADA_GradesTKTO3", -12.5, "(12.50)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- field properties and PropChanged ----------------------------------------------

class FieldProperties : public ::testing::Test {
protected:
    // Must stay above the spies, whose initialisers take its address; members are built in the
    // order they are declared. The fixture is new for each test, so both counts start at zero.
    ctlATT_SD_3 page;
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
    QSignalSpy notices{&page, &FieldGridControl::propertyChanged};
};

TEST_F(FieldProperties, AWriteRaisesNoPropChangedAndTheUsersNextEditDoes)
{
    // A write through the page reaches the box and sends one propertyChanged notice, but leaves
    // PropChanged to the edits that follow.
    page.setValue("GAINLOSS_REGULARADA_GRADESTKTO3", -12.5);
    EXPECT_EQ(propChanged.count(), 0);
    EXPECT_EQ(page.value("GAINLOSS_REGULARADA_GRADESTKTO3"), -12.5);
    EXPECT_EQ(page.box("GainLoss_RegularADA_GradesTKTO3")->text(), "(12.50)");
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), "GAINLOSS_REGULARADA_GRADESTKTO3") << "this page spells it in capitals";

    // One key press is one edit. A count of 1 shows that the silence during the write above ended
    // with that write.
    QTest::keyClicks(page.box("GainLoss_RegularADA_GradesTKTO3"), "7");
    EXPECT_EQ(propChanged.count(), 1);

    // Written in lower case and read back in mixed case, so both calls must find the same field.
    // The PropChanged count stays at 1 because this is again a write through the page.
    page.setValue("gainloss_extyearsped_grades9to12", 1234.5);
    EXPECT_EQ(page.value("GainLoss_ExtYearSpEd_Grades9TO12"), 1234.5) << "names in any case";
    EXPECT_EQ(page.box("GainLoss_ExtYearSpEd_Grades9TO12")->text(), "1,234.50");
    EXPECT_EQ(propChanged.count(), 1);
}

TEST_F(FieldProperties, AWriteThatChangesNothingDoesNotSwallowTheNextEdit)
{
    page.setValue("PY_ATTCHARTERSCHOOL_REGULARADA_GRADESTKTO3", 2.5);
    page.setValue("PY_ATTCHARTERSCHOOL_REGULARADA_GRADESTKTO3", 2.5); // the box holds it already: no notice
    ASSERT_EQ(notices.count(), 1);

    // The key goes to another box than the one written, so a silence left behind by the second
    // write would show up here even if it were kept for the whole page.
    QTest::keyClicks(page.box("PY_AttCharterSchool_RegularADA_Grades4TO6"), "3");
    EXPECT_EQ(propChanged.count(), 1);
}

TEST_F(FieldProperties, DirectWritesOfTheFieldBindingCountAsEdits)
{
    // These calls go to the boxes and not through the page's setValue, so nothing holds
    // PropChanged back: two boxes changed, two signals, the total included.
    page.box("PY_AttCharterSchool_RegularADA_GradesTKTO3")->setValue(4.0);
    page.box("PY_AttCharterSchool_RegularADA_Total")->setValue(4.0);
    EXPECT_EQ(propChanged.count(), 2);
}

TEST_F(FieldProperties, AnEmptyBoxReadsZero)
{
    // Empty text and an unknown name both read as 0.0, so a caller who must tell them apart cannot
    // do it by value() alone.
    page.box("GainLoss_RegularADA_GradesTKTO3")->setValueText(QString());
    EXPECT_EQ(page.value("GAINLOSS_REGULARADA_GRADESTKTO3"), 0.0);
    EXPECT_EQ(page.value("NoSuchField"), 0.0);
}

TEST(OtherProgramsProperties, StoredAndCopiedBoxesHaveNoPropertyAndRaiseNothing)
{
    ctlATT_SD_2 page;
    QSignalSpy propChanged(&page, &FieldGridControl::PropChanged);
    EXPECT_TRUE(page.hasProperty("ADA_IndStudy_Total"));
    EXPECT_TRUE(page.hasProperty("ADA_Opportunity_Total"));
    // For these names the page's setValue must do nothing: the box is given 3.0 directly, the page
    // is told 9.0, and the box still holds 3.0.
    for (const char* field : {"ADA_TransK_Grades4TO6", "ADA_TransK_Total", "ADA_Continuation_Total"}) {
        EXPECT_FALSE(page.hasProperty(field)) << field;
        page.box(field)->setValue(3.0);
        page.setValue(field, 9.0);
        EXPECT_EQ(page.box(field)->value(), 3.0) << field;
    }
    EXPECT_EQ(propChanged.count(), 0);

    // The counterpart in the same row does raise the signal, which shows that the zero above comes
    // from the boxes and not from a spy that hears nothing.
    page.box("ADA_TransK_GradesTKTO3")->setValue(3.0);
    EXPECT_EQ(propChanged.count(), 1);
}

// --- errors in the handlers ------------------------------------------------------------

struct HandlerCase {
    const char* name;
    PageMaker page;
    const char* field;
    const char* module;
    // Made of "txt", the field name in the page's spelling and "_Change"; the prior-year page
    // therefore expects capitals although its box is looked up in mixed case.
    const char* procedure;
};

void PrintTo(const HandlerCase& c, std::ostream* out) { *out << c.name; }

class HandlerErrors : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(HandlerErrors, GoToTheCentralHandlerUnderThePagesModuleAndTheHandlersName)
{
    const HandlerCase& c = GetParam();
    const auto page = c.page();
    // The listener runs inside the signal, so its exception travels back through the emit into the
    // page's change handler, which has to catch it.
    QObject::connect(page.get(), &FieldGridControl::PropChanged, page.get(),
        [] { throw platform::errors::AppError(5, QStringLiteral("Invalid procedure call")); });
    platform::errors::ScriptedErrorHandler handler;
    // The answer is scripted before the key press because the report is made while the key is
    // being handled.
    handler.expect(platform::errors::ErrorAction::Ignore);

    QTest::keyClicks(page->box(QString::fromLatin1(c.field)), "1");

    // Stops the test unless there is exactly one report, since the lines below index the first
    // one.
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, QString::fromLatin1(c.module));
    EXPECT_EQ(handler.reports()[0].procedure, QString::fromLatin1(c.procedure));
    EXPECT_EQ(page->box(QString::fromLatin1(c.field))->valueText(), "1") << "the edit itself stands";
}

INSTANTIATE_TEST_SUITE_P(Pages, HandlerErrors,
    ::testing::Values(HandlerCase{"regular_ada", make<ctlATT_SD_1>, "RegularADA_GradesTKTO3", "ctlATT_SD_1",
                          "txtRegularADA_GradesTKTO3_Change"},
        HandlerCase{"other_programs", make<ctlATT_SD_2>, "ADA_IndStudy_GradesTKTO3", "ctlATT_SD_2",
            "txtADA_IndStudy_GradesTKTO3_Change"},
        HandlerCase{"prior_year", make<ctlATT_SD_3>, "GainLoss_RegularADA_GradesTKTO3", "ctlATT_SD_3",
            "txtGAINLOSS_REGULARADA_GRADESTKTO3_Change"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the field binding on the real pages --------------------------------------------------

// The district's ATT_SD row moved into the three pages and back by box name.
class PageBinding : public entry_test::EntryTestDatabase {
protected:
    // Gives an empty recordset when the district has no row for the period. SCHOOL_ID = 0 picks
    // the district's own row.
    std::unique_ptr<platform::db::Recordset> districtRow() const
    {
        return core::clsDataAccess().GetRecordset(
            QStringLiteral("Select * from ATT_SD where county_id = %1 and school_district_id = %2 and fiscal_year=%3"
                           " and period_id=%4 AND SCHOOL_ID = 0")
                .arg(County)
                .arg(District)
                .arg(Year)
                .arg(Period),
            {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    void load()
    {
        auto rs = districtRow();
        for (FieldGridControl* page : pages)
            entry::modCOE::SetValuesFromRs(*rs, page->Controls(), false);
    }
    void save()
    {
        // Reads the row afresh and lets all three pages write into it before the one submit, so no
        // page overwrites another's columns with older values.
        auto rs = districtRow();
        for (FieldGridControl* page : pages)
            entry::modCOE::SetValuesInRs(*rs, page->Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // Types over the box's whole text (Ctrl+A first, as the focus would select it).
    static void typeOver(platform::ui::GTMaskNum* box, const char* text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // Has no WHERE clause, so it relies on the table holding just the row the test inserted.
    Value stored(const QString& column) const
    {
        return scalar(QStringLiteral("SELECT %1 FROM ATT_SD").arg(column));
    }

    ctlATT_SD_1 regular;
    ctlATT_SD_2 other;
    ctlATT_SD_3 priorYear;
    std::vector<FieldGridControl*> pages{&regular, &other, &priorYear};
};

TEST_F(PageBinding, EveryBoxOfTheThreePagesRoundTripsThroughTheRow)
{
    // Leaves most columns out, so that the checks below can tell a column the pages wrote from one
    // they did not touch.
    execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
            " RegularADA_GradesTKTO3, RegularADA_Total, ADA_TransK_Grades4TO6, GainLoss_ADA_Total, CERT_KEY)"
            " VALUES (?, ?, ?, ?, 0, 1234.5, 99, 3, -2.5, 777)",
        {Year, Period, County, District});
    // Attached just before the load so that it counts nothing else. Two of the inserted figures
    // belong to this page; the other changes come from columns the insert left out.
    QSignalSpy regularChanges(&regular, &FieldGridControl::PropChanged);

    load();

    EXPECT_EQ(regular.value("RegularADA_GradesTKTO3"), 1234.5);
    EXPECT_EQ(regular.box("RegularADA_GradesTKTO3")->text(), "1,234.50");
    EXPECT_EQ(regular.value("RegularADA_Total"), 99.0) << "totals are loaded like the others";
    EXPECT_EQ(other.box("ADA_TransK_Grades4TO6")->value(), 3.0) << "a stored cell shows what the row holds";
    EXPECT_EQ(priorYear.value("GAINLOSS_ADA_TOTAL"), -2.5);
    EXPECT_EQ(priorYear.box("GainLoss_ADA_Total")->text(), "(2.50)");
    EXPECT_EQ(regularChanges.count(), 30) << "each box the load changed reports it";

    // Edits on two different pages must both survive the one save.
    typeOver(regular.box("ExtYearSpEd_Grades9TO12"), "12.25");
    typeOver(priorYear.box("GainLoss_ExtYearSpEd_GradesTKTO3"), "-4");
    save();

    EXPECT_EQ(stored("ExtYearSpEd_Grades9TO12"), Value(12.25));
    EXPECT_EQ(stored("GainLoss_ExtYearSpEd_GradesTKTO3"), Value(-4.0));
    EXPECT_EQ(stored("RegularADA_GradesTKTO3"), Value(1234.5));
    EXPECT_EQ(stored("ADA_TransK_Grades4TO6"), Value(3.0)) << "written back unchanged";
    EXPECT_EQ(stored("CERT_KEY"), Value(777)) << "no box of the pages holds the key";
    EXPECT_EQ(stored("ADA_Opportunity_Total"), Value(0.0)) << "an empty column comes back as 0";

    // All 125 columns of the pages are written.
    int boxes = 0;
    for (FieldGridControl* page : pages) {
        for (const entry::FieldDescription& field : page->description().fields) {
            EXPECT_FALSE(stored(field.name).isNull()) << field.name.toStdString();
            ++boxes;
        }
    }
    // Guards the loop above, which would pass without checking anything if the descriptions were
    // empty.
    EXPECT_EQ(boxes, 125);
}

TEST_F(PageBinding, ClearingSetsEveryBoxToZero)
{
    // Every box first gets 5.0, so a zero found later can only come from the clearing.
    for (FieldGridControl* page : pages)
        for (const entry::FieldDescription& field : page->description().fields)
            page->box(field.name)->setValue(5.0);
    auto rs = districtRow();
    ASSERT_EQ(rs->recordCount(), 0);
    for (FieldGridControl* page : pages)
        entry::modCOE::SetValuesFromRs(*rs, page->Controls(), true);
    // Compares the text because value() gives 0.0 for an empty box too; only "0" proves that a
    // zero was set.
    for (FieldGridControl* page : pages)
        for (const entry::FieldDescription& field : page->description().fields)
            EXPECT_EQ(page->box(field.name)->valueText(), "0") << field.name.toStdString();
}

} // namespace
