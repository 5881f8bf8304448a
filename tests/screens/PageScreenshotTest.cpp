/*
 * Lays out entry pages in a test window, fills their number boxes and checks that no text on the
 * canvas is cut. Two templates share this path: expectNothingCut uses the widest value each box is
 * expected to hold, while photograph uses fixed sample figures and also saves pictures of the
 * page. Both set up the page and its values first, then show the window, and only then measure.
 * The tests below just choose the page types, and some pages are measured without being
 * photographed.
 */
#include "core/clsGlobalParam.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/ctlAttCsFundADAAllocation_1.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_1.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_2.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"
#include "screens/county/AICF/ctlAICF_1.h"
#include "screens/county/ATTCOEDISTFUNDADA/ctlAttCoeDistFundADA_1.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_1.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"
#include "screens/county/INFANTFUNDING/ctlSeInfantFunding_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_2.h"
#include "screens/district/ATT_SD/ctlATT_SD_3.h"
#include "screens/district/ATT_SD_BS/ctlATT_SD_BS_2.h"
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_1.h"
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_2.h"

#include "screens/district/ATT_SD_BAOE/ctlATT_SD_BAOE_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/TextFits.h"

#include <QDir>
#include <QPixmap>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Pictures of each page for review, in the build folder (screenshots/): the
// page as the screen first shows it, and its whole canvas.
template <typename Page>
void photograph(const QString& name)
{
    // The size is that of the visible part; a canvas may be larger and is measured and pictured as
    // a whole.
    screens_test::PageHost<Page> host({900, 480});
    // Only the grade range, 0 to 12, is set here; the rest of the context keeps its defaults.
    core::clsGlobalParam context;
    context.GradeEditLow = 0;
    context.GradeEditHigh = 12;
    host.page->SetLEAType(context);
    for (const entry::FieldDescription& field : host.page->description().fields) {
        // Other kinds of field keep the state the page gave them. Untagged boxes get 1234.5 and
        // tagged ones -98765.25, so a picture can show both a short positive and a longer negative
        // figure.
        if (field.kind == entry::FieldKind::Number)
            host.box(field.name)->setValue(field.tag.isEmpty() ? 1234.5 : -98765.25);
    }
    // A failed ASSERT returns from this function only, so a test that calls it for several pages
    // still goes on to the next one.
    ASSERT_TRUE(host.show());

    // What the picture shows must be whole: no caption or figure is cut.
    EXPECT_THAT(tests::cutTexts(*host.page->canvas()), ::testing::IsEmpty());

    // The macro has to expand to a string literal, because it is joined with the text after it at
    // compile time.
    const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
    // mkpath also succeeds when the folder already exists, so repeated runs and the other picture
    // tests can share it.
    ASSERT_TRUE(QDir().mkpath(folder));
    // Grabbing the window gives what fits into 900 by 480, while grabbing the canvas also draws
    // the parts that are scrolled out of sight.
    const QPixmap page = host.window.grab();
    const QPixmap canvas = host.page->canvas()->grab();
    ASSERT_FALSE(page.isNull());
    // The suffix selects the PNG format, and an existing file of that name is replaced. Each call
    // therefore needs its own name, or a later picture would overwrite an earlier one.
    EXPECT_TRUE(page.save(folder + u'/' + name + QStringLiteral(".png")));
    EXPECT_TRUE(canvas.save(folder + u'/' + name + QStringLiteral("-canvas.png")));
}

// The widest value a user can type into an entry box (seven digits before the
// point), negative where the box takes a sign. Totals of such values stay
// within it for any real district.
double widestTypedValue(const platform::ui::GTMaskNum& box)
{
    // Caps boxes that allow more digits, so they are not tested with figures wider than the entry
    // limit assumed here.
    constexpr int typedDigits = 7;
    // A box with 9 digits and 2 decimals gives min(9, 7) = 7 nines and the text "9999999.99"; one
    // with 5 digits gives "99999.99". The sign is applied afterwards.
    const QString nines = QString(std::min(box.digits(), typedDigits), u'9') + u'.' + QString(box.decimals(), u'9');
    return (box.negativeAllowed() ? -1 : 1) * nines.toDouble();
}

// Every caption of a page, and every box holding the widest typed value,
// shows whole at the page's design size with the fonts installed here.
template <typename Page>
void expectNothingCut()
{
    // Prepares the page as photograph does, but with the widest values and without writing files.
    screens_test::PageHost<Page> host({900, 480});
    core::clsGlobalParam context;
    context.GradeEditLow = 0;
    context.GradeEditHigh = 12;
    host.page->SetLEAType(context);
    for (const entry::FieldDescription& field : host.page->description().fields) {
        // The value is worked out for each box, since digits, decimals and sign may differ from
        // one field to the next.
        if (field.kind == entry::FieldKind::Number)
            host.box(field.name)->setValue(widestTypedValue(*host.box(field.name)));
    }
    // The measurement needs the page shown; if the window does not become active, this page fails
    // here and is not measured.
    ASSERT_TRUE(host.show());
    EXPECT_THAT(tests::cutTexts(*host.page->canvas()), ::testing::IsEmpty());
}

TEST(PageLooks, NothingIsCutOnTheRegularAdaPage) { expectNothingCut<screens::district::ctlATT_SD_1>(); }
TEST(PageLooks, NothingIsCutOnTheOtherProgramsPage) { expectNothingCut<screens::district::ctlATT_SD_2>(); }
TEST(PageLooks, NothingIsCutOnThePriorYearPage) { expectNothingCut<screens::district::ctlATT_SD_3>(); }
TEST(PageLooks, NothingIsCutOnTheSupplementPage) { expectNothingCut<screens::district::ctlATT_SD_SUPP_1>(); }
// Both pages are measured even if the first one fails, because a failure inside the helper does
// not end the test body.
TEST(PageLooks, NothingIsCutOnTheCorrectionalPages)
{
    expectNothingCut<screens::district::ctlATT_SD_BS_2>();
    expectNothingCut<screens::district::ctlATT_SD_SUPP_2>();
}

// This page and the correctional facilities page after it are only measured; no picture test below
// covers them.
TEST(PageLooks, NothingIsCutOnTheOpenEnrollmentPage) { expectNothingCut<screens::district::ctlATT_SD_BAOE_1>(); }
TEST(PageLooks, NothingIsCutOnTheCorrectionalFacilitiesPage) { expectNothingCut<screens::county::ctlAICF_1>(); }
TEST(PageLooks, NothingIsCutOnTheDistrictFundedProgramsPage)
{
    expectNothingCut<screens::county::ctlAttCoeDistFundADA_1>();
}

TEST(PageLooks, NothingIsCutOnTheBlockGrantPages)
{
    expectNothingCut<screens::charter::ctlAttCsBgu>();
    expectNothingCut<screens::charter::ctlATT_CS_BG_U_3>();
    expectNothingCut<screens::charter::ctlATT_CS_BG_U_1>();
    expectNothingCut<screens::charter::ctlATT_CS_BG_U_2>();
}

// Pictures two of the four block grant pages; ctlATT_CS_BG_U_1 and ctlATT_CS_BG_U_2 are covered by
// the measuring test alone.
TEST(PageScreenshot, BlockGrantPages)
{
    photograph<screens::charter::ctlAttCsBgu>(QStringLiteral("ctlAttCsBgu"));
    photograph<screens::charter::ctlATT_CS_BG_U_3>(QStringLiteral("ctlATT_CS_BG_U_3"));
}

TEST(PageLooks, NothingIsCutOnTheFundedAdaAllocationPage)
{
    expectNothingCut<screens::charter::ctlAttCsFundADAAllocation_1>();
}

TEST(PageScreenshot, FundedAdaAllocationPage)
{
    photograph<screens::charter::ctlAttCsFundADAAllocation_1>(QStringLiteral("ctlAttCsFundADAAllocation_1"));
}

TEST(PageLooks, NothingIsCutOnTheInfantFundingPages)
{
    expectNothingCut<screens::county::ctlInfantFunding_1>();
    expectNothingCut<screens::county::ctlInfantFunding_2>();
    expectNothingCut<screens::county::ctlInfantFunding_3>();
    expectNothingCut<screens::county::ctlSeInfantFunding_1>();
}

// Leaves out ctlInfantFunding_3, which is measured above but has no picture.
TEST(PageScreenshot, InfantFunding)
{
    photograph<screens::county::ctlInfantFunding_1>(QStringLiteral("ctlInfantFunding_1"));
    photograph<screens::county::ctlInfantFunding_2>(QStringLiteral("ctlInfantFunding_2"));
    photograph<screens::county::ctlSeInfantFunding_1>(QStringLiteral("ctlSeInfantFunding_1"));
}

TEST(PageScreenshot, DistrictFundedPrograms)
{
    photograph<screens::county::ctlAttCoeDistFundADA_1>(QStringLiteral("ctlAttCoeDistFundADA_1"));
}
// The text passed in repeats the class name, which keeps the file names distinct and leads from a
// picture back to its page.
TEST(PageScreenshot, RegularAda) { photograph<screens::district::ctlATT_SD_1>(QStringLiteral("ctlATT_SD_1")); }
TEST(PageScreenshot, OtherPrograms) { photograph<screens::district::ctlATT_SD_2>(QStringLiteral("ctlATT_SD_2")); }
TEST(PageScreenshot, PriorYear) { photograph<screens::district::ctlATT_SD_3>(QStringLiteral("ctlATT_SD_3")); }
TEST(PageScreenshot, Supplement)
{
    photograph<screens::district::ctlATT_SD_SUPP_1>(QStringLiteral("ctlATT_SD_SUPP_1"));
}
TEST(PageScreenshot, CorrectionalPages)
{
    photograph<screens::district::ctlATT_SD_BS_2>(QStringLiteral("ctlATT_SD_BS_2"));
    photograph<screens::district::ctlATT_SD_SUPP_2>(QStringLiteral("ctlATT_SD_SUPP_2"));
}

} // namespace
