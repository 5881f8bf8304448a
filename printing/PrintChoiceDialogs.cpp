/*
 * Builds four small dialogs in which the user picks a report or a tax type by radio button. Three
 * of them hand the choice back through globals in core, together with accept or reject. In the
 * charter and block grant dialogs, 999 in gReportSelection means that nothing is chosen yet; they
 * test for it but do not store it, so it has to be there before they open. The infant funding
 * dialog differs: it calls the chosen print routine itself and stays open.
 */
#include "printing/PrintChoiceDialogs.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "printing/InfantFundingReports.h"

#include <QGroupBox>

#include <array>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace printing {

namespace {

using platform::Value;

const QString AppTitle = QString::fromLatin1(core::kAppTitle);

void askForSelection()
{
    platform::ui::prompter().message(AppTitle, QStringLiteral("Please make a selection"));
}

// Options in a frame at left, the two buttons above each other at right.
void layOut(QDialog& dialog, QGroupBox* frame, const std::vector<QRadioButton*>& options, QPushButton* top,
    QPushButton* bottom)
{
    auto* optionsLayout = new QVBoxLayout(frame);
    for (QRadioButton* option : options)
        optionsLayout->addWidget(option);
    // This column has no parent until addLayout hands it to the outer layout. Its trailing stretch
    // keeps both buttons at the top.
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(top);
    buttons->addWidget(bottom);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

QRadioButton* option(const QString& name, const QString& caption, QWidget* parent)
{
    // Radio buttons with the same parent exclude one another, so passing the dialog's frame makes
    // the options one group.
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it unasked.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmCharterPrint::frmCharterPrint(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCharterPrint"));
    setWindowTitle(QStringLiteral("Reports"));
    auto* frame = new QGroupBox(this);
    optReportOne = option(QStringLiteral("optReportOne"), QStringLiteral("ADA"), frame);
    optReportTwo = option(QStringLiteral("optReportTwo"), QStringLiteral("Multi-Track"), frame);
    optReportThree = option(QStringLiteral("optReportThree"), QStringLiteral("ADA Allocation"), frame);
    // Hidden until Form_Load finds a charter type that may use it.
    optReportThree->setVisible(false);
    cmdView = button(QStringLiteral("cmdView"), QStringLiteral("&Print"), this);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    layOut(*this, frame, {optReportOne, optReportTwo, optReportThree}, cmdView, cmdClose);

    const std::array<QRadioButton*, 3> options{optReportOne, optReportTwo, optReportThree};
    for (int i = 0; i < 3; ++i) {
        // Both globals get 1, 2 or 3 for the options from top to bottom. i is captured by value
        // because the loop has ended by the time a click arrives.
        connect(options[size_t(i)], &QRadioButton::clicked, this, [i] {
            core::gReportSelection = qint16(i + 1);
            core::gCharterReportChoice = qint16(i + 1);
        });
    }
    connect(cmdView, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(QStringLiteral("frmCharterPrint"), QStringLiteral("cmdView_Click"), [this] {
            if (core::gReportSelection == 999)
                askForSelection();
            else
                accept();
        });
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last because it may show optReportThree, which must exist by then.
    platform::errors::trap(QStringLiteral("frmCharterPrint"), QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void frmCharterPrint::Form_Load()
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    // Looks for the context's LEA as an open charter school of the report year; without a row the
    // third option stays hidden.
    auto school = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT CHARTER_TYPE FROM KIV_LEAS WHERE lea_type = 4 AND charter_id = 'Y' AND fiscal_year = ? "
                       "AND county_id = ? AND SCHOOL_DISTRICT_ID = ? AND school_id = ? AND stat_type = 'OPEN' "
                       "AND charter_type IN (1, 5, 7)"),
        {Value(g.ReportYear), Value(g.CountyID), Value(g.DistrictID), Value(g.SchoolId)});
    if (!school->eof()) {
        const qint32 type = school->value(0).toLong();
        // Types 5 and 7 get the ADA Allocation option by themselves; type 1 gets it only when the
        // form name is exactly FRMATTCSFUNDADA.
        if (type == 5 || type == 7 || (type == 1 && core::gCharterPrintFormName == u"FRMATTCSFUNDADA"))
            optReportThree->setVisible(true);
    }
    // Zero means no option clicked since loading, so a choice from an earlier showing is not taken
    // for this one. gReportSelection is left as it was.
    core::gCharterReportChoice = 0;
}

frmInfantFundingPrintChoice::frmInfantFundingPrintChoice(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfantFundingPrintChoice"));
    setWindowTitle(QStringLiteral("Infant Funding Report selection"));
    Frame1 = new QGroupBox(QStringLiteral("Select report type"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optAllocationData = option(QStringLiteral("optAllocationData"), QStringLiteral("Allocation"), Frame1);
    optTransfer = option(QStringLiteral("optTransfer"), QStringLiteral("Transfer"), Frame1);
    optJustification = option(QStringLiteral("optJustification"), QStringLiteral("Justification"), Frame1);
    cmdView = button(QStringLiteral("cmdView"), QStringLiteral("&View"), this);
    // Makes Enter act as View, which button() had ruled out by switching auto-default off.
    cmdView->setDefault(true);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Cancel"), this);
    layOut(*this, Frame1, {optAllocationData, optTransfer, optJustification}, cmdView, cmdClose);
    connect(cmdView, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(
            QStringLiteral("frmInfantFundingPrintChoice"), QStringLiteral("cmdView_Click"), [this] { cmdView_Click(); });
    });
    // Esc rejects the dialog as Cancel does.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmInfantFundingPrintChoice::cmdView_Click()
{
    // Stays null when no option is checked, which the test below relies on. The routines share one
    // signature, so a single call serves all three.
    modMain::InfantFundingRoutine print = nullptr;
    if (optAllocationData->isChecked())
        print = &modMain::PrintInfantFundingAllocationData;
    else if (optTransfer->isChecked())
        print = &modMain::PrintInfantFundingTransfer;
    else if (optJustification->isChecked())
        print = &modMain::PrintInfantFundingJustification;
    if (!print) {
        platform::ui::prompter().message(AppTitle, QStringLiteral("Please select report type"));
        return;
    }
    // The two false flags ask for a preview of a filled form; the final 1 matters only to blank
    // forms. The routines ignore the first argument, as each has its own key. The members passed
    // must be set before View is pressed.
    print(mfrmName, mdistid, mCountID, mrptYEAR, mrptPERIOD, mFiscalYearText, mPeriodText, mCountyName, mDistrictName,
        mschlid, mFormNumber, false, false, 1);
}

frmTaxSummary::frmTaxSummary(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxSummary"));
    setWindowTitle(QStringLiteral("Taxes"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optCOE = option(QStringLiteral("optCOE"), QStringLiteral("COE"), Frame1);
    optDistrict = option(QStringLiteral("optDistrict"), QStringLiteral("School District"), Frame1);
    cmdView = button(QStringLiteral("cmdView"), QStringLiteral("&Print"), this);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Cancel"), this);
    layOut(*this, Frame1, {optCOE, optDistrict}, cmdView, cmdClose);
    connect(cmdView, &QPushButton::clicked, this, [this] {
        if (optDistrict->isChecked()) {
            // The values run against the order on screen: School District stores 1, while COE, the
            // upper option, stores 0.
            core::gTaxTypeChoice = 1;
            accept();
        } else if (optCOE->isChecked()) {
            core::gTaxTypeChoice = 0;
            accept();
        } else {
            askForSelection();
        }
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // Cancel needs a value of its own, since 0 already means COE.
        core::gTaxTypeChoice = 999;
        reject();
    });
}

frmCharterBlockGrantPrint::frmCharterBlockGrantPrint(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCharterBlockGrantPrint"));
    setWindowTitle(QStringLiteral("Reports"));
    auto* frame = new QGroupBox(this);
    optReportOne = option(QStringLiteral("optReportOne"), QString(), frame);
    optReportTwo = option(QStringLiteral("optReportTwo"), QString(), frame);
    cmdView = button(QStringLiteral("cmdView"), QStringLiteral("&Print"), this);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    layOut(*this, frame, {optReportOne, optReportTwo}, cmdView, cmdClose);
    const std::array<QRadioButton*, 2> options{optReportOne, optReportTwo};
    for (int i = 0; i < 2; ++i) {
        // Stores 1 or 2, and only while a report type is set.
        connect(options[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            if (m_reportType != 0)
                core::gReportSelection = qint16(i + 1);
        });
    }
    connect(cmdView, &QPushButton::clicked, this, [this] {
        if (core::gReportSelection == 999)
            askForSelection();
        else
            accept();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

int frmCharterBlockGrantPrint::exec()
{
    // The report type must be set before this call. Type 0 shows an error and returns Rejected,
    // the same result as when the user closes the dialog.
    if (m_reportType == 0) {
        platform::ui::prompter().message(
            AppTitle, QStringLiteral("ReportType Property Must Be Set"), platform::ui::PromptIcon::Critical);
        return QDialog::Rejected;
    }
    // The constructor leaves both captions empty; they are filled here, alike for each nonzero
    // type.
    optReportOne->setText(QStringLiteral("Block Grant COE"));
    optReportTwo->setText(QStringLiteral("ADA Allocation"));
    return QDialog::exec();
}

} // namespace printing
