#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace core {
class clsGlobalParam;
}

namespace app {

// The screen-note dialog: the free-text note (MULV_FORM_NOTES) of one entry
// screen, LEA, fiscal year and period, given by its working context. For now
// it shows the stored note; keeping and deleting notes come with the dialog's
// own work.
class frmFormNote : public QDialog {
    Q_OBJECT

public:
    // The one default instance, created when none exists.
    static frmFormNote& defaultInstance();

    explicit frmFormNote(QWidget* parent = nullptr);

    // The calling screen's own working context (not a copy); the caller keeps it alive.
    core::clsGlobalParam* GParam = nullptr;

    // Brings the context's period into 1..3 (changing the caller's context)
    // and shows the note of its form code, LEA, fiscal year and period.
    void RefreshData();

    QPlainTextEdit* txtNotes = nullptr;
};

} // namespace app
