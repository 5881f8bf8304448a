/*
 * Describes the student record screen to the multi-record frame and supplies the check that lets a
 * save go on or stops it. The constructor passes the description to the base class, and open then
 * loads the records. From there the frame works through the hooks in the description: the one
 * before a save leads to recordAccepted, which reads the page's boxes, completes the dates in
 * place and compares the student id with the loaded rows. The SELPA's location is read both when a
 * record's names are made up and when a new record is checked.
 */
#include "screens/selpa_tax/SELPAMENTALHEALTH/frmSelpaMentalHealth.h"

#include "core/AppTitle.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/selpa_tax/SELPAMENTALHEALTH/ctlSelpaMentalHealth_1.h"
#include "screens/selpa_tax/common/StudentRecordChecks.h"

#include <array>

namespace screens::selpa_tax {

namespace {

using entry::RecordKey;

const QString StudentIdField = QStringLiteral("PELDRINStudentID");

// The provider boxes that must not be empty, with their messages.
struct RequiredText {
    const char* field;
    const char* message;
};
// Tested from top to bottom, so the user hears of the first empty box only.
const std::array<RequiredText, 5> requiredTexts{{
    {"ProviderName", "Must enter the Provider Name"},
    {"ProviderAddress", "Must enter the Provider Address"},
    {"ProviderCity", "Must enter the Provider City"},
    {"ProviderState", "Must enter the Provider State"},
    {"ProviderZip", "Must enter the Provider Zip Code"},
}};

const std::array<const char*, 2> dateFields{"StudentBirthDate", "StudentPlacementDate"};

void tell(const QString& text)
{
    platform::ui::prompter().message(
        QString::fromLatin1(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

} // namespace

entry::MultiRecordEntryFormDescription frmSelpaMentalHealth::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("SELPAMENTALHEALTH");
    description.form.formNumber = 502;
    description.form.moduleName = QStringLiteral("frmSelpaMentalHealth");
    description.form.windowSize = QSize(740, 520);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("SELPA Mental Health"), QStringLiteral("ctlSelpaMentalHealth_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlSelpaMentalHealth_1(parent); }},
    };
    description.form.hasEditCheck = false;
    // A refused record keeps what the user typed.
    description.form.revertWhenCheckRefused = false;
    // The cast is unchecked, so this description may only be given to a frmSelpaMentalHealth.
    description.form.hooks.checkBeforeSave
        = [](entry::EntryForm& form) { return static_cast<frmSelpaMentalHealth&>(form).recordAccepted(); };
    // The student id is typed on the page: Add New only opens an empty one.
    description.recordKey = {StudentIdField};
    // The key holds one empty value to match the one field in recordKey; the user is asked
    // nothing.
    description.chooseNewRecord = [](entry::MultiRecordEntryForm&) -> std::optional<RecordKey> {
        return RecordKey{platform::Value()};
    };
    // Without a current location the list stays empty; recordAccepted refuses a new record in that
    // case, so none is saved without it.
    description.recordNames = [](const core::clsGlobalParam&, const RecordKey&) {
        std::vector<std::pair<QString, platform::Value>> names;
        if (const std::optional<qint32> location = currentSelpaLocation())
            names.emplace_back(QStringLiteral("SelpaLocation"), platform::Value(*location));
        return names;
    };
    // Nothing to do in either hook: the id has its own box on the page, and no shared parameter
    // follows the record.
    description.showRecordKey = [](entry::FieldGridControl&, const RecordKey&) {};
    description.recordToContext = [](core::clsGlobalParam&, const RecordKey&, const platform::db::Recordset*) {};
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close. The Tab key goes from the last
    // box to Save and on along the bar, round to Delete and the first box.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    description.tabFromPageTo = entry::RecordBarControl::Save;
    return description;
}

entry::EntryFormDescription frmSelpaMentalHealth::entryFormDescription()
{
    return screenDescription().form;
}

frmSelpaMentalHealth::frmSelpaMentalHealth(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
    setObjectName(QStringLiteral("frmSelpaMentalHealth"));
}

std::unique_ptr<frmSelpaMentalHealth> frmSelpaMentalHealth::open(QWidget* parent)
{
    auto screen = std::make_unique<frmSelpaMentalHealth>(parent);
    // On a failed load the half-made screen is destroyed here as the pointer goes out of scope.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlSelpaMentalHealth_1* frmSelpaMentalHealth::page() const
{
    // Holds because the page factory in screenDescription makes this very class. recordAccepted
    // uses the result without a test for null, so the page must exist before a save.
    return static_cast<ctlSelpaMentalHealth_1*>(recordPage());
}

bool frmSelpaMentalHealth::recordAccepted()
{
    ctlSelpaMentalHealth_1& boxes = *page();
    // Returns false every time, so that a check can tell the user and leave in one statement. An
    // empty field name leaves the focus where it is.
    const auto refuse = [&](const QString& field, const QString& message) {
        tell(message);
        if (!field.isEmpty()) {
            if (QWidget* box = boxes.control(field))
                box->setFocus(Qt::OtherFocusReason);
        }
        return false;
    };
    for (const RequiredText& required : requiredTexts) {
        const QString field = QString::fromLatin1(required.field);
        if (boxes.text(field).isEmpty())
            return refuse(field, QString::fromLatin1(required.message));
    }
    // A date typed with unfilled places is stored with them filled.
    for (const char* dateField : dateFields) {
        const QString field = QString::fromLatin1(dateField);
        // Gives no value for a text that is no real date, otherwise the date with its places
        // filled. The box is rewritten only when the two differ, and it keeps the completed date
        // even if a later check refuses the save.
        const std::optional<QString> date = IsValidDate(boxes.text(field));
        if (!date)
            return refuse(field, InvalidDateMessage);
        if (*date != boxes.text(field))
            boxes.setText(field, *date);
    }
    const QString studentId = boxes.text(StudentIdField);
    if (studentId.isEmpty())
        return refuse(StudentIdField, MissingStudentIdMessage);
    const bool adding = isNewRecordPending();
    const platform::db::Recordset* rows = recordset();
    // With no rows loaded there is nothing to compare with. The last argument is the position of
    // the row in hand, or 0 for a record being added, which has no row yet.
    if (rows && rows->recordCount() > 0
        && studentIdTaken(*rows, StudentIdField, studentId, adding ? 0 : rows->absolutePosition()))
        return refuse(QString(), StudentIdTakenMessage);
    // Tested last and only for a new record; a change to a stored record is saved without a
    // current location.
    if (adding && !currentSelpaLocation())
        return refuse(QString(), NoSelpaLocationMessage);
    return true;
}

} // namespace screens::selpa_tax
