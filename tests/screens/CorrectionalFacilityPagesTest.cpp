// The two correctional-facility attendance pages, on the basic aid choice
// table and on the supplement table: which boxes a grade span opens, the
// keyboard's way through them, the page-wide switch and the values.
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_2.h"
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_2.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>

namespace {

using entry::FieldGridControl;
using platform::Value;
using screens::district::ctlATT_SD_BS_2;
using screens::district::ctlATT_SD_SUPP_2;
using screens_test::enabledFields;
using screens_test::fieldNames;
using screens_test::PageHost;

// Expected back colour of a box that is itself closed. A box shut merely because its whole page is
// disabled is expected in windowBackColor() instead, so the two states can be told apart.
const QColor grey(192, 192, 192);

// Sets just the two grade limits and leaves the rest of the context at its defaults. The limits
// are not checked against each other, which lets a case pass a low grade above the high one.
core::clsGlobalParam span(qint16 low, qint16 high)
{
    core::clsGlobalParam context;
    context.GradeEditLow = low;
    context.GradeEditHigh = high;
    return context;
}

// A snapshot of the tool tips that can be compared as a whole with a later one, so a changed tip
// on a single control makes the two maps unequal.
std::map<QString, QString> toolTipsOf(const FieldGridControl& page)
{
    std::map<QString, QString> tips;
    // Controls of an array can share an object name, so the index property is appended to keep
    // their entries apart. A control without that property adds an empty string and is keyed by
    // its name alone.
    for (QWidget* control : page.Controls())
        tips[control->objectName() + control->property("index").toString()] = control->toolTip();
    return tips;
}

} // namespace

// The expected lists pin the rule by its edges: 7 to 8 opens just the transitional kindergarten
// box and 12 to 12 just the high school box. The span 8 to 9 touches both ranges, so both boxes
// open on the choice page and one on the supplement page.
TEST(CorrectionalFacilityPages, TheGradeSpanOpensTheTaggedBoxesAndNothingElse)
{
    ctlATT_SD_BS_2 choice;
    ctlATT_SD_SUPP_2 supplement;
    // Taken before the first SetLEAType, so the comparison after the loop covers the effect of
    // every case together.
    const auto tipsBefore = std::make_pair(toolTipsOf(choice), toolTipsOf(supplement));
    const QStringList none;
    const QStringList highB1{"HIGH_ADULT_EDU_CORRECTIONAL"};
    const QStringList transK{"ADAForTransKElementary"};
    const QStringList both{"HIGH_ADULT_EDU_CORRECTIONAL", "ADAForTransKElementary"};
    const struct {
        qint16 low;
        qint16 high;
        QStringList choiceOpen;
        QStringList supplementOpen;
    } cases[] = {
        {0, 0, transK, none},
        {9, 12, highB1, highB1},
        {0, 12, both, highB1},
        {7, 8, transK, none},
        {12, 12, highB1, highB1},
        {8, 9, both, highB1},
        {5, 3, none, none}, // low above high
        {0, 12, both, highB1},
        {0, 8, transK, none}, // after 0 to 12: B-1 High School closes again
    };
    // Both pages live through all the cases, so each span is applied on top of the state the one
    // before it left. The order matters: the last case shows that a box opened by 0 to 12 is
    // closed again by 0 to 8.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << "-" << c.high);
        core::clsGlobalParam context = span(c.low, c.high);
        choice.SetLEAType(context);
        supplement.SetLEAType(context);
        EXPECT_EQ(enabledFields(choice), c.choiceOpen);
        EXPECT_EQ(enabledFields(supplement), c.supplementOpen);
        for (const FieldGridControl* page : std::initializer_list<const FieldGridControl*>{&choice, &supplement}) {
            for (const QString& field : fieldNames(*page)) {
                const platform::ui::GTMaskNum* box = page->box(field);
                // Compares two truths, so it fails both for a closed box that is not grey and for
                // an open box that is.
                EXPECT_EQ(box->backColor() == grey, !box->isEnabled()) << field.toStdString();
            }
        }
    }
    // The rule leaves every tooltip as it was.
    EXPECT_EQ(toolTipsOf(choice), tipsBefore.first);
    EXPECT_EQ(toolTipsOf(supplement), tipsBefore.second);
    EXPECT_EQ(choice.box("HIGH_ADA_TOT")->toolTip(), u"ADA Totals:");
    EXPECT_EQ(choice.box("ADAForTransKHigh")->toolTip(), choice.box("ADAForTransKElementary")->toolTip());
}

// The first checks run before any SetLEAType and so describe the pages as they are constructed.
// The later ones open the same total by hand on both pages and let the rule run over it.
TEST(CorrectionalFacilityPages, LaidOutTheTotalsAreClosedAndOnlyTheSupplementPageGatesThem)
{
    ctlATT_SD_BS_2 choice;
    ctlATT_SD_SUPP_2 supplement;
    EXPECT_EQ(enabledFields(choice), (QStringList{"HIGH_ADULT_EDU_CORRECTIONAL", "ADAForTransKElementary"}));
    EXPECT_EQ(enabledFields(supplement), QStringList{"HIGH_ADULT_EDU_CORRECTIONAL"});
    // The choice page's totals carry no grade codes: a rule that opens and
    // closes by the span never touches them, so opening them by hand shows it.
    choice.box("ELEM_ADA_TOT")->setEnabled(true);
    supplement.box("ELEM_ADA_TOT")->setEnabled(true);
    // The widest span of the cases, so the supplement page's total is not closed because its
    // grades are left out: that page closes it even for 0 to 12.
    core::clsGlobalParam context = span(0, 12);
    choice.SetLEAType(context);
    supplement.SetLEAType(context);
    EXPECT_TRUE(choice.box("ELEM_ADA_TOT")->isEnabled());
    // This total was not opened by hand. It stays closed, which shows that the choice page's rule
    // does not open totals either.
    EXPECT_FALSE(choice.box("HIGH_ADA_TOT")->isEnabled());
    EXPECT_FALSE(supplement.box("ELEM_ADA_TOT")->isEnabled());
    EXPECT_EQ(supplement.box("ELEM_ADA_TOT")->backColor(), grey);
    // The transitional kindergarten line is the choice page's alone.
    EXPECT_EQ(fieldNames(supplement),
        (QStringList{"ELEM_ADULT_EDU_CORRECTIONAL", "ELEM_ADA_TOT", "HIGH_ADULT_EDU_CORRECTIONAL", "HIGH_ADA_TOT"}));
    EXPECT_EQ(choice.caption("lblFieldsH", 0), u"Classes for Adults ADA (Divisor 85/135/175)");
    EXPECT_EQ(supplement.caption("lblFieldsH", 0), u"Classes for Adults (ADA) (Divisor 85/135/175)");
    EXPECT_EQ(choice.caption("lblFieldsH", 1), u"Transitional Kindergarten");
    EXPECT_EQ(supplement.caption("lblFieldsH", 1), u"");
}

namespace {

// A page shown in an active window; the keyboard's focus is read from the
// window, which keeps its focus widget whether or not it is active yet.
template <typename Page>
class ShownCorrectionalPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own host and page. If the window cannot be shown, the fatal assertion
        // here keeps the test body from running.
        host = std::make_unique<PageHost<Page>>();
        ASSERT_TRUE(host->show());
    }

    // The boxes the Tab key visits from the start sentinel, to the end sentinel.
    QStringList tabWalk(qint16 low, qint16 high)
    {
        // The span is applied anew at the start of each walk. On the choice page, totals opened by
        // hand beforehand survive this, because its rule leaves them alone.
        core::clsGlobalParam context = span(low, high);
        host->page->SetLEAType(context);
        // Closing the box that has the focus may pass it to the end sentinel
        // on the way; only the walk's own arrival counts.
        host->reachEndCount = 0;
        // The start sentinel hands the focus on at once, so the first name recorded is the first
        // open box, or the end sentinel when no box is open.
        host->page->startSentinel()->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // The bound ends a walk that circles without reaching the end sentinel. The longest walk
        // expected here has five stops, so ten steps are ample.
        for (int step = 0; step < 10; ++step) {
            QWidget* focused = host->window.focusWidget();
            if (!focused)
                break;
            visited.append(focused->objectName());
            // Checked after the name is recorded and before the next key, so the end sentinel
            // appears in the list and no Tab is sent from it.
            if (focused == host->page->endSentinel())
                break;
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        return visited;
    }

    std::unique_ptr<PageHost<Page>> host;
};

using ChoicePage = ShownCorrectionalPage<ctlATT_SD_BS_2>;
using SupplementPage = ShownCorrectionalPage<ctlATT_SD_SUPP_2>;

} // namespace

TEST_F(ChoicePage, TabGoesDownTheElementaryColumnThenTheHighSchoolColumnPastClosedBoxes)
{
    const struct {
        qint16 low;
        qint16 high;
        QStringList walk;
    } cases[] = {
        {0, 12, {"txtADAForTransKElementary", "txtHIGH_ADULT_EDU_CORRECTIONAL", "txtDUMMYOnReachEnd"}},
        {9, 12, {"txtHIGH_ADULT_EDU_CORRECTIONAL", "txtDUMMYOnReachEnd"}},
        {0, 6, {"txtADAForTransKElementary", "txtDUMMYOnReachEnd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << "-" << c.high);
        EXPECT_EQ(tabWalk(c.low, c.high), c.walk);
        // tabWalk sets the counter back to zero, so this is the count of one walk and not a sum
        // over the cases.
        EXPECT_EQ(host->reachEndCount, 1);
    }
    // Opened by hand, the totals take their places: B-2 after B-1 in each column.
    for (const char* total : {"ELEM_ADA_TOT", "HIGH_ADA_TOT"})
        host->box(total)->setEnabled(true);
    EXPECT_EQ(tabWalk(0, 12), (QStringList{"txtELEM_ADA_TOT", "txtADAForTransKElementary",
                                  "txtHIGH_ADULT_EDU_CORRECTIONAL", "txtHIGH_ADA_TOT", "txtDUMMYOnReachEnd"}));
}

TEST_F(SupplementPage, TabReachesTheOnlyOpenBoxAndTheEnd)
{
    EXPECT_EQ(tabWalk(0, 12), (QStringList{"txtHIGH_ADULT_EDU_CORRECTIONAL", "txtDUMMYOnReachEnd"}));
    // With the high school box closed as well, the start sentinel passes the focus straight to the
    // end sentinel.
    EXPECT_EQ(tabWalk(0, 8), QStringList{"txtDUMMYOnReachEnd"});
}

TEST_F(ChoicePage, DisableAndEnableSwitchThePageAndEachBoxKeepsItsOwnState)
{
    core::clsGlobalParam context = span(0, 12);
    host->page->SetLEAType(context);
    // Remembered before the switch, because enabling the page must bring back exactly this set and
    // not open every box.
    const QStringList open = enabledFields(*host->page);
    host->page->ctlATT_SD_BS_22_Disable();
    EXPECT_EQ(enabledFields(*host->page), QStringList());
    // This box is open by the span and shut by the page alone, so it takes the window's colour and
    // not the grey of a closed box.
    EXPECT_EQ(host->box("HIGH_ADULT_EDU_CORRECTIONAL")->backColor(), platform::ui::windowBackColor());
    host->page->ctlATT_SD_BS_22_Enable();
    EXPECT_EQ(enabledFields(*host->page), open);
    EXPECT_EQ(host->box("ELEM_ADA_TOT")->backColor(), grey);
}

TEST_F(SupplementPage, DisableAndEnableSwitchThePageAndEachBoxKeepsItsOwnState)
{
    core::clsGlobalParam context = span(9, 12);
    host->page->SetLEAType(context);
    host->page->ctlATT_SD_SUPP_22_Disable();
    EXPECT_FALSE(host->page->isEnabled());
    EXPECT_EQ(enabledFields(*host->page), QStringList());
    host->page->ctlATT_SD_SUPP_22_Enable();
    EXPECT_EQ(enabledFields(*host->page), QStringList{"HIGH_ADULT_EDU_CORRECTIONAL"});
}

TEST(CorrectionalFacilityPages, ValuesShowInTheDisplayFormatAndReadBackAsNumbers)
{
    ctlATT_SD_BS_2 page;
    // Watches the whole test, so both later counts are totals from here on, including the direct
    // write to the box further down.
    QSignalSpy edits(&page, &FieldGridControl::PropChanged);
    const struct {
        const char* field;
        double value;
        const char* shown;
    } cases[] = {
        {"ELEM_ADULT_EDU_CORRECTIONAL", -1234.5, "(1,234.50)"},
        {"HIGH_ADULT_EDU_CORRECTIONAL", 1234.5, "1,234.50"},
        {"HIGH_ADA_TOT", -0.25, "(0.25)"},
        {"ADAForTransKElementary", 12.5, "12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Written and read back by field name. For example, -1234.5 shows as (1,234.50), with
        // parentheses for the sign, yet reads back as -1234.5.
        page.setValue(c.field, c.value);
        EXPECT_EQ(page.box(c.field)->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(page.value(c.field), c.value);
    }
    EXPECT_EQ(edits.count(), 0) << "a write through the property is no edit";

    // The C-1 High School box has no property: it is reached only by name.
    EXPECT_FALSE(page.hasProperty("ADAForTransKHigh"));
    // The box is given 3 directly, then the page is asked to write 9 by name. The page ignores the
    // write and reads 0 for the name, while the box keeps its 3.
    page.box("ADAForTransKHigh")->setValue(3.0);
    page.setValue("ADAForTransKHigh", 9.0);
    EXPECT_EQ(page.value("ADAForTransKHigh"), 0.0);
    EXPECT_EQ(page.box("ADAForTransKHigh")->value(), 3.0);
    EXPECT_EQ(edits.count(), 0) << "the box raises nothing";
}

TEST_F(ChoicePage, TypingIntoAnOpenBoxIsAnEditOncePerChange)
{
    core::clsGlobalParam context = span(0, 12);
    host->page->SetLEAType(context);
    QSignalSpy edits(host->page, &FieldGridControl::PropChanged);
    platform::ui::GTMaskNum* box = host->box("HIGH_ADULT_EDU_CORRECTIONAL");
    box->setFocus();
    QTest::keyClicks(box, "77");
    // Two keys, two changes of the value, two signals: the edit is raised while typing and does
    // not wait for the focus to leave.
    EXPECT_EQ(edits.count(), 2);
    EXPECT_EQ(host->page->value("HIGH_ADULT_EDU_CORRECTIONAL"), 77.0);
}

namespace {

// Each page's boxes against a row of its own table.
class CorrectionalPageRows : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // One row for each table with just its key columns filled. The round trip updates this row
        // and inserts none.
        return QStringLiteral(
            "INSERT INTO ATT_SD_BS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, RES_COUNTY_ID,"
            " RES_SCHOOL_DISTRICT_ID) VALUES (2017, 2, 19, 64733, 19, 1);"
            "INSERT INTO ATT_SD_SUPP (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, RES_COUNTY_ID,"
            " RES_SCHOOL_DISTRICT_ID) VALUES (2017, 2, 19, 64733, 19, 1);");
    }

    static std::unique_ptr<platform::db::Recordset> row(const QString& table)
    {
        // There is no WHERE clause, so the tests rely on the table holding the single row that
        // schema() inserts.
        return core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT * FROM ") + table, {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    // Stores a distinct value in every box of the page, loads the row into a
    // second page and compares.
    template <typename Page>
    void roundTrip(const QString& table)
    {
        Page page;
        // Each box gets its own figure, 1.25, 2.25 and so on, so two swapped columns would show
        // up. Quarters are exact in binary, which allows the plain equality checks below.
        double figure = 1.25;
        for (const QString& field : fieldNames(page)) {
            // Set on the box itself, so the totals take part too, although they are closed on a
            // newly built page.
            page.box(field)->setValue(figure);
            figure += 1.0;
        }
        {
            // The block ends the life of the first recordset before the row is read again, so the
            // comparison uses a freshly queried row and not the object that was edited.
            auto rs = row(table);
            entry::modCOE::SetValuesInRs(*rs, page.Controls());
            core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
        }
        Page loaded;
        auto rs = row(table);
        entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
        for (const QString& field : fieldNames(page)) {
            EXPECT_EQ(loaded.box(field)->value(), page.box(field)->value()) << field.toStdString();
            // Looks at the column itself. Comparing the two pages alone would miss a store and a
            // load that both used the same wrong column.
            EXPECT_EQ(rs->value(field), Value(page.box(field)->value())) << field.toStdString();
        }
        EXPECT_TRUE(errors.reports().empty());
    }

    // Lives as long as the test, so the check for reports after the second round trip covers the
    // first one as well.
    platform::errors::ScriptedErrorHandler errors;
};

} // namespace

TEST_F(CorrectionalPageRows, EveryBoxIsStoredInItsColumnByNameAndLoadsBack)
{
    roundTrip<ctlATT_SD_BS_2>(QStringLiteral("ATT_SD_BS"));
    roundTrip<ctlATT_SD_SUPP_2>(QStringLiteral("ATT_SD_SUPP"));
}
