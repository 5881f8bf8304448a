/*
 * Keeps the LEA grid and the global working context in step. RefreshLEAs sets caption and menu
 * items for the kind and then calls refresh_LEA, which runs the query and replaces the list shown.
 * A change of current row reaches rsDist_MoveComplete, which copies the row's ids and names into
 * gGlobalParam and has the entry screens reloaded. dgLEA_MouseDown must run before dgLEA_Click,
 * which works from the cell stored there. selectAll sets mblnLEABathMode so that its own moves
 * through the list do not trigger that reload.
 */
#include "app/mainwindow/LeaListController.h"

#include "app/frmMain.h"
#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/LeaListQuery.h"
#include "app/mainwindow/PassOver.h"
#include "app/mainwindow/WindowEvents.h"
#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/errors/Trap.h"
#include "platform/ui/RecordsetGrid.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace app {

namespace {

const QString Module = QStringLiteral("frmMain");

using platform::Value;

qint32 longOrZero(const Value& value)
{
    return value.isEmptyOrNull() ? 0 : value.toLong();
}

} // namespace

LeaListController::LeaListController(frmMain& window)
    : m_window(window)
{
}

LeaListController::~LeaListController()
{
    // The grid was given a bare pointer to the list owned here, so it has to let go before the
    // list is destroyed.
    m_window.dgLEA->setRecordset(nullptr);
}

void LeaListController::RefreshLEAs()
{
    MainMenus& m = m_window.menus;
    const qint32 kind = core::gGlobalParam.UserGroup;
    const qint32 logon = core::gGlobalParam.LogonUserGroup;
    const auto caption = [this](const char* text) { m_window.lblLeaList->setText(QString::fromLatin1(text)); };
    switch (kind) {
    case 2:
    case 8:
        caption("County Offices of Zerirovad");
        m.mnuLEA_COE->setChecked(true);
        m.mnuLEA_Charter->setChecked(false);
        m.mnuLEA_SD->setChecked(false);
        // Kind 8 shares the caption and check marks of kind 2 but leaves the visibility of the
        // items alone.
        if (kind == 2) {
            m.mnuLEA_COE_Auditor->setVisible(true);
            m.mnuLEA_SD->setVisible(true);
        }
        break;
    case 7:
        caption("County Auditor");
        m.mnuLEA_COE_Auditor->setChecked(true);
        m.mnuLEA_Charter->setChecked(false);
        m.mnuLEA_SD->setChecked(false);
        m.mnuLEA_COE->setChecked(false);
        break;
    case 6:
        caption("County Offices of Zerirovad - Charter School(s)");
        m.mnuLEA_Charter->setChecked(false);
        m.mnuLEA_SD->setChecked(false);
        m.mnuLEA_COE->setChecked(false);
        break;
    case 3: {
        caption("School District(s)");
        // Read before the item is checked below; afterwards the answer would be true whatever the
        // menu showed.
        const bool wasChecked = m.mnuLEA_SD->isChecked();
        m.mnuLEA_SD->setChecked(true);
        m.mnuLEA_Charter->setChecked(false);
        m.mnuLEA_COE->setChecked(false);
        if (wasChecked && (logon == 2 || logon == 3))
            m.mnuLEA_SD->setVisible(true);
        break;
    }
    case 4:
        caption("Charter School(s)");
        m.mnuLEA_Charter->setChecked(true);
        m.mnuLEA_SD->setChecked(false);
        m.mnuLEA_COE->setChecked(false);
        if (logon == 4)
            m.mnuLEA_SD->setVisible(false);
        else if (logon == 3 || logon == 2)
            m.mnuLEA_SD->setVisible(true);
        break;
    case 5:
        caption("SELPA LEA(s)");
        m.mnuSELPA->setChecked(true);
        // Hidden first and shown again for logon groups 2 and 3, so that it stays hidden for the
        // others.
        m.mnuNew_Sep1s->setVisible(false);
        if (logon == 2 || logon == 3) {
            m.mnuLEA_SD->setVisible(true);
            m.mnuNew_Sep1s->setVisible(true);
        }
        break;
    default:
        break;
    }
    if (kind == 7 && logon == 2)
        m.mnuLEA_SD->setVisible(true);
    // A kind without a case above changes no caption or check mark, but its list is still read.
    refresh_LEA();
}

void LeaListController::refresh_LEA()
{
    const core::clsGlobalParam& context = core::gGlobalParam;
    const core::clsGlobalParam& own = m_window.GParam;
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    // The window's own ids are passed separately, because those in the global context are
    // overwritten with the row last made current.
    const SqlQuery query = leaListQuery(
        connection, leaListScopeOf(context, context.UserGroup, own.CountyID, own.DistrictID, own.SchoolId));

    // The query runs before the old list is given up, so a throw here leaves the grid as it was.
    std::unique_ptr<platform::db::Recordset> list = connection.query(query.sql, query.params);
    // The assignment below destroys the old list, so the grid must drop its pointer first.
    m_window.dgLEA->setRecordset(nullptr);
    m_rsDist = std::move(list);
    QObject::connect(m_rsDist.get(), &platform::db::Recordset::currentRowChanged, &m_window, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("rsDist_MoveComplete"), [this] { rsDist_MoveComplete(); });
    });
    m_window.dgLEA->setRecordset(m_rsDist.get());
    // Opening the list makes its first row current: that is a row change too.
    rsDist_MoveComplete();

    applyColumnLayout();
    const int rows = m_rsDist->recordCount();
    // No rows leave both buttons disabled and hidden, one row enables them but keeps them hidden,
    // two or more show them.
    for (int index : {2, 3}) {
        QPushButton* button = m_window.cmdSelection[std::size_t(index)];
        button->setEnabled(rows > 0);
        button->setVisible(rows > 1);
    }
    SelpaRefreshGrid();
}

void LeaListController::applyColumnLayout()
{
    platform::ui::RecordsetGrid* grid = m_window.dgLEA;
    // Width 0 hides a column but its values stay readable: writeSelected uses FISCAL_YEAR,
    // rsDist_MoveComplete uses LOCATION_COUNTY_ID.
    grid->setColumnWidthTwips(QStringLiteral("FISCAL_YEAR"), 0);
    grid->setColumnWidthTwips(QStringLiteral("LOCATION_COUNTY_ID"), 0);
    grid->setColumnFormat(QStringLiteral("COUNTY_ID"), QStringLiteral("00"));
    grid->setColumnFormat(QStringLiteral("SCHOOL_ID"), QStringLiteral("0000000"));
    grid->setColumnWidthTwips(QStringLiteral("LEA_TYPE"), 0);
    grid->setColumnWidthTwips(QStringLiteral("CORRECTED"), m_window.correctionMode() ? 1100 : 0);
}

void LeaListController::SelpaRefreshGrid()
{
    platform::ui::RecordsetGrid* grid = m_window.dgLEA;
    const auto width
        = [grid](const char* column, int twips) { grid->setColumnWidthTwips(QLatin1String(column), twips); };
    width("HIGHEST_GRADE", 0);
    width("LOWEST_GRADE", 0);
    width("SELPA_AU_REGION", 0);
    // One grid serves both layouts, so a width set to 0 for SELPA, such as that of SCHOOL_NAME,
    // must be given back in the other branch.
    if (isSelpaList(core::gGlobalParam.UserGroup)) {
        width("SELPA_ID", 2100);
        width("SELPA_COUNTY", 1500);
        width("DISTRICT_TYPE", 0);
        width("SCHOOL_NAME", 0);
        width("SCHOOL_ID", 0);
        width("DISTRICT_NAME", 2500);
        width("SELPA_NAME", 2500);
        grid->setColumnFormat(QStringLiteral("SELPA_COUNTY"), QStringLiteral("00"));
    } else {
        width("SELPA_ID", 0);
        width("DISTRICT_TYPE", 1500);
        width("SCHOOL_NAME", 1500);
        width("SCHOOL_ID", 1000);
        width("DISTRICT_NAME", 2500);
    }
    // Names show whole: a cut one may be taken for another LEA.
    for (const char* name : {"COUNTY_NAME", "DISTRICT_NAME", "SCHOOL_NAME", "SELPA_NAME"})
        grid->setColumnShowsWholeText(QLatin1String(name));
}

void LeaListController::rsDist_MoveComplete()
{
    if (m_window.mblnLEABathMode || !m_rsDist || m_rsDist->eof() || m_rsDist->bof())
        return;
    yieldToWindowSystem(2);
    if (!m_rsDist || m_rsDist->eof() || m_rsDist->bof())
        return; // a nested row change moved the list meanwhile
    // The reference is taken after the yield, as events handled there may replace the list and
    // destroy the one before.
    platform::db::Recordset& row = *m_rsDist;
    if (row.recordCount() >= 1) {
        core::clsGlobalParam& context = core::gGlobalParam;
        platform::errors::trap(Module, QStringLiteral("rsDist_MoveComplete"), [&] {
            const qint32 kind = context.UserGroup;
            // This return leaves the lambda alone: for kinds such as 6 or 8 the ids stay as they
            // are, but the entry screens are still reloaded.
            if (kind != 2 && kind != 3 && kind != 4 && kind != 5 && kind != 7)
                return;
            context.CountyID = row.value(QStringLiteral("COUNTY_ID")).toLong();
            context.DistrictID = row.value(QStringLiteral("DISTRICT_ID")).toLong();
            context.SchoolId = row.value(QStringLiteral("SCHOOL_ID")).toLong();
            context.DistrictType = listedDistrictType(kind, row.value(QStringLiteral("DISTRICT_TYPE")).toString());
        });
        platform::errors::trap(
            Module, QStringLiteral("rsDist_MoveComplete"), [this] { m_window.Refresh_Forms_By_Category(); });
    }
    if (!m_rsDist || m_rsDist->eof() || m_rsDist->bof())
        return;
    // A Null district name keeps the one already in the context; the location county below does
    // the same.
    passOver([this] {
        const Value name = m_rsDist->value(QStringLiteral("DISTRICT_NAME"));
        if (!name.isNull())
            core::gGlobalParam.DistrictName = name.toString();
    });
    passOver([this] {
        const Value county = m_rsDist->value(QStringLiteral("LOCATION_COUNTY_ID"));
        if (!county.isNull())
            core::gGlobalParam.LocCountyID = county.toLong();
    });
    // The school's name follows its id, as a row-selector click sets both:
    // otherwise a row reached by a click in the first column or by the keys
    // keeps the name of the school before it (shown in the screens' titles
    // and reports), or none, which refuses every charter screen.
    passOver([this] {
        const qint32 kind = core::gGlobalParam.UserGroup;
        if (kind != 2 && kind != 3 && kind != 4 && kind != 5 && kind != 7)
            return;
        const qint32 school = longOrZero(m_rsDist->value(QStringLiteral("SCHOOL_ID")));
        core::gGlobalParam.SchoolName
            = school == 0 ? QString() : m_rsDist->value(QStringLiteral("SCHOOL_NAME")).toString();
    });
}

void LeaListController::dgLEA_MouseDown(int row, int column)
{
    // Row -1 keeps the earlier row, yet the column is stored in any case: row 5, then a press at
    // row -1 and column 2, leaves 5 and 2.
    const qint16 previous = m_window.dgLEARowValue;
    m_window.dgLEARowValue = qint16(row);
    if (m_window.dgLEARowValue == -1)
        m_window.dgLEARowValue = previous;
    m_window.dgLEAColValue = qint16(column);
}

// Marks the current row, so the caller has to position the list first. The table is written before
// the row in memory, and a failed UPDATE therefore leaves the row's old mark in place.
void LeaListController::writeSelected(const QString& value)
{
    if (!m_window.listsConnected())
        throw platform::db::DbError(
            QStringLiteral("The lists are not connected to the database"), platform::db::DbError::Misuse);
    platform::db::Recordset& row = *m_rsDist;
    core::gAdoUtils->Conn().execute(QStringLiteral("UPDATE KIV_LEAS SET SELECTED = ? WHERE FISCAL_YEAR = ? "
                                                   "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {value, row.value(QStringLiteral("FISCAL_YEAR")), row.value(QStringLiteral("COUNTY_ID")),
            row.value(QStringLiteral("DISTRICT_ID")), row.value(QStringLiteral("SCHOOL_ID"))});
    row.setValue(QStringLiteral("SELECTED"), value);
    row.update();
}

void LeaListController::dgLEA_Click()
{
    frmMain& w = m_window;
    platform::ui::RecordsetGrid* grid = w.dgLEA;
    grid->setColumnWidthTwips(QStringLiteral("LEA_TYPE"), 0);
    platform::db::Recordset* list = m_rsDist.get();
    // Columns above 0 do nothing here; -1 is the row selector and 0 the column whose click flips
    // the selection mark.
    if (grid->currentVisibleRow() < 0 || w.dgLEARowValue < 0 || !list || list->recordCount() <= 0
        || list->absolutePosition() < 1 || w.dgLEAColValue > 0)
        return;

    // The wait window is shown below, so the later returns call this to close it.
    const auto endClick = [&w] {
        modMain::ShowWaitMsg(QString());
        w.setFocus();
        w.RefreshTitle();
    };
    if (w.dgLEAColValue == -1) {
        w.dgForms->setEnabled(true);
        w.cmdSelection[0]->setEnabled(true);
        w.cmdSelection[1]->setEnabled(true);
        core::gSavedLEAPosition = qint16(list->absolutePosition());
        if (platform::db::Recordset* forms = w.rsForm(); forms && forms->recordCount() > 0)
            forms->setAbsolutePosition(1);
    }
    modMain::ShowWaitMsg(QStringLiteral("Please wait..."));

    core::clsGlobalParam& context = core::gGlobalParam;
    // Without a current cell the click was on the row itself: the row's school is taken into the
    // context and four menu items become usable.
    if (grid->currentVisibleRow() < 0 || grid->currentColumn() < 0) {
        context.LocCountyID = longOrZero(list->value(QStringLiteral("LOCATION_COUNTY_ID")));
        context.SchoolId = longOrZero(list->value(QStringLiteral("SCHOOL_ID")));
        context.SchoolName = context.SchoolId == 0 ? QString() : list->value(QStringLiteral("SCHOOL_NAME")).toString();
        for (QAction* item : {w.menus.mnuPeriod, w.menus.mnuNew_Import, w.menus.mnuNew_Export, w.menus.mnuNew_Print})
            item->setEnabled(true);
        endClick();
        return;
    }
    context.LocCountyID = longOrZero(list->value(QStringLiteral("LOCATION_COUNTY_ID")));
    if (list->eof()) {
        endClick();
        return;
    }
    if (w.dgLEAColValue == 0) {
        // Both the reading of the mark and writeSelected work on the current row, so the pressed
        // row is made current first.
        grid->setCurrentVisibleRow(w.dgLEARowValue);
        // Anything but the exact text "Yes", including an empty mark, turns into "Yes".
        const bool selected = list->value(QStringLiteral("SELECTED")).toString() == QLatin1String("Yes");
        writeSelected(selected ? QStringLiteral("No") : QStringLiteral("Yes"));
        grid->setRecordset(list);
        applyColumnLayout();
        SelpaRefreshGrid();
        endClick();
        return;
    }
    w.GParam.LocCountyID = list->value(QStringLiteral("COUNTY_ID")).toLong();
    endClick();
}

void LeaListController::selectAll(bool select)
{
    if (!m_rsDist)
        return;
    platform::db::Recordset& list = *m_rsDist;
    const int position = list.absolutePosition();
    m_window.dgLEA->setRecordset(nullptr);
    // With this set, rsDist_MoveComplete returns at once; otherwise a list of 200 rows could
    // reload the entry screens 200 times.
    m_window.mblnLEABathMode = true;
    const QString wanted = select ? QStringLiteral("YES") : QStringLiteral("NO");
    try {
        // One user action, one transaction: every row is written or none is.
        platform::db::TransactionGuard transaction(core::gAdoUtils->Conn());
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            // Rows that already carry the wanted mark are not written; upper-casing makes "Yes"
            // and "YES" equal.
            if (list.value(QStringLiteral("SELECTED")).toString().toUpper() != wanted)
                writeSelected(select ? QStringLiteral("Yes") : QStringLiteral("No"));
        }
        transaction.commit();
    } catch (...) {
        // Nothing was written: show the list as it is stored, then report.
        m_window.mblnLEABathMode = false;
        // Batch mode has to end first, since refresh_LEA calls rsDist_MoveComplete, which would
        // return early. The new list also drops marks already set in the rows in memory.
        refresh_LEA();
        throw;
    }
    list.moveFirst();
    // From the first row, position 4 is three rows on; position 1 or below stays on the first.
    if (position > 1)
        list.move(position - 1);
    // Cleared after the move back, so that returning to the starting row causes no reload.
    m_window.mblnLEABathMode = false;
    m_window.dgLEA->setRecordset(m_rsDist.get());
    applyColumnLayout();
}

} // namespace app
