/*
 * Builds the import dialog and runs one import per click of the select button. The click handler
 * asks for a path, shows it in the read-only box and passes it to runTextImport, whose log, if
 * there is one, goes to TransferStatus. The dialog is disabled for the whole handler and usable
 * again afterwards, so files are imported one after another.
 */
#include "exchange/text_import/frmImportAscii.h"

#include "app/RunProgress.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace exchange {

frmImportAscii::frmImportAscii(QWidget* parent)
    : RunDialog(parent)
{
    setObjectName(QStringLiteral("frmImportAscii"));
    setWindowTitle(QStringLiteral("Import ASCII"));
    Label1 = new QLabel(QStringLiteral("Import File"), this);
    txtFile = new QLineEdit(this);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setReadOnly(true);
    cmdAction = new QPushButton(QStringLiteral("&Select File"), this);
    cmdAction->setObjectName(QStringLiteral("cmdAction"));
    cmdClose = new QPushButton(QStringLiteral("Clos&e"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(txtFile, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAction);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons, 1, 0, 1, 2);
    resize(520, 110);
    connect(cmdAction, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so the handler runs inside guardSlot.
        platform::errors::guardSlot(QStringLiteral("frmImportAscii"), QStringLiteral("cmdAction_Click"), [this] { cmdAction_Click(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Form_Load
    mstrDelimiter = TextDelimiter;
    setWindowTitle(QStringLiteral("Importing ASCII Data"));
}

void frmImportAscii::cmdAction_Click()
{
    // Taken before the file prompt, so the start time passed to the import includes the time spent
    // choosing.
    const QDateTime start = QDateTime::currentDateTime();
    // Blocks a second click while this run is under way; each way out below must enable the dialog
    // again.
    setEnabled(false);
    platform::ui::Prompt open;
    open.kind = platform::ui::PromptKind::OpenFile;
    open.title = QStringLiteral("Import Data File");
    // A text data file named without ".txt" can be chosen too.
    open.filter = QStringLiteral("Text (*.txt);;All files (*)");
    open.folder = QDir(core::gGlobalParam.BasePath).filePath(QStringLiteral("Import"));
    const platform::ui::PromptResult chosen = platform::ui::prompter().show(open);
    if (chosen.answer != platform::ui::Answer::Ok || chosen.text.isEmpty()) {
        setEnabled(true);
        return;
    }
    txtFile->setText(chosen.text);
    std::optional<QString> log;
    // If the import throws, log keeps its empty state and no status is shown, yet the lines that
    // enable the dialog still follow.
    platform::errors::trap("frmImportAscii", "cmdAction_Click", [&] { log = runTextImport(chosen.text, start); });
    if (log)
        core::Utilities::TransferStatus(*log);
    setEnabled(true);
    // A close requested while the import was running is carried out only now, once the run is
    // over.
    if (closeAskedDuringRun())
        accept();
}

} // namespace exchange
