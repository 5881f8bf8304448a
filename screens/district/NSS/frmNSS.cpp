/*
 * Runs a one-page entry screen whose funding answer, bases and codes are moved by its own code
 * between the record and the page. screenDescription gives the base form its settings and hooks,
 * and its showRecordKey hook leads to showFunding, which resets the page and then applies the
 * stored values. closeAtLoad shuts further groups after the base load, and bSaveRecord clears an
 * unfunded school before the base save and sets the funding columns after it. The two mintCYOrPY
 * flags carry the chosen basis from a shown record or a page event to the save.
 */
#include "screens/district/NSS/frmNSS.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/ui/Prompter.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "screens/district/NSS/NssEditCheckGate.h"
#include "screens/district/NSS/ctlNSS_1.h"
#include "screens/district/NSS/frmBRL_SD_NSES_ADA_NewRec.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace screens::district {

namespace {

using entry::RecordKey;
using platform::Value;

// The page's answer is compared with these strings exactly, case included, so they must match what
// FundAsNSSYN returns.
const QString Yes = QStringLiteral("YES");
const QString OpeningNotice = QStringLiteral(
    "Necessary Small School ADA is a subset of School District Attendance. \r\n"
    "Ensure that any ADA attributable to a necessary small school is also included in the ADA reported in the "
    "Attendance School District entry screen. \r\n"
    "If you change the Attendance School District data, you must revalidate Necessary Small School ADA.");
const QString No = QStringLiteral("NO");

// An empty key gives 0, which showFunding takes as no school.
qint32 schoolOf(const RecordKey& key) { return key.empty() ? 0 : key.front().toLong(); }

// The stored funding answer as the page shows it: true "YES", false "NO",
// anything else no choice.
QString fundingAnswer(const Value& stored)
{
    if (stored.isEmptyOrNull())
        return QString();
    // Numbers are tried first: 0 gives "NO", 1 and -1 give "YES", and 2 gives an empty answer.
    // Only text that is not a number goes on to the True and False words.
    bool number = false;
    const double value = stored.toString().toDouble(&number);
    if (number)
        return value == 0 ? No : (value == 1 || value == -1 ? Yes : QString());
    const QString text = stored.toString().trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return Yes;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return No;
    return QString();
}

std::optional<RecordKey> chooseSchool(entry::MultiRecordEntryForm& screen)
{
    frmBRL_SD_NSES_ADA_NewRec dialog(screen.GParam, &screen);
    dialog.exec();
    // Closing the window leaves CloseMode false just as Cancel does, so both give no key.
    if (!dialog.CloseMode())
        return std::nullopt;
    return RecordKey{Value(dialog.SchoolId())};
}

} // namespace

entry::MultiRecordEntryFormDescription frmNSS::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("NSS");
    description.form.formNumber = 115;
    description.form.moduleName = QStringLiteral("NSS");
    description.form.windowSize = QSize(1150, 775);
    // The school is the record key: the rows are all the district's small schools.
    description.form.rowKey = entry::leaPeriodRowKey();
    // Relies on the school being the last entry of the shared key. With another order this would
    // drop the wrong column.
    description.form.rowKey.pop_back();
    description.form.pages = {
        {QStringLiteral("Necessary Small School"), QStringLiteral("ctlNSS_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlNSS_1(parent); }},
    };
    // Once per opening, whatever the district, period or rows.
    description.form.hooks.openingNotice = [](entry::EntryForm&) {
        platform::ui::prompter().message(
            QString::fromLatin1(core::kAppTitle), OpeningNotice, platform::ui::PromptIcon::Information);
    };
    // A declined withdrawal saves nothing and keeps what the user typed.
    description.form.revertWhenCheckRefused = false;
    description.form.hooks.checkBeforeSave = [](entry::EntryForm& form) {
        auto& screen = static_cast<frmNSS&>(form);
        ctlNSS_1* page = screen.page();
        // The question is asked only when a stored "YES" turns into "NO". A new record, or one
        // already stored as unfunded, passes at once.
        if (page->FundAsNSSYN() != No || !screen.storedAsFunded())
            return true;
        // A funded school answered "NO" is saved only once the user confirms the withdrawal.
        bool dirty = true;
        // The user's decision is read from SaveMyRecord afterwards, so NssMsg must run first.
        page->NssMsg(dirty);
        return page->SaveMyRecord;
    };
    // The rows are saved whatever the district's attendance; they are checked
    // only when it lets them be.
    description.form.hooks.checkAfterSave = [](entry::EntryForm& form) {
        // An empty optional means the checks may go ahead. Otherwise its text is shown and false
        // is returned.
        const std::optional<QString> refusal = smallSchoolEditCheckRefusal(form.GParam, annualPeriodChosen());
        if (refusal)
            platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), *refusal);
        return !refusal;
    };
    description.recordKey = {QStringLiteral("SCHOOL_ID")};
    description.chooseNewRecord = &chooseSchool;
    description.showRecordKey = [](entry::FieldGridControl& page, const RecordKey& key) {
        // The cast gives null for a page outside this screen, and also while the base constructor
        // is still running, because the object is not yet a frmNSS then.
        auto* screen = qobject_cast<frmNSS*>(page.window());
        if (!screen)
            return;
        // A pending new record has no stored row to read, so it is shown with the defaults
        // instead.
        screen->showFunding(schoolOf(key), !screen->isNewRecordPending());
    };
    // The status row stays the district's: the context keeps its school.
    description.recordToContext = [](core::clsGlobalParam&, const RecordKey&, const platform::db::Recordset*) {};
    return description;
}

entry::EntryFormDescription frmNSS::entryFormDescription() { return screenDescription().form; }

frmNSS::frmNSS(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
    // Needs the record page to exist, so it runs here, after the base constructor, and once per
    // screen.
    connectFundingEvents();
}

std::unique_ptr<frmNSS> frmNSS::open(QWidget* parent)
{
    auto screen = std::make_unique<frmNSS>(parent);
    // On a failed load the unique_ptr destroys the half-loaded screen before null is returned.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

bool frmNSS::Form_Load()
{
    if (!MultiRecordEntryForm::Form_Load())
        return false;
    platform::errors::trap(description().moduleName, QStringLiteral("Form_Load"), [this] { closeAtLoad(); });
    // Gating the page can raise its change events, so the flag is cleared after closeAtLoad.
    // Otherwise a freshly opened screen could count as edited.
    bDataChanged = false;
    return true;
}

void frmNSS::closeAtLoad()
{
    ctlNSS_1* shown = page();
    // Differs from disableUnfundedGroups in two ways: the funding answer is shut too, and the
    // current-year extended-year group is not touched.
    if (GParam.PeriodText == QLatin1String("Annual")) {
        shown->DisableFundAsNSSControl();
        shown->DisableCYPYFundingNSESControl();
        shown->DisableCYPYFundingNSHSControl();
        shown->DisableFTEControls();
        shown->DisableRegADAControls();
        shown->DisablePYFTEControls();
        shown->DisablePYRegADAControls();
        shown->DisablePYExtADAControls();
    }
    platform::db::Recordset* record = recordset();
    // With no current row there is no stored answer to act on, so only the Annual closing above
    // applies.
    if (!record || record->eof() || record->bof() || record->recordCount() < 1)
        return;
    if (fundingAnswer(record->value(QStringLiteral("FundAsNSSYN"))) == No) {
        // Showing is no edit: the page's events stay quiet meanwhile.
        const QSignalBlocker quiet(shown);
        fillPages(true);
        disableUnfundedGroups();
    }
    // The page's gating for the school and its answer comes last.
    shown->SetLEAType(GParam, shown->SCHOOL_ID().toInt(), shown->FundAsNSSYN());
}

// Shared by the load and the save, so that a school answered "NO" has the same groups shut after
// either.
void frmNSS::disableUnfundedGroups()
{
    ctlNSS_1* shown = page();
    shown->DisableCYPYFundingNSESControl();
    shown->DisableCYPYFundingNSHSControl();
    shown->DisableFTEControls();
    shown->DisableRegADAControls();
    shown->DisableExtADAControls();
    shown->DisablePYFTEControls();
    shown->DisablePYRegADAControls();
    shown->DisablePYExtADAControls();
}

// The cast holds because the single page factory in screenDescription makes a ctlNSS_1. Another
// page type there would break it.
ctlNSS_1* frmNSS::page() const { return static_cast<ctlNSS_1*>(recordPage()); }

void frmNSS::connectFundingEvents()
{
    ctlNSS_1* shown = page();
    struct Basis {
        void (ctlNSS_1::*event)();
        int* flag;
        int value;
    };
    // Ties each page event to the flag it sets and the value it gives. PropChangedPYNSHS, for
    // example, sets mintCYOrPYFundingNSHS to 0 and leaves the NSES flag alone.
    const Basis bases[] = {
        {&ctlNSS_1::PropChangedCYNSES, &mintCYOrPYFundingNSES, 1},
        {&ctlNSS_1::PropChangedPYNSES, &mintCYOrPYFundingNSES, 0},
        {&ctlNSS_1::PropChangedCYNSHS, &mintCYOrPYFundingNSHS, 1},
        {&ctlNSS_1::PropChangedPYNSHS, &mintCYOrPYFundingNSHS, 0},
    };
    for (const Basis& basis : bases) {
        // The flag pointer and value are copied into the lambda because the table is local and
        // gone when the event fires. The pointer itself aims at a member of this screen.
        connect(shown, basis.event, this, [this, flag = basis.flag, value = basis.value] {
            *flag = value;
            bDataChanged = true;
            // Moving, adding and deleting are shut once something has changed, so the user cannot
            // leave the record with these buttons while the edit is pending.
            for (QPushButton* command : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast, cmdAddNew, cmdDelete})
                command->setEnabled(false);
        });
    }
    // These four events mark the record as changed but leave the basis flags as they are.
    for (auto event : {&ctlNSS_1::CYNSES, &ctlNSS_1::PYNSES, &ctlNSS_1::CYNSHS, &ctlNSS_1::PYNSHS}) {
        connect(shown, event, this, [this] {
            bDataChanged = true;
            for (QPushButton* command : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast, cmdAddNew, cmdDelete})
                command->setEnabled(false);
        });
    }
}

void frmNSS::showFunding(qint32 school, bool stored)
{
    ctlNSS_1* shown = page();
    // Showing a record is no edit: the page's events stay quiet meanwhile.
    const QSignalBlocker quiet(shown);
    // Everything is reset before the new values go in. Without that, a record with an empty basis
    // would keep the codes and options of the one shown before it.
    shown->setSCHOOL_ID(school == 0 ? Value(QString()) : Value(school));
    shown->ClearNSESEdCodeComboCY(GParam);
    shown->ClearNSESEdCodeComboPY(GParam);
    shown->ClearNSHSEdCodeComboCY(GParam);
    shown->ClearNSHSEdCodeComboPY(GParam);
    shown->NoCYPYClickNSES(GParam);
    shown->NoCYPYClickNSHS(GParam);
    // Zero also means prior year, so the flag alone cannot tell that no basis was chosen.
    // bSaveRecord looks at the code for that.
    mintCYOrPYFundingNSES = 0;
    mintCYOrPYFundingNSHS = 0;
    if (school == 0) {
        shown->ClearFundAsNSSCombo(GParam);
        // Without a school the gate shuts every box and option pair.
        shown->SetLEAType(GParam, 0, QString());
        return;
    }
    // Stands for a new record, and also when the recordset has no current row. A stored row
    // replaces it, even with an empty answer.
    QString answer = Yes;
    platform::db::Recordset* record = stored ? recordset() : nullptr;
    if (record && !record->eof() && !record->bof()) {
        answer = fundingAnswer(record->value(QStringLiteral("FundAsNSSYN")));
        struct Side {
            const char* basis;
            const char* code;
            int* flag;
            void (ctlNSS_1::*current)(core::clsGlobalParam&);
            void (ctlNSS_1::*prior)(core::clsGlobalParam&);
            void (ctlNSS_1::*setCode)(const QString&);
        };
        // Pairs the columns, flag and page methods of each side, so that one loop treats the
        // elementary and high-school sides alike.
        const Side sides[] = {
            {"CYOrPYFundingNSES", "EdCodeNSES", &mintCYOrPYFundingNSES, &ctlNSS_1::CYClickNSES,
                &ctlNSS_1::PYClickNSES, &ctlNSS_1::setEdCodeNSES},
            {"CYOrPYFundingNSHS", "EdCodeNSHS", &mintCYOrPYFundingNSHS, &ctlNSS_1::CYClickNSHS,
                &ctlNSS_1::PYClickNSHS, &ctlNSS_1::setEdCodeNSHS},
        };
        for (const Side& side : sides) {
            const Value basis = record->value(QString::fromLatin1(side.basis));
            // A null basis was never chosen. The side keeps the cleared state set above.
            if (basis.isEmptyOrNull())
                continue;
            // Only 1 counts as current year. A stored 1 in CYOrPYFundingNSES sets the flag to 1
            // and calls CYClickNSES, while a stored 0 sets it to 0 and calls PYClickNSES; the code
            // is set after either.
            const bool current = basis.toLong() == 1;
            *side.flag = current ? 1 : 0;
            (shown->*(current ? side.current : side.prior))(GParam);
            (shown->*side.setCode)(record->value(QString::fromLatin1(side.code)).toString());
        }
    }
    shown->ClearFundAsNSSCombo(GParam);
    shown->setFundAsNSSYN(answer);
    // The gate comes last because it depends on the answer just put on the page, which is read
    // back from there.
    shown->SetLEAType(GParam, school, shown->FundAsNSSYN());
}

bool frmNSS::storedAsFunded() const
{
    const platform::db::Recordset* rows = recordset();
    // Without a stored current row the result is false, so checkBeforeSave does not ask about a
    // withdrawal.
    if (isNewRecordPending() || !rows || rows->recordCount() < 1 || rows->eof() || rows->bof())
        return false;
    return fundingAnswer(rows->value(QStringLiteral("FundAsNSSYN"))) == Yes;
}

void frmNSS::bSaveRecord()
{
    ctlNSS_1* shown = page();
    // Read once, before anything is cleared, so that the blanking and the columns set below follow
    // the same answer.
    const QString answer = shown->FundAsNSSYN();
    if (answer == No) {
        // A school not funded is stored without bases, codes or figures,
        // whatever the page showed.
        shown->ClearCYPYClickNSESCombo(GParam);
        shown->ClearNSESEdCodeComboCY(GParam);
        shown->ClearNSESEdCodeComboPY(GParam);
        shown->ClearCYPYClickNSHSCombo(GParam);
        shown->ClearNSHSEdCodeComboCY(GParam);
        shown->ClearNSHSEdCodeComboPY(GParam);
        fillPages(true);
        disableUnfundedGroups();
    }
    // Must come after the blanking, so that the base class saves from a page already cleared, and
    // before the funding columns are set on rsEntry.
    MultiRecordEntryForm::bSaveRecord();
    // With no answer chosen neither branch runs, and the column stays as the base save left it.
    if (answer == Yes)
        rsEntry->setValue(QStringLiteral("FundAsNSSYN"), Value(1));
    else if (answer == No)
        rsEntry->setValue(QStringLiteral("FundAsNSSYN"), Value(0));
    const QString codeNSES = shown->EdCodeNSES();
    const QString codeNSHS = shown->EdCodeNSHS();
    // Turns a side's flag into the value to store. A five-character code with flag 1 gives 1 and
    // with flag 0 gives 0; a single blank gives null, and so does the answer "NO" whatever the
    // code.
    const auto basis = [&](const QString& code, int flag) {
        if (answer == No)
            return Value();
        // A code of one character is the blank of no basis chosen.
        return code.size() == 1 ? Value() : Value(flag);
    };
    rsEntry->setValue(QStringLiteral("CYOrPYFundingNSES"), basis(codeNSES, mintCYOrPYFundingNSES));
    rsEntry->setValue(QStringLiteral("CYOrPYFundingNSHS"), basis(codeNSHS, mintCYOrPYFundingNSHS));
    rsEntry->setValue(QStringLiteral("EdCodeNSES"), Value(codeNSES));
    rsEntry->setValue(QStringLiteral("EdCodeNSHS"), Value(codeNSHS));
}

} // namespace screens::district
