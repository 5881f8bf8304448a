#pragma once

#include <QDialog>

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace core {
class clsGlobalParam;
}
namespace platform::db {
class Recordset;
}

namespace app {

// The screen-note dialog: the one free-text note (MULV_FORM_NOTES) of an
// entry screen, LEA, fiscal year and period, given by the screen's own working
// context. A note is stored only once the screen has saved data for that LEA
// and period ("Cannot save now!" otherwise). Leaving with unsaved changes
// asks whether to save them. Opened through modMain::ShowFormNote: set
// GParam, call RefreshData, show modally.
class frmFormNote : public QDialog {
    Q_OBJECT

public:
    // The one instance, created when none exists; Close releases it.
    static frmFormNote& defaultInstance();

    explicit frmFormNote(QWidget* parent = nullptr);
    ~frmFormNote() override;

    // The calling screen's own working context (not a copy); the caller keeps it alive.
    core::clsGlobalParam* GParam = nullptr;

    // Brings the context's period into 1..3 (changing the caller's context)
    // and shows the stored note of its form code, LEA, fiscal year and period;
    // without one the box keeps its text.
    void RefreshData();

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    QPlainTextEdit* txtformnote = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

    // Every way of closing the window: unsaved changes are offered for
    // saving. The closing is refused only when that save fails: the dialog
    // then stays open with its text.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openNote();
    bool screenHasData() const;
    void storeNote(const QString& note);
    // Reads the stored note afresh and shows it as the remembered text.
    void showStoredNote();
    QString boxText() const;

    std::unique_ptr<platform::db::Recordset> rsNote;
    QString strSavedNote;
    bool m_keptOpen = false; // the last close was refused because the note could not be saved
};

} // namespace app
