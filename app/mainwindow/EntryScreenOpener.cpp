/*
 * Takes the current row of the entry-screen list to an open, modal screen and back to refreshed
 * lists. testCurrentScreen fills gGlobalParam and yields a verdict; open turns that verdict into a
 * message or goes on to showScreen, which makes the screen from its registered factory. These
 * steps share gGlobalParam, so the row has to be copied before the tests run, and the tests have
 * to run before a message is chosen.
 */
#include "app/mainwindow/EntryScreenOpener.h"

#include "app/frmMain.h"
#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/EntryScreenRegistry.h"
#include "app/mainwindow/PassOver.h"
#include "app/mainwindow/Tell.h"
#include "app/mainwindow/WindowEvents.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"

#include <QDialog>

#include <functional>

namespace app {

namespace {

// The text the LEA grid shows in a column of its current row.
QString leaText(const frmMain& window, const char* column)
{
    const platform::ui::RecordsetModel* model = window.dgLEA->recordsetModel();
    return model->displayText(model->currentRow(), model->columnOf(QLatin1String(column)));
}

} // namespace

// The tests get a function that looks up gAdoUtils at each call, and the same gGlobalParam that
// testCurrentScreen fills. Their failures go to the error handler, which is the default.
EntryScreenOpener::EntryScreenOpener(frmMain& window)
    : m_window(window)
    , m_tests([]() -> platform::db::Connection& { return core::gAdoUtils->Conn(); }, core::gGlobalParam)
{
}

OpeningVerdict EntryScreenOpener::testCurrentScreen()
{
    core::clsGlobalParam& context = core::gGlobalParam;
    OpeningVerdict verdict;
    platform::db::Recordset* forms = m_window.rsForm();
    if (!forms)
        return verdict;
    passOver([&] {
        core::gSavedFormPosition = qint16(forms->absolutePosition());
        copyScreenRowToContext(*forms, context);
    });
    if (context.formname.isEmpty())
        return verdict;
    // A failing read of the district's values is passed over: the tests still run.
    passOver([&] { readDistrictDirectoryValues(core::gAdoUtils->Conn(), context); });
    // If something throws in here, verdict keeps its default, because it is assigned after
    // testEntryScreen has returned.
    passOver([&] {
        const LeaRowTexts leaRow{
            leaText(m_window, "DISTRICT_ID"), leaText(m_window, "SELPA_AU_REGION"), leaText(m_window, "SELPA_ID")};
        verdict = testEntryScreen(core::gAdoUtils->Conn(), context, m_tests, context.formname.toUpper(), leaRow);
    });
    return verdict;
}

void EntryScreenOpener::open()
{
    core::clsGlobalParam& context = core::gGlobalParam;
    if (!m_window.rsForm())
        return;
    // Disabled before the tests, so the window takes no input while they run; every way out below
    // has to enable it again.
    m_window.setEnabled(false);
    const OpeningVerdict verdict = testCurrentScreen();
    if (context.formname.isEmpty()) {
        m_window.setEnabled(true);
        return;
    }
    const QString code = context.formname.toUpper();

    if (!verdict.known) {
        m_window.setEnabled(true);
        core::Utilities::ScreenMouseEnabled(true);
        tell(context.FormDisplayName + QStringLiteral(" currently under process"));
        return;
    }
    if (!verdict.applicable) {
        m_window.setEnabled(true);
        modMain::ShowWaitMsg(QString());
        core::Utilities::ScreenMouseEnabled(true);
        // The message is decided by this opening alone: the long Annual text only
        // when the small-school test itself refused the screen just now.
        if (context.UserGroup == 4) {
            tell(QStringLiteral("This entry screen is not applicable for ") + leaText(m_window, "SCHOOL_NAME"));
        } else if (context.ReportPeriod == 3 && code == QLatin1String("NSS") && verdict.smallSchoolRefused) {
            tell(QStringLiteral(
                "This entry screen is only applicable at Annual if the school district has Extended Year "
                "Special Zerirovad ADA in the Attendance School District screen, or the Annual Migrant "
                "ADA Increase box is checked in the Annual Migrant ADA Increase screen."));
        } else {
            tell(QStringLiteral("This entry screen is not applicable for ") + leaText(m_window, "DISTRICT_NAME"));
        }
        return;
    }
    // Status is looked at after applicability: a charter screen that fails both tests gets the
    // message that it is not applicable.
    if (!verdict.statusComplete) {
        tell(QStringLiteral("You must complete Charter Status before accessing this entry screen"));
        m_window.setEnabled(true);
        m_window.setFocus();
        return;
    }
    // A code can pass its tests and still have no factory registered. Finding this out here also
    // protects showScreen, where calling an empty std::function would throw.
    const EntryScreenFactory factory = EntryScreenRegistry::instance().find(code);
    if (!factory) {
        m_window.setEnabled(true);
        core::Utilities::ScreenMouseEnabled(true);
        tell(context.FormDisplayName + QStringLiteral(" currently under process"));
        return;
    }
    showScreen();
}

void EntryScreenOpener::showScreen()
{
    const QString code = core::gGlobalParam.formname.toUpper();
    // The position is saved before the screen opens, because the refresh below reads the list
    // anew.
    const platform::db::Recordset* leas = m_window.rsDist();
    const int leaPosition = leas ? leas->absolutePosition() : platform::db::Recordset::PositionUnknown;

    // Separate passOver blocks keep an exception in the screen from skipping the refresh and the
    // enabling of the window.
    passOver([&] {
        // No parent: the main window is disabled meanwhile, and a disabled
        // parent would disable the screen too.
        std::unique_ptr<QDialog> screen = EntryScreenRegistry::instance().find(code)(nullptr);
        if (!screen)
            return;
        // The opener owns the screen for this one showing.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->setWindowModality(Qt::ApplicationModal);
        // exec returns when the dialog has closed; the unique_ptr then destroys it at the end of
        // the block, before the lists are refreshed.
        screen->exec();
    });

    passOver([] {
        modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
        core::Utilities::Time_Process();
        modMain::ShowWaitMsg(QString());
    });
    yieldToWindowSystem(2);
    passOver([this] { m_window.RefreshTopandBottomGrid(true); });
    yieldToWindowSystem(2);

    // Enabled before the focus calls, as Qt gives no keyboard focus to a disabled widget.
    m_window.setEnabled(true);
    m_window.setFocus();
    m_window.dgLEA->setFocus();
    // The lists were read anew: the same LEA is highlighted again.
    passOver([this, leaPosition] {
        platform::db::Recordset* list = m_window.rsDist();
        // Positions count from 1. A saved position 5 is dropped when the new list has 4 rows, and
        // nothing is moved when the list already stands there.
        if (list && leaPosition >= 1 && leaPosition <= list->recordCount() && list->absolutePosition() != leaPosition)
            list->setAbsolutePosition(leaPosition);
    });
    yieldToWindowSystem(2);
}

} // namespace app
