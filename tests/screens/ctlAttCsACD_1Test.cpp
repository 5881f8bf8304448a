/*
 * Checks an attendance page of a charter school from the outside: its description, its rendering,
 * which controls are open, what its signals count, and how its figures travel to a database row
 * and back. The page fixture holds a fresh page and a spy on PropChanged; layOut() writes the
 * global report period and then calls SetLEAType(), in that order because the page's rule reads
 * the global. The rendering and Enter tests show a second page in a PageHost of their own. The row
 * fixture derives its table from the page's description, so field names double as column names.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::charter::ctlAttCsACD_1;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The page's size on its screen.
const QSize pageSize{1000, 600};

// The eight boxes that close at period 1 and are open otherwise. The Totals of the same two lines
// are not listed, since they are closed in every period.
const QStringList notEligibleSpans{"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12",
    "CourseBasedIndStudyNotElig_GradesTKTO3", "CourseBasedIndStudyNotElig_Grades4TO6",
    "CourseBasedIndStudyNotElig_Grades7TO8", "CourseBasedIndStudyNotElig_Grades9TO12"};

// The tag decides this, not the name. A box tagged this way is expected to be closed in every
// period, so the tests leave it out of the open boxes and out of the Enter order.
bool isComputed(const entry::FieldDescription& field) { return field.tag == QLatin1String("disabled"); }

// The number boxes of a page that are enabled, in description order.
QStringList openBoxes(const FieldGridControl& page)
{
    QStringList names;
    // The widget's present state is read, not the description, so the result follows what
    // SetLEAType() and the answers have done. Keeping the description's order lets callers compare
    // whole lists, and a failure then prints the names that differ.
    for (const entry::FieldDescription& field : page.description().fields)
        if (field.kind == FieldKind::Number && page.box(field.name)->isEnabled())
            names << field.name;
    return names;
}

// Finds a control by its object name and type. The name must belong to an existing child of that
// type: findChild() gives null otherwise, and the callers dereference the result at once.
template <typename Control>
Control* child(const FieldGridControl& page, const char* name)
{
    return page.findChild<Control*>(QString::fromLatin1(name));
}

class AttCsAcdPage : public ::testing::Test {
protected:
    // layOut() changes a global that outlives the fixture, so it is put back to its default here.
    // Without this the period of one test would carry over into the next.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    // The page's rule reads the global period; the context handed in is
    // another LEA's, which changes nothing.
    void layOut(ctlAttCsACD_1& onPage, int period)
    {
        core::gGlobalParam.ReportPeriod = period;
        core::clsGlobalParam context;
        context.DistrictType = QStringLiteral("Elem");
        // The context's period is made to differ from the global one: 1 gives 2, and 2 or 3 give
        // 1. A page that followed the context would therefore open or close the wrong boxes and
        // fail.
        context.ReportPeriod = period == 1 ? 2 : 1;
        onPage.SetLEAType(context);
    }

    // Declared before the page so that the handler exists while the page is built and until it is
    // destroyed.
    platform::errors::ScriptedErrorHandler errors;
    ctlAttCsACD_1 page;
    // Must stay below the page, because it connects to it on construction; members are destroyed
    // in reverse order, so the spy goes before the page does.
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
};

// --- layout --------------------------------------------------------------------------

TEST_F(AttCsAcdPage, NamesEveryFieldAsTheRowDoes)
{
    const QStringList names = screens_test::fieldNames(page);
    // Six single fields come first, then 30 lines of five boxes. The rendering test relies on this
    // split when it works out a box's column from its position.
    EXPECT_EQ(names.size(), 6 + 150);
    for (const char* name : {"RegularADA_GradesTKTO3_CB_Res", "ExtYearSpEd_56366_Total_CB_NRes", "CdsTKTO3_Res",
             "Cds4TO6_CB_Res", "Cds_Total_Res", "Cds_Total_CB_NRes", "ADATotal_Grades9TO12_NCB_Res",
             "ADATotal_Total_NCB_NRes", "ADA_TransK_Grades7TO8", "NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaTotal",
             "CourseBasedIndStudy_Total", "CourseBasedIndStudyNotElig_GradesTKTO3"})
        EXPECT_TRUE(names.contains(name)) << name;
    int computed = 0;
    for (const entry::FieldDescription& field : page.description().fields)
        computed += isComputed(field) ? 1 : 0;
    // The page has 151 number boxes, the 150 of the lines and the days box. Taking away 57 leaves
    // 94 to type in: the days box and the 93 line boxes that the Enter test visits at period 2.
    EXPECT_EQ(computed, 57);
    // These three are fields with boxes, yet not properties of the page. They are the reason why
    // the test of the save's totals, at the end of this file, filters on hasProperty().
    for (const char* spanWithoutProperty : {"ADA_TransK_Grades4TO6", "ADA_TransK_Grades7TO8", "ADA_TransK_Grades9TO12"})
        EXPECT_FALSE(page.hasProperty(spanWithoutProperty));
    EXPECT_TRUE(page.hasProperty("ADA_TransK_Total"));
}

TEST_F(AttCsAcdPage, ShowsItsHeadsLineNumbersAndCaptionsAsWritten)
{
    struct Caption {
        const char* label;
        int index;
        const char* text;
    };
    // The comparison is exact, blanks included: the text at index 15 ends in a blank and the one
    // at index 35 has two blanks before "First Year". Tidying either of them here breaks the test.
    const Caption captions[] = {
        {"lblFields", 9, "Regular ADA - Resident"},
        {"lblFields", 3, "Regular ADA - Non-Resident"},
        {"lblFields", 39, "Other"},
        {"lblGradesKto3", 5001, "TK/K-3"},
        {"lblTotal", 0, "Total"},
        {"lblGrades9to12", 1, "Grades 9-12"},
        {"lblFields1", 24, "A-10"},
        {"lblFields1", 34, "C-4"},
        {"lblFields", 15,
            "Special Zerirovad - Nonpublic, Nonsectarian Schools [EC 56366(a)(7)] and/or Nonpublic, Nonsectarian "
            "Schools - Licensed Children's Institutions "},
        {"lblFields", 35,
            "ADA for Students in Transitional Kindergarten pursuant to EC 46300 included in Sections A and B (Lines "
            "A-1, A-3, A-5, A-7, A-9, B-1, B-3, B-5, B-7 and B-9, TK/K-3 Column,  First Year ADA Only)"},
        {"lblFieldsH", 2, "Did the charter school cease operation during the current fiscal year?"},
        {"lblFields", 40, "Single Track Days of Operation"},
        {"lblFields", 8, "Classroom-based ADA Totals (Sum of A-2 through A-10 including only classroom-based ADA)"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(page.caption(c.label, c.index), QString::fromLatin1(c.text)) << c.label << ' ' << c.index;
    EXPECT_EQ(page.caption("lblFields", 11), page.caption("lblFields", 15)) << "A-5 as B-5, with the blank";

    // The host reaches a caption by its name and index: no two share them.
    QStringList seen;
    for (const entry::LabelDescription& label : page.description().labels) {
        // The key reads like "lblFields(9)". The name alone would not do, since many captions
        // share "lblFields" and differ by index only.
        const QString key = label.name + u'(' + QString::number(label.index) + u')';
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen << key;
    }
}

// Every box stands in its column under the heads, at its line's number, and
// no two controls of the canvas overlap.
TEST_F(AttCsAcdPage, RendersWholeAndUncutAtTheScreensPageSize)
{
    // A page has to be shown to have its final geometry, so this test works on the host's page and
    // not on the fixture's. Period 2 keeps the eight spans open while they are filled.
    PageHost<ctlAttCsACD_1> host(pageSize);
    layOut(*host.page, 2);
    screens_test::fillWidest(*host.page);
    host.page->setInstructionCommenceDate("12/31/2017");
    host.page->setSingle_Multi("NO");
    host.page->setSite_IS_Combo("Independent Study");
    ASSERT_TRUE(host.show());

    // Both helpers return the names of the offenders, so comparing with an empty list makes a
    // failure say which controls are at fault.
    EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());

    EXPECT_EQ(screens_test::overlappingControls(*host.page->canvas()), QStringList());

    // The five boxes of a line stand in one row, each under its column's head
    // but two, which stand 30 twips (2 pixels) off it, as designed.
    const std::map<QString, int> offColumn{
        {QStringLiteral("ExtYearSpEd_56366_Grades4TO6_Res"), 30}, {QStringLiteral("SpEd_56366_Grades9TO12_CB_NRes"), -30}};
    // Left edges in twips as the description holds them, 1410 apart. The widgets are placed in
    // pixels at 15 twips each, so 6000 becomes 400 and 7410 becomes 494; that is also why the
    // offset is divided by 15 below.
    const std::array<int, 5> columnLefts{6000, 7410, 8820, 10230, 11640};
    std::vector<int> headLefts;
    for (const char* head : {"lblGradesKto3", "lblGrades4to6", "lblGrades7to8", "lblGrades9to12", "lblTotal"})
        headLefts.push_back(host.page->findChild<QLabel*>(head)->x());
    const auto& fields = host.page->description().fields;
    for (std::size_t i = 6; i < fields.size(); ++i) {
        // For i = 13 the column is (13 - 6) % 5 = 2, the third one, with its left edge at 8820.
        // The line then starts at fields[13 - 2], and that first box gives the height which the
        // other four must share.
        const std::size_t column = (i - 6) % 5;
        const auto off = offColumn.find(fields[i].name);
        const int offset = off == offColumn.end() ? 0 : off->second;
        const QWidget* box = host.box(fields[i].name);
        EXPECT_EQ(fields[i].rect.left(), columnLefts[column] + offset) << fields[i].name.toStdString();
        EXPECT_EQ(box->x(), headLefts[column] + offset / 15) << fields[i].name.toStdString();
        EXPECT_EQ(box->y(), host.box(fields[i - column].name)->y()) << fields[i].name.toStdString();
    }

    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    // mkpath() also succeeds when the folder already exists, so the test can be run again. The
    // picture is only saved, not compared with anything.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(host.page->canvas()->grab().save(folder + QStringLiteral("/ctlAttCsACD_1-canvas.png")));
}

// --- what is open ------------------------------------------------------------------------

struct PeriodCase {
    const char* name;
    int period;
    bool spansClosed;
};

// GoogleTest finds this through the type's namespace and prints the case by its name; without it a
// failing case would be shown as raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const PeriodCase& c, std::ostream* out) { *out << c.name; }

class PeriodRule : public AttCsAcdPage, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodRule, ClosesOnlyTheNotEligibleSpansAtP1)
{
    const PeriodCase& c = GetParam();
    QStringList open;
    // The expectation comes from the description: every number box without the tag. A page on
    // which SetLEAType() has not yet run must already match it, with the eight spans still open.
    for (const entry::FieldDescription& field : page.description().fields)
        if (field.kind == FieldKind::Number && !isComputed(field))
            open << field.name;
    EXPECT_EQ(openBoxes(page), open) << "as created";

    if (c.spansClosed)
        for (const QString& span : notEligibleSpans)
            open.removeOne(span);
    // The second call with the same period must change nothing, so the rule may be applied again
    // to a page that is already laid out.
    for (int call = 1; call <= 2; ++call) {
        layOut(page, c.period);
        EXPECT_EQ(openBoxes(page), open) << "call " << call;
    }
    // The colour of an open box is read from one that no period closes, so the test does not fix
    // the window colour. Closed spans must turn to the given grey.
    const QColor windowBack = page.box("CdsTKTO3_Res")->backColor();
    for (const QString& span : notEligibleSpans)
        EXPECT_EQ(page.box(span)->backColor(), c.spansClosed ? QColor(224, 224, 224) : windowBack) << span.toStdString();
    // The answers and the two lists stay closed in all three periods. Other tests give the answers
    // through the page's setters, which work although these controls are closed.
    for (const char* answer : {"OpDayYes", "OpDayNo", "Opt1", "Opt2"})
        EXPECT_FALSE(child<QRadioButton>(page, answer)->isEnabled()) << answer;
    EXPECT_FALSE(child<QComboBox>(page, "cboMulti")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(page, "cboSiteType")->isEnabled());
    EXPECT_TRUE(page.control("InstructionCommenceDate")->isEnabled());
}

// The last argument turns the case name into part of the test name. GoogleTest accepts only
// letters, digits and underscores there, and the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, PeriodRule,
    ::testing::Values(PeriodCase{"p1", 1, true}, PeriodCase{"p2", 2, false}, PeriodCase{"annual", 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DaysCase {
    const char* name;
    const char* answer; // "" writes no answer
    int period;
    bool ceased;
    bool daysClosed;
};

void PrintTo(const DaysCase& c, std::ostream* out) { *out << c.name; }

class DaysRule : public AttCsAcdPage, public ::testing::WithParamInterface<DaysCase> {};

// By the cases below, "YES" closes the days box, and "NO" closes it too unless the period is 3, or
// is 2 with the school ceased. Any other text leaves the box as it was.
TEST_P(DaysRule, TheMultipleTracksAnswerClosesTheDaysUnlessTheSchoolMustGiveThem)
{
    const DaysCase& c = GetParam();
    // The period, the ceased answer and the days all go in before the multiple-tracks answer,
    // because the rule under test runs while that answer is being written. The 180 is there so
    // that a reset to 0 can be seen.
    layOut(page, c.period);
    c.ceased ? page.setOptionDayYes(true) : page.setOptionDayNo(true);
    page.setNumberOfSchDayST(180);
    QSignalSpy tracks(&page, &ctlAttCsACD_1::TrackSelection);

    page.setSingle_Multi(QString::fromLatin1(c.answer));

    // QByteArray compares the characters; comparing the two char pointers directly would compare
    // addresses.
    const bool anEntry = QByteArray(c.answer) == "YES" || QByteArray(c.answer) == "NO";
    EXPECT_EQ(tracks.count(), anEntry ? 1 : 0) << "once for an entry of the list, never for another text";
    EXPECT_EQ(page.box("NumberOfSchDayST")->isEnabled(), !c.daysClosed);
    EXPECT_EQ(page.NumberOfSchDayST(), c.daysClosed ? 0.0 : 180.0);
    EXPECT_EQ(propChanged.count(), 0) << "an answer and what it causes are no edit";
}

// The pair no_p2_operating and no_p2_ceased differs only in the ceased answer: the first ends
// closed with 0 days, the second stays open with its 180.
INSTANTIATE_TEST_SUITE_P(Cases, DaysRule,
    ::testing::Values(DaysCase{"yes_p1", "YES", 1, false, true}, DaysCase{"yes_annual_ceased", "YES", 3, true, true},
        DaysCase{"no_p1_operating", "NO", 1, false, true}, DaysCase{"no_p2_operating", "NO", 2, false, true},
        DaysCase{"no_p2_ceased", "NO", 2, true, false}, DaysCase{"no_annual_operating", "NO", 3, false, false},
        DaysCase{"no_answer_p2", "", 2, false, false}, DaysCase{"unknown_answer_p1", "MAYBE", 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttCsAcdPage, FirstYearNoClosesTheDateForGoodAndFalseRaisesNothing)
{
    auto* date = static_cast<platform::ui::GTMaskText*>(page.control("InstructionCommenceDate"));
    page.setInstructionCommenceDate("08/15/2017");
    QSignalSpy yes(&page, &ctlAttCsACD_1::OptionYes);
    QSignalSpy no(&page, &ctlAttCsACD_1::OptionNo);

    page.setOptionYes(true);
    EXPECT_EQ(yes.count(), 1);
    EXPECT_TRUE(date->isEnabled()) << "Yes leaves the date as it is";
    EXPECT_EQ(page.InstructionCommenceDate(), "08/15/2017");

    // No does two things at once: it closes the date and empties it. An emptied date reads as its
    // mask with underscores, not as an empty string.
    page.setOptionNo(true);
    EXPECT_EQ(no.count(), 1);
    EXPECT_FALSE(date->isEnabled());
    EXPECT_EQ(page.InstructionCommenceDate(), "__/__/____");

    page.setOptionYes(true);
    EXPECT_EQ(yes.count(), 2);
    EXPECT_FALSE(date->isEnabled()) << "nothing opens the date again";

    page.setOptionYes(false);
    page.setOptionNo(false);
    page.setOptionDayYes(false);
    // The three are two from Yes and one from No, all raised by writing true. The three writes of
    // false just above must add none.
    EXPECT_EQ(yes.count() + no.count(), 3) << "writing false raises nothing";
    EXPECT_FALSE(page.optionYes());
    EXPECT_EQ(propChanged.count(), 0);
}

TEST_F(AttCsAcdPage, SetControlDisableClosesTheDaysAndSetControlEnableChangesNothing)
{
    core::clsGlobalParam context;
    page.setNumberOfSchDayST(180);
    page.SetControlEnable(context);
    EXPECT_TRUE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 180.0);

    page.SetControlDisable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);
    // Enabling is no way back from SetControlDisable(): the days box stays closed, as it stayed
    // open under the first call.
    page.SetControlEnable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
}

// The host answers the first-year event with its own rule while the answer
// is being written; nothing of that marks the page changed, and the user's
// next keystroke does.
TEST_F(AttCsAcdPage, NoAnswerMarksThePageChangedAndTheNextKeystrokeDoes)
{
    core::clsGlobalParam context;
    // The page lives in the test's thread, so the lambda runs directly, inside setSingle_Multi()
    // below. The page is thus disabled while its own setter is still at work, which takes the days
    // from 120 to 0 without counting as an edit.
    QObject::connect(&page, &ctlAttCsACD_1::TrackSelection, &page, [&] { page.SetControlDisable(context); });
    page.setNumberOfSchDayST(120);
    page.setOptionDayNo(true);
    page.setOptionNo(true);
    page.setSingle_Multi("YES");
    page.setSite_IS_Combo("Combination");
    page.setInstructionCommenceDate("__/__/____");
    page.setValue("CdsTKTO3_Res", 0.0); // already 0: changes no box
    EXPECT_EQ(propChanged.count(), 0);

    QTest::keyClicks(page.box("RegularADA_GradesTKTO3_Res"), "5");
    EXPECT_EQ(propChanged.count(), 1);
}

// --- keyboard ----------------------------------------------------------------------------

struct TabCase {
    const char* name;
    int period;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class TabOrder : public AttCsAcdPage, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, EnterVisitsTheOpenBoxesLineByLineThenReachesTheEnd)
{
    PageHost<ctlAttCsACD_1> host(pageSize);
    layOut(*host.page, GetParam().period);
    ASSERT_TRUE(host.show());
    EXPECT_EQ(host.enterCount, 1) << "entering the page";

    QStringList visited;
    // At most 95 controls are visited, so 200 steps end the loop if the end is never reached. The
    // name is noted before the key is sent, which puts the first focused control in the list and
    // keeps the closing dummy out of it.
    for (int step = 0; step < 200 && host.reachEndCount == 0; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(host.reachEndCount, 1);
    EXPECT_EQ(focusedName(), "txtDUMMYOnReachEnd");

    QStringList expected{"txtInstructionCommenceDate", "txtNumberOfSchDayST"};
    // The days box is a number box as well and already stands in the list; the test on tabIndex
    // keeps it from being added twice.
    for (const entry::FieldDescription& field : host.page->description().fields)
        if (field.kind == FieldKind::Number && field.tabIndex > 7 && !isComputed(field)
            && !(GetParam().period == 1 && notEligibleSpans.contains(field.name)))
            expected << QStringLiteral("txt") + field.name;
    EXPECT_EQ(visited, expected);
    // The date and the days come first in both cases. The line boxes number 93 at period 2 and
    // eight fewer, 85, at period 1.
    EXPECT_EQ(visited.size(), GetParam().period == 1 ? 2 + 85 : 2 + 93);
    // The step after this box passes over the computed boxes that lie between. At period 1 the
    // whole NCBAda line is closed as well, so Enter goes from the single open ADA_TransK box
    // straight to CourseBasedIndStudy.
    const qsizetype b10 = visited.indexOf("txtCds9TO12_CB_NRes");
    ASSERT_GE(b10, 0);
    EXPECT_EQ(visited.value(b10 + 1), "txtADA_TransK_GradesTKTO3");
    EXPECT_EQ(visited.value(b10 + 2), GetParam().period == 1 ? "txtCourseBasedIndStudy_GradesTKTO3" : "txtNCBAdaTKTO3");
}

INSTANTIATE_TEST_SUITE_P(Cases, TabOrder, ::testing::Values(TabCase{"p1", 1}, TabCase{"p2", 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypingCase {
    const char* field;
    const char* typed;
    const char* valueText;
};

TEST_F(AttCsAcdPage, BoxesTakeOnlyTheirDigitsDecimalsAndSign)
{
    // Keys that do not fit are dropped and the rest are kept. "12345678" loses its eighth digit
    // and "1.239" its third decimal; "-5" loses only the sign. In "1234.5" the days box takes
    // three digits and refuses the 4, the point and the 5.
    const TypingCase cases[] = {
        {"RegularADA_GradesTKTO3_Res", "12345678", "1234567"},
        {"Cds9TO12_CB_NRes", "1.239", "1.23"},
        {"NCBAdaGrades4TO6", "-5", "5"},
        {"ADA_TransK_GradesTKTO3", "-1.5", "1.5"},
        {"NumberOfSchDayST", "1234.5", "123"},
    };
    for (const TypingCase& c : cases) {
        QTest::keyClicks(page.box(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(page.box(c.field)->valueText(), QString::fromLatin1(c.valueText)) << c.field;
    }
}

// --- the row -----------------------------------------------------------------------------

class AttCsAcdRow : public entry_test::EntryTestDatabase {
protected:
    // A row with the page's column names: every bound box and the date.
    QString schema() const override
    {
        QStringList columns{"FISCAL_YEAR INTEGER", "PERIOD_ID INTEGER", "COUNTY_ID INTEGER",
            "SCHOOL_DISTRICT_ID INTEGER", "SCHOOL_ID INTEGER", "InstructionCommenceDate TEXT"};
        // The static description supplies the names without building a page, and the table follows
        // when a number box is added to or renamed on the page.
        for (const entry::FieldDescription& field : ctlAttCsACD_1::pageDescription().fields)
            if (field.kind == FieldKind::Number)
                columns << field.name + QStringLiteral(" DOUBLE");
        columns << QStringLiteral("PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)");
        // Only the key columns get values, so all the boxes' columns start as NULL. The test of
        // negatives uses this to see what such a column shows.
        return QStringLiteral("CREATE TABLE PageColumns (%1);\n"
                              "INSERT INTO PageColumns (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                              " SCHOOL_ID) VALUES (2017, 2, 19, 64733, 7);")
            .arg(columns.join(u", "));
    }
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM PageColumns WHERE SCHOOL_ID = 7", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(AttCsAcdRow, EveryBoundBoxIsStoredInItsColumnAndLoadsBack)
{
    ctlAttCsACD_1 typed;
    // Each box gets its own figure, 1.25, 2.25 and so on, so two swapped columns would be noticed.
    // Quarters are exact in binary, which allows comparing with plain equality after the round
    // trip.
    double figure = 1.25;
    QStringList numbers;
    for (const entry::FieldDescription& field : typed.description().fields)
        if (field.kind == FieldKind::Number) {
            // Written straight to the box, which also covers the three boxes that are not
            // properties of the page.
            typed.box(field.name)->setValue(figure);
            figure += 1.0;
            numbers << field.name;
        }
    EXPECT_EQ(numbers.size(), 151);
    typed.setInstructionCommenceDate("08/15/2017");
    {
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // The figure was raised once more after the last box, so that box holds figure - 1.0, which is
    // 1.25 + 150 = 151.25.
    EXPECT_EQ(scalar("SELECT CourseBasedIndStudyNotElig_Total FROM PageColumns"), Value(figure - 1.0));
    EXPECT_EQ(scalar("SELECT InstructionCommenceDate FROM PageColumns"), Value("08/15/2017"));

    // A second, untouched page makes sure the figures compared below can only have come from the
    // row.
    ctlAttCsACD_1 loaded;
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : numbers)
        EXPECT_EQ(loaded.box(name)->value(), typed.box(name)->value()) << name.toStdString();
    EXPECT_EQ(loaded.InstructionCommenceDate(), "08/15/2017");
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(AttCsAcdRow, AStoredNegativeShowsInParenthesesWhereverItIsLoaded)
{
    execute("UPDATE PageColumns SET ADATotal_Grades4TO6_NCB_Res = -2.5, ADATotal_Total_NRes = -1234.5");
    ctlAttCsACD_1 loaded;
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    EXPECT_EQ(loaded.box("ADATotal_Grades4TO6_NCB_Res")->text(), "(2.50)");
    EXPECT_EQ(loaded.value("ADATotal_Grades4TO6_NCB_Res"), -2.5);
    // This box takes no negative from the keyboard, yet a loaded one keeps its sign in both text
    // and value. The setting limits typing, not loading.
    EXPECT_FALSE(loaded.box("ADATotal_Total_NRes")->negativeAllowed());
    EXPECT_EQ(loaded.box("ADATotal_Total_NRes")->text(), "(1,234.50)");
    EXPECT_EQ(loaded.value("ADATotal_Total_NRes"), -1234.5);
    // Its column was never written and is still NULL; it loads as zero.
    EXPECT_EQ(loaded.box("CourseBasedIndStudy_Total")->text(), "0.00");
}

// The save writes back the Totals of lines 1 to 8 and every box of lines 9
// to 13 of both sections, and every field of C-1 to C-4.
TEST_F(AttCsAcdPage, TheSavesTotalsShowInTheirFormatsWithoutMarkingThePageChanged)
{
    // The first alternative matches anywhere in the name, the others only at its start. So
    // RegularADA_Total_Res is taken and RegularADA_Grades4TO6_Res is not.
    const QRegularExpression writtenBack(QStringLiteral("_Total|^Cds|^ADATotal_|^ADA_TransK|^NCBAda|^CourseBased"));
    QStringList written;
    for (const entry::FieldDescription& field : page.description().fields)
        if (field.kind == FieldKind::Number && page.hasProperty(field.name) && writtenBack.match(field.name).hasMatch())
            written << field.name;
    // Eight Totals in each of two sections give 16, five lines of five boxes in each section give
    // 50, and C-1 to C-4 give 20. From these 86 the three boxes without a property drop out.
    ASSERT_EQ(written.size(), 83);
    // Only names with "_NCB_" between underscores get the negative, so the NCBAda line, which
    // begins with these letters, stays positive.
    for (const QString& name : written)
        page.setValue(name, name.contains(QLatin1String("_NCB_")) ? -1234.5 : 1234.5);
    EXPECT_EQ(propChanged.count(), 0);
    EXPECT_EQ(page.box("ADATotal_Total_NCB_NRes")->text(), "(1,234.50)");
    EXPECT_EQ(page.box("Cds_Total_CB_NRes")->text(), "1,234.50");
    EXPECT_EQ(page.box("CourseBasedIndStudy_Total")->text(), "1,234.50");
    EXPECT_EQ(page.value("RegularADA_Total_Res"), 1234.5);

    QTest::keyClicks(page.box("Cds4TO6_NRes"), "7");
    EXPECT_EQ(propChanged.count(), 1);
}

} // namespace
