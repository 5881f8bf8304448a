/*
 * Fills the header labels, caption, size and certificate line of a calculation report from the
 * run, its texts and its rows. fillRevReportHeader works from top to bottom, and the order
 * matters: for a charter run takeCharterLea first replaces the district, school and district name
 * in the caller's run and texts, and the caption, labels and directory queries after it use the
 * new values. Which labels are set depends mostly on the report key in capitals, looked up in the
 * key lists. Steps that read the directory or the certificate run under the error trap of
 * mPrintRevReport.
 */
#include "printing/calculation/RevReportHeader.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/Report.h"
#include "platform/ui/Twips.h"
#include "platform/value/Format.h"
#include "printing/ReportHeader.h"
#include "printing/calculation/RevReportLabels.h"
#include "printing/calculation/RevReportQueries.h"
#include "printing/calculation/RevReportTotals.h"

#include <stdexcept>

namespace printing::calculation {

namespace {

using platform::Value;

// The key lists are compared with the upper-cased key, so entries must be in capitals.
const QStringList Ab602Keys{
    QStringLiteral("AB602"), QStringLiteral("AB602WMCOURT"), QStringLiteral("AB602CHARTERSELPA")};
// Built from Ab602Keys, so it must stay below it: globals of one source file are initialized in
// the order they are written.
const QStringList SelpaKeys = Ab602Keys + QStringList{QStringLiteral("SELPAOUTOFHOMEREPORT"), QStringLiteral("SELPAMENTALHEALTH")};
// Reports that get no certificate line even when their rows carry a cert_key.
const QStringList NoCertificate{QStringLiteral("BASICAIDSUPPLEMENTFUNDING"),
    QStringLiteral("BASICAIDSUPPLEMENTCALCULATION"), QStringLiteral("BASICAIDCHOICECALCULATION"),
    QStringLiteral("COVPTCALC"), QStringLiteral("G48CLSPENALTY"), QStringLiteral("SCHA"), QStringLiteral("AB602"),
    QStringLiteral("AB602WMCOURT"), QStringLiteral("AB602CHARTERSELPA"), QStringLiteral("SENPSLCIESTIMATEREPORT"),
    QStringLiteral("SENPSLCIESTIMATEREPORTSUMMARY2"), QStringLiteral("SELPAOUTOFHOMEREPORT"),
    QStringLiteral("SELPAMENTALHEALTH")};

// A missing column, an empty value and a null all give an empty text, so callers need not test for
// them.
QString textOf(const platform::db::Recordset& row, const char* column)
{
    const QString name = QLatin1String(column);
    if (!row.hasField(name))
        return QString();
    const Value value = row.value(name);
    return value.isEmptyOrNull() ? QString() : value.toString();
}

// Errors are trapped under the name of the print routine, not of the function here that ran the
// step.
void trapped(const std::function<void()>& step)
{
    platform::errors::trap(QStringLiteral("modCOE"), QStringLiteral("mPrintRevReport"), step);
}

// The LEA of a charter run is the charter school's directory row.
void takeCharterLea(RevReportRun& run, RevReportHeaderTexts& texts, platform::db::Recordset* charterRow)
{
    // Tested before anything is written, so on failure the run and its texts keep their former
    // district, school and name.
    if (!charterRow || charterRow->eof())
        throw std::runtime_error("No current record: the charter school has no open directory row");
    texts.districtName = textOf(*charterRow, "school_district_name");
    run.district = qint32(charterRow->value(QStringLiteral("school_district_id")).toLong());
    run.school = qint32(charterRow->value(QStringLiteral("school_id")).toLong());
}

// Switches the shared layout over to the SECOSTPOOL report: the listed Section3 controls are
// turned on and the district name label in Section1 is turned off.
void costPoolSwitches(platform::report::Report& report)
{
    for (const char* control : {"label7", "label8", "label10", "label11", "label12", "label13", "label14", "label15",
             "label16", "lbl1", "lbl2", "lbl3", "Text2", "Text3", "Text4", "Text5", "Text6"})
        showRevControl(report, "Section3", QLatin1String(control), true);
    // Text6 is bound to another column as well as switched on, so it takes its value from
    // SCHOOL_DISTRICT_ID.
    trapped([&] {
        report.section(QStringLiteral("Section3")).control(QStringLiteral("Text6")).setDataField(
            QStringLiteral("SCHOOL_DISTRICT_ID"));
    });
    for (const char* control : {"Line2", "Line3", "Line4", "Line5"})
        showRevControl(report, "Section3", QLatin1String(control), true);
    showRevControl(report, "Section1", QStringLiteral("lbldistrictName"), false);
    for (const char* control : {"label21", "label23", "Text7", "Line1", "label25", "label26", "label27", "Text8", "Line6"})
        showRevControl(report, "Section3", QLatin1String(control), true);
}

// The directory rows of the run's year.
std::unique_ptr<platform::db::Recordset> directoryRow(const RevReportRun& run, const QString& condition)
{
    // The condition is pasted onto the end of the statement, so it must be fixed text that starts
    // with a blank and "AND", or be empty. The values are bound by position and must keep the
    // order of the question marks.
    return core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT * FROM kiv_leas WHERE fiscal_year = ? AND county_id = ? AND school_district_id = ? "
                       "AND school_id = ?")
            + condition,
        {Value(run.year), Value(run.county), Value(run.district), Value(run.school)});
}

} // namespace

void fillRevReportHeader(platform::report::Report& report, const platform::db::Recordset& rows, RevReportRun& run,
    RevReportHeaderTexts& texts, platform::db::Recordset* charterRow)
{
    const QString upper = run.key.toUpper();
    // The AB 602 reports keep the form name their layout already has.
    if (!Ab602Keys.contains(upper))
        setRevLabel(report, "Section1", QStringLiteral("lblFormName"), texts.title);
    // Drops the first two characters: a text such as "2009-10" is shown as "Fiscal Year: 09-10".
    setRevLabel(report, "Section1", QStringLiteral("LBLFISCALYEAR"),
        QStringLiteral("Fiscal Year: ") + texts.fiscalYearText.mid(2));
    // Period 1 gives "P-1", 2 gives "P-2" and 3 gives "Annual"; for any other value the label is
    // left as it is.
    if (run.period == 1 || run.period == 2)
        setRevLabel(report, "Section1", QStringLiteral("LBLPERIOD"), QStringLiteral("P-%1").arg(run.period));
    else if (run.period == 3)
        setRevLabel(report, "Section1", QStringLiteral("LBLPERIOD"), QStringLiteral("Annual"));
    setRevLabel(report, "Sec45", QStringLiteral("lblVersion"), QString::number(run.year) + QLatin1Char('-') + core::gAppVersion);
    setRevLabel(report, "Sec45", QStringLiteral("label4"),
        QStringLiteral("Allotrix Gatherix") + (correctionsChosen() ? QStringLiteral(" - Corrections") : QString()));

    // Must come before the caption, the district labels and both directory lookups, which read the
    // district, school and name replaced here.
    if (run.leaType == 4) {
        trapped([&] { takeCharterLea(run, texts, charterRow); });
        if (upper != u"ADAPENALTYFACTORRL") {
            for (const char* control : {"lblSName", "txtSid", "txtSName"})
                showRevControl(report, "Section3", QLatin1String(control), true);
            if (texts.program.toUpper() == u"(DIRECT-FUNDED) CHARTER SCHOOL PUPIL PROMOTION AND RETENTION PROGRAM")
                showRevControl(report, "Section3", QStringLiteral("Label10"), false);
        }
    }
    const QString separator = QStringLiteral(" \\ ");
    report.setCaption(texts.program + separator + QString::number(run.year) + separator + QString::number(run.period)
        + separator + texts.countyName + separator + texts.districtName);
    if (upper == u"SECOSTPOOL")
        costPoolSwitches(report);
    report.setWidth(platform::ui::pixelsToTwips(740));
    report.setHeight(platform::ui::pixelsToTwips(520));

    // fillGroupedDataId stands first so that it runs for every report; when it returns true, the
    // certificate line is skipped. The field test comes last because the value is read right after
    // it.
    if (!fillGroupedDataId(report, upper) && !NoCertificate.contains(upper) && rows.hasField(QStringLiteral("cert_key"))) {
        const Value key = rows.value(QStringLiteral("cert_key"));
        if (!key.isNull())
            trapped([&] { setCertificateLine(report, key); });
    }

    // SELPA reports show the administrative unit's name in the district label, taken from the
    // directory. With no directory row the three labels stay as they are.
    if (SelpaKeys.contains(upper)) {
        trapped([&] {
            auto selpa = directoryRow(run, QString());
            if (selpa->eof())
                return;
            setRevLabel(report, "Section1", QStringLiteral("lblDistrictName"),
                QStringLiteral("District : ") + textOf(*selpa, "selpa_au_name"));
            setRevLabel(report, "Section1", QStringLiteral("lblSelpaName"),
                QStringLiteral("SELPA Name : ") + textOf(*selpa, "SELPA_Name"));
            // Just the first two characters are the code shown, so "0312" appears as "03".
            setRevLabel(report, "Section1", QStringLiteral("lblSelpaCode"),
                QStringLiteral("SELPA Code : ") + textOf(*selpa, "SELPA_districtregion").left(2));
        });
    } else {
        setRevLabel(report, "Section1", QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + texts.districtName);
    }
    // Padded to two digits: county 7 is shown as "07".
    setRevLabel(report, "Section1", QStringLiteral("lblCountyID"), platform::format(Value(run.county), QStringLiteral("00")));
    setRevLabel(report, "Section1", QStringLiteral("lblCountyName"), QStringLiteral("County: ") + texts.countyName);
    if (run.key != u"CS_BA")
        setRevLabel(report, "Section1", QStringLiteral("lblDistrictID"), QString::number(run.district));
    // Done for every report, not just charter runs: the query itself limits the label to an open
    // charter school, and without such a row it is left alone.
    trapped([&] {
        auto charter = directoryRow(run, QStringLiteral(" AND charter_id = 'Y' AND stat_type = 'OPEN' AND lea_type = 4"));
        if (charter->eof())
            return;
        const QString number = textOf(*charter, "charter_No");
        bool numeric = false;
        const qint32 value = number.toInt(&numeric);
        // A number is padded to four digits, so "12" becomes "0012"; a text such as "12A" is shown
        // unchanged.
        setRevLabel(report, "Section3", QStringLiteral("lblCharterNumber"),
            numeric ? platform::format(Value(value), QStringLiteral("0000")) : number);
    });
}

} // namespace printing::calculation
