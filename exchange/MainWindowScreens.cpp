/*
 * Hands the main window a table of functions that open the exchange screens, so the window does
 * not need the screen classes. Certified export and import run their dialog to its end before
 * returning, whereas text import and upload return a dialog that the caller owns and has yet to
 * show. A further function finishes or clears away what interrupted runs left behind.
 */
#include "exchange/MainWindowScreens.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/clsGlobalParam.h"
#include "exchange/PendingExport.h"
#include "exchange/PrivateWorkFolder.h"
#include "exchange/export_screen/frmExport.h"
#include "exchange/import_screen/frmImport.h"
#include "exchange/text_import/frmImportAscii.h"
#include "exchange/transfer/frmTransfer.h"

namespace exchange {

namespace {

void certifiedExport(core::clsGlobalParam& context)
{
    frmExport screen;
    screen.GlobeParam(context);
    screen.exec();
    // The screen works on the window's context: what it set there is the
    // window's from now on.
    context = screen.GParam;
}

// Unlike the export, nothing is copied back: the window's context stays as it was.
void certifiedImport(const core::clsGlobalParam& context)
{
    frmImport screen;
    screen.GlobeParam(context);
    screen.exec();
}

std::unique_ptr<QDialog> textImport()
{
    return std::make_unique<frmImportAscii>();
}

std::unique_ptr<QDialog> upload()
{
    return std::make_unique<frmTransfer>();
}

void finishInterruptedRuns()
{
    // Without the database object neither folder is touched, the import one included.
    if (!core::gAdoUtils)
        return;
    const QString folder = core::programFolder();
    // If the pending records cannot be read, the exception leaves here and the import folder is
    // not cleared in this call.
    tellUnfinishedExports(finishInterruptedExports(core::gAdoUtils->Conn(), folder + QStringLiteral("/Export")).unfinished);
    removeStaleWork(importWorkFolder(folder + QStringLiteral("/Import")));
}

} // namespace

app::ExchangeScreens mainWindowScreens()
{
    app::ExchangeScreens screens;
    screens.certifiedExport = &certifiedExport;
    screens.certifiedImport = &certifiedImport;
    screens.textImport = &textImport;
    screens.upload = &upload;
    screens.finishInterruptedRuns = &finishInterruptedRuns;
    return screens;
}

} // namespace exchange
