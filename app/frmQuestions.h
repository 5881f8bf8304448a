#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::db {
class Recordset;
}

namespace app {

// The certification questions ("Data modification") shown before a certified
// data file is written: the certification statement and questions of the
// logged-on user's group (gGlobalParam.LogonUserGroup), with the answers
// stored earlier for the LEA, fiscal year and period (MulvLeaNotes). OK
// requires the verification question answered Yes and a comment for every
// stored question answered Yes, then stores the answers (one row per LEA,
// year, period and note type) and sets gQuestionsCancelled to 0; Cancel (or
// Esc) stores nothing and sets it to -1. When the answers cannot be stored the
// dialog says so and stays open.
class frmQuestions : public QDialog {
    Q_OBJECT

public:
    // The one instance the certified export uses.
    static frmQuestions& defaultInstance();

    explicit frmQuestions(QWidget* parent = nullptr);
    ~frmQuestions() override;

    // The LEA being certified, set by the opener before showing.
    qint32 CtyId = 0;
    qint32 distid = 0;
    qint32 PeriodId = 0;
    qint32 YearId = 0;
    qint32 SchId = 0;
    QString SchDistName;
    QString SchName;

    // Loads the dialog afresh (Form_Load) and shows it modally. A failure
    // while loading is thrown to the opener.
    void showModal();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Closing without OK is a Cancel.
    void reject() override;

private:
    struct StoredQuestionBoxes {
        QRadioButton* yes = nullptr;
        QRadioButton* no = nullptr;
        QPlainTextEdit* comment = nullptr;
    };
    struct BlockBoxes {
        QGroupBox* frame = nullptr;
        QButtonGroup* verification = nullptr;
        std::vector<StoredQuestionBoxes> questions;
    };

    void buildBlocks();
    int blockIndexOf(qint32 group) const;
    void onStoredAnswer(int block, int question, bool yes);

    std::vector<BlockBoxes> m_blocks;
    std::unique_ptr<platform::db::Recordset> rsNotes;
    QString StoredComment[4];
    QString LoadMode;
};

} // namespace app
