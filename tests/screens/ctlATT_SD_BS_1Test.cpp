/*
 * Drives one attendance page through its public calls and looks at the number boxes it hands back
 * by name. Each test builds a page of its own, so no state passes between tests. Box names are put
 * together from the shared name lists below, and widget names are the same with "txt" in front.
 * SetLEAType comes before the checks of what is open and before the tab walk, since that call
 * takes in the grade span.
 */
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_1.h"

#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::district::ctlATT_SD_BS_1;

// Both the box lookups and the expected tab order are built from this list, so its order has to
// stay that of the columns on the page.
const QStringList spanColumns{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
const QStringList lines{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366", "CommDaySchool"};
const QStringList otherFields{"ADA_TransK", "ADA_Continuation", "ADA_Opportunity"};
const QColor closedColour(192, 192, 192);

} // namespace

// One page serves all the cases in turn, so a box closed by one span and never opened again would
// fail in a later case too.
TEST(ctlATT_SD_BS_1, KeepsEverySpanBoxOpenWhateverTheGradeSpanAndNeverOpensATotal)
{
    ctlATT_SD_BS_1 page;
    const struct {
        qint16 low;
        qint16 high;
    } cases[] = {{0, 12}, {0, 8}, {9, 12}, {7, 7}, {8, 5} /* low above high */};
    core::clsGlobalParam GParam;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << "-" << c.high);
        GParam.GradeEditLow = c.low;
        GParam.GradeEditHigh = c.high;
        page.SetLEAType(GParam);
        for (const QString& line : lines) {
            for (const QString& span : spanColumns) {
                const platform::ui::GTMaskNum* box = page.box(line + u'_' + span);
                EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
                EXPECT_NE(box->backColor(), closedColour) << box->objectName().toStdString();
            }
        }
        // ADATotal joins the list for this loop alone. It has no entry boxes, so its four span
        // boxes are checked separately as closed.
        for (const QString& line : lines + QStringList{"ADATotal"}) {
            const platform::ui::GTMaskNum* total = page.box(line + QStringLiteral("_Total"));
            EXPECT_FALSE(total->isEnabled()) << line.toStdString();
            EXPECT_EQ(total->backColor(), closedColour) << line.toStdString();
        }
        for (const QString& span : spanColumns)
            EXPECT_FALSE(page.box(QStringLiteral("ADATotal_") + span)->isEnabled());
        for (const QString& field : otherFields)
            EXPECT_TRUE(page.box(field)->isEnabled()) << field.toStdString();
    }
    // The page as a whole closes and opens every entry box.
    page.setEnabled(false);
    EXPECT_FALSE(page.box(QStringLiteral("ADA_TransK"))->isEnabled());
    // Qt keeps a child that was disabled by itself closed when its parent is enabled again, so the
    // total must stay closed while the entry boxes reopen.
    page.setEnabled(true);
    EXPECT_TRUE(page.box(QStringLiteral("RegularADA_Grades9TO12"))->isEnabled());
    EXPECT_FALSE(page.box(QStringLiteral("RegularADA_Total"))->isEnabled());
}

TEST(ctlATT_SD_BS_1, TabVisitsTheEntryBoxesLineByLineAndSkipsTheTotals)
{
    ctlATT_SD_BS_1 page;
    core::clsGlobalParam GParam;
    // The span 0 to 8 leaves out grades 9 to 12, yet the expected walk includes that column: 5
    // lines of 4 boxes and 3 single fields, 23 stops.
    GParam.GradeEditLow = 0;
    GParam.GradeEditHigh = 8;
    page.SetLEAType(GParam);
    page.resize(900, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Without an active window QApplication::focusWidget() can be null, and the walk below would
    // stop at its assertion.
    QApplication::setActiveWindow(&page);

    QStringList expected;
    for (const QString& line : lines)
        for (const QString& span : spanColumns)
            expected << QStringLiteral("txt") + line + u'_' + span;
    for (const QString& field : otherFields)
        expected << QStringLiteral("txt") + field;

    page.box(QStringLiteral("RegularADA_GradesTKTO3"))->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The name is noted before Tab is pressed, so the starting box counts as the first stop.
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

TEST(ctlATT_SD_BS_1, ShowsValuesInTheDisplayFormatAndReadsThemBackAsNumbers)
{
    ctlATT_SD_BS_1 page;
    const struct {
        double value;
        const char* shown;
    } cases[] = {{-1234.5, "(1,234.50)"}, {0, "0.00"}, {-2.5, "(2.50)"}, {1234567.25, "1,234,567.25"}};
    platform::ui::GTMaskNum* box = page.box(QStringLiteral("ADA_Opportunity"));
    for (const auto& c : cases) {
        box->setValue(c.value);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(box->value(), c.value);
    }
}
