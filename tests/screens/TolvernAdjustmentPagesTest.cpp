// The three TOLVERN adjustment pages: whole-number counts, the residence
// shown with its names, the county audit page's lines, Tab at the end.
#include "screens/county/COUNTYTOLVERNDATAADJ/ctlCountyTOLVERNDataAdj_1.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/ctlCountyTOLVERNDataAuditAdj_1.h"
#include "screens/county/SDTOLVERNDATAAUDITADJ/ctlSDTOLVERNDataAuditAdj_1.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/TextFits.h"

#include <QSignalSpy>

namespace {

using screens::county::ctlCountyTOLVERNDataAdj_1;
using screens::county::ctlCountyTOLVERNDataAuditAdj_1;
using screens::county::ctlSDTOLVERNDataAuditAdj_1;

// The four boxes that open only when the residence is the county office itself. The strings are
// the field names that box(), value() and setValue() take, so a renamed box has to be renamed here
// too.
const QStringList CountyLines{QStringLiteral("CountforJuvCourtStEC"), QStringLiteral("CountforJuvCourtStUPC"),
    QStringLiteral("CountforCountyFundedNJuvCourtStEC"), QStringLiteral("CountforCountyFundedNJuvCourtStUPC")};
// The other two boxes of the county audit page, open when the residence is not the office itself.
// The first one also holds the test value that must survive closing.
const QStringList DistrictLine{
    QStringLiteral("CountforDistFundCtyServeStudentEC"), QStringLiteral("CountforDistFundCtyServeStudentUPC")};

// Every count box of the three pages shows whole numbers, signed, with
// thousands separators, and takes no fraction, not even its digits.
template <typename Page>
void expectWholeCounts()
{
    Page page;
    for (const QString& field : screens_test::fieldNames(page)) {
        SCOPED_TRACE(field.toStdString());
        platform::ui::GTMaskNum* box = page.box(field);
        // Each value overwrites the one before it in the same box, so the 0 after 1234 has to
        // appear as "0" and not as a blank. The last row shows that the sign goes with two
        // separators.
        const struct {
            double value;
            const char* shown;
        } cases[] = {{-12, "-12"}, {1234, "1,234"}, {0, "0"}, {-1234567, "-1,234,567"}};
        for (const auto& c : cases) {
            page.setValue(field, c.value);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(page.value(field), c.value);
        }
        // The last case left -1,234,567 in the box; without clearing it the typed keys would be
        // added to that text.
        box->clear();
        box->setFocus();
        // The minus and the 7 are taken, the point and the 5 are not. Were only the point refused,
        // the 5 would follow the 7 and the value would be -75.
        QTest::keyClicks(box, QStringLiteral("-7.5"));
        EXPECT_EQ(page.value(field), -7.0) << "the point and the digits after it are refused";
        EXPECT_TRUE(box->property("Tag").toString().isEmpty());
    }
}

TEST(TolvernAdjustmentPages, EveryCountIsAWholeNumber)
{
    expectWholeCounts<ctlCountyTOLVERNDataAdj_1>();
    expectWholeCounts<ctlSDTOLVERNDataAuditAdj_1>();
    // SetLEAType is not called on these pages, so the audit page is checked here with its boxes as
    // constructed, before a residence closes some of them.
    expectWholeCounts<ctlCountyTOLVERNDataAuditAdj_1>();
}

// The enabling rule of the two pages without a grade span changes nothing:
// every box stays open for every LEA.
TEST(TolvernAdjustmentPages, TheLeaTypeOpensAndClosesNothing)
{
    ctlCountyTOLVERNDataAdj_1 county;
    ctlSDTOLVERNDataAuditAdj_1 district;
    core::clsGlobalParam GParam;
    // The low grade is 9, so 8 gives a span that ends before it starts and 12 a proper one. Both
    // pages are kept between the rounds, so a box closed in the first would still show in the
    // second.
    for (const qint16 high : {qint16(8), qint16(12)}) {
        GParam.GradeEditLow = 9;
        GParam.GradeEditHigh = high;
        county.SetLEAType(GParam);
        district.SetLEAType(GParam);
        // Whole lists are compared, so a missing box and a changed order both fail.
        EXPECT_EQ(screens_test::enabledFields(county), screens_test::fieldNames(county));
        EXPECT_EQ(screens_test::enabledFields(district), screens_test::fieldNames(district));
    }
}

TEST(TolvernAdjustmentPages, TheCountyAuditPageOpensTheLinesOfTheRowKindAndKeepsClosedValues)
{
    // One page takes the rows in turn, so each call must also undo what the previous residence
    // opened or closed.
    ctlCountyTOLVERNDataAuditAdj_1 page;
    const struct {
        const char* row;
        qint32 residence;
        const QStringList& open;
        const QStringList& closed;
    } cases[] = {
        {"the county office's own", 10512, CountyLines, DistrictLine},
        {"a district's", 61010, DistrictLine, CountyLines},
        {"another county's office", 10520, DistrictLine, CountyLines},
        {"the own again", 10512, CountyLines, DistrictLine},
    };
    core::clsGlobalParam GParam;
    // The office's id stays fixed while ReschdistId varies. Equal ids (10512 and 10512) open the
    // county lines; 61010 and 10520 differ from it and open the district line, although 10520 is a
    // county office too.
    GParam.DistrictID = 10512;
    // Set before the first SetLEAType, which closes this very box: the value has to outlast
    // closing, opening and closing again.
    page.setValue(DistrictLine[0], 42);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        GParam.ReschdistId = c.residence;
        page.SetLEAType(GParam);
        for (const QString& field : c.open) {
            EXPECT_TRUE(page.box(field)->isEnabled()) << field.toStdString();
            // A fresh box supplies the expected colour, so the check follows the control's default
            // instead of repeating a colour code.
            EXPECT_EQ(page.box(field)->backColor(), platform::ui::GTMaskNum().backColor());
        }
        for (const QString& field : c.closed) {
            EXPECT_FALSE(page.box(field)->isEnabled()) << field.toStdString();
            EXPECT_EQ(page.box(field)->backColor(), QColor(0xC0, 0xC0, 0xC0));
        }
        EXPECT_EQ(page.value(DistrictLine[0]), 42.0); // kept, and so saved, while closed
    }
}

// Tab from the last box of each page reaches its end, which tells the host.
template <typename Page>
void expectTabReachesTheEnd(const QString& lastField)
{
    screens_test::PageHost<Page> host;
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next page.
    ASSERT_TRUE(host.show());
    host.box(lastField)->setFocus();
    QTest::keyClick(host.box(lastField), Qt::Key_Tab);
    EXPECT_EQ(screens_test::focusedName(), u"txtDUMMYOnReachEnd");
    // Exactly one notice: a host told twice for one Tab would fail here, although the focus ended
    // in the right place.
    EXPECT_EQ(host.reachEndCount, 1);
}

TEST(TolvernAdjustmentPages, TabFromTheLastBoxReachesThePagesEnd)
{
    expectTabReachesTheEnd<ctlCountyTOLVERNDataAdj_1>(QStringLiteral("UnduplicatedPupilEnrollment"));
    expectTabReachesTheEnd<ctlSDTOLVERNDataAuditAdj_1>(QStringLiteral("NetChangeUndupPupilCount"));
    expectTabReachesTheEnd<ctlCountyTOLVERNDataAuditAdj_1>(QStringLiteral("CountforDistFundCtyServeStudentUPC"));
}

TEST(TolvernAdjustmentPages, EveryCaptionShowsWhole)
{
    screens_test::PageHost<ctlCountyTOLVERNDataAdj_1> county({750, 500});
    screens_test::PageHost<ctlSDTOLVERNDataAuditAdj_1> district({850, 400});
    screens_test::PageHost<ctlCountyTOLVERNDataAuditAdj_1> audit({750, 520});
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // captions that were cut.
    EXPECT_EQ(tests::cutTexts(*county.page->canvas()), QStringList());
    EXPECT_EQ(tests::cutTexts(*district.page->canvas()), QStringList());
    EXPECT_EQ(tests::cutTexts(*audit.page->canvas()), QStringList());
}

} // namespace
