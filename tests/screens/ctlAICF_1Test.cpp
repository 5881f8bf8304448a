/*
 * Checks a county page that holds one amount box and one check box. The first test hosts the page,
 * gives it several LEA types and walks it by Tab until the host counts the end; the second works
 * an unshown page through its text property and by clicks, with a spy telling writes from edits.
 */
#include "screens/county/AICF/ctlAICF_1.h"

#include "core/clsGlobalParam.h"
#include "tests/screens/PageTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::county::ctlAICF_1;
using screens_test::focusedName;
using screens_test::PageHost;

QCheckBox* participation(const ctlAICF_1& page)
{
    return page.findChild<QCheckBox*>(QStringLiteral("txtAICFParticipation"));
}

} // namespace

TEST(ctlAICF_1, TabWalksTheAmountThenTheBoxToTheEndAndNoLeaTypeClosesEither)
{
    PageHost<ctlAICF_1> host;
    core::clsGlobalParam GParam;
    for (const char* type : {"Elem", "high", "UNIFIED", ""}) {
        GParam.DistrictType = QString::fromLatin1(type);
        host.page->SetLEAType(GParam);
    }
    ASSERT_TRUE(host.show());
    EXPECT_TRUE(host.box(QStringLiteral("AdultsInCorrectionalFacilities"))->isEnabled());
    EXPECT_TRUE(participation(*host.page)->isEnabled());
    EXPECT_EQ(host.box(QStringLiteral("AdultsInCorrectionalFacilities"))->format(), u"#,##0.00; (#,##0.00)");

    QStringList visited;
    // The cap of 10 steps stops the loop if the end is never raised. The count is tested before
    // each Tab, so the Tab that raises it is the last one sent.
    for (int step = 0; step < 10 && host.reachEndCount == 0; ++step) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QStringList{"txtAdultsInCorrectionalFacilities", "txtAICFParticipation"}));
    EXPECT_EQ(host.reachEndCount, 1);
}

TEST(ctlAICF_1, TheBoxReportsUserClicksOnlyAndItsTextIsOneOrZero)
{
    ctlAICF_1 page;
    QSignalSpy changed(&page, &entry::FieldGridControl::PropChanged);
    page.setAICFParticipation(QStringLiteral("1"));
    EXPECT_EQ(page.AICFParticipation(), u"1");
    EXPECT_EQ(changed.count(), 0) << "a write is no edit";
    // The page still holds "1" from the write above, so a refused text shows as the old value
    // kept.
    for (const char* refused : {"2", "-1", "yes", ""}) {
        page.setAICFParticipation(QString::fromLatin1(refused));
        EXPECT_EQ(page.AICFParticipation(), u"1") << refused;
    }
    // Two clicks bring the box back to "1", so the later write of "0" is a real change.
    participation(page)->click();
    participation(page)->click();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(page.AICFParticipation(), u"1");
    page.setAICFParticipation(QStringLiteral("0"));
    EXPECT_EQ(page.AICFParticipation(), u"0");
}
