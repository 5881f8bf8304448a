/*
 * Sets up an entry screen that holds one record per student and adds the two decisions special to
 * it: which school a new record belongs to, and whether a record may be saved. screenDescription
 * gathers settings and callbacks, and the constructor hands them to the base form, which calls
 * back through them. A new record's school travels from a modal dialog through core globals into a
 * six-part key, and the page shows the parts of that key by position. The globals are therefore
 * cleared before the dialog opens and the key order has to stay the same throughout.
 */
#include "screens/selpa_tax/SECOSTPOOL/frmSeCostPool.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/frmNewRecNpsNpaLci.h"
#include "screens/selpa_tax/SECOSTPOOL/ctlSeCostPool_1.h"
#include "screens/selpa_tax/common/StudentRecordChecks.h"

#include <array>

namespace screens::selpa_tax {

namespace {

using entry::RecordKey;

// Serves both as the name of the page's box and as the column searched for duplicates, so the two
// must stay the same.
const QString StudentIdField = QStringLiteral("PELDRINStudentID");
const std::array<const char*, 2> dateFields{"StudentBirthDate", "StudentPlacementDate"};

void tell(const QString& text)
{
    platform::ui::prompter().message(
        QString::fromLatin1(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

// The school the dialog leaves in its globals, in the order of the record key.
RecordKey chosenSchool()
{
    // The positions must match recordKey in screenDescription: name, address, city, state, zip,
    // and last the code, which fills LicenseNumber.
    return {platform::Value(core::gNpsNpaName), platform::Value(core::gNpsNpaAddress),
        platform::Value(core::gNpsNpaCity), platform::Value(core::gNpsNpaState), platform::Value(core::gNpsNpaZip),
        platform::Value(core::gNpsNpaCode)};
}

std::optional<RecordKey> chooseSchool(entry::MultiRecordEntryForm& screen)
{
    // An empty name after the dialog is what tells that nothing was chosen, so a name left from an
    // earlier choice has to go first.
    core::gNpsNpaName.clear();
    core::gNewRecTableName = QStringLiteral("SeCostPool");
    {
        // The inner block destroys the dialog before the table name is cleared, so the name stands
        // for the dialog's whole life.
        dialogs::frmNewRecNpsNpaLci dialog(&screen);
        dialog.exec();
    }
    core::gNewRecTableName.clear();
    // A name of blanks alone counts as no choice; the other five parts may be empty.
    if (core::gNpsNpaName.trimmed().isEmpty())
        return std::nullopt;
    return chosenSchool();
}

void forgetSchool()
{
    for (QString* value : {&core::gNpsNpaName, &core::gNpsNpaCode, &core::gNpsNpaAddress, &core::gNpsNpaCity,
             &core::gNpsNpaState, &core::gNpsNpaZip})
        value->clear();
}

} // namespace

entry::MultiRecordEntryFormDescription frmSeCostPool::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("SECOSTPOOL");
    description.form.formNumber = 100;
    description.form.moduleName = QStringLiteral("frmSeCostPool");
    description.form.windowSize = QSize(740, 520);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("Extraordinary Cost Pool Claim"), QStringLiteral("ctlSeCostPool_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlSeCostPool_1(parent); }},
    };
    description.form.runsCalculation = false;
    // A refused record keeps what the user typed.
    description.form.revertWhenCheckRefused = false;
    // The cast is unchecked, so this description may only drive a frmSeCostPool.
    description.form.hooks.checkBeforeSave
        = [](entry::EntryForm& form) { return static_cast<frmSeCostPool&>(form).recordAccepted(); };
    // A correction mode left by another screen is not this screen's.
    description.form.hooks.afterLoad = [](entry::EntryForm&) { core::gPYCorrectionMode = false; };
    // The school is chosen in the school dialog; the student id typed on the
    // page tells the records apart.
    description.recordKey = {QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("City"),
        QStringLiteral("State"), QStringLiteral("Zip"), QStringLiteral("LicenseNumber")};
    description.chooseNewRecord = [](entry::MultiRecordEntryForm& screen) {
        core::gNpsNpaType = 0;
        return chooseSchool(screen);
    };
    description.forgetChoice = &forgetSchool;
    description.recordNames = [](const core::clsGlobalParam&, const RecordKey&) {
        std::vector<std::pair<QString, platform::Value>> names;
        // The flag is stored as -1 for true and 0 for false. SelpaLocation is added only when
        // there is one; recordAccepted refuses a new record without it.
        names.emplace_back(QStringLiteral("UserAdded"), platform::Value(core::gNpsNpaUserAdded ? -1 : 0));
        if (const std::optional<qint32> location = currentSelpaLocation())
            names.emplace_back(QStringLiteral("SelpaLocation"), platform::Value(*location));
        return names;
    };
    description.showRecordKey = [](entry::FieldGridControl& page, const RecordKey& key) {
        auto* school = qobject_cast<ctlSeCostPool_1*>(&page);
        if (!school)
            return;
        std::array<QString, 6> values;
        // Bounded by both sizes: a key with four parts fills four labels and leaves the last two
        // empty. A null part shows as empty text.
        for (std::size_t i = 0; i < values.size() && i < key.size(); ++i)
            values[i] = key[i].isNull() ? QString() : key[i].toString();
        school->showSchool(values);
    };
    description.recordToContext = [](core::clsGlobalParam&, const RecordKey&, const platform::db::Recordset*) {};
    return description;
}

entry::EntryFormDescription frmSeCostPool::entryFormDescription() { return screenDescription().form; }

frmSeCostPool::frmSeCostPool(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
    setObjectName(QStringLiteral("frmSeCostPool"));
}

std::unique_ptr<frmSeCostPool> frmSeCostPool::open(QWidget* parent)
{
    auto screen = std::make_unique<frmSeCostPool>(parent);
    // When loading fails, the unique_ptr destroys the half-made screen on return.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlSeCostPool_1* frmSeCostPool::page() const { return static_cast<ctlSeCostPool_1*>(recordPage()); }

bool frmSeCostPool::recordAccepted()
{
    ctlSeCostPool_1& boxes = *page();
    // Returns false so that a check can tell, focus and refuse in one return statement. An empty
    // field name means that no box is to blame, and the focus stays where it is.
    const auto refuse = [&](const QString& field, const QString& message) {
        tell(message);
        if (!field.isEmpty()) {
            if (QWidget* box = boxes.control(field))
                box->setFocus(Qt::OtherFocusReason);
        }
        return false;
    };
    // A date typed with unfilled places is stored with them filled.
    for (const char* dateField : dateFields) {
        const QString field = QString::fromLatin1(dateField);
        const std::optional<QString> date = IsValidDate(boxes.text(field));
        if (!date)
            return refuse(field, InvalidDateMessage);
        // Written back only when filling changed the text. If the birth date is filled and the
        // placement date then refused, the filled birth date stays on the page.
        if (*date != boxes.text(field))
            boxes.setText(field, *date);
    }
    const QString studentId = boxes.text(StudentIdField);
    if (studentId.isEmpty())
        return refuse(StudentIdField, MissingStudentIdMessage);
    const bool adding = isNewRecordPending();
    const platform::db::Recordset* rows = recordset();
    // While editing, the record's own position is passed so that its unchanged id is not taken for
    // a duplicate; a pending record has no stored row yet and passes 0.
    if (rows && rows->recordCount() > 0
        && studentIdTaken(*rows, StudentIdField, studentId, adding ? 0 : rows->absolutePosition()))
        return refuse(StudentIdField, StudentIdTakenMessage);
    if (adding && !currentSelpaLocation())
        return refuse(QString(), NoSelpaLocationMessage);
    return true;
}

} // namespace screens::selpa_tax
