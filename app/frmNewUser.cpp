/*
 * Runs the contact dialog in one of three ways, chosen at first show from
 * core::gContactDialogMode: editing the logged-on user's own row, displaying values handed over
 * through the setters, or entering a new contact. For a new contact the user group, county,
 * district and school lists build on one another, each choice governing the lists after it. Saving
 * passes through ValidateEntries to an UPDATE or INSERT on CONTACTS and then closes; done() runs
 * the unload step once. The setters must be called before the first show, because their values are
 * read only then.
 */
#include "app/frmNewUser.h"

#include "app/OnFormOpen.h"
#include "app/UserGroups.h"
#include "app/Windows.h"
#include "app/frmLogon.h"
#include "app/frmMain.h"
#include "app/getRS_Counties.h"
#include "core/AppTitle.h"
#include "core/FiscalYear.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/db/Recordset.h"
#include "platform/db/TransactionGuard.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Shell.h"
#include "platform/ui/CharacterCode.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace app {

namespace {

using platform::Value;
using platform::ui::PromptIcon;

const QString Module = QStringLiteral("frmNewUser");
const QString NewUserMode = QStringLiteral("New User");
const QString EditMode = QStringLiteral("Edit");
const QString ImportContactMode = QStringLiteral("ImportContact");

// The masks of the phone and fax boxes; "\\x" is the literal x before the extension.
const QString PhoneMask = QStringLiteral("(000) 000-0000 \\x 0000;_");
const QString FaxMask = QStringLiteral("(000) 000-0000;_");
// The characters shown by the phone mask: 14 for the number and 7 for the blank, the x, another
// blank and four extension digits. The backslash and the closing ";_" are not shown.
constexpr int PhoneMaskLength = 21;
constexpr int FaxMaskLength = 14;
// Area code and number, 3 + 3 + 4 digits; ValidateEntries refuses anything shorter as incomplete.
constexpr int CompleteNumberDigits = 10;
// The boxes are never narrower than this many characters of average width.
constexpr int BoxLeastCharacters = 30;

const QString DefaultListservAddress = QStringLiteral("quil-subscribe@lists.allotrix.example");

// A QPointer turns null by itself when the dialog is deleted, so callers get null rather than a
// dangling pointer.
QPointer<frmNewUser>& sharedDialog()
{
    static QPointer<frmNewUser> dialog;
    return dialog;
}

QString textOf(const Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

void tell(const QString& text, PromptIcon icon = PromptIcon::Information)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, icon);
}

// Runs one statement of the list choices; one that fails is passed over.
void skipOnFailure(const std::function<void()>& step)
{
    try {
        step();
    } catch (const platform::errors::ProgramAborted&) {
        // Handlers are tried in order, so the abort is let through here before the general one
        // below can swallow it. Exceptions that do not derive from std::exception pass on as well.
        throw;
    } catch (const std::exception&) {
    }
}

// Fills a list from a recordset: the shown column and the code column.
void fillList(QComboBox* list, platform::db::Recordset& rows, const QString& shown, const QString& code)
{
    list->clear();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        list->addItem(textOf(rows.value(shown)), rows.value(code).toVariant());
    // Adding to an empty combo box makes its first row current, so the choice is set back to none
    // and the user has to pick one.
    list->setCurrentIndex(-1);
}

// setUserGroup keeps the code as text, hence the numeric test. Anything else gives an empty
// caption, which loadContactInformationMode takes as no group to show.
QString listCaptionOf(const Value& code)
{
    return code.isNumeric() ? UserGroups::captionOf(code.toLong()) : QString();
}

} // namespace

// Creates the dialog when there is none, which is also the case after it has closed, since done()
// clears the shared pointer.
frmNewUser& frmNewUser::sharedInstance()
{
    if (!sharedDialog())
        sharedDialog() = createWindow<frmNewUser>();
    return *sharedDialog();
}

// Creates nothing, so a caller can ask whether the shared dialog exists without bringing one up.
frmNewUser* frmNewUser::loadedSharedInstance()
{
    return sharedDialog().data();
}

frmNewUser::frmNewUser(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewUser"));
    buildControls();
}

frmNewUser::~frmNewUser() = default;

// Keeps only the ASCII digits, so the mask's brackets, blanks and x fall away: "(555) 555-0100 x
// 12" becomes "555555010012". Phone and fax are checked and saved in this form.
QString frmNewUser::digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

void frmNewUser::setContactName(const Value& value) { m_contactName = textOf(value); }
// Stays a Value, unlike its neighbours, so that a missing group remains null instead of becoming
// an empty text.
void frmNewUser::setUserGroup(const Value& value) { m_userGroup = value.isNull() ? Value() : Value(value.toString()); }
void frmNewUser::setCounty(const Value& value) { m_county = textOf(value); }
void frmNewUser::setSDist(const Value& value) { m_sdist = textOf(value); }
void frmNewUser::setSchool(const Value& value) { m_school = textOf(value); }
void frmNewUser::setPhone(const Value& value) { m_phone = textOf(value); }
void frmNewUser::setFax(const Value& value) { m_fax = textOf(value); }
void frmNewUser::setEmail(const Value& value) { m_email = textOf(value); }

// Creates the controls for all three modes at once; the load methods later choose which of them
// are shown or enabled. The signals are connected here, so list changes made during loading
// already reach the handlers.
void frmNewUser::buildControls()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(Frame1);

    auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    txtContact = static_cast<QLineEdit*>(named(new QLineEdit(Frame1), "txtContact"));
    txtContact->setMaxLength(50);
    cboUserGroup = static_cast<QComboBox*>(named(new QComboBox(Frame1), "cboUserGroup"));

    // Builds one row holding a list and a read-only box in the same place. The list is added first
    // and is therefore the page on show until showDisplayBoxes picks the other.
    auto slot = [this, &named](QComboBox*& list, const char* listName, QLineEdit*& display, const char* displayName) {
        auto* stack = new QStackedWidget(Frame1);
        list = static_cast<QComboBox*>(named(new QComboBox(stack), listName));
        display = static_cast<QLineEdit*>(named(new QLineEdit(stack), displayName));
        display->setReadOnly(true);
        // One line high, as the boxes it holds, however wide the dialog grows.
        stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        stack->addWidget(list);
        stack->addWidget(display);
        return stack;
    };
    m_countySlot = slot(cboCounty, "cboCounty", Combo1, "Combo1");
    m_districtSlot = slot(cboSDistId, "cboSDistId", Combo2, "Combo2");
    m_schoolSlot = slot(cboSchool, "cboSchool", Combo3, "Combo3");

    txtPhone = static_cast<QLineEdit*>(named(new QLineEdit(Frame1), "txtPhone"));
    // A 0 in an input mask permits a digit without requiring it, so the box accepts a partial
    // number and ValidateEntries has to count the digits.
    txtPhone->setInputMask(PhoneMask);
    txtFax = static_cast<QLineEdit*>(named(new QLineEdit(Frame1), "txtFax"));
    txtFax->setInputMask(FaxMask);
    txtEmail = static_cast<QLineEdit*>(named(new QLineEdit(Frame1), "txtEmail"));
    txtEmail->setMaxLength(100);

    Label3 = new QLabel(QStringLiteral("School District"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    form->addRow(QStringLiteral("Contact Name"), txtContact);
    form->addRow(QStringLiteral("User Group"), cboUserGroup);
    form->addRow(QStringLiteral("County"), m_countySlot);
    form->addRow(Label3, m_districtSlot);
    form->addRow(QStringLiteral("School"), m_schoolSlot);
    form->addRow(QStringLiteral("Phone"), txtPhone);
    form->addRow(QStringLiteral("Fax"), txtFax);
    form->addRow(QStringLiteral("E-Mail"), txtEmail);

    const QString listserv = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"),
        QStringLiteral("ListservAddress"), DefaultListservAddress);
    lblSubscribe = new QLabel(QStringLiteral("Join the other subscribers now on Allotrix QUIL listserv and stay informed. "
                                             "Click on the link and send a blank message."),
        this);
    lblSubscribe->setObjectName(QStringLiteral("lblSubscribe"));
    lblSubscribe->setWordWrap(true);
    // The setting goes into rich text, where an unescaped < or & would be read as markup.
    lblJoin = new QLabel(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(listserv.toHtmlEscaped()), this);
    lblJoin->setObjectName(QStringLiteral("lblJoin"));
    lblJoin->setTextFormat(Qt::RichText);
    connect(lblJoin, &QLabel::linkActivated, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("lblJoin_Click"), [this] { lblJoin_Click(); });
    });

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption), this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
        // would then press one. Here Enter moves from box to box instead.
        b->setAutoDefault(false);
        return b;
    };
    cmdSave = button("cmdSave", "&OK");
    cmdCancel = button("cmdCancel", "&Cancel");
    cmdOK = button("cmdOK", "&OK");
    // Appears only in the contact display, where loadContactInformationMode puts it in place of
    // the save and cancel buttons.
    cmdOK->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(lblSubscribe);
    layout->addWidget(lblJoin);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);

    // The four boxes that take typing go through eventFilter for their keys and focus; the
    // read-only display boxes need neither.
    for (QLineEdit* box : {txtContact, txtPhone, txtFax, txtEmail})
        box->installEventFilter(this);

    // The boxes widen to what they show or list, whenever that changes.
    for (QLineEdit* box : {txtContact, Combo1, Combo2, Combo3, txtPhone, txtFax, txtEmail})
        connect(box, &QLineEdit::textChanged, this, &frmNewUser::fitBoxes);
    for (QComboBox* list : {cboUserGroup, cboCounty, cboSDistId, cboSchool}) {
        // Makes the size hint follow the widest item at any time, which fitBoxes relies on. The
        // default policy stops adjusting after the first show, when the district and school lists
        // are still to be filled.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &frmNewUser::fitBoxes);
        connect(list->model(), &QAbstractItemModel::modelReset, this, &frmNewUser::fitBoxes);
    }
    fitBoxes();

    // This signal also fires when code changes the current row, so the load methods set off
    // cboUserGroup_Click as well as the user does.
    connect(cboUserGroup, &QComboBox::currentIndexChanged, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cboUserGroup_Click"), [this] { cboUserGroup_Click(); });
    });
    // Unlike the group list, these two listen to activated, which fires only on a user's choice.
    // Refilling or resetting them in code therefore starts no further query.
    connect(cboCounty, &QComboBox::activated, this, [this] { cboCounty_Click(); });
    connect(cboSDistId, &QComboBox::activated, this, [this] { cboSDistId_Click(); });
    connect(cmdSave, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdSave_Click"), [this] { cmdSave_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
        [this] { platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { close(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });
}

// Gives every box and list the same minimum width, the largest that one of them needs. The width
// is worked out afresh on each call, so it can shrink again when a long text is replaced by a
// short one.
void frmNewUser::fitBoxes()
{
    const QList<QLineEdit*> boxes{txtContact, Combo1, Combo2, Combo3, txtPhone, txtFax, txtEmail};
    const QList<QComboBox*> lists{cboUserGroup, cboCounty, cboSDistId, cboSchool};
    const QFontMetrics metrics(txtContact->font());
    // Room for the one-pixel cursor and for glyphs that reach beyond their own advance width;
    // without it the end of a text that just fits would scroll out of view.
    const int cursorAndBearings
        = 1 + std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
    int width = metrics.averageCharWidth() * BoxLeastCharacters;
    for (QLineEdit* box : boxes) {
        // What a line edit adds around its text: its size hint less the text it is sized for.
        const int around = box->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
        // displayText includes the mask's blanks and literals, so an empty phone box already
        // counts at full length. With a floor of 210 pixels, a box that adds 12 around a text of
        // 240 raises the width to 12 + 240 + 1 = 253, plus any bearings.
        width = std::max(width, around + metrics.horizontalAdvance(box->displayText()) + cursorAndBearings);
    }
    for (QComboBox* list : lists)
        width = std::max(width, list->sizeHint().width());
    for (QWidget* box : boxes)
        box->setMinimumWidth(width);
    for (QWidget* list : lists)
        list->setMinimumWidth(width);
}

void frmNewUser::showEvent(QShowEvent* event)
{
    // Loading comes before the base call, so the dialog is filled before it appears. The flag is
    // set first, so a later show does not load again even if this load fails.
    if (!m_loaded) {
        m_loaded = true;
        platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QDialog::showEvent(event);
}

void frmNewUser::Form_Load()
{
    // The mode is copied once. Saving, validation and unloading all test the copy, so a later
    // change of the global does not affect a dialog already loaded.
    m_mode = core::gContactDialogMode;
    if (m_mode == EditMode)
        loadUpdateMode();
    else if (m_mode == ImportContactMode)
        loadContactInformationMode();
    else
        loadNewContactMode(false);
}

// Loads the logged-on user's row for editing. The group and the place names are for display only;
// name, phone, fax and e-mail can be changed and are what saveUpdate writes.
void frmNewUser::loadUpdateMode()
{
    setWindowTitle(QStringLiteral("User Information"));
    const auto contact = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM CONTACTS WHERE id = ?"),
        {core::gGlobalParam.logonUserid});
    // With no row for this user there is nothing to edit, so the dialog loads the selection lists
    // instead, under the title "Update User".
    if (contact->eof()) {
        loadNewContactMode(true);
        return;
    }
    const auto lea = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME, SCHOOL_NAME FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                       "AND SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ?"),
        {core::gGlobalParam.ReportYear, contact->value(QStringLiteral("SCHOOL_ID")),
            contact->value(QStringLiteral("SCHOOL_DISTRICT_ID")), contact->value(QStringLiteral("COUNTY_ID"))});
    // Puts the read-only boxes over the county, district and school lists; if no LEA matches the
    // contact for the report year, they simply stay empty.
    showDisplayBoxes(true, true, true);
    cboUserGroup->setEnabled(false);
    if (!lea->eof()) {
        Combo1->setText(textOf(lea->value(QStringLiteral("COUNTY_NAME"))));
        Combo2->setText(textOf(lea->value(QStringLiteral("SCHOOL_DISTRICT_NAME"))));
        Combo3->setText(textOf(lea->value(QStringLiteral("SCHOOL_NAME"))));
    }
    txtContact->setText(textOf(contact->value(QStringLiteral("CONTACT"))));
    // saveUpdate needs the name as loaded, both to recognise a rename and to find the
    // EXPORT_FILE_INFO rows that carry it.
    OldContactName = txtContact->text();

    const QString caption = UserGroups::captionOf(core::gGlobalParam.LogonUserGroup);
    if (!caption.isEmpty()) {
        cboUserGroup->addItem(caption);
        cboUserGroup->setCurrentIndex(0);
    }

    txtPhone->setText(textOf(contact->value(QStringLiteral("PHONE"))));
    txtFax->setText(textOf(contact->value(QStringLiteral("FAX"))));
    txtEmail->setText(textOf(contact->value(QStringLiteral("EMAIL"))));
    // Brings the session's contact details in line with the row just read, even if the user then
    // cancels.
    core::gGlobalParam.UserPhone = textOf(contact->value(QStringLiteral("PHONE")));
    core::gGlobalParam.UserFax = textOf(contact->value(QStringLiteral("FAX")));
    core::gGlobalParam.UserEMail = textOf(contact->value(QStringLiteral("EMAIL")));
}

// Displays what the setters supplied and reads nothing from the database. The place names are
// filled in only when the group code has a known caption.
void frmNewUser::loadContactInformationMode()
{
    setWindowTitle(QStringLiteral("Contact Information"));
    txtContact->setText(m_contactName);
    const QString caption = listCaptionOf(m_userGroup);
    if (!caption.isEmpty()) {
        // The first item added becomes current and so runs cboUserGroup_Click, which is what
        // changes the district row's label for a SELPA.
        cboUserGroup->addItem(caption);
        cboUserGroup->setCurrentIndex(0);
        Combo1->setText(m_county);
        Combo2->setText(m_sdist);
        // A school name is shown for a charter school only; for other groups the school row keeps
        // its empty list.
        const bool charter = UserGroups::codeOf(caption) == UserGroups::CharterSchool;
        if (charter)
            Combo3->setText(m_school);
        showDisplayBoxes(true, true, charter);
    }
    cboUserGroup->setEnabled(false);
    txtPhone->setText(m_phone);
    txtFax->setText(m_fax);
    txtEmail->setText(m_email);
    // Disabling the group box blocks every field inside it in one step. The buttons are children
    // of the dialog itself, so cmdOK still works.
    Frame1->setEnabled(false);
    cmdOK->show();
    cmdSave->hide();
    cmdCancel->hide();
}

// Prepares the selection lists. With updateUser the dialog works on a copy of the session's
// context; otherwise it starts from a blank one and resets the session's form number.
void frmNewUser::loadNewContactMode(bool updateUser)
{
    if (updateUser) {
        core::gGlobalParam.CopyTo(GParam);
    } else {
        core::gGlobalParam.FormNo = 0;
        GParam = core::clsGlobalParam();
    }
    const auto counties = modMain::getRS_Counties();
    fillList(cboCounty, *counties, QStringLiteral("county"), QStringLiteral("county_id"));
    const QString caption = updateUser ? QStringLiteral("Update User") : NewUserMode;
    setWindowTitle(caption);
    core::gCurrentFormName = caption;
    // A dialog created without sharedInstance registers itself here, ahead of OnFormOpen, so
    // loadedSharedInstance can find it from then on.
    if (!sharedDialog())
        sharedDialog() = this;
    modMain::OnFormOpen(GParam);
    cboUserGroup->setCurrentIndex(-1);
    // This has to follow the reset of the group list, because that reset can run
    // cboUserGroup_Click, which enables the county list. The lists are then opened one after
    // another as choices are made.
    cboCounty->setEnabled(false);
    cboSDistId->setEnabled(false);
    cboSchool->setEnabled(false);
}

// True puts the read-only box on show, false the list. Both keep their contents while hidden.
void frmNewUser::showDisplayBoxes(bool county, bool district, bool school)
{
    m_countySlot->setCurrentWidget(county ? static_cast<QWidget*>(Combo1) : cboCounty);
    m_districtSlot->setCurrentWidget(district ? static_cast<QWidget*>(Combo2) : cboSDistId);
    m_schoolSlot->setCurrentWidget(school ? static_cast<QWidget*>(Combo3) : cboSchool);
}

QString frmNewUser::chosenGroup() const
{
    return cboUserGroup->currentIndex() < 0 ? QString() : cboUserGroup->currentText();
}

// The group decides which LEAs may be chosen, so a change of group drops the county, district and
// school choices made under the old one. Setting the index in code does not emit activated, so the
// county and district handlers stay quiet.
void frmNewUser::cboUserGroup_Click()
{
    cboCounty->setCurrentIndex(-1);
    cboSDistId->setCurrentIndex(-1);
    cboSchool->setCurrentIndex(-1);
    const qint32 group = UserGroups::codeOf(chosenGroup());
    if (group == UserGroups::CountyOffice || group == UserGroups::CharterSchool || group == UserGroups::CountyAuditor) {
        cboSDistId->setEnabled(false);
        cboSchool->setEnabled(false);
    } else {
        cboSchool->setEnabled(false);
    }
    cboCounty->setEnabled(true);
    // For a SELPA the district list is filled with LEA_TYPE 5 rows, so the row is labelled to
    // match.
    Label3->setText(group == UserGroups::Selpa ? QStringLiteral("SELPA AU") : QStringLiteral("School District"));
}

// Fills the district list for the chosen county and group. Each step runs under skipOnFailure, so
// one that fails does not keep the later steps from running.
void frmNewUser::cboCounty_Click()
{
    skipOnFailure([this] {
        cboSDistId->setCurrentIndex(-1);
        cboSDistId->setEnabled(false);
        cboSchool->setEnabled(false);
    });
    const qint32 group = UserGroups::codeOf(chosenGroup());
    // Holds one of the fixed conditions below and no user input, which is why it can be joined
    // into the SQL text; the county and the year are passed as parameters.
    QString kind;
    switch (group) {
    case UserGroups::CountyOffice:
    case UserGroups::CountyAuditor:
        kind = QStringLiteral("LEA_TYPE = 2");
        break;
    case UserGroups::CharterSchool:
        kind = QStringLiteral("LEA_TYPE IN (2, 3, 4)");
        break;
    case UserGroups::Selpa:
        kind = QStringLiteral("LEA_TYPE = 5 AND (CHARTER_TYPE = 0 OR CHARTER_TYPE IS NULL)");
        break;
    default:
        kind = QStringLiteral("LEA_TYPE = 3 AND (CHARTER_TYPE = 0 OR CHARTER_TYPE IS NULL)");
        break;
    }
    skipOnFailure([this, &kind] {
        const auto districts = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID AS district_id, SCHOOL_DISTRICT_NAME AS district, COUNTY_ID "
                           "FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND DISTRICT_TYPE <> '' AND COUNTY_ID = ? "
                           "AND FISCAL_YEAR = ? AND ")
                + kind + QStringLiteral(" ORDER BY SCHOOL_DISTRICT_NAME"),
            {cboCounty->currentData().toInt(), core::gGlobalParam.ReportYear});
        fillList(cboSDistId, *districts, QStringLiteral("district"), QStringLiteral("district_id"));
    });
    skipOnFailure([this, group] {
        if (group == UserGroups::CountyOffice || group == UserGroups::CountyAuditor) {
            // The county office first in name order is the contact's district;
            // this is no choice of a district, so the school list stays empty.
            if (cboSDistId->count() > 0)
                cboSDistId->setCurrentIndex(0);
        } else {
            // Only these groups choose a district themselves. For a county office or auditor the
            // list stays disabled on the row picked above, which saveNewContact then reads.
            cboSDistId->setEnabled(true);
        }
    });
}

void frmNewUser::cboSDistId_Click()
{
    skipOnFailure([this] {
        // Schools of the previously chosen district must go first, or one of them could be saved
        // with the new district.
        cboSchool->clear();
        cboSchool->setCurrentIndex(-1);
        cboSchool->setEnabled(false);
    });
    const qint32 group = UserGroups::codeOf(chosenGroup());
    // A SELPA contact picks no school; saveNewContact looks up the school id from the chosen row
    // instead.
    if (group == UserGroups::Selpa)
        return;
    skipOnFailure([this] {
        const auto schools = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT DISTINCT SCHOOL_ID AS school_id, SCHOOL_NAME AS school, SCHOOL_DISTRICT_ID, "
                           "CS_BA_CHARTER_FILL_BY_DIST FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND SCHOOL_DISTRICT_ID = ? "
                           "AND CS_BA_CHARTER_FILL_BY_DIST = 0 AND FISCAL_YEAR = ? AND LEA_TYPE = 4 AND CHARTER_ID = 'Y' "
                           "ORDER BY SCHOOL_NAME"),
            {cboSDistId->currentData().toInt(), core::gGlobalParam.ReportYear});
        fillList(cboSchool, *schools, QStringLiteral("school"), QStringLiteral("school_id"));
    });
    skipOnFailure([this, group] {
        // For a school district the names are loaded but the list stays disabled with no current
        // row, so saveNewContact stores 0 as the school.
        if (group != UserGroups::SchoolDistrict && group != UserGroups::CountyOffice && group != UserGroups::Selpa)
            cboSchool->setEnabled(true);
    });
}

// Checks the entries one after another and stops at the first that fails, so the user sees one
// message at a time. Nothing is written here; cmdSave_Click saves only on true.
bool frmNewUser::ValidateEntries()
{
    const QString name = txtContact->text().trimmed();
    if (name.isEmpty()) {
        tell(QStringLiteral("Contact Name cannot be blank"));
        return false;
    }
    // Reading the first character is possible because an empty name has already been turned away.
    if (name.at(0).isDigit()) {
        tell(QStringLiteral("The first letter in the Contact Name field must be a character"), PromptIcon::Critical);
        txtContact->setText(name);
        txtContact->selectAll();
        txtContact->setFocus();
        return false;
    }
    if (chosenGroup().isEmpty()) {
        tell(QStringLiteral("User Group cannot be blank "));
        cboUserGroup->setFocus();
        return false;
    }
    // Places are checked for a new contact only; when editing they are display texts and are not
    // saved.
    if (m_mode == NewUserMode) {
        if (cboCounty->currentText().isEmpty()) {
            tell(QStringLiteral("County name cannot be blank "));
            cboCounty->setFocus();
            return false;
        }
        if (cboSDistId->currentText().isEmpty()) {
            tell(QStringLiteral("District name cannot be blank "));
            cboSDistId->setFocus();
            return false;
        }
        if (UserGroups::codeOf(chosenGroup()) == UserGroups::CharterSchool && cboSchool->currentText().isEmpty()) {
            tell(QStringLiteral("School name cannot be blank "));
            cboSchool->setFocus();
            return false;
        }
    }
    const QString phone = digitsOf(txtPhone->text());
    if (phone.isEmpty()) {
        tell(QStringLiteral("Phone field cannot be blank "));
        txtPhone->setFocus();
        return false;
    }
    // A number typed without its area code, such as 555-0100, gives 7 digits and is refused.
    if (phone.size() < CompleteNumberDigits) {
        tell(QStringLiteral("Incomplete phone number"));
        return false;
    }
    const QString fax = digitsOf(txtFax->text());
    // The fax may be left empty, but once begun it must be complete.
    if (!fax.isEmpty() && fax.size() < CompleteNumberDigits) {
        tell(QStringLiteral("Incomplete FAX number"));
        return false;
    }
    if (txtEmail->text().trimmed().isEmpty()) {
        tell(QStringLiteral("E-mail field cannot be blank"));
        txtEmail->setFocus();
        return false;
    }
    if (!core::Utilities::CharacterAsciiKeyCheck(name)) {
        tell(QStringLiteral("Invalid data entry"));
        return false;
    }
    return true;
}

void frmNewUser::cmdSave_Click()
{
    if (!ValidateEntries())
        return;
    if (m_mode == NewUserMode)
        saveNewContact();
    else if (m_mode == EditMode)
        saveUpdate();
}

// Writes the edited details of the logged-on user and then carries them into the session and the
// main window's status bar.
void frmNewUser::saveUpdate()
{
    const QString name = txtContact->text().trimmed();
    const auto sameName =
        core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT CONTACT FROM CONTACTS WHERE CONTACT = ?"), {name});
    // A row with this name is a clash only if the name was really changed. Going from "main
    // office" to "Main Office" is equal after upper-casing and passes, since the row found may be
    // the user's own.
    if (!sameName->eof() && name.toUpper() != OldContactName.trimmed().toUpper()) {
        tell(QStringLiteral("Contact name already used. Please enter a different name."), PromptIcon::Critical);
        return;
    }
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    const Value id = core::gGlobalParam.logonUserid;
    // If the user's row no longer exists, nothing is written and the dialog stays open.
    if (connection.scalar(QStringLiteral("SELECT id FROM CONTACTS WHERE id = ?"), {id}).isNull())
        return;

    const QString phone = digitsOf(txtPhone->text());
    const QString fax = digitsOf(txtFax->text());
    const QString email = txtEmail->text();
    {
        // Both tables carry the contact's name, so they are updated in one transaction, committed
        // only after the second statement; otherwise export rows could end up under a name that
        // CONTACTS does not have.
        platform::db::TransactionGuard transaction(connection);
        // An empty old name would match rows with a blank CONTACT and give them to this user.
        if (!OldContactName.isEmpty()) {
            connection.execute(QStringLiteral("UPDATE EXPORT_FILE_INFO SET CONTACT = ? WHERE CONTACT = ?"),
                {name, OldContactName});
        }
        connection.execute(QStringLiteral("UPDATE CONTACTS SET CONTACT = ?, PHONE = ?, FAX = ?, EMAIL = ? WHERE id = ?"),
            {name, phone, fax, email, id});
        transaction.commit();
    }
    // The session values follow the commit, so a database error leaves them as they were.
    core::gGlobalParam.Username = name;
    core::gGlobalParam.UserPhone = phone;
    core::gGlobalParam.UserFax = fax;
    core::gGlobalParam.UserEMail = email;
    if (frmMain* main = frmMain::instance())
        main->setStatusPanelText(2, core::gGlobalParam.Username.trimmed());
    CloseContactDialog();
}

// Inserts the new contact with the ids behind the chosen list rows. A name already in CONTACTS is
// refused, whatever its case, if the query finds it.
void frmNewUser::saveNewContact()
{
    const QString name = txtContact->text().trimmed();
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    const Value existing = connection.scalar(QStringLiteral("SELECT CONTACT FROM CONTACTS WHERE CONTACT = ?"), {name});
    if (!existing.isNull() && existing.toString().toUpper() == name.toUpper()) {
        tell(QStringLiteral("Contact name already used. Please enter a different name."), PromptIcon::Critical);
        return;
    }
    const qint32 group = UserGroups::codeOf(chosenGroup());
    const Value county = cboCounty->currentData().toInt();
    const Value district = cboSDistId->currentData().toInt();
    // 0 stands for no school and is kept unless a school was chosen or the group is a SELPA.
    Value school = 0;
    if (!cboSchool->currentText().isEmpty()) {
        school = cboSchool->currentData().toInt();
    } else if (group == UserGroups::Selpa) {
        school = connection.scalar(
            QStringLiteral("SELECT SCHOOL_ID FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND SCHOOL_DISTRICT_ID = ? "
                           "AND SCHOOL_DISTRICT_NAME = ? AND COUNTY_ID = ? AND FISCAL_YEAR = ? AND LEA_TYPE = 5"),
            {district, cboSDistId->currentText(), county, core::gGlobalParam.ReportYear});
    }
    // The group is written as null when its code is 0, and phone and fax are written as bare
    // digits.
    connection.execute(
        QStringLiteral("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, "
                       "EMAIL, FISCAL_YEAR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {name, group != 0 ? Value(group) : Value::null(), county, district, school, digitsOf(txtPhone->text()),
            digitsOf(txtFax->text()), txtEmail->text().trimmed(), core::kFiscalYear});
    CloseContactDialog();
}

void frmNewUser::CloseContactDialog()
{
    // Must happen before close(), which leads to Form_Unload and the logon window; the new name is
    // then already in place. Cancel does not come this way and leaves the global unchanged.
    if (m_mode == NewUserMode)
        core::gNewContactName = txtContact->text().trimmed();
    close();
}

void frmNewUser::done(int result)
{
    // Closing by button, Escape or the close box arrives here, and the flag keeps the unload step
    // from running twice.
    if (!m_unloaded) {
        m_unloaded = true;
        platform::errors::guardSlot(Module, QStringLiteral("Form_Unload"), [this] { Form_Unload(); });
    }
    // An unloaded dialog is no longer the shared instance, even before it is deleted.
    if (sharedDialog() == this)
        sharedDialog().clear();
    QDialog::done(result);
}

void frmNewUser::Form_Unload()
{
    // A new user is taken back to a fresh logon window, except while the whole program is closing
    // its windows, when opening another would get in the way.
    if (m_mode == NewUserMode) {
        if (!unloadingAllWindows())
            createWindow<frmLogon>()->show();
        return;
    }
    if (frmMain* main = frmMain::instance())
        main->setEnabled(true);
    // Lets pending repaints and other events run before the dialog finishes closing, while clicks
    // and key presses wait in the queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmNewUser::lblJoin_Click()
{
    const QString address = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"),
        QStringLiteral("ListservAddress"), DefaultListservAddress);
    platform::Shell().openAddress(QStringLiteral("mailto:") + address);
}

// Decides on one key press in the name box; true means the key is used up and does not reach the
// box.
bool frmNewUser::contactKeyPress(int charCode)
{
    if (charCode == 13) {
        // When editing, the group list is disabled and cannot take the focus, so Enter goes on to
        // the phone box.
        if (m_mode == EditMode)
            txtPhone->setFocus();
        else if (cboUserGroup->isEnabled())
            cboUserGroup->setFocus();
        return true;
    }
    // Tab and Escape are the dialog's, as from every other box: Tab moves
    // the focus on, Escape presses Cancel.
    if (charCode == 9 || charCode == 27)
        return false;
    const bool letter = (charCode >= 'A' && charCode <= 'Z') || (charCode >= 'a' && charCode <= 'z');
    const bool digit = charCode >= '0' && charCode <= '9';
    // Letters, digits, space and backspace (8) go through. An apostrophe, for instance, has code
    // 39, fits none of these and is dropped.
    return !(letter || digit || charCode == ' ' || charCode == 8);
}

// Sees the events of the four entry boxes before they do. Returning true withholds the event from
// the box, false lets it through.
bool frmNewUser::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int charCode = platform::ui::characterCode(*static_cast<QKeyEvent*>(event));
        // A negative code means the key carries no character to judge, so the box handles it as
        // usual.
        if (charCode < 0)
            return false;
        bool consumed = false;
        if (box == txtContact) {
            platform::errors::guardSlot(Module, QStringLiteral("txtContact_KeyPress"),
                [&] { consumed = contactKeyPress(charCode); });
        } else if (charCode == 13) {
            const QString procedure = box == txtPhone ? QStringLiteral("txtPhone_KeyPress")
                : box == txtFax                       ? QStringLiteral("txtFax_KeyPress")
                                                      : QStringLiteral("txtEmail_KeyPress");
            platform::errors::guardSlot(Module, procedure, [box] { platform::ui::moveFocusToNext(box); });
            consumed = true; // the move is the Enter's whole effect here, not the dialog's default button
        }
        return consumed;
    }
    // The name box is left out, so entering it does not select its text, and typing there does not
    // replace the whole name.
    if (event->type() == QEvent::FocusIn && box != txtContact) {
        // After the focus change has settled, so a click does not undo the selection.
        QTimer::singleShot(0, box, [this, box] {
            // The masked boxes are selected over the full mask length, blanks and literals
            // included, so typing replaces the whole number from its first position.
            if (box == txtPhone)
                box->setSelection(0, PhoneMaskLength);
            else if (box == txtFax)
                box->setSelection(0, FaxMaskLength);
            else
                box->selectAll();
        });
    }
    return false;
}

} // namespace app
