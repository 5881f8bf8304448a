/*
 * Lets the user choose a provider (NPS or NPA) and, on form 101, an LCI to pair with it, and hands
 * the choice back through the core globals. Each side is either picked from a directory list,
 * which fills the boxes below it, or typed after "Not listed" is ticked. The first show loads the
 * lists that suit the form number and gNpsNpaType. Adding checks the names, inserts typed entries
 * into their directory table, refuses a pair already recorded, and closes with accept. Refusals
 * show a message and leave the dialog open.
 */
#include "screens/dialogs/frmNewRecNpsNpaLci.h"

#include "app/frmSearch.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/CurrentLeaRow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace screens::dialogs {

namespace {

using platform::Value;
using platform::ui::DataCombo;

const QString Module = QStringLiteral("frmNewRecNpsNpaLci");

// The form number in gGlobalParam selects the whole behaviour: 100 takes a provider alone, 101
// takes a provider and LCI pair. Form_Load, the Enter order and cmdAddNew_Click must agree on
// these two values.
constexpr int CostPoolForm = 100;
constexpr int PairingForm = 101;

// The system's inactive-caption colour, the background of boxes that do not apply.
const QColor InactiveCaption(0xBF, 0xCD, 0xDB);

// Without a colour the box goes back to the application's own base colour, so an earlier inactive
// colour does not stick. The palette is a copy, hence the final setPalette; without it nothing
// changes on screen.
void setBackground(QLineEdit* box, const std::optional<QColor>& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour ? *colour : QApplication::palette().color(QPalette::Base));
    box->setPalette(palette);
}

QString trimmed(const QLineEdit* box) { return box->text().trimmed(); }

// One statement that adds a directory row, run on a connection of its own.
struct DirectoryInsert {
    // The values stand in params in the order of the question marks in sql; checkNewEntry builds
    // both in one loop to keep them matched.
    QString sql;
    std::vector<Value> params;
};

// Pending events are handled first, so the window is up to date before the statement runs. The
// insert goes by connection string, unlike the reads in this dialog, which are also handed the
// shared connection.
void runInsert(const DirectoryInsert& insert)
{
    QCoreApplication::processEvents();
    core::clsDataAccess access;
    access.ExecuteQuery(insert.sql, insert.params, core::gAdoUtils->ConnectionString);
}

// Answers from the record count alone, so the selected column does not matter: the callers select
// 1 or Name just to have something to return.
bool anyRow(const QString& sql, const std::vector<Value>& params)
{
    core::clsDataAccess access;
    return access.GetRecordset(sql, params, core::gConnectionString, &core::gAdoUtils->Conn())->recordCount() > 0;
}

} // namespace

// Builds the controls but reads no global and no table. The working context is read at the first
// show, so an opener can still set it after constructing the dialog.
frmNewRecNpsNpaLci::frmNewRecNpsNpaLci(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNewRecNpsNpaLci"));
    setWindowTitle(QStringLiteral("Add New Record"));
    setModal(true);
    buildControls();
}

frmNewRecNpsNpaLci::~frmNewRecNpsNpaLci() = default;

// Creates both sides with the same small factories, lays them out and connects the handlers.
// Captions that depend on the form stay empty here and are filled in by Form_Load.
void frmNewRecNpsNpaLci::buildControls()
{
    const auto label = [this](QWidget* parent, const char* name, const QString& text) {
        auto* made = new QLabel(text, parent);
        made->setObjectName(QLatin1String(name));
        made->setTextFormat(Qt::PlainText);
        return made;
    };
    // Boxes start disabled because they show the listed row; ticking "Not listed" is what opens
    // them. The length limit also cuts text set by code, so a listed address longer than 30
    // characters appears shortened. The event filter is what gives the boxes their Enter key
    // order.
    const auto box = [this](QWidget* parent, const char* name, int maxLength) {
        auto* made = new QLineEdit(parent);
        made->setObjectName(QLatin1String(name));
        made->setMaxLength(maxLength);
        made->setEnabled(false);
        made->installEventFilter(this);
        return made;
    };
    // Starts hidden. Its visibility is more than decoration: the add methods read it back to set
    // the user-added globals.
    const auto userAdded = [&](QWidget* parent, const char* name) {
        QLabel* made = label(parent, name, QStringLiteral("User Added"));
        QFont bold = made->font();
        bold.setBold(true);
        made->setFont(bold);
        made->hide();
        return made;
    };
    // The width follows a fixed 45 characters and not the longest name, so loading the rows does
    // not change the size of the dialog.
    const auto list = [this](QWidget* parent, const char* name) {
        auto* made = new DataCombo(parent);
        made->setObjectName(QLatin1String(name));
        made->setMinimumContentsLength(45);
        made->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return made;
    };

    // The provider side.
    lblNPSNPA = label(this, "lblNPSNPA", QString());
    // The caption switches between "Select..." and "Enter..." at run time; reserving a width up
    // front keeps the column from shifting when it does.
    lblNPSNPA->setMinimumWidth(lblNPSNPA->fontMetrics().horizontalAdvance(QStringLiteral("Enter NPS Name ")));
    // The list and the typed name box share one grid cell. Ticking "Not listed" swaps the page, so
    // only one of them can be seen and used at a time.
    m_providerNameSlot = new QStackedWidget(this);
    dcoNPSNPAName = list(m_providerNameSlot, "dcoNPSNPAName");
    txtName1 = box(m_providerNameSlot, "txtName1", 85);
    m_providerNameSlot->addWidget(dcoNPSNPAName);
    m_providerNameSlot->addWidget(txtName1);
    Check1 = new QCheckBox(QStringLiteral("Not listed"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    cmdFindNPaNps = new QPushButton(QStringLiteral("Find"), this);
    cmdFindNPaNps->setObjectName(QStringLiteral("cmdFindNPaNps"));
    // QDialog makes its push buttons auto-default, and Enter would then click one of them. Enter
    // is used here to move between boxes, so each button switches this off.
    cmdFindNPaNps->setAutoDefault(false);
    lblNPSNPACode = label(this, "lblNPSNPACode", QString());
    txtCode1 = box(this, "txtCode1", 20);
    txtAddress1 = box(this, "txtAddress1", 30);
    txtCity1 = box(this, "txtCity1", 20);
    txtState1 = box(this, "txtState1", 2);
    txtZip1 = box(this, "txtZip1", 10);
    lblUserAdded1 = userAdded(this, "lblUserAdded1");

    auto* provider = new QGridLayout;
    provider->addWidget(lblNPSNPA, 0, 0);
    provider->addWidget(m_providerNameSlot, 0, 1, 1, 3);
    provider->addWidget(Check1, 0, 4);
    provider->addWidget(cmdFindNPaNps, 0, 5);
    provider->addWidget(lblNPSNPACode, 1, 0);
    provider->addWidget(txtCode1, 1, 1);
    provider->addWidget(lblUserAdded1, 1, 2);
    provider->addWidget(label(this, "lblAddress1", QStringLiteral("Address")), 2, 0);
    provider->addWidget(txtAddress1, 2, 1, 1, 3);
    provider->addWidget(label(this, "lblCity1", QStringLiteral("City")), 3, 0);
    provider->addWidget(txtCity1, 3, 1);
    provider->addWidget(label(this, "lblState1", QStringLiteral("State")), 3, 2);
    provider->addWidget(txtState1, 3, 3);
    provider->addWidget(label(this, "lblZip1", QStringLiteral("Zip Code")), 3, 4);
    provider->addWidget(txtZip1, 3, 5);

    // The LCI panel.
    picLCI = new QFrame(this);
    picLCI->setObjectName(QStringLiteral("picLCI"));
    picLCI->setFrameShape(QFrame::StyledPanel);
    lblLci = label(picLCI, "lblLci", QString());
    lblLci->setMinimumWidth(lblLci->fontMetrics().horizontalAdvance(QStringLiteral("LCI State License Number ")));
    m_lciNameSlot = new QStackedWidget(picLCI);
    dcoLCIName = list(m_lciNameSlot, "dcoLCIName");
    txtName2 = box(m_lciNameSlot, "txtName2", 85);
    m_lciNameSlot->addWidget(dcoLCIName);
    m_lciNameSlot->addWidget(txtName2);
    Check2 = new QCheckBox(QStringLiteral("Not listed"), picLCI);
    Check2->setObjectName(QStringLiteral("Check2"));
    cmdFindLci = new QPushButton(QStringLiteral("Find"), picLCI);
    cmdFindLci->setObjectName(QStringLiteral("cmdFindLci"));
    cmdFindLci->setAutoDefault(false);
    txtcode2 = box(picLCI, "txtcode2", 20);
    txtAddress2 = box(picLCI, "txtAddress2", 30);
    txtCity2 = box(picLCI, "txtCity2", 20);
    txtState2 = box(picLCI, "txtState2", 2);
    txtZip2 = box(picLCI, "txtZip2", 10);
    lblUserAdded2 = userAdded(picLCI, "lblUserAdded2");

    auto* lci = new QGridLayout(picLCI);
    lci->addWidget(lblLci, 0, 0);
    lci->addWidget(m_lciNameSlot, 0, 1, 1, 3);
    lci->addWidget(Check2, 0, 4);
    lci->addWidget(cmdFindLci, 0, 5);
    lci->addWidget(label(picLCI, "lblLciCode", QStringLiteral("LCI State License Number")), 1, 0);
    lci->addWidget(txtcode2, 1, 1);
    lci->addWidget(lblUserAdded2, 1, 2);
    lci->addWidget(label(picLCI, "lblAddress2", QStringLiteral("Address")), 2, 0);
    lci->addWidget(txtAddress2, 2, 1, 1, 3);
    lci->addWidget(label(picLCI, "lblCity2", QStringLiteral("City")), 3, 0);
    lci->addWidget(txtCity2, 3, 1);
    lci->addWidget(label(picLCI, "lblState2", QStringLiteral("State")), 3, 2);
    lci->addWidget(txtState2, 3, 3);
    lci->addWidget(label(picLCI, "lblZip2", QStringLiteral("Zip Code")), 3, 4);
    lci->addWidget(txtZip2, 3, 5);

    cmdAddNew = new QPushButton(QStringLiteral("&Add Record"), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    // Enter moves between the boxes; it must never add the record on the way.
    cmdAddNew->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(provider);
    layout->addWidget(picLCI);
    layout->addLayout(buttons);
    // Ties the window to its size hint: it shrinks when Form_Load hides the LCI panel on form 100,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Wraps each handler so that it runs inside guardSlot under its own procedure name. The
    // handler is copied into the connection, and the name pointer stays valid because the callers
    // pass string literals.
    const auto guarded = [this](const char* procedure, std::function<void()> handler) {
        return [this, procedure, handler] { platform::errors::guardSlot(Module, QLatin1String(procedure), handler); };
    };
    connect(cmdAddNew, &QPushButton::clicked, this, guarded("cmdAddNew_Click", [this] { cmdAddNew_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this, guarded("cmdCancel_Click", [this] { cmdCancel_Click(); }));
    connect(cmdFindNPaNps, &QPushButton::clicked, this, guarded("cmdFindNPaNps_Click", [this] { cmdFindNPaNps_Click(); }));
    connect(cmdFindLci, &QPushButton::clicked, this, guarded("cmdFindLci_Click", [this] { cmdFindLci_Click(); }));
    // Uses clicked, so only the user's own click runs this, not a change made by code. The boxes
    // are emptied and opened or closed, Find is offered only while the list is in use, and the
    // label is hidden because it described the listed row.
    connect(Check1, &QCheckBox::clicked, this, guarded("Check1_Click", [this] {
        const bool ticked = Check1->checkState() == Qt::Checked;
        EnableNpsNpaFields(ticked);
        bNpsNpaNotListed = ticked;
        cmdFindNPaNps->setEnabled(!ticked);
        lblUserAdded1->hide();
    }));
    connect(Check2, &QCheckBox::clicked, this, guarded("Check2_Click", [this] {
        const bool ticked = Check2->checkState() == Qt::Checked;
        EnableLciFields(ticked);
        bLciNotListed = ticked;
        cmdFindLci->setEnabled(!ticked);
        lblUserAdded2->hide();
    }));
    // Two signals reach the same method. A change of text refills the boxes however it came about,
    // while activated, the user's own pick, also updates the "User Added" label.
    connect(dcoNPSNPAName, &DataCombo::textChanged, this, guarded("dcoNPSNPAName_Change", [this] { listChosen(false, false); }));
    connect(dcoNPSNPAName, &QComboBox::activated, this, guarded("dcoNPSNPAName_Click", [this] { listChosen(false, true); }));
    connect(dcoLCIName, &DataCombo::textChanged, this, guarded("dcoLCIName_Change", [this] { listChosen(true, false); }));
    connect(dcoLCIName, &QComboBox::activated, this, guarded("dcoLCIName_Click", [this] { listChosen(true, true); }));

    // Addresses and cities in proper case, states in capitals, as they are typed.
    const auto keepCase = [this](QLineEdit* edited, int mode) {
        connect(edited, &QLineEdit::textChanged, this, [this, edited, mode] {
            if (m_converting)
                return;
            // Converting rewrites the box's text, which raises textChanged again. The flag stops
            // that second call from converting once more; one flag serves the four address and
            // city boxes and both state boxes, since a conversion runs to its end before another
            // starts. Text filled in from a list is converted as well.
            m_converting = true;
            core::Utilities::ConvertTextCase(edited, mode);
            m_converting = false;
        });
    };
    for (QLineEdit* edited : {txtAddress1, txtCity1, txtAddress2, txtCity2})
        keepCase(edited, 3);
    for (QLineEdit* edited : {txtState1, txtState2})
        keepCase(edited, 1);
}

void frmNewRecNpsNpaLci::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        // Set before loading, so Form_Load runs once per dialog object, even when it fails or the
        // dialog is hidden and shown again. Loading comes before the base handler, so captions and
        // lists are ready when the window appears.
        m_loaded = true;
        platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QDialog::showEvent(event);
}

void frmNewRecNpsNpaLci::tell(const QString& message) const
{
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), message);
}

// Resets both sides to list mode and clears the user-added globals, then picks captions and rows.
// Form 100 loads the NPS list and hides the LCI panel; form 101 loads NPS or NPA by gNpsNpaType,
// plus the LCI list. For another form number no list is loaded and the provider caption stays
// empty.
void frmNewRecNpsNpaLci::Form_Load()
{
    m_providerNameSlot->setCurrentWidget(dcoNPSNPAName);
    m_lciNameSlot->setCurrentWidget(dcoLCIName);
    bNpsNpaNotListed = false;
    bLciNotListed = false;
    core::gNpsNpaUserAdded = false;
    core::gLciUserAdded = false;
    const qint32 form = core::gGlobalParam.FormNo;
    const bool school = core::gNpsNpaType == 0;
    if (form == CostPoolForm) {
        m_providerSelectCaption = QStringLiteral("Select NPS Name");
        m_providerEnterCaption = QStringLiteral("Enter NPS Name");
        lblNPSNPACode->setText(QStringLiteral("NPS Certification Code"));
        LoadNpsNpa(0);
        picLCI->hide();
    } else if (form == PairingForm) {
        if (school) {
            m_providerSelectCaption = QStringLiteral("Select NPS Name");
            m_providerEnterCaption = QStringLiteral("Enter NPS Name");
            lblNPSNPACode->setText(QStringLiteral("NPS Certification Code"));
            LoadNpsNpa(0);
        } else {
            m_providerSelectCaption = QStringLiteral("Select NPA Name");
            m_providerEnterCaption = QStringLiteral("Enter NPA Name");
            lblNPSNPACode->setText(QStringLiteral("NPA Certification Code"));
            LoadNpsNpa(1);
            // The NPA query returns no address columns, so the four address boxes are shown as not
            // applying from the start.
            paintInactive(true);
        }
        picLCI->setEnabled(true);
        m_lciSelectCaption = QStringLiteral("Select LCI Name");
        m_lciEnterCaption = QStringLiteral("Enter LCI Name");
        lblLci->setText(m_lciSelectCaption);
        LoadLci();
    }
    lblNPSNPA->setText(m_providerSelectCaption);
}

// Covers the provider's address, city, state and zip. The name and code boxes are left out because
// they apply to both provider types.
void frmNewRecNpsNpaLci::paintInactive(bool inactive)
{
    for (QLineEdit* edited : {txtAddress1, txtCity1, txtState1, txtZip1})
        setBackground(edited, inactive ? std::optional<QColor>(InactiveCaption) : std::nullopt);
}

// Both queries name their columns code and Name, so the list and listChosen can treat NPS and NPA
// alike. The rows stay in use after this method returns, as the list's row source, from which
// listChosen reads the remaining columns.
void frmNewRecNpsNpaLci::LoadNpsNpa(int iType)
{
    core::clsDataAccess access;
    QString sql;
    if (iType == 0) {
        sql = QStringLiteral("SELECT NpsCode AS code, NpsName AS Name, NpsAddress, NpsCity, NpsState, NpsZip, UserAdded"
                             " FROM KivNps");
        // The pairing form offers only NPS rows whose state is NQ in either case, or null; a row
        // with state "nq" is kept, one with "CA" is not. The condition has to be added before the
        // ORDER BY.
        if (core::gGlobalParam.FormNo == PairingForm)
            sql += QStringLiteral(" WHERE upper(NpsState) = 'NQ' OR NpsState IS NULL");
        sql += QStringLiteral(" ORDER BY NpsName");
    } else {
        sql = QStringLiteral("SELECT NpaCode AS code, NpaName AS Name, UserAdded FROM KivNpa ORDER BY NpaName");
    }
    dcoNPSNPAName->setRowSource(access.GetRecordset(sql, {}, core::gConnectionString, &core::gAdoUtils->Conn()),
        QStringLiteral("Name"), QStringLiteral("code"));
}

// Uses the same code and Name aliases as the provider lists. No state filter applies here, so LCI
// rows of every state are offered.
void frmNewRecNpsNpaLci::LoadLci()
{
    core::clsDataAccess access;
    dcoLCIName->setRowSource(access.GetRecordset(QStringLiteral("SELECT LciLicenseNumber AS code, LciName AS Name,"
                                                                " LciAddress, LciCity, LciState, LciZip, UserAdded"
                                                                " FROM KivLci ORDER BY LciName"),
                                 {}, core::gConnectionString, &core::gAdoUtils->Conn()),
        QStringLiteral("Name"), QStringLiteral("code"));
}

// Moves the row source to the row that matches the list's text and copies its columns into that
// side's boxes. Those boxes are what the add methods later read, so the code travels through them
// and not directly from the list.
void frmNewRecNpsNpaLci::listChosen(bool lciSide, bool click)
{
    DataCombo* list = lciSide ? dcoLCIName : dcoNPSNPAName;
    platform::db::Recordset* rows = list->rowSource();
    // The list has no rows until Form_Load has set its source, and on form 100 the LCI list never
    // gets one.
    if (!rows)
        return;
    // The text matches no row, for instance while a name is only partly typed. The cursor goes
    // back to the first row, if there is one, and the boxes are left as they are.
    if (!list->moveToChosenRow()) {
        if (rows->recordCount() > 0)
            rows->moveFirst();
        return;
    }
    const auto text = [rows](const char* column) { return rows->value(QLatin1String(column)).toString(); };
    if (lciSide) {
        txtcode2->setText(text("code"));
        txtAddress2->setText(text("LciAddress"));
        txtCity2->setText(text("LciCity"));
        txtState2->setText(text("LciState"));
        txtZip2->setText(text("LciZip"));
    } else {
        txtCode1->setText(text("code"));
        // Only the NPS query selects address columns. Asking the NPA rows for them would name
        // columns they do not have.
        if (core::gNpsNpaType == 0) {
            txtAddress1->setText(text("NpsAddress"));
            txtCity1->setText(text("NpsCity"));
            txtState1->setText(text("NpsState"));
            txtZip1->setText(text("NpsZip"));
        }
    }
    if (click) {
        // A null or empty flag counts as not added by a user and is tested before the conversion.
        // Rows written through this dialog carry -1 in this column.
        const Value added = rows->value(QStringLiteral("UserAdded"));
        (lciSide ? lblUserAdded2 : lblUserAdded1)->setVisible(!added.isEmptyOrNull() && added.toBool());
    }
}

// Switches the provider side between typing (true) and list (false). The boxes are emptied in both
// directions, so listed values are not taken for typed ones or the reverse. The special cases must
// follow the loop, which sets all six boxes alike.
void frmNewRecNpsNpaLci::EnableNpsNpaFields(bool bEnable)
{
    for (QLineEdit* edited : {txtName1, txtCode1, txtAddress1, txtCity1, txtState1, txtZip1}) {
        edited->setEnabled(bEnable);
        edited->clear();
    }
    paintInactive(false);
    const bool school = core::gNpsNpaType == 0;
    if (bEnable) {
        // The page is switched before the focus is set, because a box on a hidden page cannot take
        // the focus at once. It also has to be enabled already, which the loop has done.
        m_providerNameSlot->setCurrentWidget(txtName1);
        lblNPSNPA->setText(m_providerEnterCaption);
        txtName1->setFocus();
        if (school && core::gGlobalParam.FormNo == PairingForm) {
            // The same state the pairing list filters on, so an NPS added here is among the rows
            // LoadNpsNpa selects later. The box is locked but its text is still read for the
            // insert.
            txtState1->setText(QStringLiteral("NQ"));
            txtState1->setEnabled(false);
        } else if (!school) {
            // An NPA is stored with code and name only, as the column list in addPairRecord shows,
            // so the address boxes are closed again.
            for (QLineEdit* edited : {txtAddress1, txtCity1, txtState1, txtZip1})
                edited->setEnabled(false);
            paintInactive(true);
        }
    } else {
        m_providerNameSlot->setCurrentWidget(dcoNPSNPAName);
        lblNPSNPA->setText(m_providerSelectCaption);
        dcoNPSNPAName->setFocus();
        if (!school)
            paintInactive(true);
    }
}

// The LCI counterpart of EnableNpsNpaFields, without a case by provider type: an LCI has all
// address columns, and a typed one is fixed to state NQ.
void frmNewRecNpsNpaLci::EnableLciFields(bool bEnable)
{
    for (QLineEdit* edited : {txtName2, txtcode2, txtAddress2, txtCity2, txtState2, txtZip2}) {
        edited->setEnabled(bEnable);
        edited->clear();
    }
    if (bEnable) {
        m_lciNameSlot->setCurrentWidget(txtName2);
        lblLci->setText(m_lciEnterCaption);
        txtName2->setFocus();
        txtState2->setText(QStringLiteral("NQ"));
        txtState2->setEnabled(false);
    } else {
        m_lciNameSlot->setCurrentWidget(dcoLCIName);
        lblLci->setText(m_lciSelectCaption);
        dcoLCIName->setFocus();
        // The boxes were just emptied, so the list's text is emptied with them. An add without a
        // new pick is then refused as a blank LCI name.
        dcoLCIName->setText(QString());
    }
}

// The search dialog runs modally and its type follows the provider: 0 for NPS, 1 for NPA, while
// cmdFindLci_Click uses 2. An ExitMode of -1 leaves the present choice and strSearchCode
// untouched.
void frmNewRecNpsNpaLci::cmdFindNPaNps_Click()
{
    app::frmSearch search(this);
    search.SearchType = core::gNpsNpaType == 0 ? 0 : 1;
    search.exec();
    if (search.ExitMode != -1) {
        strSearchCode = search.SearchCode;
        SearchNpsNpa(strSearchCode);
    }
}

void frmNewRecNpsNpaLci::cmdFindLci_Click()
{
    app::frmSearch search(this);
    search.SearchType = 2;
    search.exec();
    if (search.ExitMode != -1) {
        strSearchCode = search.SearchCode;
        SearchLci(strSearchCode);
    }
}

// The code is compared as typed (the list's codes are values, not SQL text).
void frmNewRecNpsNpaLci::SearchNpsNpa(const QString& strCode)
{
    if (!dcoNPSNPAName->rowSource())
        return;
    // Looks among the loaded rows by their code column, not in the table. On form 101 an NPS left
    // out by the state filter is therefore not among the codes searched.
    if (!dcoNPSNPAName->setBoundText(strCode))
        tell(QStringLiteral("Certification Code not found."));
}

void frmNewRecNpsNpaLci::SearchLci(const QString& strCode)
{
    if (!dcoLCIName->rowSource())
        return;
    if (!dcoLCIName->setBoundText(strCode))
        tell(QStringLiteral("License Number not found."));
}

// Enter moves the focus round a ring within one side. For an NPS on form 100 that is name, code,
// address, city, state, zip and back to name; for an NPA it is just name and code. States locked
// to NQ are stepped over, so on form 101 city leads to zip. The key is not swallowed: the base
// class decides what is returned.
bool frmNewRecNpsNpaLci::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const bool school = core::gNpsNpaType == 0;
            const bool pairing = core::gGlobalParam.FormNo == PairingForm;
            QLineEdit* next = nullptr;
            if (watched == txtName1)
                next = txtCode1;
            else if (watched == txtCode1)
                next = school ? txtAddress1 : txtName1;
            else if (watched == txtAddress1)
                next = txtCity1;
            else if (watched == txtCity1)
                next = pairing && school ? txtZip1 : txtState1;
            else if (watched == txtState1)
                next = txtZip1;
            else if (watched == txtZip1)
                next = txtName1;
            else if (watched == txtName2)
                next = txtcode2;
            else if (watched == txtcode2)
                next = txtAddress2;
            else if (watched == txtAddress2)
                next = txtCity2;
            else if (watched == txtCity2 || watched == txtState2)
                next = txtZip2;
            else if (watched == txtZip2)
                next = txtName2;
            if (next)
                next->setFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Sends the request to the method for the form. Another form number closes with accept at once,
// without checks and without changing a global.
void frmNewRecNpsNpaLci::cmdAddNew_Click()
{
    const qint32 form = core::gGlobalParam.FormNo;
    if (form == CostPoolForm)
        addCostPoolRecord();
    else if (form == PairingForm)
        addPairRecord();
    else
        finish();
}

// The common successful end of both add methods. The result globals must be set before it is
// called, since accept closes the dialog and hands control back to the opener.
void frmNewRecNpsNpaLci::finish()
{
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    accept();
}

namespace {

// The checks and the insert of a provider or LCI typed after "Not listed".
struct NewEntry {
    // Messages for the three refusals, in the order checkNewEntry tests them.
    QString blankName, blankCode, exists;
    // These names are placed directly into the SQL text, so they must be fixed names from the
    // code. What the user typed goes in as parameters only.
    QString table, codeColumn, nameColumn;
    std::vector<std::pair<QString, QLineEdit*>> columns; // the code and name first
};

// The first refusal for a typed entry, or the insert that adds it.
std::optional<QString> checkNewEntry(const NewEntry& entry, DirectoryInsert& insert)
{
    // Relies on the order of columns: code at 0, name at 1. An entry needs at least these two.
    const QString name = entry.columns[1].second->text().trimmed();
    const QString code = entry.columns[0].second->text().trimmed();
    if (name.isEmpty())
        return entry.blankName;
    if (code.isEmpty())
        return entry.blankCode;
    // Only a row with the same code and the same name counts as existing. With code A1 and name X
    // on file, typing A1 and X is refused, while A1 and Y goes on to the insert.
    if (anyRow(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ?").arg(entry.table, entry.codeColumn, entry.nameColumn),
            {code, name}))
        return entry.exists;
    QStringList names;
    QStringList marks;
    insert.params.clear();
    // Column, mark and value are added together, which keeps the three lists in step. Optional
    // boxes left blank go in as empty text.
    for (const auto& [column, box] : entry.columns) {
        names << column;
        marks << QStringLiteral("?");
        insert.params.push_back(box->text().trimmed());
    }
    // For an NPA this gives INSERT INTO KivNpa (NpaCode, NpaName, UserAdded) VALUES (?, ?, -1).
    // The -1 marks the row as user-added, which listChosen later shows.
    insert.sql = QStringLiteral("INSERT INTO %1 (%2, UserAdded) VALUES (%3, -1)")
                     .arg(entry.table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return std::nullopt;
}

} // namespace

// Returns a provider with its full address. A typed NPS is checked and written to KivNps first,
// and a refusal returns before the insert or any global is touched.
void frmNewRecNpsNpaLci::addCostPoolRecord()
{
    const bool school = core::gNpsNpaType == 0;
    if (school && bNpsNpaNotListed) {
        DirectoryInsert insert;
        const NewEntry entry{QStringLiteral("NPS Name cannot be blank"), QStringLiteral("NPS Certification Code cannot be blank"),
            QStringLiteral("NPS Name already exists"), QStringLiteral("KivNps"), QStringLiteral("NpsCode"),
            QStringLiteral("NpsName"),
            {{QStringLiteral("NpsCode"), txtCode1}, {QStringLiteral("NpsName"), txtName1},
                {QStringLiteral("NpsAddress"), txtAddress1}, {QStringLiteral("NpsCity"), txtCity1},
                {QStringLiteral("NpsState"), txtState1}, {QStringLiteral("NpsZip"), txtZip1}}};
        if (const auto refusal = checkNewEntry(entry, insert)) {
            tell(*refusal);
            return;
        }
        runInsert(insert);
    }
    const QString name = bNpsNpaNotListed ? trimmed(txtName1) : dcoNPSNPAName->text().trimmed();
    if (!bNpsNpaNotListed && name.isEmpty()) {
        tell(QStringLiteral("NPS Name cannot be blank"));
        return;
    }
    core::gNpsNpaName = name;
    core::gNpsNpaCode = trimmed(txtCode1);
    core::gNpsNpaAddress = trimmed(txtAddress1);
    core::gNpsNpaCity = trimmed(txtCity1);
    core::gNpsNpaState = trimmed(txtState1);
    core::gNpsNpaZip = trimmed(txtZip1);
    // A listed row counts as user-added when its label shows, a typed one because the box is
    // ticked. This must be read before finish(), since isVisible() is false for every child once
    // the dialog is hidden.
    core::gNpsNpaUserAdded = lblUserAdded1->isVisible() || Check1->checkState() == Qt::Checked;
    finish();
}

// Works in stages: check typed entries, insert them, set the names, look for the pair, then return
// the rest. Both typed entries are checked before either is written, so a refused LCI does not
// leave a new provider row behind.
void frmNewRecNpsNpaLci::addPairRecord()
{
    const bool school = core::gNpsNpaType == 0;
    std::optional<DirectoryInsert> providerInsert;
    std::optional<DirectoryInsert> lciInsert;
    if (bNpsNpaNotListed) {
        DirectoryInsert insert;
        const NewEntry entry = school
            ? NewEntry{QStringLiteral("NPS Name cannot be blank"), QStringLiteral("NPS Certification Code cannot be blank"),
                  QStringLiteral("NPS Name already exists"), QStringLiteral("KivNps"), QStringLiteral("NpsCode"),
                  QStringLiteral("NpsName"),
                  {{QStringLiteral("NpsCode"), txtCode1}, {QStringLiteral("NpsName"), txtName1},
                      {QStringLiteral("NpsAddress"), txtAddress1}, {QStringLiteral("NpsCity"), txtCity1},
                      {QStringLiteral("NpsState"), txtState1}, {QStringLiteral("NpsZip"), txtZip1}}}
            : NewEntry{QStringLiteral("NPA Name cannot be blank"), QStringLiteral("NPA Certification Code cannot be blank"),
                  QStringLiteral("NPA Name already exists"), QStringLiteral("KivNpa"), QStringLiteral("NpaCode"),
                  QStringLiteral("NpaName"), {{QStringLiteral("NpaCode"), txtCode1}, {QStringLiteral("NpaName"), txtName1}}};
        if (const auto refusal = checkNewEntry(entry, insert)) {
            tell(*refusal);
            return;
        }
        providerInsert = insert;
    }
    if (bLciNotListed) {
        DirectoryInsert insert;
        const NewEntry entry{QStringLiteral("LCI Name cannot be blank"), QStringLiteral("LCI License Number cannot be blank"),
            QStringLiteral("LCI Name already exists"), QStringLiteral("KivLci"), QStringLiteral("LciLicenseNumber"),
            QStringLiteral("LciName"),
            {{QStringLiteral("LciLicenseNumber"), txtcode2}, {QStringLiteral("LciName"), txtName2},
                {QStringLiteral("LciAddress"), txtAddress2}, {QStringLiteral("LciCity"), txtCity2},
                {QStringLiteral("LciState"), txtState2}, {QStringLiteral("LciZip"), txtZip2}}};
        if (const auto refusal = checkNewEntry(entry, insert)) {
            tell(*refusal);
            return;
        }
        lciInsert = insert;
    }
    // Each side's typed row is written only if the other side has a name too. With a typed
    // provider and no LCI, lciFilled is false, nothing is inserted, and the blank LCI name is
    // refused further down.
    const bool lciFilled = !trimmed(txtName2).isEmpty() || !dcoLCIName->text().trimmed().isEmpty();
    const bool providerFilled = !trimmed(txtName1).isEmpty() || !dcoNPSNPAName->text().trimmed().isEmpty();
    if (providerInsert && lciFilled)
        runInsert(*providerInsert);
    if (lciInsert && providerFilled)
        runInsert(*lciInsert);

    if (bNpsNpaNotListed) {
        core::gNpsNpaName = txtName1->text();
    } else {
        const QString listed = dcoNPSNPAName->text().trimmed();
        if (listed.isEmpty()) {
            tell(school ? QStringLiteral("NPS Name cannot be blank") : QStringLiteral("NPA Name cannot be blank"));
            return;
        }
        core::gNpsNpaName = listed;
    }
    // On this form the provider comes back as name, code and flag only; its address globals are
    // set just by addCostPoolRecord.
    core::gNpsNpaCode = txtCode1->text();
    core::gNpsNpaUserAdded = lblUserAdded1->isVisible() || Check1->checkState() == Qt::Checked;
    if (bLciNotListed) {
        core::gLciName = trimmed(txtName2);
    } else {
        const QString listed = dcoLCIName->text().trimmed();
        if (listed.isEmpty()) {
            tell(QStringLiteral("LCI Name cannot be blank"));
            return;
        }
        // Both names have to be in the globals by now, because bSelectionExists compares with
        // gNpsNpaName and gLciName and not with the controls.
        core::gLciName = listed;
    }
    bool exists = false;
    {
        core::Utilities::ScreenMouseEnabled(false);
        setEnabled(false);
        // Turns the pointer and the dialog back on when the block ends, also when the query
        // throws. The block closes before the message is shown, so the user meets it with the
        // dialog enabled again.
        const auto restore = qScopeGuard([this] {
            core::Utilities::ScreenMouseEnabled(true);
            setEnabled(true);
        });
        exists = bSelectionExists();
    }
    if (exists) {
        tell(school ? QStringLiteral("Record already exists for this NPS & LCI combination")
                    : QStringLiteral("Record already exists for this NPA & LCI combination"));
        return;
    }
    // The remaining LCI details are stored only once the pair is known to be new.
    core::gLciLicenseNumber = trimmed(txtcode2);
    core::gLciAddress = trimmed(txtAddress2);
    core::gLciCity = trimmed(txtCity2);
    core::gLciState = trimmed(txtState2);
    core::gLciZip = trimmed(txtZip2);
    core::gLciUserAdded = lblUserAdded2->isVisible() || Check2->checkState() == Qt::Checked;
    finish();
}

// The pair about to be returned (typed names included) already recorded for
// the LEA, period and SELPA county.
bool frmNewRecNpsNpaLci::bSelectionExists() const
{
    const core::clsGlobalParam& context = core::gGlobalParam;
    const QString selpaCounty = currentLeaText(QStringLiteral("SELPA_COUNTY")).trimmed();
    // The eleven values must follow the order of the eleven question marks. A provider type other
    // than 0 is compared as 1, and the county text is turned into a number: "07" becomes 7, and
    // text that is not a number becomes 0.
    return anyRow(QStringLiteral("SELECT Name FROM SeNpsLci WHERE county_id = ? AND school_district_id = ?"
                                 " AND fiscal_year = ? AND period_id = ? AND SCHOOL_ID = ? AND Name = ? AND Code = ?"
                                 " AND LCIName = ? AND LCILicenseNumber = ? AND NpsNpaTypeID = ? AND SelpaLocation = ?"),
        {context.CountyID, context.DistrictID, context.ReportYear, context.ReportPeriod, context.SchoolId,
            core::gNpsNpaName.trimmed(), trimmed(txtCode1), core::gLciName.trimmed(), trimmed(txtcode2),
            core::gNpsNpaType == 0 ? 0 : 1, selpaCounty.isEmpty() ? Value::null() : Value(selpaCounty.toInt())});
}

// Closes with the rejected result and does not undo globals set by an earlier refused add, so the
// dialog's result is what tells a cancel from an add.
void frmNewRecNpsNpaLci::cmdCancel_Click()
{
    reject();
}

} // namespace screens::dialogs
