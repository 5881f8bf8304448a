// The class size penalty screen: its controls, opening, tabs, grade gating,
// menus, printing and closing.

#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include "app/OnFormClose.h"
#include "app/ValidateDeleteFormStatus.h"
#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/PriorYearCorrection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Shell.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"
#include "printing/PrintForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace screens::district {

namespace {

// Passed to guardSlot with each procedure name, so that an error is tied to this screen.
const QString Module = QStringLiteral("frmBRL_SD_CSP_NEW");

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

// A caption on one line: the form layout gives a wrapped label the height of
// its box only, which cuts its lines.
QLabel* heading(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// One grade letter per grade 0 to 12: 'K' kindergarten, 'L' grades 1-3,
// 'M' grades 4-8, 'H' grades 9-12.
QString servedGradeLetters(qint16 low, qint16 high)
{
    // The string is cut first at the high grade and then at the low one, so each letter left
    // stands for one served grade. Low 2 and high 5 give left(6) = "KLLLMM" and then mid(2) =
    // "LLMM": some of grades 1-3 and 4-8, but no kindergarten. A negative bound counts as 0 in the
    // cut, and a low grade above the high one leaves nothing, so no grade applies.
    static const QString letters = QStringLiteral("KLLLMMMMMHHHH");
    const QString upToHigh = letters.left(std::max(0, high + 1));
    return upToHigh.mid(std::max<int>(0, low));
}

} // namespace

// The captions double as keys: SSTabGrade_Click compares the current tab's text with them, and
// cmdtabcomb_Click finds a tab by its text. Use the constants wherever a tab is tested, or a
// change of wording would break the match.
const QString frmBRL_SD_CSP_NEW::TabKto3 = QStringLiteral("Grades K-3");
const QString frmBRL_SD_CSP_NEW::Tab4to8 = QStringLiteral("Grades 4-8");
// EnableGradeFields compares the chosen text of cboGrade with these two, so the list entries have
// to match them exactly.
const QString frmBRL_SD_CSP_NEW::Kindergarten = QStringLiteral("Kindergarten");
const QString frmBRL_SD_CSP_NEW::Grades1to3 = QStringLiteral("Grades 1-3");
const QString frmBRL_SD_CSP_NEW::FullPeriod = QStringLiteral("Full Second Period");
const QString frmBRL_SD_CSP_NEW::LessThanFull = QStringLiteral("Less than Full Second Period");

frmBRL_SD_CSP_NEW::frmBRL_SD_CSP_NEW(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBRL_SD_CSP_NEW"));
    // The controls come first because connectHandlers uses their pointers. It also means that the
    // signals sent while the tabs are being added, such as currentChanged for the first one, reach
    // no handler.
    buildControls();
    connectHandlers();
}

frmBRL_SD_CSP_NEW::~frmBRL_SD_CSP_NEW() = default;

std::unique_ptr<frmBRL_SD_CSP_NEW> frmBRL_SD_CSP_NEW::open(QWidget* parent)
{
    auto screen = std::make_unique<frmBRL_SD_CSP_NEW>(parent);
    // Loading runs under the guard and the screen is returned without a check of the result. If
    // loading stops early, m_loaded is not set, and closeEvent then lets the screen go without a
    // question or Form_Unload.
    screen->guard("Form_Load", [&screen] { screen->Form_Load(); });
    return screen;
}

void frmBRL_SD_CSP_NEW::guard(const char* procedure, const std::function<void()>& handler)
{
    // The common way into the handlers: it adds the module name, so callers give only the
    // procedure name. Handlers whose name is put together at run time call guardSlot directly, as
    // they hold a QString.
    platform::errors::guardSlot(Module, QString::fromLatin1(procedure), handler);
}

QString frmBRL_SD_CSP_NEW::currentTabCaption() const
{
    return SSTabGrade->tabText(SSTabGrade->currentIndex());
}

// --- controls ------------------------------------------------------------------

void frmBRL_SD_CSP_NEW::buildControls()
{
    resize(880, 520);
    auto* outer = new QVBoxLayout(this);
    // Has to come before the next line, which finds the menu bar by its object name among the
    // dialog's children.
    buildMenus();
    outer->setMenuBar(findChild<QMenuBar*>(QStringLiteral("menuBar")));

    // The tab chooser row: a drop-down of the tab captions, shown instead of
    // the tabs on request, with the two buttons that switch between them.
    auto* chooserRow = new QHBoxLayout;
    cmdtabcomb = new QComboBox(this);
    cmdtabcomb->setObjectName(QStringLiteral("cmdtabcomb"));
    // The drop-down and cmdTab start hidden to match the visible tab bar; cmdCombo_Click and
    // cmdTab_Click exchange the two states.
    cmdtabcomb->hide();
    cmdCombo = new QToolButton(this);
    cmdCombo->setObjectName(QStringLiteral("cmdCombo"));
    cmdCombo->setText(QStringLiteral("\u25BE"));
    cmdCombo->setToolTip(QStringLiteral("Show the list of tabs"));
    cmdTab = new QToolButton(this);
    cmdTab->setObjectName(QStringLiteral("cmdTab"));
    cmdTab->setText(QStringLiteral("\u25B4"));
    cmdTab->setToolTip(QStringLiteral("Show the tabs"));
    cmdTab->hide();
    chooserRow->addWidget(cmdtabcomb, 1);
    chooserRow->addStretch();
    chooserRow->addWidget(cmdCombo);
    chooserRow->addWidget(cmdTab);
    outer->addLayout(chooserRow);

    SSTabGrade = new QTabWidget(this);
    SSTabGrade->setObjectName(QStringLiteral("SSTabGrade"));
    // The tab pages are made without a parent, and addTab takes ownership of them. K-3 is added
    // first and so becomes the current tab.
    SSTabGrade->addTab(buildKto3Tab(), TabKto3);
    SSTabGrade->addTab(build4to8Tab(), Tab4to8);
    outer->addWidget(SSTabGrade, 1);

    // A one-pixel box without a frame that can take the focus. Form_QueryUnload moves the focus
    // here so that the box being edited loses it; the box must stay in the layout although the
    // user hardly sees it.
    tempText = new QLineEdit(this);
    tempText->setObjectName(QStringLiteral("tempText"));
    tempText->setFocusPolicy(Qt::ClickFocus);
    tempText->setFixedSize(1, 1);
    tempText->setFrame(false);
    outer->addWidget(tempText);

    buildButtonBars();
    outer->addWidget(buttonBars);
}

QWidget* frmBRL_SD_CSP_NEW::buildKto3Tab()
{
    auto* Picture1 = new QWidget;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* form = new QFormLayout(Picture1);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    cboGrade = new QComboBox(Picture1);
    cboGrade->setObjectName(QStringLiteral("cboGrade"));
    cboGrade->setMinimumContentsLength(24);
    form->addRow(heading(QStringLiteral("Select Kindergarten or Grades 1-3"), Picture1), cboGrade);
    cboFullPeriod = new QComboBox(Picture1);
    cboFullPeriod->setObjectName(QStringLiteral("cboFullPeriod"));
    cboFullPeriod->setMinimumContentsLength(28);
    form->addRow(heading(QStringLiteral("Select Full Second or Less than Full Second Period"), Picture1), cboFullPeriod);

    // The settings the three K-3 boxes share are made in one place: no negative numbers, right
    // alignment and one width. The object name matters beyond looks, as connectHandlers builds the
    // procedure names from it.
    const auto box = [Picture1](const char* name, const char* format, int digits, int decimals) {
        auto* edit = new platform::ui::GTMaskNum(Picture1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFormat(QString::fromLatin1(format));
        edit->setDigits(digits);
        edit->setDecimals(decimals);
        edit->setNegativeAllowed(false);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(110);
        return edit;
    };
    txtAVG_CLASS_ENROLL_SIZE = box("txtAVG_CLASS_ENROLL_SIZE", "#,##0", 2, 0);
    txt_NO_CLASSES_SIZE = box("txt_NO_CLASSES_SIZE", "#,##0", 4, 0);
    txt_FRACTION = box("txt_FRACTION", "#,##0.00", 1, 2);

    // A row added with one widget spans both columns of the form, which places this text as a
    // heading above the labelled box in the next row.
    form->addRow(heading(QStringLiteral("Average Class Enrollment Size (One record for each average class size.)"),
        Picture1));
    form->addRow(heading(QStringLiteral("Average Class Enrollment Size:"), Picture1), txtAVG_CLASS_ENROLL_SIZE);
    form->addRow(heading(QStringLiteral("Number of Classes of this Size"), Picture1));
    form->addRow(heading(QStringLiteral("Number of Classes of this Size:"), Picture1), txt_NO_CLASSES_SIZE);
    form->addRow(heading(QStringLiteral("Fraction of period in session"), Picture1));
    form->addRow(heading(QStringLiteral("Fraction of period in session:"), Picture1), txt_FRACTION);
    return Picture1;
}

QWidget* frmBRL_SD_CSP_NEW::build4to8Tab()
{
    auto* Picture5 = new QWidget;
    Picture5->setObjectName(QStringLiteral("Picture5"));
    auto* form = new QFormLayout(Picture5);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* lblFieldsH = heading(QStringLiteral("Computations for Grades Four through Eight"), Picture5);
    lblFieldsH->setObjectName(QStringLiteral("lblFieldsH"));
    QFont bold = lblFieldsH->font();
    bold.setBold(true);
    lblFieldsH->setFont(bold);
    form->addRow(lblFieldsH);

    const auto box = [Picture5](const char* name, const char* format, int decimals) {
        auto* edit = new platform::ui::GTMaskNum(Picture5);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFormat(QString::fromLatin1(format));
        edit->setDigits(7);
        edit->setDecimals(decimals);
        edit->setNegativeAllowed(false);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(130);
        return edit;
    };
    txt_NO_PUPILS_ENROLL = box("txt_NO_PUPILS_ENROLL", "#,##0", 0);
    txt_NO_FULLTIME_TEACHERS = box("txt_NO_FULLTIME_TEACHERS", "#,##0.0; (#,##0.0)", 1);
    form->addRow(heading(QStringLiteral("Total number of pupils enrolled"), Picture5));
    form->addRow(heading(QStringLiteral("Total number of pupils enrolled:"), Picture5), txt_NO_PUPILS_ENROLL);
    form->addRow(heading(QStringLiteral("Total number of full-time equivalent classroom teachers"), Picture5));
    form->addRow(heading(QStringLiteral("Total number of full-time equivalent classroom teachers"), Picture5),
        txt_NO_FULLTIME_TEACHERS);
    return Picture5;
}

void frmBRL_SD_CSP_NEW::buildButtonBars()
{
    // Each tab has its own bar, and the stack shows one at a time. The bars have buttons with the
    // same captions and Alt keys, such as Chec&k/Save, so a handler must work with the button of
    // its own bar: cmdSave for K-3 and cmdSave2 for 4-8.
    buttonBars = new QStackedWidget(this);
    buttonBars->setObjectName(QStringLiteral("buttonBars"));
    buttonBars->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    const auto button = [](QWidget* bar, QHBoxLayout* row, const char* name, const char* caption) {
        auto* push = new QPushButton(QString::fromLatin1(caption), bar);
        push->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit
        // box would then press one of them.
        push->setAutoDefault(false);
        row->addWidget(push);
        return push;
    };
    const auto picture = [](QWidget* bar, QHBoxLayout* row, const char* name, const QString& symbol,
                             const char* tip) {
        auto* tool = new QToolButton(bar);
        tool->setObjectName(QString::fromLatin1(name));
        tool->setText(symbol);
        tool->setToolTip(QString::fromLatin1(tip));
        row->addWidget(tool);
        return tool;
    };

    picGradKto3 = new QWidget(buttonBars);
    picGradKto3->setObjectName(QStringLiteral("picGradKto3"));
    auto* kto3 = new QHBoxLayout(picGradKto3);
    cmdAddNew = button(picGradKto3, kto3, "cmdAddNew", "Add New");
    cmdAddNew->setToolTip(QStringLiteral("Add New Record"));
    cmdDelete = button(picGradKto3, kto3, "cmdDelete", "Delete");
    cmdDelete->setToolTip(QStringLiteral("Delete Current Record"));
    cmdMoveFirst = picture(picGradKto3, kto3, "cmdMoveFirst", QStringLiteral("|<"), "Move First");
    cmdMovePrevious = picture(picGradKto3, kto3, "cmdMovePrevious", QStringLiteral("<"), "Move Previous");
    Text2 = new QLineEdit(picGradKto3);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setAlignment(Qt::AlignCenter);
    // Wide enough for a counter of four digits on both sides in the current font, plus 16 pixels
    // for the frame and margins.
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(QStringLiteral("0000 of 0000")) + 16);
    kto3->addWidget(Text2);
    cmdMoveNext = picture(picGradKto3, kto3, "cmdMoveNext", QStringLiteral(">"), "Move Next");
    cmdMoveLast = picture(picGradKto3, kto3, "cmdMoveLast", QStringLiteral(">|"), "Move Last");
    txtFIND = new platform::ui::GTMaskNum(picGradKto3);
    txtFIND->setObjectName(QStringLiteral("txtFIND"));
    txtFIND->setFormat(QStringLiteral("#0"));
    txtFIND->setDigits(2);
    txtFIND->setDecimals(0);
    txtFIND->setNegativeAllowed(false);
    txtFIND->setFixedWidth(txtFIND->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    kto3->addWidget(txtFIND);
    cmdFIND = picture(picGradKto3, kto3, "cmdFIND", QStringLiteral("Find"), "Find");
    kto3->addStretch();
    cmdSave = button(picGradKto3, kto3, "cmdSave", "&Save");
    cmdCheck = button(picGradKto3, kto3, "cmdCheck", "Chec&k/Save");
    cmdCancel = button(picGradKto3, kto3, "cmdCancel", "&Cancel");
    cmdClose = button(picGradKto3, kto3, "cmdClose", "Clos&e");
    cmdSave->setEnabled(false);
    cmdCheck->setEnabled(false);
    cmdCancel->setEnabled(false);

    picGrade4to8 = new QWidget(buttonBars);
    picGrade4to8->setObjectName(QStringLiteral("picGrade4to8"));
    auto* grades4to8 = new QHBoxLayout(picGrade4to8);
    grades4to8->addStretch();
    cmdDelete2 = button(picGrade4to8, grades4to8, "cmdDelete2", "&Delete");
    Command8 = button(picGrade4to8, grades4to8, "Command8", "Chec&k/Save");
    cmdCancel2 = button(picGrade4to8, grades4to8, "cmdCancel2", "&Cancel");
    cmdClose2 = button(picGrade4to8, grades4to8, "cmdClose2", "Clos&e");
    cmdSave2 = button(picGrade4to8, grades4to8, "cmdSave2", "&Save");
    cmdDelete2->setEnabled(false);
    Command8->setEnabled(false);
    cmdCancel2->setEnabled(false);

    // The small-schools bar is part of the screen but never shown.
    picSmallSchools = new QWidget(buttonBars);
    picSmallSchools->setObjectName(QStringLiteral("picSmallSchools"));
    auto* small = new QHBoxLayout(picSmallSchools);
    cmdSave3 = button(picSmallSchools, small, "cmdSave3", "&Add/Update School(s)");
    cmdClose3 = button(picSmallSchools, small, "cmdClose3", "Clos&e");
    cmdCancel3 = button(picSmallSchools, small, "cmdCancel3", "&Cancel");
    cmdCheckSave3 = button(picSmallSchools, small, "cmdCheckSave3", "Chec&k/Save");
    cmdDelete3 = button(picSmallSchools, small, "cmdDelete3", "&Delete");
    cmdCancel3->setEnabled(false);
    cmdCheckSave3->setEnabled(false);
    cmdDelete3->setEnabled(false);

    buttonBars->addWidget(picGradKto3);
    buttonBars->addWidget(picGrade4to8);
    buttonBars->addWidget(picSmallSchools);
    // Matches the tab that is current at the start. SSTabGrade_Click sets the bar later, but it
    // does not run for the first tab, since the signals are connected afterwards.
    buttonBars->setCurrentWidget(picGradKto3);
}

void frmBRL_SD_CSP_NEW::buildMenus()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Adds the entry to the menu and to the dialog itself, so that its shortcut belongs to this
    // window as well as to the menu. The returned pointer is kept by the caller to enable or
    // connect the entry later.
    const auto item = [this](QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    QMenu* mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile_Save = item(mnuFile, "mnuFile_Save", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile_SaveAndCheck = item(mnuFile, "mnuFile_SaveAndCheck", "Chec&k/Save", QKeySequence(Qt::CTRL | Qt::Key_K));
    QAction* mnuSep0 = mnuFile->addSeparator();
    mnuSep0->setVisible(false);
    mnuFile_ImportAscii = item(mnuFile, "mnuFile_ImportAscii", "&Import ASCII", QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuFile_ImportAscii->setVisible(false);
    mnuFile_ExportAscii = item(mnuFile, "mnuFile_ExportAscii", "Expor&t ASCII", QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuFile_ExportAscii->setVisible(false);
    mnuFile->addSeparator();
    mnuFile_Print = item(mnuFile, "mnuFile_Print", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrinterSetup = item(mnuFile, "mnuPrinterSetup", "Printer Set&up", QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuFile->addSeparator();
    mnuFile_Close = item(mnuFile, "mnuFile_Close", "Clos&e", QKeySequence(Qt::CTRL | Qt::Key_E));
    QMenu* mnuNote = menuBar->addMenu(QStringLiteral("&Note"));
    mnuNote->setObjectName(QStringLiteral("mnuNote"));
    mnuNote_Add = item(mnuNote, "mnuNote_Add", "Add &Note", QKeySequence(Qt::CTRL | Qt::Key_N));
    QMenu* mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp_Help = item(mnuHelp, "mnuHelp_Help", "&Help", QKeySequence(Qt::Key_F1));
}

void frmBRL_SD_CSP_NEW::connectHandlers()
{
    // Both helpers take a member function and run it under the guard. The procedure name is
    // captured as a bare pointer and read at each click, long after this method has returned, so
    // it must be a string literal.
    const auto click = [this](QAbstractButton* button, const char* procedure, void (frmBRL_SD_CSP_NEW::*run)()) {
        connect(button, &QAbstractButton::clicked, this, [this, procedure, run] { guard(procedure, [this, run] { (this->*run)(); }); });
    };
    const auto menu = [this](QAction* action, const char* procedure, void (frmBRL_SD_CSP_NEW::*run)()) {
        connect(action, &QAction::triggered, this, [this, procedure, run] { guard(procedure, [this, run] { (this->*run)(); }); });
    };
    menu(mnuFile_Save, "mnuFile_Save_Click", &frmBRL_SD_CSP_NEW::mnuFile_Save_Click);
    menu(mnuFile_Print, "mnuFile_Print_Click", &frmBRL_SD_CSP_NEW::mnuFile_Print_Click);
    menu(mnuPrinterSetup, "mnuPrinterSetup_Click", &frmBRL_SD_CSP_NEW::mnuPrinterSetup_Click);
    menu(mnuNote_Add, "mnuNote_Add_Click", &frmBRL_SD_CSP_NEW::mnuNote_Add_Click);
    menu(mnuHelp_Help, "mnuHelp_Help_Click", &frmBRL_SD_CSP_NEW::mnuHelp_Help_Click);
    connect(mnuFile_Close, &QAction::triggered, this, [this] { guard("mnuFile_Close_Click", [this] { close(); }); });

    click(cmdAddNew, "cmdAddNew_Click", &frmBRL_SD_CSP_NEW::cmdAddNew_Click);
    click(cmdDelete, "cmdDelete_Click", &frmBRL_SD_CSP_NEW::cmdDelete_Click);
    click(cmdMoveFirst, "cmdMoveFirst_Click", &frmBRL_SD_CSP_NEW::cmdMoveFirst_Click);
    click(cmdMovePrevious, "cmdMovePrevious_Click", &frmBRL_SD_CSP_NEW::cmdMovePrevious_Click);
    click(cmdMoveNext, "cmdMoveNext_Click", &frmBRL_SD_CSP_NEW::cmdMoveNext_Click);
    click(cmdMoveLast, "cmdMoveLast_Click", &frmBRL_SD_CSP_NEW::cmdMoveLast_Click);
    click(cmdFIND, "cmdFIND_Click", &frmBRL_SD_CSP_NEW::cmdFIND_Click);
    click(cmdSave, "cmdSave_Click", &frmBRL_SD_CSP_NEW::cmdSave_Click);
    click(cmdCancel, "cmdCancel_Click", &frmBRL_SD_CSP_NEW::cmdCancel_Click);
    click(cmdDelete2, "cmdDelete2_Click", &frmBRL_SD_CSP_NEW::cmdDelete2_Click);
    click(cmdCancel2, "cmdCancel2_Click", &frmBRL_SD_CSP_NEW::cmdCancel2_Click);
    click(cmdSave2, "cmdSave2_Click", &frmBRL_SD_CSP_NEW::cmdSave2_Click);
    click(cmdSave3, "cmdSave3_Click", &frmBRL_SD_CSP_NEW::cmdSave3_Click);
    click(cmdCombo, "cmdCombo_Click", &frmBRL_SD_CSP_NEW::cmdCombo_Click);
    click(cmdTab, "cmdTab_Click", &frmBRL_SD_CSP_NEW::cmdTab_Click);
    // The Close buttons cannot use the click helper, because close() returns a value and belongs
    // to QWidget. The procedure name is built here and captured as a QString by value, which keeps
    // it alive for later clicks.
    for (QPushButton* closer : {cmdClose, cmdClose2, cmdClose3}) {
        const QString procedure = closer->objectName() + QStringLiteral("_Click");
        connect(closer, &QPushButton::clicked, this,
            [this, procedure] { platform::errors::guardSlot(Module, procedure, [this] { close(); }); });
    }

    connect(SSTabGrade, &QTabWidget::currentChanged, this,
        [this] { guard("SSTabGrade_Click", [this] { SSTabGrade_Click(); }); });
    // The activated signal comes only from a choice by the user. The position cmdCombo_Click sets
    // in code therefore does not run cmdtabcomb_Click and cannot switch the tab.
    connect(cmdtabcomb, &QComboBox::activated, this,
        [this] { guard("cmdtabcomb_Click", [this] { cmdtabcomb_Click(); }); });
    // A list position set by code runs the list's handling too.
    connect(cboGrade, &QComboBox::currentIndexChanged, this,
        [this] { guard("cboGrade_Click", [this] { cboGrade_Click(); }); });
    connect(cboFullPeriod, &QComboBox::currentIndexChanged, this,
        [this] { guard("cboFullPeriod_Click", [this] { cboFullPeriod_Click(); }); });
    connect(txtFIND, &platform::ui::GTMaskNum::changed, this,
        [this] { guard("txtFIND_Change", [this] { txtFIND_Change(); }); });

    // The K-3 and 4-8 boxes go to different key handlers, each given the box and the key code. A
    // box added to a tab must be put into its list here and into the focus list below.
    for (platform::ui::GTMaskNum* box : {txtAVG_CLASS_ENROLL_SIZE, txt_NO_CLASSES_SIZE, txt_FRACTION}) {
        const QString name = box->objectName();
        connect(box, &platform::ui::GTMaskNum::keyPressed, this, [this, box, name](int code) {
            platform::errors::guardSlot(Module, name + QStringLiteral("_KeyPress"), [&] { kto3KeyPress(box, code); });
        });
    }
    for (platform::ui::GTMaskNum* box : {txt_NO_PUPILS_ENROLL, txt_NO_FULLTIME_TEACHERS}) {
        const QString name = box->objectName();
        connect(box, &platform::ui::GTMaskNum::keyPressed, this, [this, box, name](int code) {
            platform::errors::guardSlot(Module, name + QStringLiteral("_KeyPress"), [&] { grades4to8KeyPress(box, code); });
        });
    }
    for (platform::ui::GTMaskNum* box :
        {txtAVG_CLASS_ENROLL_SIZE, txt_NO_CLASSES_SIZE, txt_FRACTION, txt_NO_PUPILS_ENROLL, txt_NO_FULLTIME_TEACHERS}) {
        const QString name = box->objectName();
        connect(box, &platform::ui::GTMaskNum::gotFocus, this, [this, box, name] {
            platform::errors::guardSlot(Module, name + QStringLiteral("_GotFocus"), [&] { boxGotFocus(box); });
        });
        // Gaining the focus arrives as a signal of the box, but losing it is caught by
        // eventFilter, so a box without this line would skip its LostFocus handling.
        box->installEventFilter(this);
    }
    for (QPushButton* closer : {cmdClose, cmdClose2, cmdClose3})
        closer->installEventFilter(this);
}

bool frmBRL_SD_CSP_NEW::eventFilter(QObject* watched, QEvent* event)
{
    // Only the five entry boxes and the three Close buttons have this filter installed, and the
    // casts tell them apart. Once m_closing is set, losing the focus is ignored, so that taking
    // the screen down does not start the box handling again.
    if (event->type() == QEvent::FocusOut && !m_closing) {
        if (auto* box = qobject_cast<platform::ui::GTMaskNum*>(watched)) {
            platform::errors::guardSlot(
                Module, box->objectName() + QStringLiteral("_LostFocus"), [&] { boxLostFocus(box); });
        } else if (auto* closer = qobject_cast<QPushButton*>(watched)) {
            // Leaving a Close button by Tab wraps the focus round to the tabs.
            const auto* focusEvent = static_cast<QFocusEvent*>(event);
            if (focusEvent->reason() == Qt::TabFocusReason && closer->isVisible() && SSTabGrade->isEnabled())
                SSTabGrade->tabBar()->setFocus();
        }
    }
    // The event is passed on in every case; the filter only adds work and does not swallow the
    // change of focus.
    return QDialog::eventFilter(watched, event);
}

// --- opening -------------------------------------------------------------------

void frmBRL_SD_CSP_NEW::Form_Load()
{
    app::modMain::ShowWaitMsg(QStringLiteral("Processing data...  Please wait"));
    // Comes before everything that reads GParam: the window title, the form name and the served
    // grades used by EnableGradeFields.
    core::gGlobalParam.CopyTo(GParam);
    setWindowTitle(QStringList{GParam.FormDisplayName, GParam.FiscalYearText, GParam.PeriodText, GParam.CountyName,
        GParam.DistrictName}
            .join(QStringLiteral(" \\ ")));
    core::gCurrentFormName = GParam.formname;
    mnuFile_SaveAndCheck->setEnabled(false);
    // The list is emptied first, so loading again does not double its entries, and it takes its
    // texts from the tabs, which lets cmdtabcomb_Click match the two.
    cmdtabcomb->clear();
    for (int index = 0; index < SSTabGrade->count(); ++index)
        cmdtabcomb->addItem(SSTabGrade->tabText(index));
    EnableNavigation(false);
    cmdAddNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    core::Utilities::DisableControl(txt_FRACTION);
    EnableSearch(false);
    cmdSave->setEnabled(false);
    mnuFile_Save->setEnabled(false);
    txtAVG_CLASS_ENROLL_SIZE->setEnabled(false);
    txt_NO_CLASSES_SIZE->setEnabled(false);
    FillGradeLists();
    // Cleared after the lists are filled, because a change of list position made by code also runs
    // cboGrade_Click and cboFullPeriod_Click.
    bDataChanged = false;
    app::modMain::ShowWaitMsg(QString());
    EnableGradeFields();
    cboGrade->setFocus();
    // Set last, so that a load that broke off counts as not loaded. Until then closeEvent accepts
    // at once, without asking to save and without Form_Unload.
    m_loaded = true;
}

bool frmBRL_SD_CSP_NEW::EnableGradeFields()
{
    // Decides whether the current tab may be used, from the grades the district serves. With low 1
    // and high 8 the letters are "LLLMMMMM": Kindergarten is refused, while Grades 1-3 and the 4-8
    // tab are open. On the K-3 tab a period must be chosen as well, otherwise nothing applies. The
    // result tells SSTabGrade_Click whether to load the 4-8 rows.
    const QString served = servedGradeLetters(GParam.GradeEditLow, GParam.GradeEditHigh);
    if (onKto3Tab()) {
        bool applies = false;
        if (cboGrade->currentText() == Kindergarten && cboFullPeriod->currentIndex() >= 0)
            applies = served.startsWith(u'K');
        else if (cboGrade->currentText() == Grades1to3 && cboFullPeriod->currentIndex() >= 0)
            applies = served.contains(u'L');
        cmdAddNew->setEnabled(applies);
        // Add New needs only a grade group that applies, but the two boxes also need a row to
        // edit. With the counter at "0 of 0" the user can add a first record while the boxes stay
        // closed.
        const bool rowsShown = applies && Text2->text() != QLatin1String("0 of 0");
        txtAVG_CLASS_ENROLL_SIZE->setEnabled(rowsShown);
        txt_NO_CLASSES_SIZE->setEnabled(rowsShown);
        // Values left from an earlier choice are removed and the buttons that act on rows are
        // closed, so that nothing of the old grade group can be read or changed under the new one.
        if (!applies) {
            txtAVG_CLASS_ENROLL_SIZE->setValue(0);
            txt_NO_CLASSES_SIZE->setValue(0);
            txt_FRACTION->setValue(0);
            cmdDelete->setEnabled(false);
            cmdAddNew->setEnabled(false);
            EnableNavigation(false);
            txt_FRACTION->setEnabled(false);
            cmdFIND->setEnabled(false);
            Text2->clear();
        }
        for (platform::ui::GTMaskNum* box : {txtAVG_CLASS_ENROLL_SIZE, txt_NO_CLASSES_SIZE, txt_FRACTION})
            box->setBackColor(platform::ui::windowBackColor());
        return applies;
    }
    if (on4to8Tab()) {
        // One served grade from 4 to 8 is enough: low 6 and high 12 give "MMMHHHH", which opens
        // both boxes.
        const bool applies = served.contains(u'M');
        for (platform::ui::GTMaskNum* box : {txt_NO_FULLTIME_TEACHERS, txt_NO_PUPILS_ENROLL}) {
            box->setEnabled(applies);
            box->setBackColor(platform::ui::windowBackColor());
        }
        return applies;
    }
    return false;
}

// --- tabs ----------------------------------------------------------------------

void frmBRL_SD_CSP_NEW::SSTabGrade_Click()
{
    // The signal comes after the switch, so this caption, and the tab tests inside
    // EnableGradeFields, speak of the tab just opened and not the one left.
    const QString caption = currentTabCaption();
    if (caption == TabKto3) {
        FillGradeLists();
        // Restores the choices that were stored when the 4-8 tab was opened. An index of -1 means
        // nothing was chosen, so both must be 0 or more before either is set. Setting them runs
        // the list handlers through currentIndexChanged if the position changes.
        if (intSavedListIndex[0] >= 0 && intSavedListIndex[1] >= 0) {
            cboGrade->setCurrentIndex(intSavedListIndex[0]);
            cboFullPeriod->setCurrentIndex(intSavedListIndex[1]);
        }
        mnuFile_Save->setEnabled(false);
        buttonBars->setCurrentWidget(picGradKto3);
        picGrade4to8->setEnabled(false);
        picGradKto3->setEnabled(true);
        EnableGradeFields();
    } else if (caption == Tab4to8) {
        // Keeps the K-3 choices before the user comes back, since the other branch fills the lists
        // again.
        intSavedListIndex = {cboGrade->currentIndex(), cboFullPeriod->currentIndex()};
        // The rows are loaded only when the district serves a grade of this tab; otherwise both
        // ways of saving, the menu entry and cmdSave2, are closed.
        if (EnableGradeFields()) {
            mnuFile_Save->setEnabled(true);
            cmdSave2->setEnabled(true);
            LoadGradeRows(false, 0);
        } else {
            mnuFile_Save->setEnabled(false);
            cmdSave2->setEnabled(false);
        }
        buttonBars->setCurrentWidget(picGrade4to8);
        picGradKto3->setEnabled(false);
        picGrade4to8->setEnabled(true);
    }
}

void frmBRL_SD_CSP_NEW::cmdTab_Click()
{
    cmdtabcomb->hide();
    cmdTab->hide();
    cmdCombo->show();
    // Only the tab bar is hidden and shown, so the open page and its values stay as they are.
    SSTabGrade->tabBar()->show();
}

void frmBRL_SD_CSP_NEW::cmdCombo_Click()
{
    cmdtabcomb->show();
    cmdTab->show();
    cmdCombo->hide();
    SSTabGrade->tabBar()->hide();
    // The user may have switched by the tabs while the list was hidden, so its position is brought
    // up to date from the current caption.
    cmdtabcomb->setCurrentIndex(cmdtabcomb->findText(currentTabCaption()));
    // The button that had the focus is gone: the focus goes into the current
    // tab. Only here: a button that took the focus back whenever it lost it
    // would undo every click the user makes elsewhere.
    if (onKto3Tab() && cboGrade->isEnabled())
        cboGrade->setFocus();
    else if (on4to8Tab() && txt_NO_PUPILS_ENROLL->isEnabled())
        txt_NO_PUPILS_ENROLL->setFocus();
}

void frmBRL_SD_CSP_NEW::cmdtabcomb_Click()
{
    for (int index = 0; index < SSTabGrade->count(); ++index) {
        if (SSTabGrade->tabText(index) == cmdtabcomb->currentText()) {
            // Goes through the tab control, so currentChanged runs SSTabGrade_Click just as a
            // click on the tab would. Choosing the tab already open changes nothing.
            SSTabGrade->setCurrentIndex(index);
            break;
        }
    }
}

void frmBRL_SD_CSP_NEW::EnableTabs()
{
    for (int index = 0; index < SSTabGrade->count(); ++index)
        SSTabGrade->setTabEnabled(index, true);
}

void frmBRL_SD_CSP_NEW::DisableTabOptions()
{
    // Keeps the current tab enabled and closes the others: with tab 0 open, only index 1 is
    // disabled. EnableTabs undoes this.
    const int current = SSTabGrade->currentIndex();
    for (int index = 0; index < SSTabGrade->count(); ++index)
        SSTabGrade->setTabEnabled(index, index == current);
}

void frmBRL_SD_CSP_NEW::setTabSwitchEnabled(bool enabled)
{
    // The drop-down and its two buttons are a second way to change tabs, which DisableTabOptions
    // does not touch; to hold the user on one tab, both must be closed.
    cmdCombo->setEnabled(enabled);
    cmdTab->setEnabled(enabled);
    cmdtabcomb->setEnabled(enabled);
}

void frmBRL_SD_CSP_NEW::setEditMenusEnabled(bool enabled)
{
    mnuFile_Print->setEnabled(enabled);
    mnuPrinterSetup->setEnabled(enabled);
    mnuNote_Add->setEnabled(enabled);
}

// --- menus ---------------------------------------------------------------------

void frmBRL_SD_CSP_NEW::mnuFile_Save_Click()
{
    // Save has one menu entry for two tabs, so it is sent on to the handler of the tab that is
    // open.
    if (onKto3Tab())
        cmdSave_Click();
    else if (on4to8Tab())
        cmdSave2_Click();
}

void frmBRL_SD_CSP_NEW::mnuFile_Print_Click()
{
    // Only stored rows are printed; the edit state keeps this menu disabled.
    BuildSchoolSQL();
    // Reads the statement and parameters that BuildSchoolSQL has just prepared in strSQL and
    // sqlParams. Form_Unload uses the same two members through BuildDistrictSQL, so the statement
    // must be built again right before each use. This query only finds out whether there is
    // anything to print.
    const auto rows = core::gAdoUtils->getNewRecordSet(strSQL, sqlParams);
    if (rows->recordCount() > 0) {
        QString key = QStringLiteral("BRL_SD_CSP_NEW");
        printing::modMain::mPrintForm(GParam, key, false, false);
    } else {
        platform::ui::prompter().message(appTitle(), QStringLiteral("No records to print"));
    }
}

void frmBRL_SD_CSP_NEW::mnuPrinterSetup_Click() { app::modMain::ShowPrinterSetup(); }

void frmBRL_SD_CSP_NEW::mnuNote_Add_Click() { app::modMain::ShowFormNote(GParam); }

void frmBRL_SD_CSP_NEW::mnuHelp_Help_Click()
{
    if (onKto3Tab() || on4to8Tab())
        OpenHelpWebPage();
}

bool frmBRL_SD_CSP_NEW::OpenHelpWebPage()
{
    // The address comes from the settings and not from the code. A malformed one, or one with a
    // scheme other than http or https, such as a file path, opens nothing and gives no message.
    const QString address
        = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FundingWebPage"));
    // Only a web address is handed to the shell.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        platform::Shell().openAddress(url.toString());
    // The answer is true whether or not a page was opened, so it cannot be used to tell if help
    // was shown.
    return true;
}

// --- closing -------------------------------------------------------------------

void frmBRL_SD_CSP_NEW::reject() { close(); }

void frmBRL_SD_CSP_NEW::closeEvent(QCloseEvent* event)
{
    // A screen that never finished loading has nothing to save or count, so both closing steps are
    // left out.
    if (!m_loaded) {
        event->accept();
        return;
    }
    // A command that has not started when the close begins never starts:
    // the save question's wait lets it run, and it would store what the user
    // answered not to save.
    const bool mayClose = m_heldCommands.throughClose(*this, [this] {
        // Starts as true, so this lambda refuses the close only when Form_QueryUnload returned
        // false. The value is carried out by reference because the guarded handler returns
        // nothing.
        bool mayClose = true;
        guard("Form_QueryUnload", [&] { mayClose = Form_QueryUnload(); });
        return mayClose;
    });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // Set after the user has agreed and before Form_Unload. Earlier would be too soon:
    // Form_QueryUnload relies on the edited box still running its LostFocus handling. From here on
    // eventFilter ignores lost focus.
    m_closing = true;
    guard("Form_Unload", [this] { Form_Unload(); });
    // A further close event now takes the short way at the top, so Form_Unload does not record the
    // closing twice.
    m_loaded = false;
    event->accept();
}

bool frmBRL_SD_CSP_NEW::Form_QueryUnload()
{
    // Takes the focus from the box being edited, so that its LostFocus handling can run before
    // bDataChanged is tested on the next line.
    tempText->setFocus();
    if (!bDataChanged)
        return true;
    // Used for the 4-8 tab only; the K-3 tab leaves its question to AskSaveGradesKto3. The screen
    // is enabled before the question is put.
    const auto askSave = [this] {
        setEnabled(true);
        core::Utilities::Time_Process();
        return platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
            QStringLiteral("Do you want to save the data?"), platform::ui::PromptIcon::Question);
    };
    if (onKto3Tab()) {
        // A false answer keeps the screen open, and the changed mark is set again so that the next
        // attempt to close asks once more.
        if (!AskSaveGradesKto3()) {
            bDataChanged = true;
            return false;
        }
    } else if (on4to8Tab()) {
        if (askSave() == platform::ui::Answer::Yes) {
            cmdSave2_Click();
            // A Yes whose save was refused keeps the screen open with its changes still marked.
            // Any answer but Yes goes past this block, drops the changes and lets the screen
            // close.
            if (bSaveRefused) {
                bDataChanged = true;
                return false;
            }
        }
    }
    bDataChanged = false;
    bSaveRefused = false;
    return true;
}

void frmBRL_SD_CSP_NEW::Form_Unload()
{
    // The rows are counted afresh from the database, so that the count reflects what is stored
    // when the screen closes and not what the screen last showed.
    BuildDistrictSQL();
    const auto rows = core::gAdoUtils->getNewRecordSet(strSQL, sqlParams);
    // The count is capped before it is narrowed to 16 bits: 40000 rows become 32767, where a plain
    // cast would turn them into -25536.
    GParam.NumRecord = qint16(std::min(rows->recordCount(), 32767));
    // The correction is recorded while the mode is still on. The flag is global, so it is cleared
    // just after this block, whichever way it went.
    if (core::gPYCorrectionMode) {
        entry::modCOE::RecordPYCorrection(GParam.NumRecord, GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
            GParam.DistrictID, 0, qint16(GParam.FormNo), true, true);
    }
    core::gPYCorrectionMode = false;
    app::modMain::OnFormClose(GParam);
    // Comes after OnFormClose and only when no rows are left for the form.
    if (GParam.NumRecord == 0)
        app::modMain::ValidateDeleteFormStatus(GParam);
}

// --- last main record ----------------------------------------------------------

bool frmBRL_SD_CSP_NEW::GiveLastMainRecordMessage()
{
    // Answers true when exactly one main row, of grade K, O or F, is stored while the district
    // still has rows of grade S. One main row and three S rows give true; two main rows, or one
    // main row without S rows, give false. A small district is answered before the database is
    // asked.
    if (GParam.SmallDistrict)
        return false;
    // A count that cannot be read answers False: the ordinary question is asked.
    try {
        platform::db::Connection& connection = core::gAdoUtils->Conn();
        const platform::Value mainRows = connection.scalar(
            QStringLiteral("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND GRADE IN ('K', 'O', 'F')"),
            {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId});
        // The main rows are counted for one school, but the S rows below for the whole district,
        // which is why the second query has no SCHOOL_ID.
        if (mainRows.toLong() != 1)
            return false;
        const platform::Value smallRows = connection.scalar(
            QStringLiteral("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND GRADE = 'S'"),
            {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID});
        return smallRows.toLong() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace screens::district
