#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

// The modal dialogs that choose which report of a screen to print. They
// record the choice in the print globals (core/Globals.h) and close; their
// creators print.
namespace printing {

// "Reports": the charter attendance report (ADA, multi-track, ADA
// allocation). Opening reads the school's open directory row of the working
// year (gGlobalParam) of charter type 1, 5 or 7 and shows the third option
// for types 5 and 7, and for type 1 while gCharterPrintFormName is
// "FRMATTCSFUNDADA"; it sets gCharterReportChoice to 0. An option sets
// gReportSelection and gCharterReportChoice to 1, 2 or 3. "&Print" refuses
// with "Please make a selection" while gReportSelection is 999, else closes;
// "&Close" closes, changing nothing.
class frmCharterPrint : public QDialog {
public:
    explicit frmCharterPrint(QWidget* parent = nullptr);

    QRadioButton* optReportOne = nullptr;
    QRadioButton* optReportTwo = nullptr;
    QRadioButton* optReportThree = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void Form_Load();
};

// "Infant Funding Report selection": which infant funding report to preview
// (allocation, transfer, justification) with the arguments its creator set.
// "&View" (Enter) previews the chosen report and stays open, or says "Please
// select report type"; "&Cancel" (Esc) closes.
class frmInfantFundingPrintChoice : public QDialog {
public:
    explicit frmInfantFundingPrintChoice(QWidget* parent = nullptr);

    // What the creator sets before showing the dialog; unset values stay empty or 0.
    QString mfrmName;
    qint32 mdistid = 0;
    qint32 mCountID = 0;
    qint32 mrptYEAR = 0;
    qint32 mrptPERIOD = 0;
    QString mFiscalYearText;
    QString mPeriodText;
    QString mCountyName;
    QString mDistrictName;
    qint32 mschlid = 0;
    qint16 mFormNumber = 0;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optAllocationData = nullptr;
    QRadioButton* optTransfer = nullptr;
    QRadioButton* optJustification = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void cmdView_Click();
};

// "Taxes": the tax rows to print. "&Print" sets gTaxTypeChoice to 1 for
// "School District", 0 for "COE" and closes, or says "Please make a
// selection"; "&Cancel" sets 999 and closes; the close box changes nothing.
class frmTaxSummary : public QDialog {
public:
    explicit frmTaxSummary(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optCOE = nullptr;
    QRadioButton* optDistrict = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;
};

// "Reports": a block-grant report choice (block grant COE, ADA allocation),
// which nothing in the program shows yet. Without ReportType set before it
// opens it says "ReportType Property Must Be Set" and closes; an option sets
// gReportSelection to 1 or 2; Print and Close as in frmCharterPrint.
class frmCharterBlockGrantPrint : public QDialog {
public:
    explicit frmCharterBlockGrantPrint(QWidget* parent = nullptr);

    void setReportType(qint32 type) { m_reportType = type; }
    // Shows the dialog modally, or refuses at once without a report type.
    int exec() override;

    QRadioButton* optReportOne = nullptr;
    QRadioButton* optReportTwo = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    qint32 m_reportType = 0;
};

} // namespace printing
