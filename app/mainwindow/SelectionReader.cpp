/*
 * Reads what the user has ticked in the LEA and program lists and turns it into rows of texts for
 * a run. The reading methods walk a clone of a list or query the database, and leave their counts
 * in the window. CheckSelection and SyncRS2SavedValues work on the real lists instead: the first
 * returns them to their first row after judging the ticks, the second puts them on the saved
 * positions. Both tell the user what is missing before they refuse.
 */
#include "app/mainwindow/SelectionReader.h"

#include "app/frmMain.h"
#include "app/mainwindow/LeaListQuery.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/ui/Prompter.h"

#include <QAction>

#include <functional>
#include <memory>

namespace app {

namespace {

bool ticked(const platform::db::Recordset& row)
{
    return row.value(QStringLiteral("SELECTED")).toString().toUpper() == QLatin1String("YES");
}

// A separate cursor over the same rows: walking it moves no list.
std::unique_ptr<platform::db::Recordset> walkerOf(platform::db::Recordset* list)
{
    if (!list)
        return nullptr;
    std::unique_ptr<platform::db::Recordset> walker = list->clone();
    return walker;
}

// Stops at the first ticked row, since one is enough for the check. A list that does not exist has
// no ticks.
bool anyTicked(platform::db::Recordset* list)
{
    std::unique_ptr<platform::db::Recordset> walker = walkerOf(list);
    if (!walker)
        return false;
    for (walker->moveFirst(); !walker->eof(); walker->moveNext()) {
        if (ticked(*walker))
            return true;
    }
    return false;
}

void passOver(const std::function<void()>& step)
{
    try {
        // The handlers are tried in order, so the one for the end of the program has to stand
        // before the general one that swallows the failure.
        step();
    } catch (const platform::errors::ProgramAborted&) {
        throw;
    } catch (const std::exception&) {
    }
}

void tell(const QString& text, platform::ui::PromptIcon icon = platform::ui::PromptIcon::Information)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, icon);
}

} // namespace

SelectionReader::SelectionReader(frmMain& window)
    : m_window(window)
{
}

TextRows SelectionReader::tickedLeas()
{
    TextRows rows;
    std::unique_ptr<platform::db::Recordset> walker = walkerOf(m_window.rsDist());
    if (!walker)
        return rows;
    // Read once before the walk: it decides whether the last text of each row is taken from
    // SELPA_COUNTY or left empty.
    const bool selpaList = isSelpaList(core::gGlobalParam.UserGroup);
    for (walker->moveFirst(); !walker->eof(); walker->moveNext()) {
        if (ticked(*walker)) {
            rows.append(SelectionRows::leaRowOfList(*walker, selpaList));
            // The count is added to and not reset here, so a caller that wants the number of this
            // read alone must clear it first.
            ++m_window.mintLEACount;
        }
    }
    return rows;
}

TextRows SelectionReader::GetSelected()
{
    TextRows rows = tickedLeas();
    if (rows.isEmpty()) {
        const core::clsGlobalParam& context = core::gGlobalParam;
        // This row has only five texts, where a ticked LEA has nine, so a reader must not go past
        // the county at index 4. The school is "0" unless a group 4 user is logged on, and it is
        // not padded to seven digits.
        rows.append({QString::number(context.DistrictID),
            context.LogonUserGroup == 4 ? QString::number(context.SchoolId) : QStringLiteral("0"), QString(), QString(),
            QString::number(context.CountyID)});
        ++m_window.mintLEACount;
    }
    return rows;
}

TextRows SelectionReader::GetExportSelected()
{
    return tickedLeas();
}

TextRows SelectionReader::GetSelectedALL()
{
    TextRows rows = SelectionRows::allLeas(core::gAdoUtils->Conn(), core::gGlobalParam, m_window.GParam);
    // Adds to the count as the ticked read does, while the sum is kept in 16 bits.
    m_window.mintLEACount = qint16(m_window.mintLEACount + rows.size());
    return rows;
}

TextRows SelectionReader::GetSelectedProgram()
{
    // Unlike the LEA count, this one starts again at zero, so reading twice does not double it.
    m_window.mintProgramCount = 0;
    TextRows rows;
    if (std::unique_ptr<platform::db::Recordset> walker = walkerOf(m_window.rsForm())) {
        for (walker->moveFirst(); !walker->eof(); walker->moveNext()) {
            if (ticked(*walker)) {
                rows.append(SelectionRows::programRowOfList(*walker));
                ++m_window.mintProgramCount;
            }
        }
    }
    m_window.mblnLEABathMode = false;
    return rows;
}

TextRows SelectionReader::GetSelectedProgramALL()
{
    TextRows rows = SelectionRows::allPrograms(core::gAdoUtils->Conn(), core::gGlobalParam.LogonUserGroup);
    // This variant adds to the count already there; only GetSelectedProgram resets it.
    m_window.mintProgramCount = qint16(m_window.mintProgramCount + rows.size());
    m_window.mblnLEABathMode = false;
    return rows;
}

void SelectionReader::CheckSelection(bool bCheckLEAs, bool bCheckPrograms, bool& bSelectionOK)
{
    bool leaFound = false;
    bool programFound = false;
    if (bCheckLEAs) {
        // A walk that fails leaves the flag false, so the list counts as having no ticks. The move
        // to the first row is a step of its own and is still tried after such a failure.
        passOver([&] { leaFound = anyTicked(m_window.rsDist()); });
        passOver([&] {
            if (platform::db::Recordset* list = m_window.rsDist(); list && list->recordCount() > 0)
                list->moveFirst();
        });
    }
    if (bCheckPrograms) {
        passOver([&] { programFound = anyTicked(m_window.rsForm()); });
        passOver([&] {
            if (platform::db::Recordset* list = m_window.rsForm(); list && list->recordCount() > 0)
                list->moveFirst();
        });
    }
    const MainMenus& m = m_window.menus;
    const bool blankReports = m.mnuNew_BlankReports->isChecked();
    const bool blankCertification = m.mnunew_BlankCert->isChecked();
    const bool asciiExport = m.mnuNew_ExportASCII->isChecked();
    // The order of the branches matters, because later ones are wider. Blank reports or
    // certifications with a program ticked may run without an LEA, so this case must be taken
    // before the general demand for one.
    if (bCheckLEAs && !leaFound && bCheckPrograms && programFound && (blankReports || blankCertification)) {
        bSelectionOK = true;
        m_window.mlngBlankWithoutLEA = 1;
    } else if (bCheckLEAs && !leaFound && bCheckPrograms && !programFound && blankReports) {
        bSelectionOK = false;
        tell(QStringLiteral("Select one or more program(s) and try again"));
    } else if (bCheckLEAs && !leaFound) {
        bSelectionOK = false;
        tell(QStringLiteral("Select one or more LEA(s) and try again"));
    } else if (asciiExport && bCheckPrograms && !programFound) {
        bSelectionOK = false;
        tell(QStringLiteral("Select a program and try again"));
    } else if (bCheckPrograms && !programFound) {
        bSelectionOK = false;
        tell(QStringLiteral("Select one or more program(s) and try again"));
    } else {
        bSelectionOK = true;
    }
}

bool SelectionReader::SyncRS2SavedValues()
{
    bool result = false;
    passOver([&] {
        QString message;
        // A negative position means that no row was saved. The message is held back so that a
        // missing program can be added to it and the user sees one box.
        if (core::gSavedLEAPosition < 0)
            message = QStringLiteral("Select one or more LEA(s) and try again");
        platform::db::Recordset* forms = m_window.rsForm();
        if (core::gSavedFormPosition < 0) {
            if (!forms || forms->recordCount() == 0) {
                const QString programs = QStringLiteral("Select one or more program(s) and try again");
                message = message.isEmpty() ? programs : message + QLatin1Char('\r') + programs;
            } else {
                // With rows in the program list a missing position is no error: position 1 is
                // taken and stays saved for later calls.
                core::gSavedFormPosition = 1;
            }
        }
        if (!message.isEmpty()) {
            tell(message, platform::ui::PromptIcon::Warning);
            return;
        }
        if (forms)
            forms->setAbsolutePosition(core::gSavedFormPosition);
        if (platform::db::Recordset* leas = m_window.rsDist())
            leas->setAbsolutePosition(core::gSavedLEAPosition);
        // Set last, so a missing selection or a failure while moving either list leaves the result
        // false.
        result = true;
    });
    return result;
}

} // namespace app
