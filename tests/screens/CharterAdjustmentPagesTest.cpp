// The pages of the charter physical location and the two charter TOLVERN
// adjustment screens: whole-number counts, Tab and Enter to the end, the
// audit page's closed county funded lines, the location with its names.
#include "screens/charter/CHARTERPHYSICALLOCATION/ctlCharterPhysicalLocation_1.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/ctlCharterTOLVERNDataAdj_1.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/ctlCharterTOLVERNDataAuditAdj_1.h"

#include "platform/ui/GTMaskNum.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/TextFits.h"

namespace {

using screens::charter::ctlCharterPhysicalLocation_1;
using screens::charter::ctlCharterTOLVERNDataAdj_1;
using screens::charter::ctlCharterTOLVERNDataAuditAdj_1;

struct Shown {
    double value;
    const char* enrollmentPage;
    const char* auditPage;
};

const Shown ShownCounts[] = {
    {1234, "1,234", "1,234"},
    {-12, "-12", "(12)"},
    {0, "0", "0"},
    {-1234567, "-1,234,567", "(1,234,567)"},
};

// Every count box shows whole numbers with thousands separators (negatives
// in parentheses on the audit page), gives back the number, takes a minus
// sign and refuses a decimal point with the digits typed after it.
template <typename Page>
void expectWholeCounts(const char* Shown::*shownOn)
{
    Page page;
    for (const QString& field : screens_test::fieldNames(page)) {
        SCOPED_TRACE(field.toStdString());
        platform::ui::GTMaskNum* box = page.box(field);
        for (const Shown& c : ShownCounts) {
            page.setValue(field, c.value);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.*shownOn));
            EXPECT_EQ(page.value(field), c.value);
        }
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("-7.5"));
        EXPECT_EQ(page.value(field), -7.0) << "the point and the digits after it are refused";
    }
}

TEST(CharterAdjustmentPages, EveryCountIsAWholeNumber)
{
    expectWholeCounts<ctlCharterTOLVERNDataAdj_1>(&Shown::enrollmentPage);
    expectWholeCounts<ctlCharterTOLVERNDataAuditAdj_1>(&Shown::auditPage);
}

// Enter moves through the boxes as Tab does, in line order, and past the last
// one reaches the page's end, which tells the host.
template <typename Page>
void expectEnterWalksToTheEnd(const QStringList& order)
{
    screens_test::PageHost<Page> host;
    ASSERT_TRUE(host.show());
    host.page->startSentinel()->setFocus();
    QCoreApplication::processEvents();
    QStringList walked;
    for (int step = 0; step < order.size() + 1 && host.reachEndCount == 0; ++step) {
        walked.append(screens_test::focusedName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QStringList expected;
    for (const QString& field : order)
        expected.append(QStringLiteral("txt") + field);
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(screens_test::focusedName(), u"txtDUMMYOnReachEnd");
    EXPECT_EQ(host.reachEndCount, 1);
}

TEST(CharterAdjustmentPages, EnterWalksTheBoxesInLineOrderToTheEnd)
{
    expectEnterWalksToTheEnd<ctlCharterTOLVERNDataAdj_1>(
        {QStringLiteral("InformationDayEnrollment"), QStringLiteral("UnduplicatedPupilEnrollment")});
    expectEnterWalksToTheEnd<ctlCharterTOLVERNDataAuditAdj_1>(
        screens_test::fieldNames(ctlCharterTOLVERNDataAuditAdj_1()));
}

TEST(CharterAdjustmentPages, DisableControlsGreysTheFourCountyFundedBoxesAndKeepsTheirValues)
{
    screens_test::PageHost<ctlCharterTOLVERNDataAuditAdj_1> host;
    ctlCharterTOLVERNDataAuditAdj_1& page = *host.page;
    const QStringList& closed = ctlCharterTOLVERNDataAuditAdj_1::countyFundedFields();
    for (const QString& field : screens_test::fieldNames(page))
        page.setValue(field, 40);
    page.DisableControls();
    EXPECT_EQ(screens_test::enabledFields(page),
        (QStringList{QStringLiteral("CharterFundedStudentsEnrollCount"),
            QStringLiteral("CharterFundedStudentsUnduplicatedCount")}));
    for (const QString& field : closed) {
        EXPECT_EQ(page.box(field)->backColor(), QColor(0xC0, 0xC0, 0xC0)) << field.toStdString();
        EXPECT_EQ(page.value(field), 40.0) << field.toStdString();
        EXPECT_EQ(page.box(field)->text(), u"40");
    }
    // Tab from the last open box goes straight to the end.
    ASSERT_TRUE(host.show());
    page.box(QStringLiteral("CharterFundedStudentsUnduplicatedCount"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(screens_test::focusedName(), u"txtDUMMYOnReachEnd");
    EXPECT_EQ(host.reachEndCount, 1);
}

// The location page has no box: it says it has none open, so that its
// screen hands the focus on past it.
TEST(CharterAdjustmentPages, TheLocationPageHoldsNoBoxToOpen)
{
    screens_test::PageHost<ctlCharterPhysicalLocation_1> host;
    EXPECT_TRUE(screens_test::fieldNames(*host.page).isEmpty());
    EXPECT_FALSE(host.page->hasOpenBox());
    ASSERT_TRUE(host.show());
    host.page->startSentinel()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_GE(host.enterCount, 1);
}

TEST(CharterAdjustmentPages, EveryCaptionShowsWhole)
{
    screens_test::PageHost<ctlCharterTOLVERNDataAdj_1> enrollment({750, 480});
    screens_test::PageHost<ctlCharterTOLVERNDataAuditAdj_1> audit({740, 520});
    EXPECT_EQ(tests::cutTexts(*enrollment.page->canvas()), QStringList());
    EXPECT_EQ(tests::cutTexts(*audit.page->canvas()), QStringList());
}

} // namespace
