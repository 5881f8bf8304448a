/*
 * Joins the three pages into one entry form and adds steps of its own around opening, saving and
 * deleting. screenDescription hands the pages and hooks to the base class, and the hooks get the
 * screen as their argument. At Annual, the check before a save may ask whether small school
 * records should be zeroed. In other periods a written row clears the edit-check results stored
 * for form 115, and so does a delete.
 */
#include "screens/district/ATT_SD/frmATT_SD.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "entry/SharedConnection.h"
#include "entry/SmallSchoolSupport.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/value/Decimal.h"
#include "screens/district/ATT_SD/ctlATT_SD_1.h"
#include "screens/district/ATT_SD/ctlATT_SD_2.h"
#include "screens/district/ATT_SD/ctlATT_SD_3.h"

#include <QStringList>

namespace screens::district {

namespace {

const QString Module = QStringLiteral("frmATT_SD");
constexpr qint32 Annual = 3;
constexpr qint32 SmallSchoolFormNo = 115;

// Whether the main window's Annual period item or its corrected Annual item
// is ticked. Without a main window (the screen alone), the period mode those
// items follow tells the same.
bool annualModeChosen()
{
    if (const app::frmMain* main = app::frmMain::instance())
        return main->menus.mnuPeriod_Annual->isChecked() || main->menus.mnu_PY_Annual->isChecked();
    return core::gPeriodMode == QLatin1String("3") || core::gPeriodMode == QLatin1String("PY_ANNUAL");
}

} // namespace

const QString frmATT_SD::AnnualNotice = QStringLiteral(
    "Prior Year ADA Adjustment tab is not applicable at Annual and is only available at P-1, P-2, and P-2 "
    "corrected, therefore the printed report for Annual will show zero ADA on lines C-1 through C-12. ");

QString frmATT_SD::zeroExtendedYearQuestion(const QString& schools)
{
    return QStringLiteral("Saving zero data for Extended Year Special Zerirovad ADA") + QStringLiteral("\r\n")
        + QStringLiteral("will zero out all ") + schools + QStringLiteral(" records.") + QStringLiteral("\r\n")
        + QStringLiteral("Do you wish to continue?");
}

entry::EntryFormDescription frmATT_SD::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATT_SD");
    description.formNumber = 21;
    description.moduleName = Module;
    description.windowSize = QSize(900, 560);
    description.wideRow = true;
    description.rowKey = entry::leaPeriodRowKey();
    // The second text of each page is the name it is looked up by; annualExtendedYearCheck asks
    // for ctlATT_SD_11 and uses the pointer as it comes, so the two must agree. The last page
    // alone has a period test, which is false at 3.
    description.pages = {
        {QStringLiteral("Regular ADA"), QStringLiteral("ctlATT_SD_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_SD_1(parent); }},
        {QStringLiteral("Other"), QStringLiteral("ctlATT_SD_22"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_SD_2(parent); }},
        {QStringLiteral("Prior Year ADA Adjustment"), QStringLiteral("ctlATT_SD_33"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlATT_SD_3(parent); },
            [](qint32 period) { return period != Annual; }},
    };
    description.hooks.openingNotice = &frmATT_SD::showAnnualNotice;
    description.hooks.checkBeforeSave = &frmATT_SD::annualExtendedYearCheck;
    // A save at Annual or with period 0 leaves the edit-check status as it was. The delete hook
    // has no such test and clears it whatever the period.
    description.hooks.afterRowWritten = [](entry::EntryForm& screen) {
        if (screen.GParam.ReportPeriod != Annual && screen.GParam.ReportPeriod != 0)
            resetSmallSchoolEditCheck(screen.GParam, QStringLiteral("bSaveRecord"));
    };
    description.hooks.afterDelete
        = [](entry::EntryForm& screen) { resetSmallSchoolEditCheck(screen.GParam, QStringLiteral("cmdDelete_Click")); };
    return description;
}

frmATT_SD::frmATT_SD(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

// Gives null when Form_Load returns false, and the screen is then destroyed with its unique_ptr.
// Callers must test the result before using it.
std::unique_ptr<frmATT_SD> frmATT_SD::open(QWidget* parent)
{
    auto screen = std::make_unique<frmATT_SD>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

void frmATT_SD::showAnnualNotice(entry::EntryForm&)
{
    if (annualModeChosen())
        platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), AnnualNotice);
}

bool frmATT_SD::annualExtendedYearCheck(entry::EntryForm& screen)
{
    const core::clsGlobalParam& GParam = screen.GParam;
    if (GParam.ReportPeriod != Annual)
        return true;

    // Only a row saved before can be zeroed into the small school data.
    QStringList conditions;
    std::vector<platform::Value> values;
    // Conditions and values grow in step, so the nth question mark gets the nth value. Column
    // names cannot be bound as parameters and are quoted into the text instead. The key must have
    // at least one column, or the statement would end in a bare WHERE.
    for (const auto& [column, value] : screen.readKey()) {
        conditions << platform::db::quoteIdentifier(column) + QStringLiteral(" = ?");
        values.push_back(value);
    }
    const auto saved = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT * FROM ATT_SD WHERE ") + conditions.join(QStringLiteral(" AND ")), values,
        core::gConnectionString, &entry::sharedConnection());
    if (saved->bof() || saved->eof())
        return true;

    // What the first page shows now, typed and not yet saved, summed exactly.
    const entry::FieldGridControl* regular = screen.page(QStringLiteral("ctlATT_SD_11"));
    const auto shown = [regular](const char* field) {
        return platform::Decimal::fromDouble(regular->value(QString::fromLatin1(field)));
    };
    // The line's Total box is not read, because it shows the last save and not what is typed now.
    // The three spans up to grade 8 count as elementary, and Grades 9-12 alone as high school.
    const platform::Decimal elementary
        = shown("ExtYearSpEd_GradesTKTO3") + shown("ExtYearSpEd_Grades4TO6") + shown("ExtYearSpEd_Grades7TO8");
    const platform::Decimal high = shown("ExtYearSpEd_Grades9TO12");
    QString schools;
    qint32 scope = 0;
    // The case of both must come first, or the elementary test would catch it and narrow the
    // scope. With 0, 0, 0 and 4.25 typed, the sum is 4.25 and the second branch runs with
    // NSSZeroElementary.
    if ((elementary + high).isZero()) {
        schools = QStringLiteral("Necessary Small School");
        scope = entry::modCOE::NSSZeroBoth;
    } else if (elementary.isZero()) {
        schools = QStringLiteral("Necessary Small Elementary School");
        scope = entry::modCOE::NSSZeroElementary;
    } else if (high.isZero()) {
        schools = QStringLiteral("Necessary Small High School");
        scope = entry::modCOE::NSSZeroHighSchool;
    } else {
        return true;
    }
    // The answer of this call becomes the answer of the whole check, so a false from it goes back
    // to the caller unchanged.
    return entry::modCOE::RefreshNSSRows(GParam, zeroExtendedYearQuestion(schools), scope);
}

void frmATT_SD::resetSmallSchoolEditCheck(const core::clsGlobalParam& GParam, const QString& procedure)
{
    // Its own step: a failure is reported and, after Ignore, the save or
    // delete goes on.
    platform::errors::trap(Module, procedure, [&GParam] {
        // The five values follow the question marks in order, while SCHOOL_ID is fixed at 0 in the
        // text. NULL keeps a form without a current check apart from one checked with 0 errors. If
        // no row matches, the statement changes nothing.
        entry::sharedConnection().execute(
            QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL, NUM_WARNING = NULL, "
                           "LAST_EDIT_CHECK_DATE = NULL WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND FORM_NO = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
            {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, SmallSchoolFormNo, GParam.DistrictID});
    });
}

} // namespace screens::district
