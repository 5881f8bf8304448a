/*
 * Describes the charter basic aid supplement screen to the multi-record entry frame and opens it.
 * The constructor passes the finished description to its base class, so what sets this screen
 * apart lies in screenDescription() and the hooks it installs, which act later on the form handed
 * to them. open() builds the screen first and loads it second, and hands it over only when loading
 * succeeded.
 */
#include "screens/charter/CS_BA/frmCS_BA.h"

#include "core/AppTitle.h"
#include "platform/ui/Prompter.h"
#include "platform/value/KeyedCollection.h"
#include "screens/charter/CS_BA/CharterAttendanceGate.h"
#include "screens/charter/CS_BA/ctlCS_BA_1.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::charter {

namespace {

const QString RevalidateNotice = QStringLiteral("If you change any of the Attendance Charter School data, \r\n"
                                                "you must revalidate Basic Aid Supplement Charter School");

void tell(const QString& text)
{
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

} // namespace

entry::MultiRecordEntryFormDescription frmCS_BA::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("CS_BA");
    description.form.formNumber = 50;
    description.form.moduleName = QStringLiteral("frmCS_BA");
    description.form.windowSize = QSize(900, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("Regular ADA"), QStringLiteral("ctlCS_BA_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlCS_BA_1(parent); }},
    };
    // Once per opening, whatever the school, period or rows.
    description.form.hooks.openingNotice = [](entry::EntryForm&) { tell(RevalidateNotice); };
    // The rows are saved whatever the charter attendance; they are checked
    // only once that screen has passed its own check.
    description.form.hooks.checkAfterSave = [](entry::EntryForm& form) {
        // The result decides whether the check goes ahead: a refusal text is shown and gives
        // false, no refusal gives true.
        const std::optional<QString> refusal = charterAttendanceRefusal(form.GParam);
        if (refusal)
            tell(*refusal);
        return !refusal;
    };
    description.form.hooks.editCheckParameters = [](entry::EntryForm& form, platform::KeyedCollection& parameters) {
        parameters.add(platform::Value(form.GParam.DistrictType), QStringLiteral("DistrictType"));
        parameters.add(platform::Value(form.GParam.LogonDistrictID), QStringLiteral("LogonDistrictID"));
    };
    // Keep this call ahead of the assignment below: it is handed the whole description, and the
    // grade span must end up null whatever the shared setup does.
    dialogs::describeResidenceRecords(description);
    // The page opens its boxes by the period alone: no grade span is read.
    description.gradeSpan = nullptr;
    return description;
}

// Builds a complete description on each call and returns only its form part.
entry::EntryFormDescription frmCS_BA::entryFormDescription() { return screenDescription().form; }

frmCS_BA::frmCS_BA(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmCS_BA> frmCS_BA::open(QWidget* parent)
{
    auto screen = std::make_unique<frmCS_BA>(parent);
    // On failure the unique_ptr destroys the half-opened screen on return, so a caller never holds
    // one that is not loaded.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::charter
