// The adult education page's one figure, its tab walk and its switch.
#include "screens/county/AECOE/ctlAeCoe_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/TextFits.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using screens::county::ctlAeCoe_1;
using screens_test::focusedName;
using screens_test::PageHost;

} // namespace

TEST(ctlAeCoe_1, TabReachesTheEndThroughTheFigureAndThePageSwitchesOffWhole)
{
    PageHost<ctlAeCoe_1> host;
    platform::ui::GTMaskNum* ada = host.box(QStringLiteral("ADA"));
    EXPECT_EQ(ada->format(), u"#,##0.00; (#,##0.00)");
    // The value goes in before the window is shown, so the check for cut texts measures a filled
    // box and not an empty one.
    ada->setValue(99999.99);
    ASSERT_TRUE(host.show());
    EXPECT_THAT(tests::cutTexts(*host.page->canvas()), ::testing::IsEmpty());
    EXPECT_EQ(focusedName(), u"txtADA");
    QSignalSpy changed(host.page, &entry::FieldGridControl::PropChanged);
    QTest::keyClicks(ada, QStringLiteral("5"));
    // One key may raise the signal more than once; the test asks just that the edit is noticed.
    EXPECT_GE(changed.count(), 1);
    QTest::keyClick(ada, Qt::Key_Tab);
    // The figure is the one stop on the page, so a single Tab already reports the end to the host.
    EXPECT_EQ(host.reachEndCount, 1);

    host.page->ctlAeCoe_11_Disable();
    EXPECT_FALSE(ada->isEnabled());
    host.page->ctlAeCoe_11_Enable();
    EXPECT_TRUE(ada->isEnabled());
}
