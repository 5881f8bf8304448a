#include "printing/BlankReports.h"

#include "app/GetReport.h"
#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "core/clsTableCols.h"
#include "platform/db/FieldDefinition.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"
#include "platform/value/Format.h"
#include "printing/CertificationTexts.h"
#include "printing/InfantFundingReports.h"
#include "printing/PrintRun.h"
#include "printing/ReportHeader.h"

#include <QAction>
#include <QApplication>
#include <QHash>

#include <stdexcept>

namespace printing {

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::Recordset;
using platform::report::Report;
using platform::ui::PromptIcon;

const QString CrLf = QStringLiteral("\r\n");

void prompt(const QString& text, PromptIcon icon)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), text, icon);
}

// A failure whose message the user has already seen; the run then ends on its failure path.
struct RunFailed : std::runtime_error {
    RunFailed()
        : std::runtime_error("blank report run failed")
    {
    }
};

QHash<QString, BlankLayoutFactory>& layoutFactories()
{
    static QHash<QString, BlankLayoutFactory> factories;
    return factories;
}

// A fresh report of a designer: the factory set for it, else the report
// table's report of the designer's form code ("rptATT_SD" -> "ATT_SD").
std::unique_ptr<Report> makeDesigner(const QString& designer)
{
    if (const auto it = layoutFactories().constFind(designer); it != layoutFactories().constEnd())
        return it.value()();
    return app::modMain::GetReport(designer.mid(3));
}

// The programs printed on a layout of their own, in the catalogue's letter case.
struct OwnLayout {
    const char* formCode;
    const char* designer;
    int orientation;
    bool refresh;
};
constexpr OwnLayout OwnLayouts[] = {
    {"NSS", "rptNSS", 1, true},
    {"BRL_SD_CSP_NEW", "rptBRL_SD_CSP_NEW", 2, false},
    {"ATT_SD", "rptATT_SD", 2, false},
    {"AttCoeDistFundADA", "rptAttCoeDistFundADA", 2, false},
};

// The programs whose blank forms hide their data boxes (upper-cased codes).
const QStringList HiddenBoxPrograms{QStringLiteral("SECOSTPOOL"), QStringLiteral("SENPSLCI"), QStringLiteral("ATTCSACD")};

// Programs that read the columns of another table (upper-cased codes).
QString columnTable(const QString& formCode)
{
    const QString upper = formCode.toUpper();
    if (upper == QLatin1String("ATTCSSBC") || upper == QLatin1String("ATTCSEHS"))
        return QStringLiteral("ATTCSBGCOE");
    return formCode;
}

Value leaValue(const Recordset& lea, const char* field)
{
    const QString name = QLatin1String(field);
    return lea.hasField(name) ? lea.value(name) : Value();
}

// The value of one column of the program's table on the blank row: the keys
// from the working context and the LEA, a few fixed values, Null for every figure.
Value columnValue(const QString& column, const Recordset& lea)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    if (column == QLatin1String("COUNTY_ID"))
        return Value(g.CountyID);
    if (column == QLatin1String("SCHOOL_DISTRICT_ID"))
        return leaValue(lea, "DISTRICT_ID");
    if (column == QLatin1String("PERIOD_ID"))
        return Value(g.ReportPeriod);
    if (column == QLatin1String("FISCAL_YEAR"))
        return Value(g.ReportYear);
    if (column == QLatin1String("SCHOOL_ID"))
        return leaValue(lea, "SCHOOL_ID");
    if (column == QLatin1String("SelpaLocation"))
        return leaValue(lea, "SELPA_COUNTY");
    static const QStringList Fixed213{QStringLiteral("LicenseNumber"), QStringLiteral("NpsNpaTypeId"),
        QStringLiteral("Code"), QStringLiteral("LCILicenseNumber")};
    if (Fixed213.contains(column))
        return Value(213);
    return Value();
}

// The open directory row of the LEA in the main window's county and year;
// none when the LEA has no open row there.
std::unique_ptr<Recordset> directoryRow(const Recordset& lea, const core::clsGlobalParam& gp)
{
    auto row = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM kiv_leas WHERE stat_type = 'OPEN' AND school_district_id = ? AND county_id = ? "
                       "AND school_id = ? AND fiscal_year = ? LIMIT 1"),
        {Value(leaValue(lea, "DISTRICT_ID").toLong()), Value(gp.CountyID), Value(leaValue(lea, "SCHOOL_ID").toLong()),
            Value(gp.ReportYear)});
    if (row->eof())
        return nullptr;
    return row;
}

// The one row of a blank form, in memory only (no form table is written):
// the program's columns with the blank values, then the directory columns of
// the LEA. AttCoeDistFundADA's layout reads its yes/no texts (empty), a
// few directory columns and the program's row as saved for the LEA, or its
// key and district-of-residence columns when nothing is saved.
std::unique_ptr<Recordset> blankRow(const QString& formCode, const core::clsMyCollection& columns,
    const Recordset& lea, const Recordset& directory, const core::clsGlobalParam& gp)
{
    std::vector<FieldDefinition> fields;
    std::vector<Value> values;
    QStringList names;
    auto add = [&](const QString& name, const Value& value) {
        for (const QString& present : names) {
            if (present.compare(name, Qt::CaseInsensitive) == 0)
                return;
        }
        names.append(name);
        fields.emplace_back(name);
        values.push_back(value);
    };
    if (formCode.toUpper() == QLatin1String("ATTCOEDISTFUNDADA")) {
        add(QStringLiteral("Other_OpportunityYN"), Value(QString()));
        add(QStringLiteral("Other_SpecializedYN"), Value(QString()));
        // The Rate 1 and Rate 2 texts of the six program lines, empty too.
        for (const char* line : {"CountyCommunitySchools", "SpEd_SpecialDayClass", "SpEd_56366", "ExtYearSpEd_56366",
                 "Other", "Tuition"}) {
            for (const char* rate : {"_Rate1_YN", "_Rate2_YN"})
                add(QLatin1String(line) + QLatin1String(rate), Value(QString()));
        }
        for (const char* column : {"CHARTER_ID", "CharterFundingType", "COUNTY_NAME", "SCHOOL_DISTRICT_NAME", "SCHOOL_NAME"})
            add(QLatin1String(column), leaValue(directory, column));
        auto saved = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT * FROM ") + formCode
                + QStringLiteral(" WHERE fiscal_year = ? AND county_id = ? AND period_id = ? "
                                 "AND school_district_id = ? AND school_id = ? LIMIT 1"),
            {Value(gp.ReportYear), Value(gp.CountyID), Value(gp.ReportPeriod),
                Value(leaValue(lea, "DISTRICT_ID").toLong()), Value(leaValue(lea, "SCHOOL_ID").toLong())});
        for (int i = 1; i <= columns.Count(); ++i) {
            const QString column = columns.Item(i).toString();
            if (!saved->eof()) {
                add(column, saved->value(column));
                continue;
            }
            const QString lower = column.toLower();
            Value value;
            if (lower == QLatin1String("fiscal_year"))
                value = Value(gp.ReportYear);
            else if (lower == QLatin1String("school_id"))
                value = leaValue(lea, "SCHOOL_ID");
            else if (lower == QLatin1String("school_district_id"))
                value = leaValue(lea, "DISTRICT_ID");
            else if (lower == QLatin1String("period_id"))
                value = Value(gp.ReportPeriod);
            else if (lower == QLatin1String("county_id"))
                value = Value(gp.CountyID);
            else if (lower == QLatin1String("res_school_district_id"))
                value = Value(gp.ReschdistId);
            else if (lower == QLatin1String("res_county_id"))
                value = Value(gp.RescountyId);
            add(column, value);
        }
    } else {
        // The block-grant layouts print the cease-operation answer, which no
        // column holds, as CEASE: empty on a blank form.
        if (formCode.toUpper() == QLatin1String("ATT_CS_BG_U"))
            add(QStringLiteral("CEASE"), Value(QString()));
        for (int i = 1; i <= columns.Count(); ++i) {
            const QString column = columns.Item(i).toString();
            add(column, columnValue(column, lea));
        }
    }
    for (int i = 0; i < directory.fieldCount(); ++i)
        add(directory.fieldDefinition(i).name, directory.value(i));

    auto row = Recordset::createInMemory(fields);
    row->addNew();
    for (int i = 0; i < int(values.size()); ++i)
        row->setValue(i, values[std::size_t(i)]);
    row->update();
    row->moveFirst();
    return row;
}

void setLabel(platform::report::ReportSection& section, const char* control, const QString& caption)
{
    section.control(QLatin1String(control)).setCaption(caption);
}

void waitForPrinting(Report& report)
{
    while (report.asyncCount() > 0)
        QApplication::processEvents();
}

// State of one run.
struct BlankRun {
    PrintRun& run;
    app::frmMain& window;
    bool withoutLea = false;
    QString leaLines;
    QString programLines;
};

// The three infant funding reports as blank forms for the LEA row, naming it
// in their headers unless the run has no LEA.
void printInfantFundingBlanks(const BlankRun& r, const Recordset& lea)
{
    const core::clsGlobalParam& gp = r.window.GParam;
    for (const modMain::InfantFundingReport& report : modMain::infantFundingRunReports()) {
        report.print(QLatin1String(report.key), qint32(leaValue(lea, "DISTRICT_ID").toLong()),
            qint32(leaValue(lea, "COUNTY_ID").toLong()), core::gGlobalParam.ReportYear, gp.ReportPeriod,
            QStringLiteral("Fiscal Year: ") + gp.FiscalYearText.mid(2), gp.PeriodText,
            leaValue(lea, "COUNTY_NAME").toString(), leaValue(lea, "DISTRICT_NAME").toString(),
            qint32(leaValue(lea, "SCHOOL_ID").toLong()), 102, true, true, r.withoutLea ? 0 : 1);
    }
}

void printProgram(BlankRun& r, const Recordset& lea, const Recordset& program)
{
    const QString formCode = program.value(QStringLiteral("FORM_NAME")).toString();
    const QString upper = formCode.toUpper();
    const core::clsGlobalParam& gp = r.window.GParam;
    if (upper == QLatin1String("INFANTFUNDING")) {
        printInfantFundingBlanks(r, lea);
        return;
    }
    if (upper == QLatin1String("EDS_CS")) {
        prompt(QStringLiteral("No report available"), PromptIcon::Information);
        return;
    }

    const core::clsMyCollection columns = core::clsTableCols().getCols(columnTable(formCode));
    if (columns.Count() == 0) {
        prompt(QStringLiteral("Selectable columns are not defined for this entry screen or entry screen not implemented"),
            PromptIcon::Information);
        r.run.endWait();
        throw RunFailed();
    }
    const QString districtType = leaValue(lea, "DISTRICT_TYPE").toString();
    const BlankLayoutPlan plan =
        blankLayoutPlan(formCode, core::gGlobalParam.UserGroup, districtType, r.withoutLea);
    std::vector<std::unique_ptr<Report>> reports;
    if (plan.designers.isEmpty()) {
        reports.push_back(app::modMain::GetReport(formCode));
    } else {
        for (const QString& designer : plan.designers) {
            reports.push_back(makeDesigner(designer));
            QApplication::processEvents();
        }
    }

    const auto directory = directoryRow(lea, gp);
    if (!directory)
        return; // no open directory row of the LEA in the county: nothing to print

    for (const std::unique_ptr<Report>& report : reports) {
        if (!report)
            throw std::runtime_error("no report for the program");
    }
    const auto row = blankRow(formCode, columns, lea, *directory, gp);
    BlankHeaderContext header;
    header.withoutLea = r.withoutLea;
    header.formTitle = program.value(QStringLiteral("FORM_TITLE1")).toString();
    header.fiscalYearText = gp.FiscalYearText;
    header.periodText = gp.PeriodText;
    header.reportYear = gp.ReportYear;
    header.formDisplayName = gp.FormDisplayName;
    header.countyName = gp.CountyName;
    header.districtName = gp.DistrictName;
    header.corrections = correctionsChosen();
    for (const std::unique_ptr<Report>& report : reports) {
        report->setDataSource(*row);
        BlankReportsClick1(*report, *row, header);
        applyBlankLayoutPlan(*report, plan);
    }
    for (const std::unique_ptr<Report>& report : reports) {
        // The print call returns once the job is written: no pause for a spooler before it.
        QApplication::processEvents();
        if (!r.run.print(*report))
            throw std::runtime_error("the report could not be printed");
        waitForPrinting(*report);
    }
}

void walkPrograms(BlankRun& r, const Recordset& lea, Recordset& programs)
{
    r.programLines.clear();
    if (programs.recordCount() < 1)
        return;
    for (programs.moveFirst(); !programs.eof(); programs.moveNext()) {
        if (programs.value(QStringLiteral("SELECTED")).toString().toUpper() != QLatin1String("YES"))
            continue;
        r.programLines += QLatin1Char('\t') + programs.value(QStringLiteral("FORM_DISPLAY_NAME")).toString() + CrLf;
        printProgram(r, lea, programs);
    }
}

QString leaLine(const Recordset& lea)
{
    QString line = QLatin1Char('\t') + platform::format(leaValue(lea, "DISTRICT_ID"), QStringLiteral("00000"));
    if (core::gGlobalParam.UserGroup == 5)
        line += QLatin1Char('-') + leaValue(lea, "SELPA_ID").toString();
    else if (leaValue(lea, "SCHOOL_ID").toLong() != 0)
        line += QLatin1Char('-') + platform::format(leaValue(lea, "SCHOOL_ID"), QStringLiteral("0000000"));
    return line + CrLf;
}

void runBlankReports(PrintRun& run)
{
    if (!run.readTickedLeas())
        return;
    app::frmMain& window = run.window();
    window.mstrPrograms = window.GetSelectedProgram();
    if (window.mintProgramCount == 0 || window.mintLEACount == 0)
        return;
    const QString stamp = certification::runTimeStamp(run.started());
    if (!window.rsDist() || !window.rsForm())
        return;
    const auto leas = window.rsDist()->clone();
    const auto programs = window.rsForm()->clone();
    if (leas->recordCount() < 1)
        return;
    leas->moveFirst();
    run.begin(QStringLiteral("Printing Blank Reports..."));

    BlankRun r{run, window, window.mlngBlankWithoutLEA == 1, {}, {}};
    try {
        for (; !leas->eof(); leas->moveNext()) {
            const QString selected = leas->value(QStringLiteral("SELECTED")).toString().toUpper();
            if (selected == QLatin1String("YES") || (selected == QLatin1String("NO") && r.withoutLea)) {
                if (!r.withoutLea)
                    r.leaLines += leaLine(*leas);
                walkPrograms(r, *leas, *programs);
            }
            if (r.withoutLea)
                break;
        }
    } catch (...) {
        // Every failure ends the run here: nothing was written, so nothing is left to undo.
        run.endWait();
        prompt(QStringLiteral("Print job cannot be completed"), PromptIcon::Warning);
        return; // the run's frame enables the window, resets the pointer and puts the lists back
    }

    QString log = QStringLiteral("Blank Reports Printing.. Date & Time: ") + stamp + CrLf + CrLf;
    if (!r.withoutLea)
        log += QStringLiteral("Selected LEA(s) ") + CrLf + CrLf + r.leaLines + CrLf;
    log += QStringLiteral("Selected Program(s)") + CrLf + CrLf + r.programLines + CrLf
        + QStringLiteral("Print Operation Completed.");
    window.mlngBlankWithoutLEA = 0;
    run.showLog(log);
}

} // namespace

BlankLayoutPlan blankLayoutPlan(const QString& formCode, qint32 userGroup, const QString& districtType, bool withoutLea)
{
    BlankLayoutPlan plan;
    for (const OwnLayout& own : OwnLayouts) {
        if (formCode == QLatin1String(own.formCode)) {
            plan.designers = QStringList{QLatin1String(own.designer)};
            plan.orientation = own.orientation;
            plan.refresh = own.refresh;
            return plan;
        }
    }
    const QString upper = formCode.toUpper();
    for (const OwnLayout& own : OwnLayouts) {
        // Another letter case keeps the report table's report, printed portrait after a refresh.
        if (upper == QString::fromLatin1(own.formCode).toUpper()) {
            plan.refresh = true;
            return plan;
        }
    }
    if (upper == QLatin1String("ATT_CS_BG_U")) {
        // Only a charter list binds the block-grant reports; elsewhere the
        // program has no report of its own and the run fails on it.
        if (userGroup == 4) {
            plan.designers = QStringList{QStringLiteral("rptATT_CS_BG_U_11")};
            if (withoutLea || districtType == QLatin1String("UNIFIED"))
                plan.designers.append(QStringLiteral("rptATT_CS_BG_U_22"));
        } else {
            plan.designers = QStringList{QString()};
        }
        return plan;
    }
    if (upper == QLatin1String("CS_BA"))
        plan.orientation = 2;
    plan.hideDetailBoxes = HiddenBoxPrograms.contains(upper);
    return plan;
}

void applyBlankLayoutPlan(Report& report, const BlankLayoutPlan& plan)
{
    if (plan.hideDetailBoxes) {
        // The blank form keeps its captions and lines, without the data boxes.
        auto& detail = report.section(QStringLiteral("Section3"));
        for (int i = 0; i < detail.controlCount(); ++i) {
            if (detail.control(i).name().toUpper().startsWith(QLatin1Char('T')))
                detail.control(i).setVisible(false);
        }
    }
    if (plan.refresh || plan.hideDetailBoxes)
        report.refresh();
    report.setOrientation(plan.orientation);
}

BlankLayoutFactory setBlankLayoutFactory(const QString& designer, BlankLayoutFactory factory)
{
    BlankLayoutFactory previous = layoutFactories().value(designer);
    if (factory)
        layoutFactories().insert(designer, std::move(factory));
    else
        layoutFactories().remove(designer);
    return previous;
}

void BlankReportsClick1(Report& report, const Recordset& row, const BlankHeaderContext& c)
{
    auto& header = report.section(QStringLiteral("Section1"));
    if (!c.withoutLea) {
        const Value districtName = row.value(QStringLiteral("school_district_name"));
        QString district = districtName.isNull() ? QString() : QStringLiteral("District: ") + districtName.toString();
        setLabel(header, "lblCountyID", platform::format(row.value(QStringLiteral("county_id")), QStringLiteral("00")));
        setLabel(header, "lblCountyName", QStringLiteral("County: ") + row.value(QStringLiteral("county_name")).toString());
        setLabel(header, "lblDistrictID", row.value(QStringLiteral("school_district_id")).toString());
        const Value school = row.value(QStringLiteral("school_id"));
        if (school.isNull() || school.toLong() == 0) {
            setLabel(header, "lblSchoolID", QString());
        } else {
            setLabel(header, "lblSchoolID", platform::format(school, QStringLiteral("0000000")));
            district += QStringLiteral(" : ") + row.value(QStringLiteral("school_name")).toString();
        }
        setLabel(header, "lblDistrictName", district);
        setLabel(header, "LBLFISCALYEAR", QStringLiteral("Fiscal Year: ") + c.fiscalYearText.mid(2));
        setLabel(header, "LBLPERIOD", c.periodText);
    } else {
        setLabel(header, "lblDistrictName", QStringLiteral("District: "));
        setLabel(header, "lblCountyName", QStringLiteral("County: "));
        setLabel(header, "LBLFISCALYEAR", QStringLiteral("Fiscal Year:") + QString(8, QChar(0xA0)));
        header.control(QStringLiteral("LBLPERIOD")).setVisible(false);
    }
    setLabel(header, "lblFormName", c.formTitle);
    auto& footer = report.section(QStringLiteral("Sec45"));
    setLabel(footer, "lblVersion", QString::number(c.reportYear) + QLatin1Char('-') + core::gAppVersion);
    setLabel(footer, "label4",
        QLatin1String(core::kProductTitle) + (c.corrections ? QStringLiteral(" - Corrections") : QString()));
    const QString separator = QStringLiteral(" \\ ");
    report.setCaption(c.formDisplayName + separator + c.fiscalYearText + separator + c.periodText + separator
        + c.countyName + separator + c.districtName);
}

void mnuNew_BlankReports_Click(app::frmMain& window)
{
    window.mlngBlankWithoutLEA = 0;
    PrintRun run(window, QStringLiteral("Blank Reports"));
    run.savePositions();
    // The check mark lets the selection check accept ticked programs without
    // a ticked LEA; it stays set for the whole run and is cleared on every way out.
    QAction* item = window.menus.mnuNew_BlankReports;
    item->setCheckable(true);
    item->setChecked(true);
    struct ClearMark {
        QAction* item;
        ~ClearMark() { item->setChecked(false); }
    } clearMark{item};
    try {
        runBlankReports(run);
    } catch (...) {
        run.endWait();
        prompt(QStringLiteral("Print job cannot be completed"), PromptIcon::Warning);
    }
}

} // namespace printing
