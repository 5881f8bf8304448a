/*
 * Checks a district page of attendance boxes that open only when its yes/no question is answered
 * yes and the grade span is not empty. The answer is written first and SetLEAType then applies it
 * together with the span, so the tests keep to that order. The helpers build the box names from
 * lines and columns, which keeps the open, closed and Tab checks on the same list. The question
 * box is enabled separately from the boxes it governs, and a spy tells which changes give notice.
 */
#include "screens/district/ATT_SD_BAOE/ctlATT_SD_BAOE_1.h"

#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::district::ctlATT_SD_BAOE_1;

const QStringList spanColumns{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
const QStringList lines{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366", "CommDaySchool"};
const QStringList otherFields{"ADA_TransK", "ADA_Continuation", "ADA_Opportunity"};
const QColor closedColour(192, 192, 192);

// Five lines by four columns give 20 names, such as RegularADA_GradesTKTO3, and the three single
// fields make 23. Columns run fastest; the Tab test relies on this order.
QStringList entryFields()
{
    QStringList fields;
    for (const QString& line : lines)
        for (const QString& span : spanColumns)
            fields << line + u'_' + span;
    return fields + otherFields;
}

// Six line totals, counting ADATotal_Total, and four column totals make 10 names. These boxes stay
// closed in each case tested.
QStringList computedFields()
{
    QStringList fields;
    for (const QString& line : lines + QStringList{"ADATotal"})
        fields << line + QStringLiteral("_Total");
    for (const QString& span : spanColumns)
        fields << QStringLiteral("ADATotal_") + span;
    return fields;
}

core::clsGlobalParam spanOf(qint16 low, qint16 high)
{
    core::clsGlobalParam GParam;
    GParam.GradeEditLow = low;
    GParam.GradeEditHigh = high;
    return GParam;
}

} // namespace

TEST(ctlATT_SD_BAOE_1, OpensTheEntryBoxesOnlyWhileAnsweredYesAndTheSpanHoldsAGrade)
{
    // The span opens or closes the entry boxes as a whole: 10-10 opens the GradesTKTO3 column too,
    // although grade 10 lies outside it.
    const struct {
        const char* answer;
        qint16 low;
        qint16 high;
        bool entryOpen;
    } cases[] = {
        {"1", 0, 12, true},
        {"1", 9, 12, true},
        {"1", 10, 10, true},
        {"1", 8, 5, false}, // low above high: no grade at all
        {"0", 0, 12, false},
        {"0", 9, 12, false},
        {"0", 8, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << ", span " << c.low << "-" << c.high);
        ctlATT_SD_BAOE_1 page;
        page.setOptYes(QString::fromLatin1(c.answer));
        core::clsGlobalParam GParam = spanOf(c.low, c.high);
        page.SetLEAType(GParam);
        for (const QString& field : entryFields()) {
            const platform::ui::GTMaskNum* box = page.box(field);
            EXPECT_EQ(box->isEnabled(), c.entryOpen) << field.toStdString();
            // Colour must change together with the enabled state, so a box that is closed but not
            // grey fails, as does an open one left grey.
            EXPECT_EQ(box->backColor() == closedColour, !c.entryOpen) << field.toStdString();
        }
        for (const QString& field : computedFields())
            EXPECT_FALSE(page.box(field)->isEnabled()) << field.toStdString();
        // The question box follows its own value, whatever the span.
        EXPECT_EQ(page.control(QStringLiteral("OptYes"))->isEnabled(), page.OptYes() == u"1");
        EXPECT_FALSE(page.control(QStringLiteral("OptYes"))->isVisible());
    }
}

TEST(ctlATT_SD_BAOE_1, StartsClosedAndOnlySetLEATypeDecidesTheQuestionBoxAgain)
{
    ctlATT_SD_BAOE_1 page;
    for (const QString& field : entryFields())
        EXPECT_FALSE(page.box(field)->isEnabled()) << field.toStdString();
    QWidget* question = page.control(QStringLiteral("OptYes"));
    EXPECT_FALSE(question->isEnabled());
    EXPECT_EQ(page.OptYes(), u"0");

    core::clsGlobalParam GParam = spanOf(0, 12);
    page.setOptYes(QStringLiteral("0"));
    page.SetLEAType(GParam);
    // Opens the question box alone: with the answer still "0" the entry boxes stay closed, and the
    // next SetLEAType closes the question box again from that answer.
    page.EnableDisableYesNo(true);
    EXPECT_TRUE(question->isEnabled());
    EXPECT_FALSE(page.box(QStringLiteral("RegularADA_GradesTKTO3"))->isEnabled());
    page.SetLEAType(GParam);
    EXPECT_FALSE(question->isEnabled());

    page.setOptYes(QStringLiteral("1"));
    page.SetLEAType(GParam);
    // The other way round, closing the question box leaves the entry boxes open, because the
    // answer is still "1".
    page.EnableDisableYesNo(false);
    EXPECT_FALSE(question->isEnabled());
    EXPECT_TRUE(page.box(QStringLiteral("ADA_Opportunity"))->isEnabled());

    // Closing every tagged control closes the question box with the boxes.
    page.DisableControls();
    EXPECT_FALSE(page.box(QStringLiteral("ADA_Opportunity"))->isEnabled());
    EXPECT_FALSE(question->isEnabled());
}

TEST(ctlATT_SD_BAOE_1, TheAnswerWrittenByCodeGivesNoChangeNoticeButTheUsersNextEditDoes)
{
    ctlATT_SD_BAOE_1 page;
    QSignalSpy changed(&page, &entry::FieldGridControl::PropChanged);
    // The rows share one page, so each starts from the state left by the one before. "2" and "yes"
    // arrive while the answer is "1" and leave it so; " 1 " arrives after "0" and ticks the box,
    // so blanks around the digit do no harm.
    const struct {
        const char* written;
        const char* read;
    } cases[] = {{"1", "1"}, {"1", "1"}, {"2", "1"}, {"yes", "1"}, {"0", "0"}, {"", "0"}, {" 1 ", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        page.setOptYes(QString::fromLatin1(c.written));
        EXPECT_EQ(page.OptYes(), QString::fromLatin1(c.read));
    }
    EXPECT_EQ(changed.count(), 0);

    // Unticked already: the write changes nothing, and the flag it set must
    // not swallow the next edit's notice.
    page.setOptYes(QStringLiteral("0"));
    core::clsGlobalParam GParam = spanOf(0, 12);
    // Needed to open the entry boxes for the edit below. It gives no notice itself, so the count
    // is still 0 until the text changes.
    page.setOptYes(QStringLiteral("1"));
    page.SetLEAType(GParam);
    page.box(QStringLiteral("ADA_TransK"))->setText(QStringLiteral("3"));
    EXPECT_EQ(changed.count(), 1);
    // A value copied into the box other than through the answer (the stored
    // record loaded) is a change like the user's.
    qobject_cast<QCheckBox*>(page.control(QStringLiteral("OptYes")))->setChecked(false);
    EXPECT_EQ(changed.count(), 2);
}

TEST(ctlATT_SD_BAOE_1, TabVisitsTheEntryBoxesLineByLineAndSkipsTheTotals)
{
    ctlATT_SD_BAOE_1 page;
    page.setOptYes(QStringLiteral("1"));
    // A span of 0-6 still leaves the columns for grades 7 to 12 open, so the walk is expected to
    // stop at all 23 boxes.
    core::clsGlobalParam GParam = spanOf(0, 6);
    page.SetLEAType(GParam);
    page.resize(900, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    QStringList expected;
    for (const QString& field : entryFields())
        expected << QStringLiteral("txt") + field;
    // The walk must begin at the first expected name, since the loop records the focused box
    // before it sends each Tab.
    page.box(QStringLiteral("RegularADA_GradesTKTO3"))->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // The page's own focus child: known whether or not the window is active yet.
        QWidget* focus = page.focusWidget();
        // Stops the test if focus is lost, as the next lines use the pointer.
        ASSERT_NE(focus, nullptr);
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}
