// Every screen of the catalogue that shows pages, as a demo contact opens it,
// each page with every box closed: chosen by the user, the page takes the
// focus once and hands it on to the screen's next control, so the screen
// keeps answering its commands.
#include "core/ctlTabCombo.h"
#include "entry/EntryForm.h"
#include "entry/FieldGridControl.h"
#include "screens/ScreenCatalogue.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/FocusMoves.h"

#include <QStringList>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using platform::ui::PromptKind;

// A screen of the catalogue as a demo contact opens it: the LEA, the period,
// the messages its opening shows, whether it reads the school's charter
// status, and the messages each tab shows when chosen (a digit a tab; none
// for the tabs left out).
struct CatalogueScreen {
    const char* formCode;
    const char* contact;
    tests::Lea lea;
    qint32 period;
    int openingMessages = 0;
    bool charterStatus = false;
    const char* tabMessages = "";
};

void PrintTo(const CatalogueScreen& c, std::ostream* out) { *out << c.formCode; }

class EveryScreenWithClosedPages : public tests::ProgramFixture,
                                   public ::testing::WithParamInterface<CatalogueScreen> {};

// Each section of the screen, every box of every page closed, chosen with a
// click on its tab: the page takes the focus once and hands it on.
TEST_P(EveryScreenWithClosedPages, EachPageTakesTheFocusOnceAndCloseCloses)
{
    const CatalogueScreen& c = GetParam();
    skipPauses();
    logOnAs(QString::fromLatin1(c.contact));
    setPeriod(c.period);
    selectScreen(QString::fromLatin1(c.formCode), c.lea);
    if (c.charterStatus)
        tests::storeCharterStatus(*this, 2017, c.period, c.lea.county, c.lea.district, c.lea.school, {});
    for (int i = 0; i < c.openingMessages; ++i)
        prompter.expect(PromptKind::Message);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    QCoreApplication::processEvents();

    // Every box closed, on pages open to the user as a record on show leaves them.
    screen->ctlTabCombo1->cboCTL_Enable();
    for (entry::FieldGridControl* page : screen->pages()) {
        page->setEnabled(true);
        for (QWidget* control : page->canvas()->findChildren<QWidget*>())
            control->setEnabled(false);
    }
    QTabBar* tabs = screen->ctlTabCombo1->findChild<QTabBar*>(QStringLiteral("tabCtl"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_GE(tabs->count(), 1);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        SCOPED_TRACE(tabs->tabText(tab).toStdString());
        const int messages = tab < int(qstrlen(c.tabMessages)) ? c.tabMessages[tab] - '0' : 0;
        for (int i = 0; i < messages; ++i)
            prompter.expect(PromptKind::Message);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        EXPECT_LE(tests::focusMovesInHalfASecond(), tests::MostFocusMovesOfAClosedPage);
        // A page its screen keeps closed as a whole (a child table without
        // rows) takes no focus at all.
        const auto shown = std::find_if(screen->pages().begin(), screen->pages().end(),
            [](const entry::FieldGridControl* page) { return page->isVisible(); });
        ASSERT_NE(shown, screen->pages().end());
        if ((*shown)->isEnabled())
            tests::expectFocusBeyondThePages(*screen);
    }
    tests::expectCloseCloses(*screen);
    EXPECT_TRUE(prompter.scriptDone());
}

const tests::Lea QuarryHill{51, 61040, 0};
const tests::Lea Brightwater{51, 61020, 0};
const tests::Lea JointUnionHigh{51, 61030, 0};
const tests::Lea CountyOffice{51, 10512, 0};
const tests::Lea DiscoveryCharter{51, 61040, 5130031};
const tests::Lea CommunityCharter{51, 10512, 5130021};
const tests::Lea AllCharterDistrictSchool{51, 61050, 5130061};
const tests::Lea RegionalSelpa{51, 61040, 5199001};

const CatalogueScreen CatalogueScreens[] = {
    CatalogueScreen{"ATT_SD", "Marcus Ocampo", QuarryHill, 2},
    CatalogueScreen{"ATT_SD_SUPP", "Dana Whitfield", Brightwater, 2, 1},
    CatalogueScreen{"ATT_SD_BS", "Dana Whitfield", Brightwater, 2, 1},
    CatalogueScreen{"ATT_SD_BAOE", "Dana Whitfield", Brightwater, 2, 1},
    CatalogueScreen{"CHARTERSTATUS", "Priya Raman", DiscoveryCharter, 2},
    CatalogueScreen{"ATTCS", "Priya Raman", DiscoveryCharter, 2, 0, true},
    CatalogueScreen{"ATTCSACD", "Ines Halvorsen", AllCharterDistrictSchool, 2, 0, true},
    CatalogueScreen{"ATTCOECS", "Rafael Okonkwo", CommunityCharter, 2, 0, true},
    CatalogueScreen{"ATTCSFUNDADA", "Rafael Okonkwo", CommunityCharter, 2, 0, true},
    CatalogueScreen{"CS_BA", "Priya Raman", DiscoveryCharter, 2, 2},
    CatalogueScreen{"NSS", "Marcus Ocampo", QuarryHill, 2, 2},
    CatalogueScreen{"AICF", "Dana Whitfield", JointUnionHigh, 2},
    CatalogueScreen{"ATTCOE", "Dana Whitfield", CountyOffice, 2},
    CatalogueScreen{"MIGRANTCERT", "Marcus Ocampo", QuarryHill, 3},
    CatalogueScreen{"FOSTERYOUTHNSHS", "Dana Whitfield", CountyOffice, 2, 1},
    CatalogueScreen{"ATTCOEDISTFUNDADA", "Dana Whitfield", CountyOffice, 2, 2},
    CatalogueScreen{"TAX", "Dana Whitfield", CountyOffice, 2},
    CatalogueScreen{"TAXMISC", "Dana Whitfield", CountyOffice, 3, 2},
    CatalogueScreen{"SPEDTAXALLOC", "Dana Whitfield", CountyOffice, 2, 1},
    CatalogueScreen{"INFANTFUNDING", "Helen Stroud", RegionalSelpa, 2, 1, false, "01"},
    CatalogueScreen{"SELPAADAALLOC", "Dana Whitfield", CountyOffice, 2, 2},
    CatalogueScreen{"COUNTYTOLVERNDATAADJ", "Dana Whitfield", CountyOffice, 2, 1},
    CatalogueScreen{"SDTOLVERNDATAAUDITADJ", "Marcus Ocampo", QuarryHill, 3},
    CatalogueScreen{"COUNTYTOLVERNDATAAUDITADJ", "Dana Whitfield", CountyOffice, 3, 1},
    CatalogueScreen{"SECOSTPOOL", "Helen Stroud", RegionalSelpa, 3, 1},
    CatalogueScreen{"SELPAMENTALHEALTH", "Helen Stroud", RegionalSelpa, 3, 1},
    CatalogueScreen{"CHARTERPHYSICALLOCATION", "Priya Raman", DiscoveryCharter, 1, 2},
    CatalogueScreen{"CHARTERTOLVERNDATAADJ", "Rafael Okonkwo", CommunityCharter, 2},
    CatalogueScreen{"CHARTERTOLVERNDATAAUDITADJ", "Priya Raman", DiscoveryCharter, 3},
    CatalogueScreen{"ATT_CS_BG_U", "Priya Raman", DiscoveryCharter, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryScreenWithClosedPages, ::testing::ValuesIn(CatalogueScreens),
    [](const ::testing::TestParamInfo<CatalogueScreen>& info) { return std::string(info.param.formCode); });

// The table holds every window of the catalogue that shows pages: all but
// the two screens that build their controls themselves.
TEST(EveryScreenWithClosedPages, HoldsEveryScreenOfTheCatalogueWithPages)
{
    QStringList windows;
    for (const app::ScreenCatalogueLine& line : screens::screenCatalogue()) {
        if (line.window)
            windows << QString::fromLatin1(line.formCode);
    }
    QStringList cases{QStringLiteral("ADATRANSFER"), QStringLiteral("BRL_SD_CSP_NEW")};
    for (const CatalogueScreen& c : CatalogueScreens)
        cases << QString::fromLatin1(c.formCode);
    windows.sort();
    cases.sort();
    EXPECT_EQ(cases, windows);
}

} // namespace
