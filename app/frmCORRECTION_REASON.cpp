/*
 * Edits the reason code and note that explain a correction to a form. The form number, code, note
 * and a required flag come in through globals, which must be set before the dialog opens and are
 * cleared by cmdClose_Click. Save and Delete update the same existing status row, and both go
 * through one helper that treats a missing row as a failure. In required mode Save and Delete are
 * disabled and Close does the saving, refusing to close until it succeeds.
 */
#include "app/frmCORRECTION_REASON.h"

#include "app/TrimSpaces.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace app {

namespace {

const QString Module = QStringLiteral("frmCORRECTION_REASON");
// Longest note stored, in characters; cmdSave_Click cuts the text to it.
constexpr int NoteLength = 1000;

QString appTitle()
{
    return QString::fromUtf8(core::kAppTitle);
}

// The school of the addressed status row: a charter school's or a SELPA's own
// id, the LEA's row (0) for every other kind. Save and Delete both address
// this one row.
qint32 addressedSchool()
{
    const qint32 kind = core::gGlobalParam.UserGroup;
    return kind == 4 || kind == 5 ? core::gGlobalParam.SchoolId : 0;
}

// Sets the correction columns of the addressed status row; a row that is not
// there is an error, never a correction reported as stored.
void updateAddressedRow(const QString& assignments, std::vector<platform::Value> values)
{
    // The caller's values belong to the placeholders in the assignments, which come first in the
    // statement, so the six key values are appended after them. The order must match the WHERE
    // clause: year, period, county, district, form, school.
    const core::clsGlobalParam& g = core::gGlobalParam;
    values.insert(values.end(), {g.ReportYear, g.ReportPeriod, g.CountyID, g.DistrictID,
                                    qint32(core::gPYCorrectionFormNo), addressedSchool()});
    const int changed = core::gAdoUtils->Conn().execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET ") + assignments
            + QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                             "AND SCHOOL_DISTRICT_ID = ? AND FORM_NO = ? AND SCHOOL_ID = ?"),
        values);
    // Both callers run inside a trap, so this exception makes their trap return false and they
    // leave the dialog's state as it was.
    if (changed == 0) {
        throw platform::errors::AppError(
            3021, QStringLiteral("The status row of form %1 was not found").arg(core::gPYCorrectionFormNo));
    }
}

} // namespace

frmCORRECTION_REASON::frmCORRECTION_REASON(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCORRECTION_REASON"));
    setWindowTitle(QStringLiteral("Correction Reason"));
    buildControls();
    // Runs after buildControls, as it fills and enables the controls made there.
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void frmCORRECTION_REASON::showModal()
{
    // The dialog lives on the stack and exec() blocks until it is closed, so the globals have been
    // dealt with by the time the caller goes on.
    frmCORRECTION_REASON dialog(QApplication::activeWindow());
    dialog.exec();
}

void frmCORRECTION_REASON::buildControls()
{
    Label1 = new QLabel(QStringLiteral("Correction Reason"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboRCode = new QComboBox(this);
    cboRCode->setObjectName(QStringLiteral("cboRCode"));
    cboRCode->setEditable(false);
    Label2 = new QLabel(QStringLiteral("Correction Notes"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtnotes = new QPlainTextEdit(this);
    txtnotes->setObjectName(QStringLiteral("txtnotes"));
    txtnotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the Save button instead of entering a tab character in the note.
    txtnotes->setTabChangesFocus(true);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    // Stays disabled until there is a stored note to remove: Form_Load enables it for an existing
    // one, cmdSave_Click after a save.
    cmdDelete->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // No default button: Enter in the notes box starts a new line.
    for (QPushButton* button : {cmdSave, cmdDelete, cmdClose})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cboRCode, 1, 0, Qt::AlignTop);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(txtnotes, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 220);
    grid->setColumnMinimumWidth(1, 320);
    setTabOrder(cboRCode, txtnotes);
    setTabOrder(txtnotes, cmdSave);
    setTabOrder(cmdSave, cmdDelete);
    setTabOrder(cmdDelete, cmdClose);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The activated signal comes from the user's choice alone, so the setCurrentIndex calls in
    // Form_Load and cmdDelete_Click do not count as a change.
    connect(cboRCode, &QComboBox::activated, this, [this] { m_changed = true; });
    connect(cmdSave, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdSave_Click"), [this] { cmdSave_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdDelete_Click"), [this] { cmdDelete_Click(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdClose_Click"), [this] { cmdClose_Click(); });
    });
}

void frmCORRECTION_REASON::Form_Load()
{
    const QString Procedure = QStringLiteral("Form_Load");
    // Kept in a member because the button states and the way of closing depend on it for the
    // dialog's whole life, while the global is reset on closing.
    m_required = core::gPYReasonRequired;
    platform::errors::trap(Module, Procedure, [this] {
        cboRCode->clear();
        // Code 0 stands for no reason, the value cmdDelete_Click stores, so it is not offered as a
        // choice.
        const auto reasons = core::gAdoUtils->getNewRecordSet(QStringLiteral(
            "SELECT PY_REASON_CODE, PY_REASON_DESC FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE <> 0 "
            "ORDER BY PY_REASON_CODE"));
        for (; !reasons->eof(); reasons->moveNext()) {
            cboRCode->addItem(reasons->value(QStringLiteral("PY_REASON_DESC")).toString(),
                reasons->value(QStringLiteral("PY_REASON_CODE")).toLong());
        }
        // A combo box selects its first entry as soon as one is added. Clearing the selection
        // makes the user choose, and lets cmdSave_Click detect that nothing was chosen.
        cboRCode->setCurrentIndex(-1);
    });
    // A note of spaces alone counts as none, and the stored code is then not shown either.
    if (!trimSpaces(core::gPYCorrectionNote).isEmpty()) {
        cmdDelete->setEnabled(true);
        // The selection has its own trap, so a code missing from the list is reported and the note
        // is still filled in below.
        platform::errors::trap(Module, Procedure, [this] {
            const qint32 code = core::gPYReasonCode;
            if (code == 0)
                return;
            const int entry = cboRCode->findData(code);
            if (entry < 0)
                throw platform::errors::AppError(380, QStringLiteral("Invalid property value"));
            cboRCode->setCurrentIndex(entry);
        });
        txtnotes->setPlainText(core::gPYCorrectionNote);
    }
    // Has to follow the block above, which may just have enabled Delete. In this mode the user
    // leaves through Close, which saves.
    if (m_required) {
        cmdSave->setEnabled(false);
        cmdDelete->setEnabled(false);
    }
    m_changed = false;
}

// Returns true only when the row was written, which cmdClose_Click relies on in required mode.
// Blank input and a failed update both return false and leave m_changed alone.
bool frmCORRECTION_REASON::cmdSave_Click()
{
    if (cboRCode->currentIndex() < 0 || trimSpaces(txtnotes->toPlainText()).isEmpty()) {
        platform::ui::prompter().message(
            appTitle(), QStringLiteral("Reason Code / Notes cannot be blank"), platform::ui::PromptIcon::Information);
        return false;
    }
    // The note comes before the code, as in the assignments. A note of 1200 characters is stored
    // as its first 1000.
    const bool saved = platform::errors::trap(Module, QStringLiteral("cmdSave_Click"), [this] {
        updateAddressedRow(
            QStringLiteral("PY_FORMS_CORRECTED = 'Yes', PY_CORRECTION_NOTE = ?, PY_REASON_CODE = ?"),
            {txtnotes->toPlainText().left(NoteLength), cboRCode->currentData().toInt()});
    });
    if (!saved)
        return false;
    // In required mode the save comes from Close and the dialog goes away at once, so no
    // confirmation is shown.
    if (!m_required) {
        platform::ui::prompter().message(
            appTitle(), QStringLiteral("Correction details saved"), platform::ui::PromptIcon::Information);
    }
    cmdDelete->setEnabled(!m_required);
    m_changed = false;
    return true;
}

void frmCORRECTION_REASON::cmdDelete_Click()
{
    const QString question = QStringLiteral("This would delete the Correction Reason and Correction Notes and resets "
                                            "the Corrected Status to \"No\" \r\nDo you really want to delete?");
    if (platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Delete?"), question)
        != platform::ui::Answer::Yes)
        return;
    const bool deleted = platform::errors::trap(Module, QStringLiteral("cmdDelete_Click"), [] {
        // The new values are written in the SQL itself, so there is nothing to bind besides the
        // key that the helper adds.
        updateAddressedRow(
            QStringLiteral("PY_FORMS_CORRECTED = 'No', PY_CORRECTION_NOTE = NULL, PY_REASON_CODE = 0"), {});
    });
    // After a failure the fields stay filled, matching the row that is still stored.
    if (!deleted)
        return;
    cmdDelete->setEnabled(false);
    txtnotes->clear();
    cboRCode->setCurrentIndex(-1);
    m_changed = false;
}

void frmCORRECTION_REASON::cmdClose_Click()
{
    if (m_required) {
        // With a blank reason or note, or after a failed update, the dialog stays open.
        if (!cmdSave_Click())
            return;
    } else if (m_changed) {
        const platform::ui::Answer answer = platform::ui::prompter().ask(
            platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"), QStringLiteral("Do you want to save the data?"),
            platform::ui::PromptIcon::Question);
        if (answer == platform::ui::Answer::Yes) {
            cmdSave_Click();
            // The save clears m_changed only on success; if it is still set, the save failed and
            // the dialog stays open so the input is not lost. Answering No goes on to close
            // without saving.
            if (m_changed)
                return;
        }
    }
    // Reset so that the next opening does not start with this form's reason, note or required
    // mode.
    core::gPYReasonCode = 0;
    core::gPYCorrectionNote.clear();
    core::gPYReasonRequired = false;
    done(QDialog::Accepted);
}

void frmCORRECTION_REASON::keyPressEvent(QKeyEvent* event)
{
    // Close is the cancel button: Escape presses it.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Escape by rejecting the dialog directly, which would skip the
        // required save, the question about changes and the reset of the globals in
        // cmdClose_Click.
        event->accept();
        cmdClose->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace app
