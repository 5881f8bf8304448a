/*
 * Runs the screen that edits the county office's foster youth high school row. screenDescription
 * hands the local functions to the entry form as hooks: after loading, the directory identifies
 * the school, and a save is refused while none is shown. The school code on the page ties these
 * steps together, since the save check, bSaveRecord and Cancel all read or write it.
 */
#include "screens/county/FOSTERYOUTHNSHS/frmFosterYouthNSHS.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "entry/PrecedingScreenCheck.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/county/FOSTERYOUTHNSHS/ctlFosterYouthNSHS_1.h"

namespace screens::county {

namespace {

using platform::ui::prompter;

constexpr qint32 CountyOfficeAttendanceForm = 26;
const QString SchoolId = QStringLiteral("SCHOOL_ID");

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

// The cast is unchecked and page() is dereferenced, so these hooks belong to this screen's
// description alone and need the page to exist already.
ctlFosterYouthNSHS_1& pageOf(entry::EntryForm& screen) { return *static_cast<frmFosterYouthNSHS&>(screen).page(); }

// The county's foster youth school of the working year (no charter school)
// identifies the page; without one the page stays closed.
void showFosterSchool(entry::EntryForm& screen)
{
    ctlFosterYouthNSHS_1& page = pageOf(screen);
    const auto school = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME FROM KIV_LEAS "
                       "WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND IsFosterYouthSchool = -1 AND CHARTER_ID = 'N'"),
        {screen.GParam.CountyID, screen.GParam.ReportYear});
    // This path leaves the school label empty, so besides closing the page it makes
    // fosterSchoolShown refuse a save.
    if (school->eof()) {
        page.setEnabled(false);
        prompter().message(appTitle(), frmFosterYouthNSHS::noFosterSchoolMessage());
        return;
    }
    school->moveFirst();
    page.setCOUNTY_ID(school->value(0).toString());
    page.setSCHOOL_DISTRICT_ID(school->value(1).toString());
    // The code goes before the name: writing it also fills in a name the directory holds for that
    // code in any year, which the working year's name then replaces.
    page.setSCHOOL_ID(school->value(2).toString());
    page.setSCHOOL_NAME(school->value(3).toString());
}

// No row without its school.
bool fosterSchoolShown(entry::EntryForm& screen)
{
    if (!pageOf(screen).SCHOOL_ID().isEmpty())
        return true;
    prompter().message(appTitle(), frmFosterYouthNSHS::noFosterSchoolMessage());
    return false;
}

// The edit check runs once the county office's attendance has passed its own.
bool countyOfficeAttendanceChecked(entry::EntryForm& screen)
{
    const auto refusal
        = entry::modCOE::precedingScreenRefusal(screen.GParam, CountyOfficeAttendanceForm, QStringLiteral("Attendance COE"));
    if (!refusal)
        return true;
    prompter().message(appTitle(), *refusal);
    return false;
}

} // namespace

QString frmFosterYouthNSHS::revalidateNotice()
{
    return QStringLiteral(
        "If you change the Attendance COE data, you must \r\nrevalidate Foster Youth Necessary Small High School");
}

QString frmFosterYouthNSHS::noFosterSchoolMessage()
{
    return QStringLiteral("The LEA directory names no foster youth high school for this county office. "
                          "The screen cannot be saved.");
}

entry::EntryFormDescription frmFosterYouthNSHS::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("FOSTERYOUTHNSHS");
    description.formNumber = 91;
    description.moduleName = QStringLiteral("frmFosterYouthNSHS");
    description.windowSize = QSize(900, 650);
    // The county office's row is read whatever school it holds; a new row
    // takes the foster youth school shown (bSaveRecord).
    description.rowKey = entry::leaPeriodRowKey();
    // The school column stays in the key and loses only its reader, since the school is not known
    // until after loading.
    for (entry::RowKeyColumn& column : description.rowKey) {
        if (column.column == SchoolId)
            column.read = nullptr;
    }
    description.pages = {
        {QStringLiteral("Foster Youth Necessary Small High School"), QStringLiteral("ctlFosterYouthNSHS_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlFosterYouthNSHS_1(parent); }},
    };
    description.hooks.openingNotice
        = [](entry::EntryForm&) { prompter().message(appTitle(), revalidateNotice()); };
    description.hooks.afterLoad = &showFosterSchool;
    description.hooks.checkBeforeSave = &fosterSchoolShown;
    description.hooks.checkAfterSave = &countyOfficeAttendanceChecked;
    return description;
}

frmFosterYouthNSHS::frmFosterYouthNSHS(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmFosterYouthNSHS> frmFosterYouthNSHS::open(QWidget* parent)
{
    auto screen = std::make_unique<frmFosterYouthNSHS>(parent);
    // On failure the unique_ptr destroys the half-opened screen as the function returns.
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlFosterYouthNSHS_1* frmFosterYouthNSHS::page() const
{
    // Must be the instance name given in screenDescription, which differs from the object name the
    // page's constructor sets.
    return findChild<ctlFosterYouthNSHS_1*>(QStringLiteral("ctlFosterYouthNSHS_11"));
}

void frmFosterYouthNSHS::bSaveRecord()
{
    // Only a new row takes the school code from the page; an existing row keeps the one it was
    // stored with.
    if (rsEntry->eof() || rsEntry->recordCount() < 1) {
        rsEntry->addNew();
        for (const auto& [column, value] : createKey())
            rsEntry->setValue(column, value);
        // Follows the key values so that the shown school replaces any SCHOOL_ID among them. The
        // conversion drops the padding: 0123456 is stored as 123456.
        rsEntry->setValue(SchoolId, page()->SCHOOL_ID().toInt());
    }
    // Written for new and existing rows alike, so a stored row takes the name now shown.
    rsEntry->setValue(QStringLiteral("SCHOOLNAME"), page()->SCHOOL_NAME());
    copyPagesIntoRow();
}

void frmFosterYouthNSHS::cmdCancel_Click()
{
    // The base goes first, so the row tested and read below is the one it leaves behind. Writing
    // the stored code also brings back the name the directory has for it.
    entry::EntryForm::cmdCancel_Click();
    if (rsEntry && !rsEntry->eof() && rsEntry->recordCount() >= 1) {
        page()->setSCHOOL_ID(rsEntry->value(SchoolId).toString());
        return;
    }
    // Without a row the school goes too: nothing can be saved until the
    // screen is opened again.
    page()->setSCHOOL_ID(QString());
    page()->setEnabled(false);
}

} // namespace screens::county
