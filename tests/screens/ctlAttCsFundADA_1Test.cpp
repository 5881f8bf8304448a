/*
 * Tests the ADA page ctlAttCsFundADA_1, from its layout to the storage of its figures in the
 * AttCsFundADA row. The tests act as the page's host would: they call the SetLEAType and
 * SetControl methods, write fields by code, and count the signals that come back. A recurring
 * theme is the difference between a write by code, which mostly leaves PropChanged silent, and a
 * user's key or click, which raises it. Tests that need focus, scrolling or rendering show the
 * page in a PageHost of the screen's size. The report period lives in the process-wide
 * core::gGlobalParam, so the page fixture resets it after each test.
 */
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "platform/value/Value.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using entry::FieldGridControl;
using entry::FieldKind;
using platform::Value;
using screens::charter::ctlAttCsFundADA_1;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// The page's size on its screen.
const QSize pageSize{1000, 600};
// Back colour of the display-only boxes, and also of the not-eligible spans once the period closes
// them.
const QColor computedGrey(224, 224, 224);
// Back colour of the date box after the first-year No; a different grey from that of the computed
// boxes.
const QColor closedGrey(192, 192, 192);

// The eight entry boxes that close when the global report period is 1. Both the enabling cases and
// the expected tab order rest on this list, so the names must match the page's field names.
const QStringList notEligibleSpans{"NCBAdaTKTO3", "NCBAdaGrades4TO6", "NCBAdaGrades7TO8", "NCBAdaGrades9TO12",
    "CourseBasedIndStudyNotElig_GradesTKTO3", "CourseBasedIndStudyNotElig_Grades4TO6",
    "CourseBasedIndStudyNotElig_Grades7TO8", "CourseBasedIndStudyNotElig_Grades9TO12"};

// Reads the palette's Active group whatever state the widget is in. The date box is disabled
// throughout, and its Disabled colours would hide whether the page itself changed the background.
QColor openBack(const QWidget* control) { return control->palette().color(QPalette::Active, QPalette::Base); }

// Fixture with a page that is not shown. Tests that create a PageHost work on host.page instead,
// and the propChanged spy here does not listen to that one.
class FundAdaPage : public ::testing::Test {
protected:
    // Some tests write the report period into the global, which outlives the fixture. Without this
    // reset a period of 1 would leave the spans closed for a later test that expects them open.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    // The cast is unchecked, so this holds only while InstructionCommenceDate is a GTMaskText.
    platform::ui::GTMaskText* date() const
    {
        return static_cast<platform::ui::GTMaskText*>(page.control("InstructionCommenceDate"));
    }

    // Member order matters: the handler is constructed before the page and destroyed after it, and
    // the spy below needs a page that already exists.
    platform::errors::ScriptedErrorHandler errors;
    ctlAttCsFundADA_1 page;
    QSignalSpy propChanged{&page, &FieldGridControl::PropChanged};
};

// --- layout --------------------------------------------------------------------------

TEST_F(FundAdaPage, NamesEveryFieldAsTheRowDoesAndClosesTheComputedBoxes)
{
    // The page names 93 fields. Of the 85 boxes, 32 are display-only; the remaining 53 and the 2
    // check boxes make the 55 stops that the tab order test counts.
    const QStringList names = screens_test::fieldNames(page);
    EXPECT_EQ(names.size(), 6 + 85 + 2);
    const QStringList shown = ctlAttCsFundADA_1::displayOnlyBoxes();
    // The Totals of and B-2 to B-4, A-11 to A-13 whole and B-1's
    // upper four.
    EXPECT_EQ(shown.size(), 13 + 15 + 4);
    for (const char* name : {"ADATotal_Grades7TO8_NCB", "ADATotal_Total_NCB", "ADA_TransK_Grades4TO6",
             "ADA_TransK_Total", "NCBAdaTotal", "CourseBasedIndStudy_Total", "Other_Total_CB"})
        EXPECT_TRUE(shown.contains(name)) << name;
    // Ties two facts together for each number box of the grid: it is disabled exactly when
    // displayOnlyBoxes names it, and then it is grey. Fields with a tab index below 8 are passed
    // over, because the answer controls at the top are closed without being computed.
    for (const entry::FieldDescription& field : page.description().fields) {
        if (field.kind != FieldKind::Number || field.tabIndex < 8)
            continue;
        const bool computed = shown.contains(field.name);
        EXPECT_EQ(page.box(field.name)->isEnabled(), !computed) << field.name.toStdString();
        if (computed) {
            EXPECT_EQ(page.box(field.name)->backColor(), computedGrey) << field.name.toStdString();
        }
    }
    // These three boxes stand on the page and can be looked up by name, but they offer no property
    // to the host. The Total of the same row does.
    for (const char* spanWithoutProperty : {"ADA_TransK_Grades4TO6", "ADA_TransK_Grades7TO8", "ADA_TransK_Grades9TO12"})
        EXPECT_FALSE(page.hasProperty(spanWithoutProperty));
    EXPECT_TRUE(page.hasProperty("ADA_TransK_Total"));

    // Every answer control only shows the host's answers.
    for (const char* answer : {"OpDayYes", "OpDayNo", "Opt1", "Opt2"})
        EXPECT_FALSE(page.findChild<QRadioButton*>(answer)->isEnabled()) << answer;
    for (const char* answer : {"InstructionCommenceDate", "Single_Multi", "NumberOfSchDayST", "Site_IS_Combo"})
        EXPECT_FALSE(page.control(answer)->isEnabled()) << answer;
}

TEST_F(FundAdaPage, ShowsItsHeadsLineCodesAndCaptionsAsWritten)
{
    // A label is found by name and index together, since names such as lblFields repeat. The
    // labels that stand alone carry -1.
    struct Caption {
        const char* label;
        int index;
        const char* text;
    };
    const Caption captions[] = {
        {"lblFieldsH", 2, "Did the charter school cease operation during the current fiscal year?"},
        {"Label3", -1, "Does this charter school operate multiple instructional tracks?"},
        {"lblFields", 15, "Single Track Days of Operation"},
        {"lblFields", 18, "ADA"},
        {"lblGrades9to12", -1, "Grades 9-12"},
        {"lblFields1", 1501, "A-1"},
        {"lblFields", 1001, "County Community Schools (Divisor 70/135/175)"},
        {"lblFields1", 10, "A-10"},
        {"lblFields", 13, "Classroom-based ADA included in A-9"},
        {"lblFieldsH", 1501, "Check all that are applicable for the ADA reported on Line A-9"},
        {"lblFields", 12, "Opportunity Schools and Full-Day Opportunity Classes [EC 48640-48641]"},
        {"lblFieldsH", 0, "Other"},
        {"lblFields1", 15, "B-4"},
        {"lblFields", 16,
            "Non Classroom-based ADA not eligible for funding pursuant to EC 47612.5(b) and 51745.6 and not included "
            "in A-13"},
    };
    for (const Caption& c : captions)
        EXPECT_EQ(page.caption(c.label, c.index), QString::fromLatin1(c.text)) << c.label << ' ' << c.index;

    // The host reaches a caption by its name and index: no two share them.
    QStringList seen;
    for (const entry::LabelDescription& label : page.description().labels) {
        // The brackets keep name and index apart. Without them lblFields1 with index 5 and
        // lblFields with index 15 would both give lblFields15 and be reported as a clash.
        const QString key = label.name + u'(' + QString::number(label.index) + u')';
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen << key;
    }
}

// Every box stands in its row at its line's code, no two controls of the
// canvas overlap, and no text is cut.
TEST_F(FundAdaPage, RendersWholeAndUncutAtTheScreensPageSize)
{
    PageHost<ctlAttCsFundADA_1> host(pageSize);
    // The texts go in before the page is shown and measured, because a box that fits while empty
    // can still cut a long figure. The date and both lists are then filled separately.
    screens_test::fillWidest(*host.page);
    host.page->setInstructionCommenceDate("12/31/2017");
    host.page->setSingle_Multi("NO");
    host.page->setSite_IS_Combo("Independent Study");
    ASSERT_TRUE(host.show());

    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // entries that were found.
    EXPECT_EQ(tests::cutTexts(*host.page->canvas()), QStringList());

    EXPECT_EQ(screens_test::overlappingControls(*host.page->canvas()), QStringList());

    // The picture is a by-product for looking at the layout. mkpath also succeeds when the folder
    // is already there, so repeated runs overwrite the same file. The canvas is grabbed rather
    // than the page, which takes in the parts that are scrolled out of view.
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(host.page->canvas()->grab().save(folder + QStringLiteral("/ctlAttCsFundADA_1-canvas.png")));
}

// --- what is open ------------------------------------------------------------------------

// The host lays the page out (SetLEAType), loads the days and the date, then
// writes the answers and lays the page out again.
struct EnablingCase {
    const char* name;
    // The period in core::gGlobalParam. The cases show that this one, not the passed one, decides
    // whether the spans close and whether a NO zeroes the days.
    int globalPeriod;
    // The period in the context handed to SetLEAType. Some cases make it differ from the global
    // one to prove which of the two counts.
    int passedPeriod;
    // "Y", "N" or "" for none.
    const char* ceased;
    // The first-year answers in the order written: "N", "Y", "NY" (No, then Yes) or "".
    const char* firstYear;
    // Text written to Single_Multi; "" makes no choice and raises no TrackSelection.
    const char* multi;

    bool dateClosedGrey; // greyed and emptied by the first-year No
    // True for YES in the periods tried, 2 and 3, and for NO when the global period is 1. With no
    // choice the days stay at 180.
    bool daysZeroed;
    bool spansClosed;
    int trackEvents;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const EnablingCase& c, std::ostream* out) { *out << c.name; }

class FundAdaEnabling : public FundAdaPage, public ::testing::WithParamInterface<EnablingCase> {};

// Plays the host's whole loading sequence for one case, then checks what is closed, what was
// emptied and which signals were raised. Neither the later answers nor the second SetLEAType may
// reopen or restore anything.
TEST_P(FundAdaEnabling, ClosesByPeriodAndAnswerAndOpensNothing)
{
    const EnablingCase& c = GetParam();
    core::gGlobalParam.ReportPeriod = c.globalPeriod;
    core::clsGlobalParam context;
    context.ReportPeriod = c.passedPeriod;
    context.DistrictType = QStringLiteral("Elem");
    // Both colours are taken before the first SetLEAType, so an unchanged background can be
    // compared with the page's own initial one rather than with a fixed value.
    const QColor dateBack = openBack(date());
    const QColor spanBack = page.box("NCBAdaTKTO3")->backColor();
    QSignalSpy dayYes(&page, &ctlAttCsFundADA_1::OptionDayYes);
    QSignalSpy dayNo(&page, &ctlAttCsFundADA_1::OptionDayNo);
    QSignalSpy yes(&page, &ctlAttCsFundADA_1::OptionYes);
    QSignalSpy no(&page, &ctlAttCsFundADA_1::OptionNo);
    QSignalSpy tracks(&page, &ctlAttCsFundADA_1::TrackSelection);
    QSignalSpy change(&page, &FieldGridControl::Change);

    page.SetLEAType(context);
    // The days and the date must be in place before the answers are written; otherwise zeroing or
    // emptying them would leave nothing to see.
    page.setNumberOfSchDayST(180);
    page.setInstructionCommenceDate("08/15/2017");
    // Both options are written in each case, so one of the two writes is false, or both are when
    // there is no answer. The counts below show that a false write raises no event.
    page.setOptionDayYes(QByteArray(c.ceased) == "Y");
    page.setOptionDayNo(QByteArray(c.ceased) == "N");
    // Writes one answer for each letter, in order. "NY" writes No and then Yes, and "" skips the
    // loop.
    for (const char* answer = c.firstYear; *answer; ++answer)
        *answer == 'Y' ? page.setOptionYes(true) : page.setOptionNo(true);
    page.setSingle_Multi(QString::fromLatin1(c.multi));
    page.SetLEAType(context);

    EXPECT_FALSE(date()->isEnabled());
    EXPECT_EQ(openBack(date()), c.dateClosedGrey ? closedGrey : dateBack);
    // A date box that was emptied reads back its bare mask, not an empty string.
    EXPECT_EQ(page.InstructionCommenceDate(), c.dateClosedGrey ? "__/__/____" : "08/15/2017");
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), c.daysZeroed ? 0.0 : 180.0);
    for (const char* option : {"OpDayYes", "OpDayNo"})
        EXPECT_FALSE(page.findChild<QRadioButton*>(option)->isEnabled()) << option;
    for (const QString& span : notEligibleSpans) {
        EXPECT_EQ(page.box(span)->isEnabled(), !c.spansClosed) << span.toStdString();
        EXPECT_EQ(page.box(span)->backColor(), c.spansClosed ? computedGrey : spanBack) << span.toStdString();
    }

    const QByteArray firstYear(c.firstYear);
    EXPECT_EQ(dayYes.count(), QByteArray(c.ceased) == "Y" ? 1 : 0);
    EXPECT_EQ(dayNo.count(), QByteArray(c.ceased) == "N" ? 1 : 0);
    // Events follow the writes, not the final state: "NY" gives one OptionNo and one OptionYes,
    // though Yes alone stays chosen.
    EXPECT_EQ(yes.count(), firstYear.count('Y'));
    EXPECT_EQ(no.count(), firstYear.count('N'));
    EXPECT_EQ(tracks.count(), c.trackEvents);
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(propChanged.count(), 0) << "answers and what they cause are no edit";
}

// The case annual_context_at_global_p1 passes period 3 while the global period is 1, and still
// expects closed spans and zeroed days. In no_p2_ceased the same NO at global period 2 leaves the
// 180 days alone. In no_then_yes_restores_nothing the date stays grey and empty although Yes was
// written last.
INSTANTIATE_TEST_SUITE_P(Cases, FundAdaEnabling,
    ::testing::Values(EnablingCase{"yes_p2", 2, 2, "N", "Y", "YES", false, true, false, 1},
        EnablingCase{"yes_annual_ceased", 3, 3, "Y", "", "YES", false, true, false, 1},
        EnablingCase{"no_p1_operating", 1, 1, "N", "N", "NO", true, true, true, 1},
        EnablingCase{"no_p2_ceased", 2, 2, "Y", "", "NO", false, false, false, 1},
        EnablingCase{"no_annual_operating", 3, 3, "N", "N", "NO", true, false, false, 1},
        EnablingCase{"annual_context_at_global_p1", 1, 3, "", "", "NO", false, true, true, 1},
        EnablingCase{"no_then_yes_restores_nothing", 2, 2, "N", "NY", "", true, false, false, 0},
        EnablingCase{"no_answers_p1", 1, 2, "", "", "", false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FundAdaPage, WritingFalseRaisesNothingAndClearsOnlyItsOwnOption)
{
    // The options are set before the spies exist, so the zero total further down covers the false
    // writes alone.
    page.setOptionDayYes(true);
    page.setOptionYes(true);
    QSignalSpy dayYes(&page, &ctlAttCsFundADA_1::OptionDayYes);
    QSignalSpy dayNo(&page, &ctlAttCsFundADA_1::OptionDayNo);
    QSignalSpy yes(&page, &ctlAttCsFundADA_1::OptionYes);
    QSignalSpy no(&page, &ctlAttCsFundADA_1::OptionNo);

    page.setOptionDayNo(false);
    page.setOptionNo(false);
    EXPECT_TRUE(page.optionDayYes()) << "the two pairs are groups of their own";
    EXPECT_TRUE(page.optionYes());
    // By itself Qt refuses to uncheck the checked button of an exclusive group, so this pins down
    // that a pair can go back to having no answer.
    page.setOptionDayYes(false);
    page.setOptionYes(false);
    EXPECT_FALSE(page.optionDayYes());
    EXPECT_FALSE(page.optionYes());
    EXPECT_FALSE(page.optionNo());
    EXPECT_EQ(dayYes.count() + dayNo.count() + yes.count() + no.count(), 0);

    page.setOptionDayNo(true);
    EXPECT_EQ(dayNo.count(), 1);
    EXPECT_FALSE(page.optionDayYes());
}

TEST_F(FundAdaPage, SetControlDisableZeroesTheDaysAsAnEditAndSetControlEnableChangesNothing)
{
    core::clsGlobalParam context;
    page.setNumberOfSchDayST(180);
    // Despite its name the call opens nothing: the days box stays disabled and keeps its 180.
    page.SetControlEnable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
    EXPECT_EQ(page.NumberOfSchDayST(), 180.0);
    EXPECT_EQ(propChanged.count(), 0);

    // This zeroing raises PropChanged, unlike the one caused by a track answer, which the enabling
    // cases expect to stay silent. The signal follows a change of value, so a second call on 0
    // adds nothing.
    page.SetControlDisable(context);
    EXPECT_EQ(page.NumberOfSchDayST(), 0.0);
    EXPECT_EQ(propChanged.count(), 1) << "the host counts the zeroed days as an edit";
    page.SetControlDisable(context);
    EXPECT_EQ(propChanged.count(), 1) << "already 0: nothing changes";
    page.SetControlEnable(context);
    EXPECT_FALSE(page.box("NumberOfSchDayST")->isEnabled());
}

TEST_F(FundAdaPage, ListsIgnoreCaseRefuseOtherTextsAndComboClearChoosesNothing)
{
    QSignalSpy tracks(&page, &ctlAttCsFundADA_1::TrackSelection);
    // A match takes on the list's own spelling, so "yes" reads back as "YES". A text that is not
    // in the list leaves the earlier choice standing and raises no TrackSelection, which is why
    // the count is 1 after two writes.
    page.setSingle_Multi("yes");
    EXPECT_EQ(page.Single_Multi(), "YES");
    page.setSingle_Multi("MAYBE");
    page.setSite_IS_Combo("independent study");
    page.setSite_IS_Combo("Online");
    EXPECT_EQ(page.Single_Multi(), "YES");
    EXPECT_EQ(page.Site_IS_Combo(), "Independent Study");
    EXPECT_EQ(tracks.count(), 1);

    core::clsGlobalParam context;
    // Clears the choice but keeps both entries in the list, and raises neither TrackSelection nor
    // PropChanged.
    page.SetControlComboClear(context);
    EXPECT_EQ(page.Single_Multi(), "");
    const auto* list = static_cast<QComboBox*>(page.control("Single_Multi"));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "YES");
    EXPECT_EQ(list->itemText(1), "NO");
    EXPECT_EQ(tracks.count(), 1);
    EXPECT_EQ(propChanged.count(), 0);
}

// --- writes and edits --------------------------------------------------------------------

TEST_F(FundAdaPage, WritesByCodeLeaveThePageCleanAndTheNextEditOrClickMarksIt)
{
    // Writes through each route the host has, the general setValue and the named setters, on
    // entry, computed and answer controls alike. None may count as an edit.
    page.setValue("CountyCommunitySchools_GradesTKTO3", 12.5);
    page.setValue("ADATotal_Total_NCB", -3.0);
    page.setOptionDayNo(true);
    page.setOptionNo(true);
    page.setSingle_Multi("NO");
    page.setSite_IS_Combo("Combination");
    page.setNumberOfSchDayST(175);
    page.setOther_Opportunity("1");
    page.setOther_SpecializedSecondarySchools("0");
    EXPECT_EQ(propChanged.count(), 0);
    EXPECT_EQ(page.Other_Opportunity(), "1");

    // A single key is typed so that exactly one PropChanged is due; the click on the check box
    // then brings the second.
    QTest::keyClicks(page.box("SpEd_56366_Grades4TO6"), "5");
    EXPECT_EQ(propChanged.count(), 1);
    // Widgets carry the field name with "txt" in front, while page.box and page.control take the
    // bare field name.
    auto* specialized = page.findChild<QCheckBox*>("txtOther_SpecializedSecondarySchools");
    QTest::mouseClick(specialized, Qt::LeftButton, {}, specialized->rect().center());
    EXPECT_EQ(page.Other_SpecializedSecondarySchools(), "1");
    EXPECT_EQ(propChanged.count(), 2);
}

TEST_F(FundAdaPage, CheckBoxesTickForOneGreyForTwoAndKeepTheirStateForAnotherText)
{
    // The order of the rows matters, because each write starts from the state the previous one
    // left. "x" reads 1 because of the "1" before it, and the second "1" moves the box off 2 so
    // that "" and "3" have a known state to keep.
    const struct {
        const char* written;
        const char* read;
    } cases[] = {{"1", "1"}, {"x", "1"}, {"0", "0"}, {"2", "2"}, {"1", "1"}, {"", "1"}, {"3", "1"}};
    for (const auto& c : cases) {
        page.setOther_Opportunity(QString::fromLatin1(c.written));
        EXPECT_EQ(page.Other_Opportunity(), QString::fromLatin1(c.read)) << c.written;
    }
    EXPECT_EQ(propChanged.count(), 0);
}

struct ShownCase {
    const char* field;
    double value;
    const char* shown;
};

TEST_F(FundAdaPage, BoxesShowTheirFormatAndGiveBackTheNumber)
{
    // The expected texts are exact: 1234.5 shows as 1,234.50 and negatives stand in brackets, in
    // some boxes with a leading space and in others without. The day count has no decimals.
    const ShownCase cases[] = {
        {"CountyCommunitySchools_GradesTKTO3", 1234.5, "1,234.50"},
        {"ADATotal_Grades7TO8_NCB", -2.5, "(2.50)"},
        {"ADATotal_Total_NCB", -1234567.5, "(1,234,567.50)"},
        {"ADATotal_Total", 1234567890.25, "1,234,567,890.25"},
        {"ADA_TransK_Total", -2.5, " (2.50)"},
        {"CourseBasedIndStudy_GradesTKTO3", -2.5, " (2.50)"},
        {"NCBAdaTotal", -2.5, "(2.50)"},
        {"NumberOfSchDayST", 180, "180"},
    };
    for (const ShownCase& c : cases) {
        page.setValue(QString::fromLatin1(c.field), c.value);
        EXPECT_EQ(page.box(QString::fromLatin1(c.field))->text(), QString::fromLatin1(c.shown)) << c.field;
        // The value must come back unrounded and without the separators or brackets of the shown
        // text.
        EXPECT_EQ(page.value(QString::fromLatin1(c.field)), c.value) << c.field;
    }
    EXPECT_EQ(propChanged.count(), 0);
}

struct TypingCase {
    const char* field;
    const char* typed;
    const char* valueText;
};

TEST_F(FundAdaPage, EntryBoxesTakeSevenDigitsTwoDecimalsAndNoSign)
{
    // Keys beyond the limits are dropped one by one while the rest are kept: the eighth digit of
    // 12345678, the 9 of 1.239 and the minus of -5.
    const TypingCase cases[] = {
        {"CountyCommunitySchools_GradesTKTO3", "12345678", "1234567"},
        {"Other_Grades9TO12_CB", "1.239", "1.23"},
        {"NCBAdaGrades4TO6", "-5", "5"},
        {"CourseBasedIndStudyNotElig_Grades7TO8", "-1.5", "1.5"},
    };
    for (const TypingCase& c : cases) {
        QTest::keyClicks(page.box(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(page.box(c.field)->valueText(), QString::fromLatin1(c.valueText)) << c.field;
    }
    // Three computed boxes allow ten digits, enough for the 1,234,567,890.25 shown in
    // ADATotal_Total above. ADATotal_Grades4TO6_NCB is computed too but keeps seven, so the width
    // does not follow from being display-only.
    for (const char* computed : {"ADATotal_Total", "ADA_TransK_Grades4TO6", "SpEd_56366_Total_CB"})
        EXPECT_EQ(page.box(computed)->digits(), 10) << computed;
    EXPECT_EQ(page.box("ADATotal_Grades4TO6_NCB")->digits(), 7);
}

// --- keyboard ----------------------------------------------------------------------------

struct TabCase {
    const char* name;
    int period;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class FundAdaTabOrder : public FundAdaPage, public ::testing::WithParamInterface<TabCase> {};

// Walks the shown page with Enter and compares the stops with a list built from the page's own
// field descriptions. It therefore also requires the descriptions to stand in tab order.
TEST_P(FundAdaTabOrder, EnterVisitsTheEntryBoxesInDesignOrderThenReachesTheEnd)
{
    PageHost<ctlAttCsFundADA_1> host(pageSize);
    // The global and the context get the same period, and both must be set before SetLEAType,
    // which closes the spans that the walk has to skip.
    core::gGlobalParam.ReportPeriod = GetParam().period;
    core::clsGlobalParam context;
    context.ReportPeriod = GetParam().period;
    host.page->SetLEAType(context);
    ASSERT_TRUE(host.show());
    EXPECT_EQ(host.enterCount, 1) << "entering the page";

    QStringList visited;
    // The name is noted before the key is pressed, so the last box is recorded before its Enter
    // raises the end event. The limit of 200 stops the loop if that event does not come.
    for (int step = 0; step < 200 && host.reachEndCount == 0; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(host.reachEndCount, 1);

    QStringList expected;
    for (const entry::FieldDescription& field : host.page->description().fields)
        if (field.tabIndex > 7 && !ctlAttCsFundADA_1::displayOnlyBoxes().contains(field.name)
            && !(GetParam().period == 1 && notEligibleSpans.contains(field.name)))
            expected << QStringLiteral("txt") + field.name;
    EXPECT_EQ(visited, expected);
    // Of the 55 stops in period 2, the eight not-eligible spans fall away in period 1, which
    // leaves 47.
    EXPECT_EQ(visited.size(), GetParam().period == 1 ? 47 : 55);
    EXPECT_EQ(visited.value(visited.indexOf("txtSpEd_SpecialDayClass_Grades9TO12_CB") + 1), "txtSpEd_56366_GradesTKTO3");
    const qsizetype a9 = visited.indexOf("txtOther_Grades9TO12");
    EXPECT_EQ(visited.mid(a9 + 1, 3), (QStringList{"txtOther_Opportunity", "txtOther_SpecializedSecondarySchools",
                                          "txtOther_GradesTKTO3_CB"}));
    const qsizetype b1 = visited.indexOf("txtADA_TransK_GradesTKTO3");
    EXPECT_EQ(visited.value(b1 - 1), "txtOther_Grades9TO12_CB") << "A-11 to A-13 are display-only";
    // With its Grades 4 to 12 boxes closed, B-1 has a single stop. The next one is the first
    // not-eligible span, or, when those are closed, the first box after them.
    EXPECT_EQ(visited.value(b1 + 1),
        GetParam().period == 1 ? "txtCourseBasedIndStudy_GradesTKTO3" : "txtNCBAdaTKTO3");
}

INSTANTIATE_TEST_SUITE_P(Cases, FundAdaTabOrder, ::testing::Values(TabCase{"p1", 1}, TabCase{"p2", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FundAdaPage, TabPassesTheTotalsAndStopsAtTheCheckBoxes)
{
    // SetLEAType is not called here, so the not-eligible spans are still open and the last step
    // can land on txtNCBAdaTKTO3.
    PageHost<ctlAttCsFundADA_1> host(pageSize);
    ASSERT_TRUE(host.show());
    const struct {
        const char* from;
        const char* to;
    } steps[] = {
        {"SpEd_SpecialDayClass_Grades9TO12_CB", "txtSpEd_56366_GradesTKTO3"},
        {"Other_Grades9TO12", "txtOther_Opportunity"},
        {"Other_SpecializedSecondarySchools", "txtOther_GradesTKTO3_CB"},
        {"Other_Grades9TO12_CB", "txtADA_TransK_GradesTKTO3"},
        {"ADA_TransK_GradesTKTO3", "txtNCBAdaTKTO3"},
    };
    for (const auto& step : steps) {
        host.page->control(QString::fromLatin1(step.from))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedName(), QString::fromLatin1(step.to)) << step.from;
    }
}

TEST_F(FundAdaPage, AClickOnADisplayOnlyBoxTakesNoFocus)
{
    PageHost<ctlAttCsFundADA_1> host(pageSize);
    ASSERT_TRUE(host.show());
    // Focus is put on an entry box first, so that a click which took it away would show in the
    // focused name.
    host.box("CountyCommunitySchools_Grades4TO6")->setFocus();
    for (const char* shown : {"CountyCommunitySchools_Total", "ADATotal_GradesTKTO3_NCB", "ADA_TransK_Grades4TO6"}) {
        QTest::mouseClick(host.box(shown), Qt::LeftButton);
        EXPECT_EQ(focusedName(), "txtCountyCommunitySchools_Grades4TO6") << shown;
    }
}

TEST_F(FundAdaPage, ABoxFocusedOutOfViewScrollsInWithItsTextSelected)
{
    PageHost<ctlAttCsFundADA_1> host(pageSize);
    ASSERT_TRUE(host.show());
    host.page->setValue("CourseBasedIndStudyNotElig_Grades9TO12", 12.5);
    auto* last = host.box("CourseBasedIndStudyNotElig_Grades9TO12");
    const QRect viewport = host.page->viewport()->contentsRect();
    // A precondition, not a result: if the box were in view from the start, the checks below could
    // pass without any scrolling.
    ASSERT_FALSE(viewport.contains(last->mapTo(host.page->viewport(), QPoint(0, 0)))) << "starts out of view";

    last->setFocus(Qt::TabFocusReason);

    // A negative y means the canvas has moved up under the viewport. The next check uses the lower
    // edge of the box, so that a box only partly scrolled in fails.
    EXPECT_LT(host.page->canvasPosition().y(), 0);
    EXPECT_TRUE(viewport.contains(last->mapTo(host.page->viewport(), QPoint(0, last->height() - 1))));
    // The focused box shows the plain number for editing, 12.5 rather than the formatted 12.50.
    EXPECT_EQ(last->selectedText(), "12.5");
}

// --- the AttCsFundADA row --------------------------------------------------------------------

class FundAdaRow : public entry_test::EntryTestDatabase {
protected:
    // Inserts a row holding just its keys, so that the figures found later come from the page. The
    // base class has to set up the database before execute can run.
    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        execute("INSERT INTO AttCsFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                "VALUES (2017, 2, 19, 64733, 7)");
    }
    // Each call queries again and hands the caller a recordset of its own, so a second call sees
    // what was stored in between.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM AttCsFundADA WHERE SCHOOL_ID = 7", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }

    platform::errors::ScriptedErrorHandler errors;
};

TEST_F(FundAdaRow, EveryBoundBoxIsStoredInItsColumnAndLoadsBack)
{
    ctlAttCsFundADA_1 typed;
    // Each box gets its own figure, 1.25, 2.25, 3.25 and so on, so two swapped columns would show.
    // Quarters are exact in binary, which lets the values be compared without a tolerance.
    double figure = 1.25;
    QStringList numbers;
    for (const entry::FieldDescription& field : typed.description().fields)
        if (field.kind == FieldKind::Number) {
            // Computed boxes are filled as well: they are closed to the user but still bound to
            // columns.
            typed.box(field.name)->setValue(figure);
            figure += 1.0;
            numbers << field.name;
        }
    typed.setInstructionCommenceDate("08/15/2017");
    typed.setOther_Opportunity("1");
    {
        // SetValuesInRs copies the controls into the recordset and SubmitRecordset then writes it
        // to the table. The block ends the recordset's life before the columns are read back.
        auto rs = row();
        entry::modCOE::SetValuesInRs(*rs, typed.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // Field names serve directly as column names. The column is compared with what the box holds,
    // not with the figure that was written to it.
    for (const QString& name : numbers)
        EXPECT_EQ(scalar("SELECT " + name + " FROM AttCsFundADA").toDouble(), typed.box(name)->value())
            << name.toStdString();
    EXPECT_EQ(scalar("SELECT InstructionCommenceDate FROM AttCsFundADA"), Value("08/15/2017"));
    EXPECT_EQ(scalar("SELECT Other_Opportunity FROM AttCsFundADA").toDouble(), 1.0);
    // The check box that was not touched is stored as 0 and not left empty.
    EXPECT_EQ(scalar("SELECT Other_SpecializedSecondarySchools FROM AttCsFundADA").toDouble(), 0.0);

    // A fresh page, so whatever it shows after loading must come from the row and not from the
    // page that was filled in.
    ctlAttCsFundADA_1 loaded;
    auto rs = row();
    entry::modCOE::SetValuesFromRs(*rs, loaded.Controls(), false);
    for (const QString& name : numbers)
        EXPECT_EQ(loaded.box(name)->value(), typed.box(name)->value()) << name.toStdString();
    EXPECT_EQ(loaded.InstructionCommenceDate(), "08/15/2017");
    EXPECT_EQ(loaded.Other_Opportunity(), "1");
    EXPECT_EQ(loaded.Other_SpecializedSecondarySchools(), "0");
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
