/*
 * Builds the main window's entry-screen list and handles the clicks on it. refreshForms composes
 * the query, keeps it in m_query for requery, and hands the result to refresh_dgForms, which lays
 * out the grid. The grid works on the recordset that m_rsForm owns, so it is detached before that
 * recordset is replaced or destroyed. A mouse press notes its row and column in the window, and
 * the click that follows acts on those notes. The grid's current row and the recordset's current
 * row are used together, so code that moves one must mind the other.
 */
#include "app/mainwindow/FormsListController.h"

#include "app/frmMain.h"
#include "app/mainwindow/EntryScreenOpener.h"
#include "app/mainwindow/FormsListQuery.h"
#include "app/mainwindow/FormsStatusRows.h"
#include "app/mainwindow/PyLeaCorrected.h"
#include "app/mainwindow/Tell.h"
#include "app/mainwindow/WindowEvents.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "app/CorrectionReasonDialog.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/RecordsetGrid.h"
#include "platform/ui/RecordsetModel.h"

#include <QAction>
#include <QLabel>

namespace app {

namespace {

using platform::Value;

// The item of the LEA menu that puts a kind on show; none for a kind without one.
QAction* itemOfKind(const MainMenus& m, qint32 kind)
{
    switch (kind) {
    case 2:
        return m.mnuLEA_COE;
    case 3:
        return m.mnuLEA_SD;
    case 4:
        return m.mnuLEA_Charter;
    case 5:
        return m.mnuSELPA;
    case 7:
        return m.mnuLEA_COE_Auditor;
    default:
        return nullptr;
    }
}

// The category of the entry-screen list of the kind.
QString categoryOfKind(qint32 kind)
{
    // Only the category is wanted here, so no charter type is read from the database for it.
    return kindScreenList(kind, core::gGlobalParam.LogonUserGroup, core::gGlobalParam.DistrictID, std::nullopt).category;
}

} // namespace

FormsListController::FormsListController(frmMain& window)
    : m_window(window)
    , m_opener(std::make_unique<EntryScreenOpener>(window))
{
}

// m_rsForm is destroyed after this body, so the grid must let go of it first.
FormsListController::~FormsListController()
{
    m_window.dgForms->setRecordset(nullptr);
}

// Form numbers, when given, decide the list alone and the category is ignored.
void FormsListController::refreshForms(std::optional<QList<qint32>> formNumbers, std::optional<QString> category)
{
    const core::clsGlobalParam& context = core::gGlobalParam;
    platform::db::Connection& connection = core::gAdoUtils->Conn();

    // The charter type costs a query, so it is read only for the user groups whose list depends on
    // it.
    std::optional<qint32> charterType;
    if (listReadsCharterType(context.UserGroup, context.LogonUserGroup))
        charterType = charterTypeOf(connection, context);
    const KindScreenList screens = kindScreenList(context.UserGroup, context.LogonUserGroup, context.DistrictID, charterType);
    m_window.lblLeaList->setText(screens.caption);

    const platform::db::Recordset* leas = m_window.rsDist();
    // Without a highlighted LEA there is nothing to list: the caption is already set, the grid is
    // emptied, and no status rows are made.
    if (!leas || leas->eof()) {
        m_window.dgForms->setRecordset(nullptr);
        m_rsForm.reset();
        return;
    }

    FormsListRequest request;
    request.flagColumn = screens.flagColumn;
    request.correctedP2 = m_window.menus.mnu_PY_P2->isChecked();
    if (formNumbers)
        request.formNumbers = formNumbers;
    else
        request.category = category;

    // A Null here means that no screen applies, and then no status rows are made. Otherwise they
    // are made before the list is queried below.
    const SqlQuery applicable = applicableScreensQuery(request, context.PeriodText);
    if (!connection.scalar(applicable.sql, applicable.params).isNull())
        Initialize_Forms_status();

    m_query = formsListQuery(connection, request, context);
    // The new list is read before the old one is detached, so a query that throws leaves the old
    // list on the grid.
    std::unique_ptr<platform::db::Recordset> list = connection.query(m_query.sql, m_query.params);
    m_window.dgForms->setRecordset(nullptr);
    m_rsForm = std::move(list);
    refresh_dgForms();

    // The screen used last stays highlighted; when it is not in the list no row is.
    const QString last = context.formname;
    if (last.trimmed().isEmpty())
        return;
    // The search moves the recordset itself: a match leaves it on that row, and without one it
    // ends past the last row. The names are compared exactly, including case.
    for (m_rsForm->moveFirst(); !m_rsForm->eof(); m_rsForm->moveNext()) {
        if (m_rsForm->value(QStringLiteral("FORM_NAME")).toString() == last)
            return;
    }
}

void FormsListController::refresh_dgForms()
{
    platform::ui::RecordsetGrid* grid = m_window.dgForms;
    // An empty list is taken off the grid but stays in m_rsForm, so requery can still run its
    // query again.
    if (!m_rsForm || m_rsForm->recordCount() == 0) {
        grid->setRecordset(nullptr);
        return;
    }
    grid->setRecordset(m_rsForm.get());
    const bool correction = m_window.correctionMode();
    grid->setColumnWidthTwips(QStringLiteral("FORM_DISPLAY_NAME"), 5000);
    // A width of 0 keeps the correction columns out of sight outside correction mode.
    grid->setColumnWidthTwips(QStringLiteral("CORRECTED"), correction ? 1100 : 0);
    grid->setColumnWidthTwips(QStringLiteral("REASON_CODE"), correction ? 2000 : 0);
    grid->setColumnWidthTwips(QStringLiteral("PROGRAM_TYPE"), 0);
    // These columns are hidden but must stay in the query: the search for the last screen,
    // writeSelected and correctionReason read their values from the recordset.
    for (const char* hidden : {"FORM_TITLE1", "FORM_NAME", "FORM_NO", "PY_CORRECTION_NOTE", "PY_REASON_CODE"})
        grid->setColumnVisible(QLatin1String(hidden), false);
    grid->setColumnCaption(QStringLiteral("FORM_DISPLAY_NAME"), QStringLiteral("ENTRY SCREEN NAME"));
    grid->setColumnShowsWholeText(QStringLiteral("FORM_DISPLAY_NAME"));
    grid->viewport()->update();
}

void FormsListController::Refresh_Forms_By_Category()
{
    // The first checked item of the LEA menu, in this order.
    for (qint32 kind : {4, 2, 3, 7, 5}) {
        // The item is used without a null test, so a kind added to this list also needs its case
        // in itemOfKind.
        if (itemOfKind(m_window.menus, kind)->isChecked()) {
            refreshForms(std::nullopt, categoryOfKind(kind));
            return;
        }
    }
}

void FormsListController::Initialize_Forms_status()
{
    initializeFormsStatus(core::gAdoUtils->Conn(), core::gGlobalParam, m_window.menus.mnuLEA_Charter->isChecked());
}

// The grid is left without a recordset; the caller must follow with refresh_dgForms to show the
// new list.
void FormsListController::requery()
{
    if (!m_rsForm)
        return;
    std::unique_ptr<platform::db::Recordset> list = core::gAdoUtils->Conn().query(m_query.sql, m_query.params);
    m_window.dgForms->setRecordset(nullptr);
    m_rsForm = std::move(list);
}

void FormsListController::dgForms_MouseDown(int row, int column)
{
    m_window.dgFormsRowValue = qint16(row);
    m_window.dgFormsColValue = qint16(column);
}

// The row to write must be current in m_rsForm. The catalogue and the list both get the value, so
// callers need not query again to show it.
void FormsListController::writeSelected(const QString& value)
{
    if (!m_window.listsConnected())
        throw platform::db::DbError(
            QStringLiteral("The lists are not connected to the database"), platform::db::DbError::Misuse);
    platform::db::Recordset& row = *m_rsForm;
    core::gAdoUtils->Conn().execute(QStringLiteral("UPDATE OZR_MULV_FORMS SET SELECTED = ? WHERE FORM_NO = ?"),
        {value, row.value(QStringLiteral("FORM_NO"))});
    row.setValue(QStringLiteral("SELECTED"), value);
    row.update();
}

void FormsListController::dgForms_Click()
{
    frmMain& w = m_window;
    // Both the grid's current row and the pressed row must exist; a press outside the rows does
    // nothing.
    if (w.dgForms->currentVisibleRow() < 0 || w.dgFormsRowValue < 0)
        return;
    // A charter school context without a school name does not identify the school, so every action
    // on the list is refused until an LEA is chosen again.
    if (core::gGlobalParam.UserGroup == 4 && core::gGlobalParam.SchoolName.trimmed().isEmpty()) {
        tell(QStringLiteral("Please re-select the LEA."), platform::ui::PromptIcon::Information);
        modMain::ShowWaitMsg(QString());
        w.setFocus();
        return;
    }
    // Column 0 toggles the selection, column 2 asks for the correction reason, and -1, a press
    // outside the columns, opens the screen. A press in column 1, for example, does nothing.
    switch (w.dgFormsColValue) {
    case 0:
        toggleSelection();
        return;
    case 2:
        correctionReason();
        return;
    case -1:
        m_opener->open();
        return;
    default:
        return;
    }
}

void FormsListController::dgForms_DblClick(int row, int column)
{
    const platform::ui::RecordsetModel* model = m_window.dgForms->recordsetModel();
    if (row < 0 || !model || column < 0 || column != model->columnOf(QStringLiteral("FORM_DISPLAY_NAME")))
        return;
    // The press of the double click made the row current; the click's own checks hold.
    m_window.dgFormsRowValue = qint16(row);
    // The name column has its own number, which dgForms_Click would not open a screen for; -1
    // sends the double click down the row selector's path.
    m_window.dgFormsColValue = -1;
    dgForms_Click();
}

void FormsListController::toggleSelection()
{
    yieldToWindowSystem();
    // The pressed row is made current again after the yield, so that the toggle writes to that
    // row. Positions count from 1, so a value below 1 means no current row.
    m_window.dgForms->setCurrentVisibleRow(m_window.dgFormsRowValue);
    if (!m_rsForm || m_rsForm->absolutePosition() < 1)
        return;
    const QString selected = m_rsForm->value(QStringLiteral("SELECTED")).toString();
    // Only the exact texts "Yes" and "No" flip; any other value is left unwritten.
    if (selected == QLatin1String("Yes"))
        writeSelected(QStringLiteral("No"));
    else if (selected == QLatin1String("No"))
        writeSelected(QStringLiteral("Yes"));
    core::gSavedFormPosition = qint16(m_rsForm->absolutePosition());
    refresh_dgForms();
}

void FormsListController::correctionReason()
{
    frmMain& w = m_window;
    yieldToWindowSystem();
    w.dgForms->setCurrentVisibleRow(w.dgFormsRowValue);
    if (!m_rsForm || m_rsForm->absolutePosition() < 1)
        return;
    const Value records = m_rsForm->value(QStringLiteral("NUM_RECORD"));
    // A screen whose record count is Null, empty or 0 has nothing to correct, so no dialog opens.
    if (records.isEmptyOrNull() || records.toLong() == 0)
        return;
    // For a screen already corrected, the stored note and reason code go to the dialog through
    // globals; a Null or empty code becomes 0.
    if (m_rsForm->value(QStringLiteral("CORRECTED")).toString() == QLatin1String("Yes")) {
        core::gPYCorrectionNote = m_rsForm->value(QStringLiteral("PY_CORRECTION_NOTE")).toString();
        const Value reason = m_rsForm->value(QStringLiteral("PY_REASON_CODE"));
        core::gPYReasonCode = qint16(reason.isEmptyOrNull() ? 0 : reason.toLong());
    }
    core::gSavedFormPosition = qint16(m_rsForm->absolutePosition());
    core::gPYCorrectionFormNo = qint16(m_rsForm->value(QStringLiteral("FORM_NO")).toLong());
    app::showCorrectionReasonDialog();

    modMain::ShowWaitMsg(QStringLiteral("Please wait..."));
    // The dialog may have changed the stored correction, so the list is read again rather than
    // just redrawn.
    requery();
    refresh_dgForms();

    const core::clsGlobalParam& context = core::gGlobalParam;
    const platform::db::Recordset* leas = w.rsDist();
    // The school comes from the LEA list's current row; without one it is 0.
    const qint32 school = leas && !leas->eof() && !leas->bof() ? leas->value(QStringLiteral("SCHOOL_ID")).toLong() : 0;
    // This must run before RefreshLEAs, since a refresh ahead of it could not show its result.
    PyLeaCorrected::recomputeForLea(core::gAdoUtils->Conn(), context.ReportYear, context.ReportPeriod, context.CountyID,
        context.DistrictID, school);
    w.RefreshLEAs();

    // Some kinds, such as 1 and 6, have no menu item, hence the null test. The list is rebuilt
    // only while the context's own kind is the checked one.
    if (QAction* item = itemOfKind(w.menus, context.UserGroup); item && item->isChecked())
        refreshForms(std::nullopt, categoryOfKind(context.UserGroup));

    refresh_dgForms();
    w.RefreshTopandBottomGrid(false);
    w.SyncRS2SavedValues();
    modMain::ShowWaitMsg(QString());
}

void FormsListController::selectAll(bool select)
{
    if (!m_rsForm)
        return;
    platform::db::Recordset& list = *m_rsForm;
    const QString wanted = select ? QStringLiteral("YES") : QStringLiteral("NO");
    // The guard lives inside the try block, so after a failure it has already ended when the catch
    // block reads the list again. That requery replaces the recordset that the reference above
    // names, so the reference must not be used after it.
    try {
        // One user action, one transaction: every row is written or none is.
        platform::db::TransactionGuard transaction(core::gAdoUtils->Conn());
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            // Rows that already hold the wanted value are skipped, whatever their case. With
            // Select All, "No" becomes "NO", differs from "YES" and is written as "Yes", while
            // "yes" is left alone.
            if (list.value(QStringLiteral("SELECTED")).toString().toUpper() != wanted)
                writeSelected(select ? QStringLiteral("Yes") : QStringLiteral("No"));
        }
        transaction.commit();
    } catch (...) {
        // Nothing was written: show the list as it is stored, then report.
        requery();
        refresh_dgForms();
        throw;
    }
    // The walk ended past the last row; going back gives the list a current row again.
    list.moveFirst();
}

} // namespace app
