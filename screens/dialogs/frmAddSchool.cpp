/*
 * Offers the schools of one necessary small school form and leaves the chosen school's id in a
 * core global for the opener. The first show runs Form_Load, which either fills the list or sets
 * one of two refusal flags; the first activation after that reports the refusal and closes the
 * dialog. Adding checks the opener's table for an existing row before it accepts. The opener must
 * set GParam and the globals gAddSchoolType and gNewRecTableName beforehand, since the loading and
 * the duplicate check read them.
 */
#include "screens/dialogs/frmAddSchool.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "entry/SchoolList.h"
#include "platform/db/DbError.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace screens::dialogs {

namespace {

using platform::Value;

const QString Module = QStringLiteral("frmAddSchool");

// The necessary small school ADA form of each kind.
struct SchoolKind {
    qint16 kind;
    const char* table;
    qint32 formNo;
    const char* noData;
    const char* notPassed;
};

// One row ties a kind to the table its schools are listed from, the form number its edit check
// status is stored under, and its two refusal texts. A new kind needs a row here, otherwise kindOf
// finds nothing and the dialog just closes.
constexpr SchoolKind SchoolKinds[] = {
    {1, "BRL_SD_NSES_ADA", 111, "You must have data in Necessary Small Elementary School - ADA",
        "Necessary Small Elementary School - ADA has not passed the edit check process.\nRecord cannot be added."},
    {2, "BRL_SD_NSHS_ADA", 112, "You must have data in Necessary Small High School - ADA",
        "Necessary Small High School - ADA has not passed the edit check process.\n Record cannot be added."},
    {3, "BRL_SD_NSCHS_ADA", 110, "You must have data in New Necessary Small Continuation High School - ADA",
        "New Necessary Small Continuation High School - ADA has not passed the edit check process.\n"
        " Record cannot be added."},
};

// The result points into the static table, so it stays valid; nullptr means an unknown kind, and
// callers have to test for it.
const SchoolKind* kindOf(qint16 kind)
{
    for (const SchoolKind& known : SchoolKinds) {
        if (known.kind == kind)
            return &known;
    }
    return nullptr;
}

// Passed: records saved, no errors, checked no earlier than last changed.
// A Null in any of these counts as not passed.
bool passedEditCheck(platform::db::Recordset& status)
{
    // A form without a status row has never been recorded as checked and is refused.
    if (status.recordCount() < 1)
        return false;
    status.moveFirst();
    const Value records = status.value(QStringLiteral("NUM_RECORD"));
    const Value errors = status.value(QStringLiteral("NUM_ERROR"));
    const Value checked = status.value(QStringLiteral("LAST_EDIT_CHECK_DATE"));
    const Value modified = status.value(QStringLiteral("LAST_MODIFIED_DATE"));
    if (records.isEmptyOrNull() || errors.isEmptyOrNull() || checked.isEmptyOrNull() || modified.isEmptyOrNull())
        return false;
    // Equal times pass: 5 records, 0 errors, checked 10:00 and changed 10:00 is accepted, while a
    // change at 10:01 needs a new check.
    return records.toDouble() > 0 && errors.toDouble() == 0 && checked.toDateTime() >= modified.toDateTime();
}

} // namespace

// Only builds the widgets and reads no data, so the opener can still fill GParam between
// construction and the first show.
frmAddSchool::frmAddSchool(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAddSchool"));
    setWindowTitle(QStringLiteral("Add New Record"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Select School"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    dcoSchool_name = new platform::ui::DataCombo(this);
    dcoSchool_name->setObjectName(QStringLiteral("dcoSchool_name"));
    dcoSchool_name->setMinimumContentsLength(40);
    dcoSchool_name->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmdAddNew = new QPushButton(QStringLiteral("&Add Record"), this);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(dcoSchool_name, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAddNew);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAddNew, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdAddNew_Click"), [this] { cmdAddNew_Click(); });
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
    });
}

frmAddSchool::~frmAddSchool() = default;

qint32 frmAddSchool::RES_COUNTY_ID() const { return core::gResCountyID; }
void frmAddSchool::setRES_COUNTY_ID(qint32 value) { core::gResCountyID = value; }

// Loads before the base class handles the show, so the refusal flags are settled by the time the
// window is activated. m_loaded keeps a later show from loading again.
void frmAddSchool::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        platform::errors::guardSlot(Module, QStringLiteral("Form_Load"), [this] { Form_Load(); });
    }
    QDialog::showEvent(event);
}

// Window activation is picked out of the general event stream here, after QDialog has handled it.
bool frmAddSchool::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        platform::errors::guardSlot(Module, QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
    return handled;
}

// Ends in one of three states: no data, edit check not passed, or a filled school list. Each
// refusal returns at once, so at most one of the two flags is set.
void frmAddSchool::Form_Load()
{
    mblnNoData = false;
    mblnNotPassed = false;
    // Form_Activate picks its message by this copy, so the text belongs to the kind that was
    // loaded even if the global changes in between.
    m_kind = core::gAddSchoolType;
    const SchoolKind* kind = kindOf(m_kind);
    if (!kind) {
        // No kind to offer schools of: nothing can be added.
        mblnNoData = true;
        return;
    }
    mstrTableName = QString::fromLatin1(kind->table);
    m_formNo = kind->formNo;
    std::unique_ptr<platform::db::Recordset> schools = entry::modCOE::getSchoolList(mstrTableName);
    if (!schools || schools->recordCount() < 1) {
        mblnNoData = true;
        return;
    }
    const core::clsGlobalParam& context = core::gGlobalParam;
    core::clsDataAccess access;
    const auto status = access.GetRecordset(
        QStringLiteral("SELECT NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS"
                       " WHERE PERIOD_ID = ? AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"
                       " AND SCHOOL_ID = ? AND FORM_NO = ?"),
        {context.ReportPeriod, context.ReportYear, context.CountyID, GParam.DistrictID, GParam.SchoolId, m_formNo},
        core::gConnectionString, &core::gAdoUtils->Conn());
    if (!passedEditCheck(*status)) {
        mblnNotPassed = true;
        return;
    }
    // The list is handed over only after the edit check has passed, so a refused dialog offers no
    // school. The combo owns the recordset from here on, and schools must not be used again.
    dcoSchool_name->setRowSource(std::move(schools), QStringLiteral("SCHOOL_NAME"), QStringLiteral("SCHOOL_ID"));
}

void frmAddSchool::Form_Activate()
{
    // Does nothing when the list was loaded, and nothing on later activations once a refusal has
    // been reported.
    if (m_refusalShown || (!mblnNoData && !mblnNotPassed))
        return;
    // Set before the message is shown, because closing the message activates this dialog again and
    // would otherwise report the refusal twice.
    m_refusalShown = true;
    // Without a kind there is nothing to offer and nothing to name: the dialog only closes.
    if (const SchoolKind* kind = kindOf(m_kind)) {
        platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle),
            QString::fromLatin1(mblnNoData ? kind->noData : kind->notPassed) + QLatin1Char('\n'));
    }
    // Closing from inside the activation would re-enter the window system.
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

void frmAddSchool::cmdAddNew_Click()
{
    const QString title = QString::fromLatin1(core::kAppTitle);
    if (dcoSchool_name->text().isEmpty()) {
        platform::ui::prompter().message(title, QStringLiteral("Select a school"));
        return;
    }
    // The inner block ends before any message is shown, so the pointer and the dialog are usable
    // again when the user has to answer. The scope guard also restores them when the query throws.
    bool exists = false;
    {
        core::Utilities::ScreenMouseEnabled(false);
        setEnabled(false);
        const auto restore = qScopeGuard([this] {
            core::Utilities::ScreenMouseEnabled(true);
            setEnabled(true);
        });
        // The table comes from the opener: only a table of the database is read.
        const QString table = core::gNewRecTableName;
        if (!core::gAdoUtils->getTables().ContainData(table)) {
            throw platform::db::DbError(QStringLiteral("No table ") + table + QStringLiteral(" for the new record"),
                platform::db::DbError::Misuse);
        }
        core::clsDataAccess access;
        // A table name cannot be a bound parameter, so it is checked against the database's tables
        // and quoted, while the values are bound. Type is part of the condition, so a school with
        // a row of another kind can still be added.
        const auto rows = access.GetRecordset(QStringLiteral("SELECT 1 FROM ") + platform::db::quoteIdentifier(table)
                + QStringLiteral(" WHERE county_id = ? AND school_district_id = ? AND fiscal_year = ? AND period_id = ?"
                                 " AND school_id = ? AND Type = ?"),
            {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, dcoSchool_name->boundValue(),
                int(core::gAddSchoolType)},
            core::gConnectionString, &core::gAdoUtils->Conn());
        exists = rows->recordCount() > 0;
    }
    if (exists) {
        platform::ui::prompter().message(title, QStringLiteral("Record already exists for this selection"));
        return;
    }
    const Value school = dcoSchool_name->boundValue();
    // A bound value that is not numeric is stored as 0.
    core::gNewRecSelpaAUSchoolID = school.isNumeric() ? school.toLong() : 0;
    accept();
}

void frmAddSchool::cmdCancel_Click()
{
    core::gNewRecResCountyID = 0;
    core::gNewRecResDistrictID = 0;
    reject();
}

// QDialog's accept() and reject() both end here, as does closing by the title bar, so the flag is
// set in one place for every way of closing.
void frmAddSchool::done(int result)
{
    core::gEntryFormActivated = true;
    QDialog::done(result);
}

} // namespace screens::dialogs
