/*
 * Builds the about box in code and fills it with the title and version held by the core module.
 * The constructor creates the controls, connects them and then runs Form_Load, which sets the
 * texts. The information button gathers the program's details into one text and shows it through
 * the prompter. Both the load and the click run inside guardSlot under this module's name.
 */
#include "app/frmAbout.h"

#include "core/AppTitle.h"
#include "core/FiscalYear.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/about/LibraryVersions.h"
#include "platform/component/ComponentFactory.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <zlib.h>

namespace app {

namespace {

const QString Module = QStringLiteral("frmAbout");
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    auto* publisher = new QLabel(QStringLiteral("State Department of Zerirovad"), this);
    auto* division = new QLabel(QStringLiteral("School Fiscal Services Division"), this);
    lblSplashName = new QLabel(this);
    lblSplashName->setObjectName(QStringLiteral("lblSplashName"));
    // The two labels are added to the layout without an alignment and so take its full width; the
    // text is centered within the label instead.
    lblSplashName->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // An auto-default button becomes the default while it has the focus. Switching that off keeps
    // Enter on OK.
    cmdSysInfo->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(publisher, 0, Qt::AlignCenter);
    layout->addWidget(division, 0, Qt::AlignCenter);
    layout->addWidget(lblSplashName);
    layout->addWidget(lblVersion);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    layout->addLayout(buttons);

    // OK is the default button (Enter); Esc closes the dialog as well.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdSysInfo_Click"), [this] { StartSysInfo(); });
    });
    // Must stay after the labels are created, because Form_Load writes to them.
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void frmAbout::Form_Load()
{
    QFont title = lblSplashName->font();
    title.setPointSize(24);
    lblSplashName->setFont(title);
    // The leading break leaves an empty line above the three lines of the title.
    lblSplashName->setText(LineBreak + core::GetFiscalYearLabel() + LineBreak + QStringLiteral("Allotrix") + LineBreak
        + QStringLiteral("Gatherix"));
    // The fiscal year and the program version are joined by a hyphen: year 2020 and version "5"
    // would show "Version 2020-5". systemInformation builds its version line in the same way, so
    // the two should be changed together.
    lblVersion->setText(QStringLiteral("Version ") + QString::number(core::kFiscalYear) + QLatin1Char('-')
        + core::gAppVersion);
    setWindowTitle(QStringLiteral("Allotrix Gatherix"));
}

QString frmAbout::systemInformation()
{
    // The empty strings become blank lines that set the paths apart from the heading and the
    // library versions. The values are read at each call, so the database shown is the one in use
    // at that moment.
    QStringList lines{
        QStringLiteral("Allotrix Gatherix ") + core::GetFiscalYearLabel(),
        QStringLiteral("Version ") + QString::number(core::kFiscalYear) + QLatin1Char('-') + core::gAppVersion,
        QString(),
        QStringLiteral("Program folder: ") + core::programFolder(),
        QStringLiteral("Database: ") + core::gGlobalParam.MDBFile(),
        QStringLiteral("Components: ") + platform::component::componentFolder(),
        QString(),
    };
    lines += platform::libraryVersions();
    // zlibVersion() reports the library loaded at run time, which can differ from the header
    // compiled against.
    lines += QStringLiteral("zlib ") + QLatin1String(zlibVersion());
    return lines.join(QLatin1Char('\n'));
}

void frmAbout::StartSysInfo()
{
    // The text is built again for each click.
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), systemInformation(), platform::ui::PromptIcon::None);
}

} // namespace app
