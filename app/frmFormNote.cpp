/*
 * Shows, stores and deletes the note of one screen, working through a single recordset, rsNote,
 * and a remembered text, strSavedNote. The caller sets GParam and calls RefreshData, which fills
 * the box; showing the dialog then takes the box text as the remembered one. Save and Delete move
 * that remembered text along, and done compares it with the box to decide whether to ask about
 * saving. openNote replaces rsNote, storeNote and cmdDelete_Click write through it, and done drops
 * it, so each opening starts from a fresh query.
 */
#include "app/frmFormNote.h"

#include "app/FormTable.h"
#include "app/TrimSpaces.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace app {

namespace {

const QString Module = QStringLiteral("frmFormNote");

// The QPointer turns null by itself when the dialog is destroyed, so a deleted instance is never
// handed out and the next request creates a new one.
QPointer<frmFormNote>& defaultDialog()
{
    static QPointer<frmFormNote> dialog;
    return dialog;
}

void inform(const QString& text)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

// The screens whose rows are not kept under the school of the context: their
// data is looked for without comparing the school.
bool keptWithoutSchool(const QString& formCode)
{
    // These codes match in any letter case, because the form code is upper-cased before the
    // lookup: "tax" and "TAX" both count.
    static const QSet<QString> upperCased{QStringLiteral("ATTCOE"), QStringLiteral("ATTCOEDISTFUNDADA"),
        QStringLiteral("SELPAADAALLOC"), QStringLiteral("ATTCOECCSE"), QStringLiteral("BASICAID"),
        QStringLiteral("SPEDTAXALLOC"), QStringLiteral("TAXMISC"), QStringLiteral("TAX"),
        QStringLiteral("FOSTERYOUTHNSHS")};
    // These codes match only as written here: "NSS" counts, "nss" does not.
    static const QSet<QString> exact{QStringLiteral("ATT_SD_SUPP"), QStringLiteral("ATT_SD_BS"),
        QStringLiteral("ATT_SD"), QStringLiteral("BRL_SD_CSP_NEW"), QStringLiteral("NSS")};
    return upperCased.contains(formCode.toUpper()) || exact.contains(formCode);
}

// Places a button given in twips.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(platform::ui::twipsToPixels(QRect(left, top, width, height)));
}

} // namespace

// The dialog has no parent and outlives a close through the window frame or Esc, which only hides
// it; cmdClose_Click is what releases it. The same instance may therefore serve several openings,
// which is why done empties it.
frmFormNote& frmFormNote::defaultInstance()
{
    if (!defaultDialog())
        defaultDialog() = new frmFormNote;
    return *defaultDialog();
}

frmFormNote::frmFormNote(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormNote"));
    setWindowTitle(QStringLiteral("Note"));
    txtformnote = new QPlainTextEdit(this);
    txtformnote->setObjectName(QStringLiteral("txtformnote"));
    txtformnote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab character, so the keyboard can reach the buttons
    // in the order set below.
    txtformnote->setTabChangesFocus(true);
    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // With no default button, Enter does not save, delete or close by accident.
        b->setAutoDefault(false);
        return b;
    };
    cmdSave = button("cmdSave", "&Save");
    cmdCancel = button("cmdCancel", "&Cancel");
    cmdDelete = button("cmdDelete", "&Delete");
    cmdClose = button("cmdClose", "Clos&e");
    place(txtformnote, 240, 480, 8052, 2715);
    place(cmdSave, 3060, 3420, 1215, 312);
    place(cmdCancel, 4380, 3420, 1215, 312);
    place(cmdDelete, 5700, 3420, 1215, 312);
    place(cmdClose, 7020, 3420, 1215, 312);
    // The controls sit at fixed places without a layout, so the window must not be resized.
    setFixedSize(platform::ui::twipsToPixels(8655), platform::ui::twipsToPixels(3960));
    setTabOrder(cmdSave, cmdCancel);
    setTabOrder(cmdCancel, cmdDelete);
    setTabOrder(cmdDelete, cmdClose);
    setTabOrder(cmdClose, txtformnote);

    // Ties a button to its member function and runs it under guardSlot with the handler's name,
    // because an exception must not travel through Qt's signal delivery.
    const auto handle = [this](QPushButton* b, const char* name, void (frmFormNote::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, name, handler] {
            platform::errors::guardSlot(Module, QString::fromLatin1(name), [this, handler] { (this->*handler)(); });
        });
    };
    handle(cmdSave, "cmdSave_Click", &frmFormNote::cmdSave_Click);
    handle(cmdCancel, "cmdCancel_Click", &frmFormNote::cmdCancel_Click);
    handle(cmdDelete, "cmdDelete_Click", &frmFormNote::cmdDelete_Click);
    handle(cmdClose, "cmdClose_Click", &frmFormNote::cmdClose_Click);
}

// Defined here because destroying rsNote needs the complete Recordset type, which the header only
// declares.
frmFormNote::~frmFormNote() = default;

QString frmFormNote::boxText() const
{
    return txtformnote->toPlainText();
}

// Looks up the one row of the six key values and leaves rsNote at the end when there is none. The
// period is forced into range first, in the caller's own context: 0 becomes 1 and 5 becomes 3.
// When the query throws, rsNote stays null, a state that storeNote and cmdDelete_Click test for.
void frmFormNote::openNote()
{
    rsNote.reset();
    GParam->ReportPeriod = std::clamp(GParam->ReportPeriod, 1, 3);
    rsNote = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM MULV_FORM_NOTES WHERE county_id = ? AND school_district_id = ? "
                       "AND school_id = ? AND fiscal_year = ? AND period_id = ? AND form_name = ?"),
        {GParam->CountyID, GParam->DistrictID, GParam->SchoolId, GParam->ReportYear, GParam->ReportPeriod,
            GParam->formname});
}

void frmFormNote::RefreshData()
{
    // openNote uses GParam without testing it, so a missing context has to be stopped here.
    if (!GParam)
        throw platform::errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    openNote();
    if (!rsNote->eof())
        txtformnote->setPlainText(rsNote->value(QStringLiteral("form_note")).toString());
}

void frmFormNote::showEvent(QShowEvent* event)
{
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] {
        if (!GParam)
            return;
        setWindowTitle(QStringLiteral("Notes for ") + GParam->FormDisplayName + QStringLiteral(" \\ ")
            + GParam->FiscalYearText + QStringLiteral(" \\ ") + GParam->PeriodText + QStringLiteral(" \\ ")
            + GParam->CountyName + QStringLiteral(" \\ ") + GParam->DistrictName);
    });
    // Taken after RefreshData has filled the box, so a note just loaded does not count as changed.
    // It stands outside the guarded block, so a missing context does not skip it.
    strSavedNote = trimSpaces(boxText());
    QDialog::showEvent(event);
}

bool frmFormNote::screenHasData() const
{
    // A table name cannot be a bound parameter, so it becomes part of the text by way of
    // checkedFormTable; the other values are bound.
    QString sql = QStringLiteral("SELECT * FROM ") + checkedFormTable(GParam->formname)
        + QStringLiteral(" WHERE county_id = ? AND school_district_id = ? AND fiscal_year = ? AND period_id = ?");
    std::vector<platform::Value> params{GParam->CountyID, GParam->DistrictID, GParam->ReportYear, GParam->ReportPeriod};
    // The school condition and its value are added together and last, keeping parameters and
    // placeholders in step: "TAX" gives four of each, a code outside both sets gives five.
    if (!keptWithoutSchool(GParam->formname)) {
        sql += QStringLiteral(" AND SCHOOL_ID = ?");
        params.emplace_back(GParam->SchoolId);
    }
    core::clsDataAccess access;
    return access.GetRecordset(sql, params, core::gConnectionString, &core::gAdoUtils->Conn())->recordCount() > 0;
}

// Updates the stored row or adds one. A null or empty rsNote is queried again first, so a row
// stored in the meantime is updated and not doubled; only when that finds nothing is a row added.
// The keys are written in both cases.
void frmFormNote::storeNote(const QString& note)
{
    if (!rsNote || rsNote->eof())
        openNote();
    if (rsNote->eof())
        rsNote->addNew();
    rsNote->setValue(QStringLiteral("county_id"), GParam->CountyID);
    rsNote->setValue(QStringLiteral("school_district_id"), GParam->DistrictID);
    rsNote->setValue(QStringLiteral("school_id"), GParam->SchoolId);
    rsNote->setValue(QStringLiteral("fiscal_year"), GParam->ReportYear);
    rsNote->setValue(QStringLiteral("period_id"), GParam->ReportPeriod);
    rsNote->setValue(QStringLiteral("form_name"), GParam->formname);
    rsNote->setValue(QStringLiteral("form_note"), note);
    rsNote->update();
}

void frmFormNote::cmdSave_Click()
{
    const QString note = trimSpaces(boxText());
    if (!screenHasData()) {
        inform(QStringLiteral("Cannot save now!"));
    } else {
        // If this throws, the remembered text is not moved on, and closing still offers to save.
        storeNote(note);
        inform(QStringLiteral("Notes saved"));
    }
    strSavedNote = trimSpaces(boxText());
}

// Goes back to the text last loaded, saved or deleted, without its outer spaces; the dialog stays
// open and nothing is read from the database.
void frmFormNote::cmdCancel_Click()
{
    txtformnote->setPlainText(strSavedNote);
}

void frmFormNote::cmdDelete_Click()
{
    if (boxText().isEmpty()) {
        inform(QStringLiteral("Nothing to delete"));
        return;
    }
    const platform::ui::Answer answer = platform::ui::prompter().ask(platform::ui::PromptKind::YesNo,
        QString::fromUtf8(core::kAppTitle),
        QStringLiteral("If you click yes you won't be able to undo this Delete Operation. Are you sure you want to "
                       "delete these Notes ?"),
        platform::ui::PromptIcon::Information, platform::ui::Answer::No);
    if (answer != platform::ui::Answer::Yes)
        return;
    // Without a stored note there is nothing to delete; the box is emptied all the same.
    try {
        if (rsNote && !rsNote->eof()) {
            rsNote->deleteRecord();
            // A later save must query again and add a new row instead of writing through the
            // deleted one.
            rsNote.reset(); // nothing stored any more
        }
    } catch (const std::exception&) {
        // The note is still stored: show it as it is, then report the failure.
        showStoredNote();
        throw;
    }
    // Box and remembered text end up equal, so closing after a delete asks nothing.
    txtformnote->clear();
    strSavedNote = trimSpaces(boxText());
}

void frmFormNote::showStoredNote()
{
    try {
        openNote();
    } catch (const std::exception&) {
        // The note as last read stays on show.
    }
    const bool stored = rsNote && !rsNote->eof();
    txtformnote->setPlainText(stored ? rsNote->value(QStringLiteral("form_note")).toString() : QString());
    strSavedNote = trimSpaces(boxText());
}

void frmFormNote::cmdClose_Click()
{
    // An emptied box gets the remembered text back, so Close neither asks about nor stores an
    // empty note; removing a note is left to Delete.
    if (trimSpaces(boxText()).isEmpty())
        txtformnote->setPlainText(strSavedNote);
    done(QDialog::Accepted);
    if (m_keptOpen)
        return;
    // Forgotten before the deferred deletion, since until that happens defaultInstance would still
    // return this dying dialog.
    if (defaultDialog() == this)
        defaultDialog() = nullptr;
    // Deferred because this runs inside a click of the dialog's own button.
    deleteLater();
}

void frmFormNote::done(int result)
{
    // A save that fails keeps the dialog open with its text, so the note is not lost.
    m_keptOpen = false;
    platform::errors::guardSlot(Module, QStringLiteral("Form_Unload"), [this] {
        const QString note = trimSpaces(boxText());
        // Both sides are trimmed, so adding only outer spaces is no change: "abc " equals a
        // remembered "abc".
        if (!GParam || note == strSavedNote)
            return;
        const platform::ui::Answer answer = platform::ui::prompter().ask(
            platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"), QStringLiteral("Do you want to save the data?"),
            platform::ui::PromptIcon::Question, platform::ui::Answer::No);
        if (answer != platform::ui::Answer::Yes)
            return;
        // Set before the attempt, so that anything that breaks out of it leaves the dialog open;
        // only a completed run lowers it again.
        m_keptOpen = true;
        m_keptOpen = !platform::errors::trap(Module, QStringLiteral("Form_Unload"), [this, &note] {
            // Leaving early here counts as a completed run, so after this message the dialog
            // closes.
            if (!screenHasData()) {
                inform(QStringLiteral("Cannot save now!"));
                return;
            }
            storeNote(note);
        });
    });
    if (m_keptOpen)
        return;
    // Nothing of this opening shows in the next one.
    rsNote.reset();
    // RefreshData leaves the box alone when no note is stored, so text left here would appear
    // under the next screen.
    txtformnote->clear();
    strSavedNote.clear();
    QDialog::done(result);
}

} // namespace app
