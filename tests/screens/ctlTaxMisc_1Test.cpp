// The miscellaneous funds page on its own: its three lines, the keyboard
// and its enabling rule.
#include "screens/selpa_tax/TAXMISC/ctlTaxMisc_1.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

namespace {

using screens::selpa_tax::ctlTaxMisc_1;
using screens_test::focusedName;
using screens_test::PageHost;

// The host is given this size because the test for cut texts depends on the space the page has.
const QSize pageSize{740, 400};
// Listed from top to bottom. The position in this list also serves as the index of a line's
// captions, so the order matters.
const QStringList Lines{"RoyaltiesBonuses", "FederalStateCountyLieuofTaxe", "Total"};

// Declares the error handler as a member, so that it exists before a test body creates its page
// and outlives it.
class TaxMiscPage : public ::testing::Test {
protected:
    platform::errors::ScriptedErrorHandler errors;
};

// The enabled state of every box of the page, by name.
QStringList enabledBoxes(const ctlTaxMisc_1& page)
{
    // Collected in the order of Lines, so the result can be compared directly with a list.
    QStringList names;
    for (const QString& line : Lines)
        if (page.box(line)->isEnabled())
            names << line;
    return names;
}

TEST_F(TaxMiscPage, ShowsThreeWholeDollarLinesEachWithItsNumberAndDollarSign)
{
    PageHost<ctlTaxMisc_1> host(pageSize);
    ctlTaxMisc_1& page = *host.page;
    for (int i = 0; i < Lines.size(); ++i) {
        SCOPED_TRACE(Lines[i].toStdString());
        EXPECT_EQ(page.box(Lines[i])->format(), u"#,##0");
        // Index 0 gives A-1 and index 2 gives A-3, so the total is numbered like the entry lines.
        EXPECT_EQ(page.caption(QStringLiteral("lblFields1"), i), QStringLiteral("A-%1").arg(i + 1));
        EXPECT_EQ(page.caption(QStringLiteral("lblFields2"), i), u"$");
    }
    EXPECT_EQ(page.caption(QStringLiteral("lblFields"), 1),
        u"Federal, State, County, or Local Payments in Lieu of Taxes");
    page.setValue(QStringLiteral("RoyaltiesBonuses"), 1234567);
    EXPECT_EQ(page.box(QStringLiteral("RoyaltiesBonuses"))->text(), u"1,234,567");
    // The total is grey and closed from the start.
    EXPECT_FALSE(page.box(QStringLiteral("Total"))->isEnabled());
    // The grey is checked besides the enabled state, since a closed box could still keep an
    // ordinary background.
    EXPECT_EQ(page.box(QStringLiteral("Total"))->palette().color(QPalette::Base), QColor(192, 192, 192));
    ASSERT_TRUE(host.show());
    // Measured after the page is shown and with a seven-digit amount in the first line. An empty
    // list means that no text is cut off.
    EXPECT_EQ(tests::cutTexts(*page.canvas()), QStringList());
}

TEST_F(TaxMiscPage, TabAndEnterReachTheTwoEntryLinesOnlyThenEndThePage)
{
    // A new host for each key, so the count of reached ends starts again at zero.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        PageHost<ctlTaxMisc_1> host(pageSize);
        ASSERT_TRUE(host.show());
        // Showing the page hands it the focus once; the walk starts from there.
        EXPECT_EQ(host.enterCount, 1);
        QStringList visited;
        // Two steps are expected. The limit of ten keeps a page that never ends from looping for
        // ever.
        for (int step = 0; step < 10 && host.reachEndCount == 0; ++step) {
            visited << focusedName();
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_EQ(visited, (QStringList{"txtRoyaltiesBonuses", "txtFederalStateCountyLieuofTaxe"}));
        EXPECT_EQ(host.reachEndCount, 1);
        // A click into the total does not give it the focus either.
        host.box(QStringLiteral("RoyaltiesBonuses"))->setFocus();
        // The focus was put on the first line beforehand, so a total that accepted the click would
        // change the focused name.
        QTest::mouseClick(host.box(QStringLiteral("Total")), Qt::LeftButton);
        EXPECT_NE(focusedName(), u"txtTotal");
    }
}

TEST_F(TaxMiscPage, EnablingRuleClosesTheTotalOnlyWhateverTheDistrictType)
{
    for (const char* type : {"ELEMENTARY", "HIGH", "UNIFIED", "Elem", "high", ""}) {
        SCOPED_TRACE(type);
        // The page is used without a host, as neither the rule nor the captions need it to be
        // visible.
        ctlTaxMisc_1 page;
        core::clsGlobalParam context;
        context.DistrictType = QString::fromLatin1(type);
        // The rule may run more than once on a page, so a second call must leave the same result
        // as the first.
        for (int call = 0; call < 2; ++call) {
            page.SetLEAType(context);
            EXPECT_EQ(enabledBoxes(page), (QStringList{"RoyaltiesBonuses", "FederalStateCountyLieuofTaxe"}));
            EXPECT_EQ(page.box(QStringLiteral("Total"))->palette().color(QPalette::Base), QColor(192, 192, 192));
            // The caption is checked as well, because the district type may not alter the wording
            // either.
            EXPECT_EQ(page.caption(QStringLiteral("lblFields"), 0), u"Royalties and Bonuses");
        }
    }
}

} // namespace
