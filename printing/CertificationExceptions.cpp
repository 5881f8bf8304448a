/*
 * Runs a certification exception report from the menu action to the preview.
 * printCertificationExceptions sets up the PrintRun and the error guard, and runExceptions does
 * the work inside it: read the notes, bind them to the layout, set the captions, fill the heading
 * from a second query and show the preview. What is selected is decided by the scope and its
 * queries, while this code handles the three outcomes: no query, no rows, or a report. The
 * recordset stays open until the preview call has returned.
 */
#include "printing/CertificationExceptions.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/GroupedRecordset.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"
#include "platform/value/Format.h"
#include "printing/CertificationExceptionScope.h"
#include "printing/CertificationLayouts.h"
#include "printing/CertificationRuns.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintRun.h"

#include <QApplication>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;
using namespace certification;

// The procedure name goes to the error guard and the other two shape the report, so one table
// serves both the entry point and the run.
struct MemberInfo {
    const char* procedure;
    ExceptionQuestions questions;
    const char* heading;
};

MemberInfo infoOf(ExceptionMember member)
{
    switch (member) {
    case ExceptionMember::County:
        return {"mnuCertCounty_Click", ExceptionQuestions::County, "Certification Exception Report - COUNTY"};
    case ExceptionMember::District:
        return {"mnuCertDistrict_Click", ExceptionQuestions::District, "Certification Exception Report - DISTRICT"};
    case ExceptionMember::Charter:
        return {"mnuCertCharter_Click", ExceptionQuestions::Charter, "Certification Exception Report - CHARTER"};
    case ExceptionMember::Selpa:
        return {"mnuCertSELPA_Click", ExceptionQuestions::Selpa, "Certification Exception Report - SELPA"};
    case ExceptionMember::Tax:
        return {"mnuCertTax_Click", ExceptionQuestions::Tax, "Certification Exception Report - TAX"};
    }
    return {};
}

// Null and empty values become an empty text, so labels can be joined without a test at each
// place.
QString textOf(const Value& value) { return value.isEmptyOrNull() ? QString() : value.toString(); }

void runExceptions(PrintRun& run, ExceptionMember member)
{
    app::frmMain& window = run.window();
    const MemberInfo info = infoOf(member);
    // Tested before anything is begun, so a missing printer leaves neither saved positions nor a
    // started run behind.
    if (!run.printerInstalled())
        return;
    run.savePositions();
    run.begin(QStringLiteral("Printing Certificate Exception Report..."));

    const ExceptionScope scope = ExceptionScope::ofLogon(window.GParam);
    const QString fiscalYear = fiscalYearLabel(window.GParam.FiscalYearText);
    auto report = createRptMulvLeaNotes(info.questions);

    // Evaluated after begin, because for a SELPA this already reads the database.
    const std::optional<SqlQuery> notes = notesQuery(member, scope);
    if (!notes)
        return; // a SELPA without members: no report and no message
    auto rows = core::gAdoUtils->getNewRecordSet(notes->sql, notes->params);
    // A recordset at its end right after opening has no rows. The wait state is ended, the mouse
    // enabled and pending events handled before the message opens, so the user can answer it.
    if (rows->eof()) {
        run.endWait();
        window.EnableMouse(true);
        QApplication::processEvents();
        platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), QStringLiteral("No records to print"),
            platform::ui::PromptIcon::Information);
        return;
    }
    // One unnamed group level over seven fields; notes that agree in all of them print under one
    // group. The names have to match the columns selected by notesQuery. The grouping holds only a
    // plain pointer to the recordset, so rows must outlive the preview.
    const platform::report::GroupedRecordset grouped{rows.get(),
        {{QString(),
            {QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID"),
                QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID"), QStringLiteral("SCHOOL_DISTRICT_NAME"),
                QStringLiteral("SCHOOL_NAME")}}}};
    report->setDataSource(grouped);
    report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblformname"),
        QString::fromLatin1(info.heading));
    report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblFiscalYear"), fiscalYear);
    report->setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblperiod"), window.GParam.PeriodText);
    report->setControlCaption(QStringLiteral("Sec45"), QStringLiteral("lblVersion"),
        versionLine(window.GParam.ReportYear));
    report->setControlCaption(QStringLiteral("Sec45"), QStringLiteral("Label4"), productLine());
    const QString separator = QStringLiteral(" \\ ");
    // The window title joins five parts with a single backslash between spaces. County and
    // district are those of the logon, not of the LEA highlighted in the window.
    report->setCaption(QStringList{QStringLiteral("Certification Exception Report"), fiscalYear,
        window.GParam.PeriodText, QStringLiteral("County : ") + scope.countyName,
        QStringLiteral("District : ") + scope.districtName}
                           .join(separator));
    report->setWidth(platform::ui::pixelsToTwips(740));
    report->setHeight(platform::ui::pixelsToTwips(520));

    // The heading is read separately since the notes may span many LEAs. If no row is found the
    // labels keep what the layout gave them and the report is still shown.
    const SqlQuery heading = headingQuery(member, scope);
    auto headingRow = core::gAdoUtils->getNewRecordSet(heading.sql, heading.params);
    if (!headingRow->eof())
        fillExceptionHeading(*report, *headingRow, core::gGlobalParam.LogonUserGroup);
    run.preview(*report);
}

} // namespace

// Reads the current row without moving it, so the caller must have checked that there is one.
void fillExceptionHeading(Report& report, const Recordset& row, qint32 logonUserGroup)
{
    const Value school = row.value(QStringLiteral("school_id"));
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblCountyID"),
        platform::format(row.value(QStringLiteral("county_id")), QStringLiteral("00")));
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblCountyName"),
        QStringLiteral("County: ") + textOf(row.value(QStringLiteral("county_name"))));
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictID"),
        textOf(row.value(QStringLiteral("school_district_id"))));
    // The label stays empty for group 5 and for a missing or zero school id. The Null test comes
    // before the conversion to a number.
    QString schoolLabel;
    if (logonUserGroup != 5 && !school.isEmptyOrNull() && school.toLong() != 0)
        schoolLabel = platform::format(school, QStringLiteral("0000000")) + QStringLiteral("  ")
            + platform::format(row.value(QStringLiteral("charter_no")), QStringLiteral("0000"));
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblSchoolID"), schoolLabel);
    QString district = QStringLiteral("District: ") + textOf(row.value(QStringLiteral("school_district_name")));
    // An id of -1 leaves the district name alone; any other id, also 0 or Null, adds " : " and the
    // school name, even if that name is empty.
    if (school.isEmptyOrNull() || school.toLong() != -1)
        district += QStringLiteral(" : ") + textOf(row.value(QStringLiteral("school_name")));
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictName"), district);
}

void printCertificationExceptions(app::frmMain& window, ExceptionMember member)
{
    // Created outside the guarded call, because the function passed to the guard holds it by
    // reference.
    PrintRun run(window);
    platform::errors::guardSlot(QStringLiteral("frmMain"), QLatin1String(infoOf(member).procedure),
        [&run, member] { runExceptions(run, member); });
}

} // namespace printing
