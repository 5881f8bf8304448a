#include "app/frmMain.h"

#include "app/Windows.h"
#include "app/frmAbout.h"
#include "app/frmLogon.h"
#include "app/frmNewUser.h"
#include "app/modMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

namespace app {

namespace {

const QString Module = QStringLiteral("frmMain");

QPointer<frmMain>& defaultWindow()
{
    static QPointer<frmMain> window;
    return window;
}

} // namespace

frmMain& frmMain::defaultInstance()
{
    if (!defaultWindow())
        defaultWindow() = createWindow<frmMain>();
    return *defaultWindow();
}

frmMain* frmMain::instance()
{
    return defaultWindow().data();
}

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QLatin1String(core::kAppTitle));
    resize(900, 600);
    for (QLabel*& panel : m_panels) {
        panel = new QLabel(this);
        statusBar()->addWidget(panel, 1);
    }
    statusBar()->setObjectName(QStringLiteral("StBarMain"));
    buildMenus();
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

frmMain::~frmMain() = default;

void frmMain::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // A closed window is unloaded: the next use loads a new default instance.
    if (event->isAccepted() && defaultWindow() == this)
        defaultWindow().clear();
}

void frmMain::Form_Load()
{
    core::gGlobalParam.CopyTo(GParam);
    setStatusPanelText(1, GParam.PeriodText);
    setStatusPanelText(2, core::gGlobalParam.Username);
}

void frmMain::buildMenus()
{
    auto addItem = [this](QMenu* menu, const QString& caption, const QString& procedure, void (frmMain::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this,
            [this, procedure, handler] { platform::errors::guardSlot(Module, procedure, [this, handler] { (this->*handler)(); }); });
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    addItem(file, QStringLiteral("Log&out"), QStringLiteral("mnuNew_Logout_Click"), &frmMain::mnuNew_Logout_Click);
    addItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuNew_Exit_Click"), &frmMain::mnuNew_Exit_Click);
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    addItem(tools, QStringLiteral("&User Information"), QStringLiteral("mnuTools_UserInfo_Click"),
        &frmMain::mnuTools_UserInfo_Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    addItem(help, QStringLiteral("&About"), QStringLiteral("mnuHelp_About_Click"), &frmMain::mnuHelp_About_Click);
}

QString frmMain::statusPanelText(int panel) const
{
    return panel >= 1 && panel <= 2 ? m_panels[panel - 1]->text() : QString();
}

void frmMain::setStatusPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= 2)
        m_panels[panel - 1]->setText(text);
}

void frmMain::mnuNew_Logout_Click()
{
    frmLogon* logon = createWindow<frmLogon>();
    logon->show();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != logon && window->isVisible())
            window->close();
    }
}

void frmMain::mnuNew_Exit_Click()
{
    modMain::ExitProgram();
}

void frmMain::mnuTools_UserInfo_Click()
{
    if (core::gGlobalParam.CountyID != GParam.CountyID) {
        platform::ui::prompter().message(QLatin1String(core::kAppTitle),
            QStringLiteral("Keep your Highlighted County to Logon County and try again."),
            platform::ui::PromptIcon::Critical);
        return;
    }
    core::gContactDialogMode = QStringLiteral("Edit");
    frmNewUser::sharedInstance().exec();
}

void frmMain::mnuHelp_About_Click()
{
    frmAbout about(this);
    about.exec();
}

} // namespace app
