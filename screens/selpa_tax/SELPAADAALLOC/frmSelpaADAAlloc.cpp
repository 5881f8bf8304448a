/*
 * Configures an allocation screen with one record per SELPA unit and keeps its county figures
 * current. Opening it first refreshes the stored rows and then lets the base form load them, so
 * the user sees the new figures. A new record gets the same two figures directly on its page, and
 * each save recomputes the total from the two typed parts.
 */
#include "screens/selpa_tax/SELPAADAALLOC/frmSelpaADAAlloc.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "screens/selpa_tax/SELPAADAALLOC/CountyOfficeADA.h"
#include "screens/selpa_tax/SELPAADAALLOC/ctlSelpaADAAlloc_1.h"
#include "screens/selpa_tax/common/SelpaUnitRecords.h"

namespace screens::selpa_tax {

namespace {

const QString Table = QStringLiteral("SelpaADAAlloc");
const QString Module = QStringLiteral("frmSelpaADAAlloc");

const QString RevalidationNotice = QStringLiteral(
    "If you change the Attendance COE data or \r\nAttendance District Funded County Programs data, \r\n"
    "you must revalidate SELPA ADA Allocation");

} // namespace

entry::MultiRecordEntryFormDescription frmSelpaADAAlloc::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("SELPAADAALLOC");
    description.form.formNumber = 88;
    description.form.moduleName = Module;
    description.form.windowSize = QSize(740, 520);
    description.form.pages = {
        {QStringLiteral("ADA Allocation"), QStringLiteral("ctlSelpaADAAlloc_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlSelpaADAAlloc_1(parent); }},
    };
    description.form.runsCalculation = false;
    // Fills the shared one-record-per-unit handling into the description. The settings below are
    // made after it, so they stand over whatever it sets.
    keepOneRecordPerSelpaUnit(description, Table, UnitYears::Any);
    // A new record starts with the county office's figures as they stand.
    description.newRecordShown = [](entry::MultiRecordEntryForm& screen) {
        // Read afresh for each new record, so it does not depend on the figures stored when the
        // screen opened.
        const CountyOfficeADA figures = readCountyOfficeADA(screen.GParam);
        screen.recordPage()->setValue(QStringLiteral("AttCoeDistFundADA"), figures.districtFunded);
        screen.recordPage()->setValue(QStringLiteral("AttCOE"), figures.attendanceCoe);
    };
    // Every save totals the two allocated parts first.
    description.form.hooks.checkBeforeSave = [](entry::EntryForm& screen) {
        // The screen has a single page, so the first is the right one. The hook never refuses a
        // save: with 120.50 and 30.25 allocated it sets the total to 150.75 and returns true.
        entry::FieldGridControl* page = screen.pages().front();
        page->setValue(QStringLiteral("TotalAllocated"),
            page->value(QStringLiteral("AttCOEAllocated")) + page->value(QStringLiteral("AttCoeDistFundADAAllocated")));
        return true;
    };
    description.form.hooks.openingNotice = [](entry::EntryForm&) {
        platform::ui::prompter().message(
            QString::fromLatin1(core::kAppTitle), RevalidationNotice, platform::ui::PromptIcon::Information);
    };
    description.printKey = QStringLiteral("SELPAADAALLOC");
    return description;
}

entry::EntryFormDescription frmSelpaADAAlloc::entryFormDescription()
{
    return screenDescription().form;
}

frmSelpaADAAlloc::frmSelpaADAAlloc(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

bool frmSelpaADAAlloc::Form_Load()
{
    core::clsGlobalParam context;
    // UpdateCOEADA changes the record count, certificate key and modification date of the context
    // it gets. Working on a copy keeps these, and the form number set next, out of the global one.
    core::gGlobalParam.CopyTo(context);
    context.FormNo = description().formNumber;
    // Must come before the base load, which would otherwise show the old figures. The result is
    // not used, so the screen still loads when the update returns false.
    platform::errors::trap(Module, QStringLiteral("Form_Load"), [&] { UpdateCOEADA(context); });
    return MultiRecordEntryForm::Form_Load();
}

std::unique_ptr<frmSelpaADAAlloc> frmSelpaADAAlloc::open(QWidget* parent)
{
    auto screen = std::make_unique<frmSelpaADAAlloc>(parent);
    // A failed load destroys the screen here and the caller gets null.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::selpa_tax
