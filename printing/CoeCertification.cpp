/*
 * Prints, for each ticked program that has certification texts, one form listing the county's
 * certified LEAs, and shows a log at the end. The click handler checks the selection and printer
 * and starts PrintCoeCertification under the error guard. That function looks up the county office
 * once, then per program gathers qualifying LEAs in a CertifiedLeaList and has fillAndPrint write
 * them into the report. One report object and one list serve the whole run, so fillAndPrint
 * empties both of the program's data before the next one.
 */
#include "printing/CoeCertification.h"

#include "app/frmMain.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "platform/report/TextMeasure.h"
#include "platform/ui/Prompter.h"
#include "printing/CertificationLayouts.h"
#include "printing/CertificationRuns.h"
#include "printing/CertificationTexts.h"
#include "printing/PrintRun.h"

#include <array>

namespace printing {

namespace {

using platform::Value;
using platform::db::Recordset;
using platform::report::Report;
using namespace certification;

const QString CrLf = QStringLiteral("\r\n");

void tell(const QString& text, platform::ui::PromptIcon icon)
{
    platform::ui::prompter().message(QString::fromUtf8(core::kAppTitle), text, icon);
}

// The certified LEA list: three columns, CDS code, name and certificate
// number, one row per LEA. Every row starts on a new line; a cell that wraps
// in its column is followed by empty lines in the other two, so the next row
// starts on the same line in all three.
class CertifiedLeaList {
public:
    // Keeps pointers to the report's three column controls, whose font, width and wrapping decide
    // the line counts in add. The report must therefore outlive the list.
    explicit CertifiedLeaList(const Report& report)
    {
        const auto& detail = report.section(QStringLiteral("Section12"));
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            m_columns[i].control = &detail.control(QLatin1String(ColumnNames[i]));
    }

    void add(const QString& code, const QString& name, const QString& certificate)
    {
        const std::array<QString, 3> cells{code, name, certificate};
        std::array<int, 3> lines{};
        int rowLines = 1;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& layout = m_columns[i].control->layout();
            // Counts at least one line, so an empty cell still takes up its row.
            lines[i] = std::max<int>(1,
                int(platform::report::breakLines(cells[i], layout.font.value_or(platform::report::ReportFont{}),
                    layout.rect.width(), layout.wordWrap)
                        .lines.size()));
            rowLines = std::max(rowLines, lines[i]);
        }
        // The row is padded to its tallest cell. If the name wraps to two lines and the others
        // take one, code and certificate get one extra line break each. The count cannot go
        // negative, as rowLines is the largest of the three. The break in front of the cell also
        // puts the first row on the label's second line.
        for (std::size_t i = 0; i < cells.size(); ++i)
            m_columns[i].text += CrLf + cells[i] + CrLf.repeated(rowLines - lines[i]);
        m_found = true;
    }

    bool found() const { return m_found; }
    QString text(int column) const { return m_columns[std::size_t(column)].text; }
    void clear()
    {
        // Empties the texts but keeps the control pointers, so the list can be filled again for
        // the next program.
        for (Column& column : m_columns)
            column.text.clear();
        m_found = false;
    }

private:
    // In the order of the cells in add: code, name, certificate. The position links a name, a
    // column and a cell.
    static constexpr std::array<const char*, 3> ColumnNames{"Label17", "Label18", "Label19"};
    struct Column {
        const platform::report::ReportControl* control = nullptr;
        QString text;
    };
    std::array<Column, 3> m_columns{};
    bool m_found = false;
};

// Hands the recordset back when it has a row and throws otherwise, so callers can read columns
// without testing for the end.
std::unique_ptr<Recordset> firstRowOrFail(std::unique_ptr<Recordset> rows)
{
    if (rows->eof())
        throw platform::errors::AppError(3021, QStringLiteral("No current record."));
    return rows;
}

void fillAndPrint(PrintRun& run, Report& report, Recordset& texts, const Recordset& countyOffice,
    const Recordset& countyOfficeName, CertifiedLeaList& list, const QString& phone)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    // The texts belong to the caller and last for one program, so the source is set here for this
    // print and removed again below.
    report.setDataSource(texts);
    fillCoeCertificationHeader(report, run.window().GParam,
        countyOffice.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong(),
        countyOfficeName.value(QStringLiteral("SCHOOL_DISTRICT_NAME")).toString());
    auto& detail = report.section(QStringLiteral("Section12"));
    for (const char* name : {"Label20", "Shape3", "Label7", "Label15", "Label16"})
        detail.control(QLatin1String(name)).setVisible(true);
    // The three columns must be copied into the captions before the list is cleared further down.
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label17"), list.text(0));
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label18"), list.text(1));
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label19"), list.text(2));
    // The contact block shows the logged-on user's own name, phone, e-mail and fax.
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label21"), g.Username);
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label22"), phone);
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label23"), g.UserEMail);
    report.setControlCaption(QStringLiteral("Section12"), QStringLiteral("Label24"), g.UserFax);
    list.clear();
    report.setOrientation(1);
    run.print(report);
    // Detaches the report from texts, which the caller destroys at the end of its loop pass while
    // the report lives on for the next program.
    report.clearDataSource();
}

void PrintCoeCertification(PrintRun& run)
{
    app::frmMain& window = run.window();
    const core::clsGlobalParam& g = core::gGlobalParam;
    QString blocks;
    // Reset first, so that the test after GetSelectedProgram does not see a count from an earlier
    // run.
    window.mintLEACount = 0;
    window.mintProgramCount = 0;
    auto report = createRptCert();
    const QString phone = contactPhone(g.UserPhone);

    const Recordset* leas = window.rsDist();
    // Stops unless the LEA list has a current row, although the LEAs printed come from the export
    // table and not from that list.
    if (!leas || leas->absolutePosition() < 1) {
        tell(QStringLiteral("Operation not valid. Cannot continue"), platform::ui::PromptIcon::Critical);
        return;
    }
    window.mstrPrograms = window.GetSelectedProgram();
    if (window.mintProgramCount == 0) {
        tell(QStringLiteral("Select one or more program(s) and try again"), platform::ui::PromptIcon::Information);
        return;
    }

    core::clsMyAdoUtils& ado = *core::gAdoUtils;
    // The county office's directory rows of the working year: its codes, and its name whatever its status.
    const auto countyOffice = firstRowOrFail(ado.getNewRecordSet(
        QStringLiteral("SELECT * FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND LEA_TYPE = 2 AND COUNTY_ID = ? "
                       "AND FISCAL_YEAR = ?"),
        {Value(g.CountyID), Value(g.ReportYear)}));
    // Both lookups must find a row. If either comes back empty, firstRowOrFail throws and the run
    // ends before a form is printed or a log shown.
    const auto countyOfficeName = firstRowOrFail(ado.getNewRecordSet(
        QStringLiteral("SELECT * FROM KIV_LEAS WHERE LEA_TYPE = 2 AND SCHOOL_ID = 0 AND COUNTY_ID = ? "
                       "AND FISCAL_YEAR = ?"),
        {Value(g.CountyID), Value(g.ReportYear)}));
    // School id 0 leaves out the school part, giving the two-part code that the log shows for the
    // office.
    const QString countyOfficeCode = cdsCode(countyOffice->value(QStringLiteral("COUNTY_ID")).toLong(),
        countyOffice->value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong(), 0);

    CertifiedLeaList list(*report);
    for (window.mintProgramIndex = 0; window.mintProgramIndex < window.mintProgramCount; ++window.mintProgramIndex) {
        const qint32 formNo = window.mstrPrograms[window.mintProgramIndex].value(1).toInt();
        // The text set is fixed at SNO 2 here, whatever the user's group. The inner join gives no
        // row for a program without texts.
        auto texts = ado.getNewRecordSet(
            QStringLiteral("SELECT f.FORM_NO, f.FORM_NAME, f.FORM_DISPLAY_NAME, c.FORM_GROUP, c.SNO, c.FORM_TITLE1, "
                           "c.CERT_CONTENT FROM OZR_MULV_FORMS f JOIN MULV_FORM_GROUP_CERT c "
                           "ON c.FORM_GROUP = f.FORM_NAME WHERE c.SNO = 2 AND f.FORM_NO = ?"),
            {Value(formNo)});
        // Such a program is passed over without a form and without a log entry.
        if (texts->eof())
            continue;
        QString block = texts->value(QStringLiteral("FORM_DISPLAY_NAME")).toString() + CrLf;
        list.clear();
        const QString formGroup = texts->value(QStringLiteral("FORM_NAME")).toString();
        // Takes the county's export rows that carry both a certified date and a certificate; their
        // order here becomes the order of the printed list.
        auto certified = ado.getNewRecordSet(
            QStringLiteral("SELECT * FROM EXPORT_FILE_INFO WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? "
                           "AND CERTIFIED_DATE IS NOT NULL AND CERTIFICATE IS NOT NULL AND FORM_GROUP_NAME = ? "
                           "AND COUNTY_ID = ? ORDER BY COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID"),
            {Value(g.ReportYear), Value(g.ReportPeriod), Value(formGroup), Value(g.CountyID)});
        for (; !certified->eof(); certified->moveNext()) {
            const qint32 district = certified->value(QStringLiteral("SCHOOL_DISTRICT_ID")).toLong();
            const qint32 school = certified->value(QStringLiteral("SCHOOL_ID")).toLong();
            auto status = ado.getNewRecordSet(
                QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE PERIOD_ID = ? AND FISCAL_YEAR = ? "
                               "AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
                {Value(g.ReportPeriod), Value(g.ReportYear), Value(g.CountyID), Value(district), Value(school),
                    Value(formNo)});
            // A certificate alone is not enough. An LEA whose data was changed after its last
            // check, or imported again after the export, is left off the list even though its
            // export row still holds a certificate.
            if (status->eof() || !certifiedStatus(*status))
                continue;
            // Name and certificate come from the export row, not from the directory that supplied
            // the county office.
            list.add(cdsCode(certified->value(QStringLiteral("COUNTY_ID")).toLong(), district, school),
                leaName(certified->value(QStringLiteral("SCHOOL_DISTRICT_NAME")).toString(),
                    certified->value(QStringLiteral("SCHOOL_NAME")).toString(), school),
                certificateText(certified->value(QStringLiteral("CERTIFICATE")).toLong()));
        }
        if (list.found()) {
            // The log names just the county office for a printed form; the LEAs themselves appear
            // on the form.
            block += QStringLiteral("\tLEA: ") + countyOfficeCode;
            fillAndPrint(run, *report, *texts, *countyOffice, *countyOfficeName, list, phone);
        } else {
            // With no qualifying LEA no form is printed, and the log says so.
            block += QStringLiteral("\tNo Certified LEA Found.");
        }
        blocks += block + CrLf + CrLf;
    }
    // Shown even if no program produced a form; the blocks are then missing or report that no LEA
    // was found.
    run.showLog(QStringLiteral("Reports Printing.. Date & Time: ") + runTimeStamp(run.started()) + CrLf + CrLf
        + blocks + CrLf + QStringLiteral(" Print Operation Completed."));
}

} // namespace

// Draws on two parameter sets: the county and period come from the global one, while the fiscal
// year and version line come from own, for which fillAndPrint passes the window's GParam.
void fillCoeCertificationHeader(
    Report& report, const core::clsGlobalParam& own, qint32 countyOfficeId, const QString& countyOfficeName)
{
    const core::clsGlobalParam& g = core::gGlobalParam;
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblCountyName"), QStringLiteral("County: ") + g.CountyName);
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblCountyID"),
        QStringLiteral("%1").arg(g.CountyID, 2, 10, QLatin1Char('0')));
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + countyOfficeName);
    // Pads the office's id to five digits: 23 is shown as 00023.
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblDistrictID"),
        QStringLiteral("%1").arg(countyOfficeId, 5, 10, QLatin1Char('0')));
    report.setControlCaption(
        QStringLiteral("Section1"), QStringLiteral("lblFiscalYear"), fiscalYearLabel(own.FiscalYearText));
    report.setControlCaption(QStringLiteral("Section1"), QStringLiteral("lblperiod"), g.PeriodText);
    report.setControlCaption(QStringLiteral("Sec45"), QStringLiteral("Label4"), productLine());
    report.setControlCaption(QStringLiteral("Sec45"), QStringLiteral("lblVersion"), versionLine(own.ReportYear));
}

void mnu_Coe_Certification_Click(app::frmMain& window)
{
    // Lives outside the guarded call, so it still exists when guardSlot handles an error such as
    // the one thrown by firstRowOrFail.
    PrintRun run(window, QStringLiteral("COE Certification"));
    platform::errors::guardSlot(QStringLiteral("frmMain"), QStringLiteral("mnu_Coe_Certification_Click"), [&run] {
        run.savePositions();
        if (!run.selectionAndPrinter(false, true))
            return;
        run.begin(QStringLiteral("Printing COE Certification"));
        PrintCoeCertification(run);
    });
}

} // namespace printing
