#pragma once

#include "core/clsGlobalParam.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace screens::dialogs {
class TwoListMover;
}

namespace screens::district {

struct TransferOffice;

// "County Served District Funded ADA Transfer Selection" (form 110), opened
// from the main window's screen list: a district moves the county offices of
// education that serve its district-funded ADA from the left list (every
// open county office of the state not chosen yet) to the right list (the
// offices chosen, as stored) and confirms; the confirm stores the choice with
// its certificate keys and the status row in one transaction. The printout of
// the stored choice is offered after a confirm. Closing with unconfirmed
// moves offers the confirm first.
class frmADATransfer : public QDialog {
    Q_OBJECT

public:
    explicit frmADATransfer(QWidget* parent = nullptr);
    ~frmADATransfer() override;

    // Makes and loads the dialog as the main window opens it; null when the
    // lists could not be read (the error was reported).
    static std::unique_ptr<frmADATransfer> open(QWidget* parent = nullptr);

    // Takes the screen's catalogue fields and the working context and fills
    // both lists; false when they could not be read (reported).
    bool Form_Load();
    void FillLists();

    void cmdAddNew_Click();
    void cmdCancel_Click();
    void cmdPrintTransferSelection_Click();
    void lblBELK_Click();

    // The changed flag: set by a move that moved something, cleared by a confirm.
    bool changed() const;

    // Sets the working context GParam (loading takes gGlobalParam's again).
    void GlobeParam(const core::clsGlobalParam& NewGParam);
    // The SELPA tax allocation copy's flag gSpEdTaxAllocCopyStatus, which
    // this dialog never changes.
    bool GetCopyStatus() const;

    // The text of a list entry: county id ("00"), two spaces, district id,
    // five spaces, name.
    static QString entryText(const TransferOffice& office);

    core::clsGlobalParam GParam;
    QLabel* Label3 = nullptr;
    QLabel* lblBELK = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* lstAvailableCOE = nullptr;
    QListWidget* lstSelectedCOE = nullptr;
    QPushButton* cmdLeftAll = nullptr;
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdRightAll = nullptr;
    QPushButton* cmdPrintTransferSelection = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdCancel = nullptr;
    dialogs::TwoListMover* mover = nullptr;

public slots:
    void reject() override;

protected:
    // A click on the link label opens the funding web page.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The confirm; false when the save failed (reported).
    bool confirm();
    static void addEntry(QListWidget& list, const TransferOffice& office);
};

} // namespace screens::district
