#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

// The prior-year correction reason of one entry screen of the LEA in
// gGlobalParam: a reason of PY_CORRECTION_REASON and a note, kept in the
// screen's LEA_FORMS_STATUS row (FORM_NO gPYCorrectionFormNo), which Save marks
// corrected and Delete unmarks. The openers set the hand-over values
// (gPYCorrectionFormNo, gPYCorrectionNote, gPYReasonCode, gPYReasonRequired)
// first. In required mode (gPYReasonRequired) Save and Delete are disabled and
// Close saves: the dialog cannot be left through Close without a reason and a
// note. Close clears the hand-over values. Always shown modally.
class frmCORRECTION_REASON : public QDialog {
    Q_OBJECT

public:
    explicit frmCORRECTION_REASON(QWidget* parent = nullptr);

    // Creates a new dialog and shows it modally; returns once it has closed.
    static void showModal();

    // The handlers of the three buttons. Save answers whether the correction
    // was stored; Close may leave the dialog open (a failed save).
    bool cmdSave_Click();
    void cmdDelete_Click();
    void cmdClose_Click();

    // Whether a reason was picked since the dialog loaded, saved or deleted.
    bool isChanged() const { return m_changed; }

    QLabel* Label1 = nullptr;
    QComboBox* cboRCode = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtnotes = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void Form_Load();

    bool m_required = false;
    bool m_changed = false;
};

} // namespace app
