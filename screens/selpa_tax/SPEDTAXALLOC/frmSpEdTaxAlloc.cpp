/*
 * Sets up the entry screen for SpEdTaxAlloc records and its command for copying from the previous
 * period. open constructs the screen and then loads it; the constructor hands screenDescription to
 * the base class and adds the Tools menu, so the menu is there before Form_Load sets its state. An
 * edit on the page switches the copy off, and refreshCopy works the state out again after loading,
 * after record commands and after a copy. The copy dialog reports back through the shared flag
 * gSpEdTaxAllocCopyStatus.
 */
#include "screens/selpa_tax/SPEDTAXALLOC/frmSpEdTaxAlloc.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/frmSelpaCopy.h"
#include "screens/selpa_tax/SPEDTAXALLOC/ctlSpEdTaxAlloc_1.h"
#include "screens/selpa_tax/common/SelpaUnitRecords.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace screens::selpa_tax {

namespace {

using platform::Value;

const QString Table = QStringLiteral("SpEdTaxAlloc");

} // namespace

entry::MultiRecordEntryFormDescription frmSpEdTaxAlloc::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("SPEDTAXALLOC");
    description.form.formNumber = 89;
    description.form.moduleName = QStringLiteral("frmSpEdTaxAlloc");
    description.form.windowSize = QSize(740, 520);
    description.form.pages = {
        {QStringLiteral("Tax Allocation"), QStringLiteral("ctlSpEdTaxAlloc_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlSpEdTaxAlloc_1(parent); }},
    };
    description.form.runsCalculation = false;
    keepOneRecordPerSelpaUnit(description, Table, UnitYears::Working);
    // Closing forgets the chosen district (and any county of residence); the
    // unit's school id stays for the page.
    description.forgetChoice = [] {
        core::gNewRecResCountyID = 0;
        core::gNewRecResDistrictID = 0;
        core::gNewRecTableName.clear();
    };
    description.printKey = QStringLiteral("SPEDTAXALLOC");
    return description;
}

entry::EntryFormDescription frmSpEdTaxAlloc::entryFormDescription()
{
    return screenDescription().form;
}

frmSpEdTaxAlloc::frmSpEdTaxAlloc(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
    buildCopyMenu();
}

void frmSpEdTaxAlloc::buildCopyMenu()
{
    // Tools, before Help.
    mnuTool = new QMenu(QStringLiteral("&Tools"), menuBar);
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    mnuCopy = mnuTool->addAction(QStringLiteral("&Copy Data"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    // Stays null when no menu holds the Help item; insertMenu then appends Tools at the end of the
    // bar.
    QAction* help = nullptr;
    for (QAction* action : menuBar->actions()) {
        if (action->menu() && action->menu()->actions().contains(mnuHelp_Help))
            help = action;
    }
    menuBar->insertMenu(help, mnuTool);
    connect(mnuCopy, &QAction::triggered, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("mnuCopy_Click"), [this] { mnuCopy_Click(); });
    });
    // An edit holds the copy, which would read the rows again, until Save or Cancel.
    connect(recordPage(), &entry::FieldGridControl::PropChanged, this, [this] { mnuCopy->setEnabled(false); });
    // Qt calls slots in the order they were connected, so refreshCopy runs after handlers
    // connected earlier to the same button. It asks isDirty again, so a command that leaves the
    // edit unsaved leaves the copy off.
    for (QPushButton* command : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast, cmdAddNew, cmdDelete,
             cmdRecalculate, cmdEditCheck, cmdCancel})
        connect(command, &QPushButton::clicked, this, [this] { refreshCopy(); });
    for (QAction* command : {mnuFile_Save, mnuFile_SaveAndCheck})
        connect(command, &QAction::triggered, this, [this] { refreshCopy(); });
}

void frmSpEdTaxAlloc::refreshCopy()
{
    // Period 1 has no period before it: the copy looks for ReportPeriod - 1, which would be 0.
    mnuCopy->setEnabled(core::gGlobalParam.ReportPeriod != 1 && !isDirty());
}

bool frmSpEdTaxAlloc::Form_Load()
{
    if (!MultiRecordEntryForm::Form_Load())
        return false;
    refreshCopy();
    return true;
}

void frmSpEdTaxAlloc::mnuCopy_Click()
{
    // The same test as in refreshCopy, repeated because this method is public and can be called
    // without the menu item.
    if (core::gGlobalParam.ReportPeriod == 1 || isDirty())
        return;
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    bool previous = false;
    const bool read = platform::errors::trap(description().moduleName, QStringLiteral("mnuCopy_Click"), [&] {
        // One row of the previous period is enough: in period 2 the query looks for PERIOD_ID 1,
        // and a result that is not at its end sets previous to true.
        previous = !core::gAdoUtils
                        ->getNewRecordSet(QStringLiteral("SELECT 1 FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND "
                                                         "SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?"),
                            {Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear),
                                Value(GParam.ReportPeriod - 1)})
                        ->eof();
    });
    // Stands outside the trapped step, so the mouse and the screen come back after a failed read
    // too.
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    QCoreApplication::processEvents();
    // A failed read must not go on to the message below, which would claim that there is no data.
    if (!read)
        return;
    if (!previous) {
        platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), QStringLiteral("Data does not exist"),
            platform::ui::PromptIcon::Information);
        return;
    }
    // Cleared before the dialog opens, so that a true left by an earlier copy cannot cause a
    // reload after a cancelled one.
    core::gSpEdTaxAllocCopyStatus = false;
    {
        // The inner block destroys the dialog before the records are reloaded. It is shown only
        // when its own load succeeded.
        dialogs::frmSelpaCopy dialog(this);
        if (dialog.Form_Load())
            dialog.exec();
    }
    setEnabled(true);
    QCoreApplication::processEvents();
    // A completed copy replaced rows: show them as stored.
    if (core::gSpEdTaxAllocCopyStatus) {
        reloadRecords();
        core::gSpEdTaxAllocCopyStatus = false;
    }
    refreshCopy();
}

std::unique_ptr<frmSpEdTaxAlloc> frmSpEdTaxAlloc::open(QWidget* parent)
{
    auto screen = std::make_unique<frmSpEdTaxAlloc>(parent);
    // On a failed load the unique_ptr destroys the half-opened screen and the caller gets null.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::selpa_tax
