/*
 * Lists the contacts of the report year and turns the chosen one into the working context of the
 * program. Form_Load reads the rows into m_contacts and stores each row's bookmark with its list
 * entry; cmdLogon_Click uses that bookmark to return to the row and fill gGlobalParam from it. The
 * recordset must therefore stay open and unchanged in order while the list is shown. Controls are
 * built before loading, because loading writes into them.
 */
#include "app/frmLogon.h"

#include "app/LogonContext.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmNewUser.h"
#include "app/frmUpdateCDS.h"
#include "app/modMain.h"
#include "core/AppTitle.h"
#include "core/FiscalYear.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

namespace {

const QString Module = QStringLiteral("frmLogon");
const QString LineBreak = QStringLiteral("\r\n");

// The contacts that can log on, with the county of their LEA directory rows.
const QString ContactQuery = QStringLiteral(
    "SELECT DISTINCT KIV_LEAS.COUNTY_NAME AS COUNTY, KIV_LEAS.COUNTY_ID AS COUNTY_ID, CONTACTS.id AS id, "
    "CONTACTS.CONTACT AS CONTACT, CONTACTS.SCHOOL_DISTRICT_ID AS SCHOOL_DISTRICT_ID, CONTACTS.PHONE AS PHONE, "
    "CONTACTS.FAX AS FAX, CONTACTS.EMAIL AS EMAIL, CONTACTS.SCHOOL_ID AS SCHOOL_ID, "
    "CONTACTS.USER_GROUP AS USER_GROUP "
    "FROM CONTACTS INNER JOIN KIV_LEAS ON CONTACTS.COUNTY_ID = KIV_LEAS.COUNTY_ID "
    "WHERE KIV_LEAS.FISCAL_YEAR = ? ORDER BY CONTACTS.CONTACT");

} // namespace

frmLogon::frmLogon(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogon"));
    setWindowTitle(QStringLiteral("Logon"));
    buildControls();
    platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

// Defined here because destroying m_contacts needs the complete Recordset type, which the header
// only declares.
frmLogon::~frmLogon() = default;

void frmLogon::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn Esc into reject and hide the window. Accepting the event ends it here;
    // other keys go on, so Enter still presses the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmLogon::buildControls()
{
    auto* agency = new QLabel(QStringLiteral("State Department of Zerirovad"), this);
    auto* division = new QLabel(QStringLiteral("School Fiscal Services Division"), this);
    lblSplashName = new QLabel(this);
    lblSplashName->setObjectName(QStringLiteral("lblSplashName"));
    lblSplashName->setAlignment(Qt::AlignCenter);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(QStringLiteral("Please Select User:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    dcmUser = new QComboBox(this);
    dcmUser->setObjectName(QStringLiteral("dcmUser"));
    dcmUser->setMinimumWidth(280);
    Label2->setBuddy(dcmUser);

    auto makeButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setObjectName(QLatin1String(name));
        // Without this a focused button would take over the default role; as it is, Enter means
        // Logon from any of the four.
        button->setAutoDefault(false);
        return button;
    };
    cmdLogon = makeButton("cmdLogon", "&Logon");
    cmdNewUser = makeButton("cmdNewUser", "&New User");
    cmdGetLatest = makeButton("cmdGetLatest", "&Get Latest");
    cmdExit = makeButton("cmdExit", "E&xit");
    cmdLogon->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(agency, 0, Qt::AlignCenter);
    layout->addWidget(division, 0, Qt::AlignCenter);
    layout->addWidget(lblSplashName);
    layout->addWidget(lblVersion);
    layout->addSpacing(12);
    layout->addWidget(Label2);
    layout->addWidget(dcmUser);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdLogon, cmdNewUser, cmdGetLatest, cmdExit})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(cmdLogon, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdLogon_Click"), [this] { cmdLogon_Click(); }); });
    connect(cmdNewUser, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdNewUser_Click"), [this] { cmdNewUser_Click(); });
    });
    connect(cmdGetLatest, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdGetLatest_Click"), [this] { cmdGetLatest_Click(); });
    });
    connect(cmdExit, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdExit_Click"), [this] { cmdExit_Click(); }); });
}

void frmLogon::Form_Load()
{
    m_contacts = core::gAdoUtils->getNewRecordSet(ContactQuery, {core::gGlobalParam.ReportYear});
    dcmUser->clear();
    // The bookmark kept as item data identifies the row, so two contacts with the same name remain
    // separate choices.
    for (m_contacts->moveFirst(); !m_contacts->eof(); m_contacts->moveNext())
        dcmUser->addItem(m_contacts->value(QStringLiteral("CONTACT")).toString(), m_contacts->bookmark());
    // A combo box makes its first entry current when it is filled. Clearing that forces a
    // deliberate choice, which cmdLogon_Click checks for.
    dcmUser->setCurrentIndex(-1);

    const QString newContact = core::gNewContactName.trimmed();
    if (!newContact.isEmpty()) {
        // The match ignores letter case but needs the whole name: "new clerk" finds "New Clerk",
        // "clerk" does not. Without a match findText gives -1, which leaves nothing selected.
        dcmUser->setCurrentIndex(dcmUser->findText(newContact, Qt::MatchFixedString));
        // Used up here, so the next logon window does not preselect the same contact again.
        core::gNewContactName.clear();
    }

    QFont title = lblSplashName->font();
    title.setPointSize(24);
    lblSplashName->setFont(title);
    lblSplashName->setText(LineBreak + core::GetFiscalYearLabel() + LineBreak + QStringLiteral("Allotrix") + LineBreak
        + QStringLiteral("Gatherix"));
    lblVersion->setText(QStringLiteral("Version ") + QString::number(core::kFiscalYear) + QLatin1Char('-')
        + core::gAppVersion);
}

QString frmLogon::getDistrictName(const platform::Value& distid) const
{
    // The app:: prefix is needed: a plain call would find this member function, which hides the
    // free function of the same name.
    return app::getDistrictName(core::gGlobalParam, distid);
}

void frmLogon::cmdLogon_Click()
{
    // Also covers a load that did not get as far as opening the recordset, when m_contacts is
    // still null.
    if (dcmUser->currentIndex() < 0 || !m_contacts) {
        platform::ui::prompter().message(QLatin1String(core::kAppTitle), QStringLiteral("Please select Username"),
            platform::ui::PromptIcon::Information);
        dcmUser->setFocus();
        return;
    }
    // Filling the list left the cursor behind the last row, so it must be moved back to the chosen
    // one before the row is read.
    m_contacts->setBookmark(dcmUser->currentData().toInt());
    // Must come before the main window is requested: loading that window reads the user group and
    // copies gGlobalParam into its own context.
    fillLogonContext(core::gGlobalParam, *m_contacts);

    frmMain& main = frmMain::defaultInstance();
    // After this call only the local reference is used and no member of this window, which the
    // close unloads.
    close();
    main.show();
}

void frmLogon::cmdNewUser_Click()
{
    // Set before the dialog is obtained, so the mode is in place whenever the dialog reads it.
    core::gContactDialogMode = QStringLiteral("New User");
    frmNewUser& dialog = frmNewUser::sharedInstance();
    close();
    dialog.show();
}

void frmLogon::cmdGetLatest_Click()
{
    // Runs modally and is gone on return. The contact list is not read again, so it keeps the rows
    // found when this window was loaded.
    frmUpdateCDS refresh(this);
    refresh.exec();
}

void frmLogon::cmdExit_Click()
{
    modMain::ExitProgram();
}

} // namespace app
