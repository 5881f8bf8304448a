/*
 * Tests the charter attendance page from its layout to its storage. Most tests use a bare page
 * from the AttCoeCsPage fixture, while those that need focus, keys or a picture put the page in a
 * PageHost and show it. Which line boxes are open follows from the district type and the report
 * period, and layOut hands both to the page. PropChanged is the thread through many tests:
 * keystrokes, pastes and some calls of the host count as edits, while answers to the questions and
 * what they cause do not. The last test sends the values through a table and back.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::charter::ctlAttCoeCs_1;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The size at which the page has to show whole. The keyboard test takes a lower window on purpose,
// to force scrolling.
const QSize pageSize{860, 600};

// These four boxes close when the report period is 1, whatever the district type is.
const QStringList notEligible{"NCBAdaElem", "NCBAdaHigh", "CourseBasedIndStudyNotEligElem",
    "CourseBasedIndStudyNotEligHigh"};

// The computed boxes are known by the tag of their description and not by their name, since one of
// them, ADAForTransKHigh, is no total by name.
bool isComputed(const entry::FieldDescription& field) { return field.tag == QLatin1String("disabled"); }

// The line boxes that are enabled, in line order.
QStringList openLines(const FieldGridControl& page)
{
    // The order is that of lineColumns, which lets the keyboard test use the result as the
    // expected order of its stops.
    QStringList open;
    for (const QString& name : ctlAttCoeCs_1::lineColumns())
        if (page.box(name)->isEnabled())
            open << name;
    return open;
}

// findChild gives null when no child has both this name and this type, and the callers use the
// result at once, so the name must be one that the page really has.
template <typename Control>
Control* child(const FieldGridControl& page, const char* name)
{
    return page.findChild<Control*>(QString::fromLatin1(name));
}

class AttCoeCsPage : public ::testing::Test {
protected:
    // layOut and the tests write the period into the program-wide parameters. Without this reset
    // the next test in the same process would start with the period of the last one.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    // The page reads the P-1 rule from the program's period and the Annual
    // rule from the context handed in; both carry the same period here.
    static void layOut(ctlAttCoeCs_1& onPage, const QString& districtType, int period)
    {
        // The global has to be set before SetLEAType, because the page reads it during that call.
        core::gGlobalParam.ReportPeriod = period;
        core::clsGlobalParam context;
        context.DistrictType = districtType;
        context.ReportPeriod = period;
        onPage.SetLEAType(context);
    }

    // Members are built in this order and destroyed in reverse: the error handler is there before
    // the page and outlives it, and the spy needs a finished page to connect to.
    platform::errors::ScriptedErrorHandler errors;
    ctlAttCoeCs_1 page;
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
};

// --- layout --------------------------------------------------------------------------

TEST_F(AttCoeCsPage, NamesEveryBoxByItsColumnAndKeepsTheTotalsDisplayOnly)
{
    // 39 boxes are 13 lines of Elementary, High and Total.
    EXPECT_EQ(ctlAttCoeCs_1::lineColumns().size(), 39);
    EXPECT_EQ(ctlAttCoeCs_1::lineColumns().first(), "CountyGroupHomeInstitutionPupilsElementary");
    EXPECT_EQ(ctlAttCoeCs_1::lineColumns().last(), "CourseBasedIndStudyNotEligTotal");
    QStringList computed;
    for (const entry::FieldDescription& field : page.description().fields)
        if (isComputed(field)) {
            computed << field.name;
            EXPECT_FALSE(field.tabStop) << field.name.toStdString();
            EXPECT_FALSE(page.box(field.name)->isEnabled()) << field.name.toStdString();
            // A sum can grow longer than its parts, so the computed boxes take 10 digits and the
            // entry boxes 7.
            EXPECT_EQ(page.box(field.name)->digits(), 10) << field.name.toStdString();
        } else if (field.kind == FieldKind::Number && field.name != QLatin1String("NumberOfSchDayST")) {
            EXPECT_EQ(page.box(field.name)->digits(), 7) << field.name.toStdString();
        }
    EXPECT_EQ(computed.size(), 20) << "13 Totals, the six level totals of A-7 to A-9, B-1 High School";
    EXPECT_TRUE(computed.contains("ADAForTransKHigh"));
    // A box and a property are separate things: these names have a box on the page but no property
    // of that name, while the totals in the next loop have both.
    for (const char* noCode : {"TotalADA_NCB", "ADAForTransKHigh", "ADAForTransKTotal", "NCBAdaTotal",
             "CourseBasedIndStudyTotal", "CourseBasedIndStudyNotEligTotal"})
        EXPECT_FALSE(page.hasProperty(noCode)) << noCode;
    for (const char* total : {"TotalADA", "ProbationTotal_CB", "TotalADAHigh_NCB", "NCBAdaElem", "ADAForTransKElem"})
        EXPECT_TRUE(page.hasProperty(total)) << total;
    EXPECT_EQ(page.caption("lblFieldsH", 1501), "ALTERNATIVE ZERIROVAD GRANT ADA (Use divisor 70/135/175)");
    EXPECT_EQ(page.caption("lblFieldsHH", 0), "High School");
    EXPECT_EQ(page.caption("lblFields", 10),
        "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Section A (Lines A-1, A-3 and "
        "A-5,  Elementary Column, First Year ADA Only)");
}

TEST_F(AttCoeCsPage, TheQuestionBlockIsCreatedClosedAndNothingOpensIt)
{
    // Despite its name this collects the questions that are open, so an empty list means that all
    // of them are closed.
    auto closedQuestions = [this] {
        QStringList open;
        for (const char* name : {"OpDayYes", "OpDayNo", "Opt1", "Opt2"})
            if (child<QRadioButton>(page, name)->isEnabled())
                open << name;
        for (const char* name : {"cboMulti", "cboSiteType"})
            if (child<QComboBox>(page, name)->isEnabled())
                open << name;
        for (const char* name : {"InstructionCommenceDate", "NumberOfSchDayST"})
            if (page.control(name)->isEnabled())
                open << name;
        return open;
    };
    EXPECT_EQ(closedQuestions(), QStringList());
    core::clsGlobalParam context;
    page.setOptionYes(true);
    page.setSingle_Multi("NO");
    page.SetControlEnable(context);
    // By now the answers, SetControlEnable and SetLEAType have all had a chance to open the block,
    // and the list must still be empty.
    layOut(page, "UNIFIED", 2);
    EXPECT_EQ(closedQuestions(), QStringList());
}

TEST_F(AttCoeCsPage, RendersWholeAndUncutAtTheScreensPageSize)
{
    PageHost<ctlAttCoeCs_1> host(pageSize);
    layOut(*host.page, "UNIFIED", 2);
    // The widest values and the filled questions go in before the window is shown, so that cut or
    // overlapping controls would appear at their worst.
    screens_test::fillWidest(*host.page);
    host.page->setInstructionCommenceDate("12/31/2017");
    host.page->setOptionDayNo(true);
    host.page->setOptionYes(true);
    host.page->setSingle_Multi("NO");
    host.page->setSite_IS_Combo("Independent Study");
    ASSERT_TRUE(host.show());

    EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());
    EXPECT_EQ(screens_test::overlappingControls(*host.page->canvas()), QStringList());

    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the folder is already there, so a repeated run simply writes the
    // picture again.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(host.page->canvas()->grab().save(folder + QStringLiteral("/ctlAttCoeCs_1-canvas.png")));
}

// --- what is open ------------------------------------------------------------------------

struct CoeLevelCase {
    const char* name;
    const char* districtType;
    int period;
    // These two flags are the expected result for the level and are not handed to the page.
    bool elemClosed;
    bool highClosed;
};

// GoogleTest finds this function by its name and argument types and prints the case name instead
// of the bytes of the struct.
void PrintTo(const CoeLevelCase& c, std::ostream* out) { *out << c.name; }

class CoeLevelRule : public AttCoeCsPage, public ::testing::WithParamInterface<CoeLevelCase> {};

// The expected list is worked out from the tags and then compared with the page. For "Elem" in
// period 1 it drops the boxes tagged "disabled" and "high" and the four not eligible ones; the
// untagged Elementary box of B-1 remains in every case.
TEST_P(CoeLevelRule, ClosesTheTotalsTheOtherLevelAndAtP1TheNotEligibleBoxes)
{
    const CoeLevelCase& c = GetParam();
    layOut(page, QString::fromLatin1(c.districtType), c.period);

    QStringList open;
    for (const QString& name : ctlAttCoeCs_1::lineColumns()) {
        const QString tag = page.box(name)->property("tag").toString();
        if (tag == QLatin1String("disabled") || (c.elemClosed && tag == QLatin1String("elem"))
            || (c.highClosed && tag == QLatin1String("high")) || (c.period == 1 && notEligible.contains(name)))
            continue;
        open << name;
    }
    EXPECT_EQ(openLines(page), open);
    EXPECT_TRUE(open.contains("ADAForTransKElem")) << "B-1's Elementary box has no level";
    // Outside period 1 the loop runs over an empty list, so the grey is checked just where the
    // period closes the boxes.
    for (const QString& name : c.period == 1 ? notEligible : QStringList())
        EXPECT_EQ(page.box(name)->backColor(), QColor(0xC0, 0xC0, 0xC0)) << name.toStdString();
    EXPECT_EQ(page.box("CourseBasedIndStudyElem")->isEnabled(), !c.elemClosed) << "B-3 follows the level alone";
    EXPECT_EQ(child<QRadioButton>(page, "OpDayYes")->isEnabled(), false);
    EXPECT_EQ(propChanged.count(), 0);
}

// The district type is matched with its exact case: "Elem" and "high" close the other level, while
// "High", "ELEM", "UNIFIED" and an empty type close neither.
INSTANTIATE_TEST_SUITE_P(Cases, CoeLevelRule,
    ::testing::Values(CoeLevelCase{"Elem_p1", "Elem", 1, false, true}, CoeLevelCase{"Elem_p2", "Elem", 2, false, true},
        CoeLevelCase{"high_p2", "high", 2, true, false}, CoeLevelCase{"high_annual", "high", 3, true, false},
        CoeLevelCase{"High_p2", "High", 2, false, false}, CoeLevelCase{"ELEM_p1", "ELEM", 1, false, false},
        CoeLevelCase{"UNIFIED_annual", "UNIFIED", 3, false, false}, CoeLevelCase{"empty_p2", "", 2, false, false},
        CoeLevelCase{"empty_p1", "", 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttCoeCsPage, TwoCallsLeaveTheUnionClosed)
{
    // SetLEAType closes boxes but does not reopen those of an earlier call. "Elem" closes the high
    // boxes, then "high" closes the elementary ones and period 1 the not eligible ones, which
    // leaves the single box without a level. A page meant for another district type therefore has
    // to be a new one.
    layOut(page, "Elem", 2);
    layOut(page, "high", 1);
    EXPECT_EQ(openLines(page), QStringList{"ADAForTransKElem"});
}

// --- the questions -----------------------------------------------------------------------

TEST_F(AttCoeCsPage, EachAnswerReadsBackAndRaisesOnlyItsOwnEvent)
{
    QSignalSpy dayYes(&page, &ctlAttCoeCs_1::OptionDayYes);
    QSignalSpy dayNo(&page, &ctlAttCoeCs_1::OptionDayNo);
    QSignalSpy yes(&page, &ctlAttCoeCs_1::OptionYes);
    QSignalSpy no(&page, &ctlAttCoeCs_1::OptionNo);
    QSignalSpy tracks(&page, &ctlAttCoeCs_1::TrackSelection);
    // The order of the counts is day yes, day no, yes, no, tracks; the expected lists below rely
    // on it.
    auto counts = [&] {
        return std::vector<qsizetype>{dayYes.count(), dayNo.count(), yes.count(), no.count(), tracks.count()};
    };

    struct Write {
        const char* name;
        std::function<void()> write;
        // The counts run on from write to write, so each row depends on those before it and a new
        // row changes all the rows after it.
        std::vector<qsizetype> after;
    };
    const Write writes[] = {
        {"OptionDayYes", [&] { page.setOptionDayYes(true); }, {1, 0, 0, 0, 0}},
        {"OptionDayNo", [&] { page.setOptionDayNo(true); }, {1, 1, 0, 0, 0}},
        {"OptionYes", [&] { page.setOptionYes(true); }, {1, 1, 1, 0, 0}},
        {"OptionNo", [&] { page.setOptionNo(true); }, {1, 1, 1, 1, 0}},
        {"OptionNo false", [&] { page.setOptionNo(false); }, {1, 1, 1, 1, 0}},
        {"Single_Multi", [&] { page.setSingle_Multi("NO"); }, {1, 1, 1, 1, 1}},
        {"Single_Multi not an entry", [&] { page.setSingle_Multi("MAYBE"); }, {1, 1, 1, 1, 1}},
        {"Site_IS_Combo", [&] { page.setSite_IS_Combo("Combination"); }, {1, 1, 1, 1, 1}},
        {"Site_IS_Combo not an entry", [&] { page.setSite_IS_Combo("Remote"); }, {1, 1, 1, 1, 1}},
    };
    // Only choosing an option raises an event. Choosing No also clears Yes, but the count of Yes
    // stays at 1; a false, an entry the list does not have and the site choice raise nothing.
    for (const Write& w : writes) {
        w.write();
        EXPECT_EQ(counts(), w.after) << w.name;
    }
    EXPECT_FALSE(page.optionDayYes());
    EXPECT_TRUE(page.optionDayNo());
    EXPECT_FALSE(page.optionYes());
    EXPECT_FALSE(page.optionNo()) << "false leaves no option of the pair chosen";
    EXPECT_EQ(page.Single_Multi(), "NO");
    EXPECT_EQ(page.Site_IS_Combo(), "Combination");
    page.setNumberOfSchDayST(1234);
    EXPECT_EQ(page.NumberOfSchDayST(), 1234.0);
    EXPECT_EQ(page.box("NumberOfSchDayST")->text(), "1,234");
    page.setInstructionCommenceDate("08/15/2017");
    EXPECT_EQ(page.InstructionCommenceDate(), "08/15/2017");
    // The text does not fit the date mask, so the date set before must survive.
    page.setInstructionCommenceDate("15 Aug 2017");
    EXPECT_EQ(page.InstructionCommenceDate(), "08/15/2017") << "a text the mask refuses changes nothing";
    EXPECT_EQ(propChanged.count(), 0);
}

TEST_F(AttCoeCsPage, FirstYearNoClosesAndEmptiesTheDateWithoutMarkingThePageChanged)
{
    // The date is filled first, so that the blank mask read afterwards can only come from the No
    // answer.
    page.setInstructionCommenceDate("08/15/2017");
    page.setOptionNo(true);
    EXPECT_EQ(page.InstructionCommenceDate(), "__/__/____");
    EXPECT_FALSE(page.control("InstructionCommenceDate")->isEnabled());
    page.setOptionYes(true);
    EXPECT_FALSE(page.control("InstructionCommenceDate")->isEnabled()) << "Yes opens nothing";
    page.setInstructionCommenceDate("__/__/____");
    EXPECT_EQ(propChanged.count(), 0);
    // Whatever keeps the page's own changes from counting must end with them. A real keystroke in
    // another box shows that edits are counted again.
    QTest::keyClicks(page.box("ProbationHigh"), "4");
    EXPECT_EQ(propChanged.count(), 1) << "the next keystroke counts";
}

struct CoeDaysCase {
    const char* name;
    const char* answer;
    int period;
    // Decides which day answer is given first: true chooses OptionDayYes, false OptionDayNo.
    bool ceased;
    bool daysClosed;
};

void PrintTo(const CoeDaysCase& c, std::ostream* out) { *out << c.name; }

class CoeDaysRule : public AttCoeCsPage, public ::testing::WithParamInterface<CoeDaysCase> {};

// The days are set to 180 after the day answer, so a 0 at the end can only come from the tracks
// answer. The days box itself stays disabled in every case, whether its value is kept or not.
TEST_P(CoeDaysRule, TheMultipleTracksAnswerZeroesTheDaysUnlessTheSchoolCeasedOrItIsAnnual)
{
    const CoeDaysCase& c = GetParam();
    core::gGlobalParam.ReportPeriod = c.period;
    c.ceased ? page.setOptionDayYes(true) : page.setOptionDayNo(true);
    page.setNumberOfSchDayST(180);
    // The spy starts after the day answer and the days are set, so its single count belongs to the
    // tracks answer.
    QSignalSpy tracks(&page, &ctlAttCoeCs_1::TrackSelection);
    page.setSingle_Multi(QString::fromLatin1(c.answer));
    EXPECT_EQ(tracks.count(), 1);
    EXPECT_EQ(page.NumberOfSchDayST(), c.daysClosed ? 0.0 : 180.0);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(propChanged.count(), 0) << "an answer and what it causes are no edit";
}

// YES zeroes the days even in period 3 with the school ceased. NO zeroes them in periods 1 and 2
// while the school operates, and keeps the 180 when it has ceased or the period is 3.
INSTANTIATE_TEST_SUITE_P(Cases, CoeDaysRule,
    ::testing::Values(CoeDaysCase{"yes_p1", "YES", 1, false, true}, CoeDaysCase{"yes_annual_ceased", "YES", 3, true, true},
        CoeDaysCase{"no_p1_operating", "NO", 1, false, true}, CoeDaysCase{"no_p2_operating", "NO", 2, false, true},
        CoeDaysCase{"no_p1_ceased", "NO", 1, true, false}, CoeDaysCase{"no_p2_ceased", "NO", 2, true, false},
        CoeDaysCase{"no_annual_operating", "NO", 3, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same change from 180 to 0 is treated in two ways: caused by an answer it is no edit, but
// through SetControlDisable it counts as one, and just when the value really changes.
TEST_F(AttCoeCsPage, SetControlDisableZeroesTheDaysAsAnEditAndSetControlEnableLeavesThem)
{
    core::clsGlobalParam context;
    page.setNumberOfSchDayST(180);
    page.SetControlEnable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 180.0);

    page.SetControlDisable(context);
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);
    EXPECT_EQ(propChanged.count(), 1) << "the host zeroed a value it loaded";
    page.SetControlDisable(context);
    EXPECT_EQ(propChanged.count(), 1) << "already 0: nothing changed";
}

// --- keyboard ----------------------------------------------------------------------------

TEST_F(AttCoeCsPage, EnterVisitsTheOpenBoxesLineByLineAndScrollsEachIntoView)
{
    // At a height of 300 the page does not fit, so the walk cannot reach its last lines without
    // scrolling.
    PageHost<ctlAttCoeCs_1> host({860, 300});
    layOut(*host.page, "Elem", 1);
    ASSERT_TRUE(host.show());
    EXPECT_EQ(host.enterCount, 1);

    QStringList visited;
    // The limit of 60 lies above the 39 line boxes, so a walk that goes round in circles ends in a
    // failure instead of running on.
    for (int step = 0; step < 60 && host.reachEndCount == 0; ++step) {
        QWidget* focused = QApplication::focusWidget();
        visited << focusedName();
        // The frame scrolls until the box's top is within the window.
        const int top = focused->mapTo(host.page->viewport(), QPoint(0, 0)).y();
        // Just the top edge of the box has to lie in the window; its lower edge may be cut off.
        EXPECT_TRUE(top >= 0 && top < host.page->viewport()->height()) << focusedName().toStdString();
        QTest::keyClick(focused, Qt::Key_Return);
    }
    EXPECT_EQ(host.reachEndCount, 1);
    QStringList expected;
    for (const QString& name : openLines(*host.page))
        expected << QStringLiteral("txt") + name;
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(visited.first(), "txtCountyGroupHomeInstitutionPupilsElementary") << "the questions take no focus";
    EXPECT_EQ(visited.indexOf("txtJuvenileHallsHomesCampsElementary_CB"),
        visited.indexOf("txtJuvenileHallsHomesCampsElementary") + 1)
        << "High and Total passed over";
    EXPECT_EQ(visited.value(visited.indexOf("txtADAForTransKElem") + 1), "txtCourseBasedIndStudyElem");
    // A canvas above the top of its viewport has a negative y, which is how the scrolling shows.
    EXPECT_LT(host.page->canvas()->y(), 0) << "the page scrolled down to the last line";
}

// --- values ------------------------------------------------------------------------------

TEST_F(AttCoeCsPage, TypedAndPastedFiguresReadBackAndCountOncePerEdit)
{
    PageHost<ctlAttCoeCs_1> host(pageSize);
    ASSERT_TRUE(host.show());
    QSignalSpy edits(host.page, &FieldGridControl::PropChanged);
    platform::ui::GTMaskNum* box = host.box("ProbationElementary");
    box->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("1,234.50"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.page->value("ProbationElementary"), 1234.5);
    // Selecting the text first makes the second paste replace the first figure. Each paste counts
    // as one edit, hence 2 in all.
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("(2.50)"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.page->value("ProbationElementary"), -2.5);
    EXPECT_EQ(edits.count(), 2);

    host.box("ProbationHigh")->setFocus(Qt::TabFocusReason);
    // The eighth digit before the point and the third one after it are refused, while the keys
    // between still go in: 12345678.999 becomes 1234567.99.
    QTest::keyClicks(host.box("ProbationHigh"), "12345678.999");
    EXPECT_EQ(host.box("ProbationHigh")->valueText(), "1234567.99") << "seven digits and two decimals";
    EXPECT_EQ(host.box("ProbationElementary")->text(), " (2.50)");

    host.page->setValue("TotalADAHigh", 1234.5);
    EXPECT_EQ(host.box("TotalADAHigh")->text(), "1,234.50");
    // The second write changes nothing. The count is taken after it, so the backspace that follows
    // must add exactly one and may not be swallowed.
    host.page->setValue("TotalADAHigh", 1234.5);
    const qsizetype afterWrites = edits.count();
    QTest::keyClicks(host.box("ProbationHigh"), "\b");
    EXPECT_EQ(edits.count(), afterWrites + 1) << "a write of the value shown leaves the next keystroke counting";
}

class AttCoeCsRow : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        QStringList columns{"SCHOOL_ID INTEGER PRIMARY KEY", "InstructionCommenceDate TEXT",
            "NumberOfSchDayST DOUBLE"};
        // The table is built from the page's own column list, so a new line box gets its column
        // here without further work. The one row, 7, starts with empty values that the test fills
        // by an update.
        for (const QString& column : ctlAttCoeCs_1::lineColumns())
            columns << column + QStringLiteral(" DOUBLE");
        return QStringLiteral("CREATE TABLE PageColumns (%1);\nINSERT INTO PageColumns (SCHOOL_ID) VALUES (7);")
            .arg(columns.join(u", "));
    }
    // Each call reads the row afresh from the table, so the second one sees what was submitted and
    // not what an earlier recordset holds.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM PageColumns WHERE SCHOOL_ID = 7", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(AttCoeCsRow, EveryBoxIsStoredInItsColumnAndLoadsBack)
{
    ctlAttCoeCs_1 typed;
    // The figures run -1.25, 0.25, 1.75 and so on, different for each box, so two columns that
    // were swapped would be noticed. Quarters are exact in binary, which lets the test compare
    // without a tolerance.
    double figure = -1.25;
    for (const QString& name : ctlAttCoeCs_1::lineColumns()) {
        typed.box(name)->setValue(figure);
        figure += 1.5;
    }
    typed.setNumberOfSchDayST(180);
    typed.setInstructionCommenceDate("08/15/2017");
    {
        auto rs = row();
        // SetValuesInRs fills just the recordset; the table has the values after SubmitRecordset,
        // so the queries have to wait for both.
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // The loop has stepped once past the last box, so 1.5 is taken off again: 57.25 - 1.5 = 55.75.
    EXPECT_EQ(scalar("SELECT CourseBasedIndStudyNotEligTotal FROM PageColumns"), Value(figure - 1.5));
    // This box has index 28 in lineColumns, which gives -1.25 + 42 = 40.75. A line added ahead of
    // it would change the factor.
    EXPECT_EQ(scalar("SELECT ADAForTransKHigh FROM PageColumns"), Value(-1.25 + 1.5 * 28));
    EXPECT_EQ(scalar("SELECT NumberOfSchDayST FROM PageColumns"), Value(180.0));
    EXPECT_EQ(scalar("SELECT InstructionCommenceDate FROM PageColumns"), Value("08/15/2017"));

    // A second, empty page does the loading, so its values can only come from the row.
    ctlAttCoeCs_1 loaded;
    QSignalSpy edits(&loaded, &FieldGridControl::PropChanged);
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : ctlAttCoeCs_1::lineColumns())
        EXPECT_EQ(loaded.box(name)->value(), typed.box(name)->value()) << name.toStdString();
    EXPECT_EQ(loaded.NumberOfSchDayST(), 180.0);
    EXPECT_EQ(loaded.InstructionCommenceDate(), "08/15/2017");
    EXPECT_GT(edits.count(), 0) << "a copy by name counts as edits";
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
