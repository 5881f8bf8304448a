#include "screens/district/NSS/frmNSS.h"

#include "core/Globals.h"
#include "screens/district/NSS/ctlNSS_1.h"
#include "tests/app/ProgramFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using platform::ui::PromptKind;
using screens::district::frmNSS;

// The small school screen of Quarry Hill Unified with its one school's row,
// funded as a small school on the current year's figures.
class NssPageKeyboard : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("NSS"), {51, 61040, 0});
        execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                               " FundAsNSSYN, CYOrPYFundingNSHS) VALUES (?, ?, 51, 61040, 5130121, -1, 1)"),
            {core::gGlobalParam.ReportYear, core::gGlobalParam.ReportPeriod});
        prompter.expect(PromptKind::Message);
        screen = openScreen<frmNSS>();
        ASSERT_TRUE(screen);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    std::unique_ptr<frmNSS> screen;
};

// Enter moves on from a list or an option button as Tab does, and a list or
// option button that takes the focus outside the visible part of the page is
// scrolled into view, as the figure boxes are.
TEST_F(NssPageKeyboard, ListsAndOptionButtonsMoveOnWithEnterAndScrollIntoView)
{
    screens::district::ctlNSS_1* page = screen->page();
    QWidget* list = page->list(QStringLiteral("cboFundAsNSSYN"));
    QWidget* option = page->option(QStringLiteral("optCYFundingNSHS"));
    ASSERT_TRUE(list->isEnabled());
    ASSERT_TRUE(option->isEnabled());

    // In a small window the high school side lies right of the visible part.
    // The screen opened with the focus in the page's first open box, which
    // lies there: it goes to the bar, so the page stays at its left edge.
    screen->cmdClose->setFocus(Qt::OtherFocusReason);
    screen->resize(400, 300);
    QApplication::processEvents();
    ASSERT_EQ(page->canvasPosition().x(), 0);
    option->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), option);
    EXPECT_LT(page->canvasPosition().x(), 0);

    for (QWidget* control : {option, list}) {
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), control);
    }
}

} // namespace
