/*
 * Prints or previews one calculation report for one LEA and returns a short text telling how it
 * ended. mPrintRevReport picks a layout, asks revReportQuery for the SQL that suits it, loads the
 * rows, binds them plain or grouped, fills in totals and header, and then sends the report to the
 * printer or a window. The order matters: the query is given the layout's name, and totals and
 * header are filled from the loaded rows. The one state kept between calls is the layout source
 * that setRevReportLayouts exchanges.
 */
#include "printing/calculation/modCOE.h"

#include "app/GetReport.h"
#include "app/modMain.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/report/GroupedRecordset.h"
#include "platform/report/Report.h"
#include "printing/PrintForm.h"
#include "printing/calculation/RevReportHeader.h"
#include "printing/calculation/RevReportQueries.h"
#include "printing/calculation/RevReportTotals.h"
#include "printing/calculation/TrackLayouts.h"

#include <QCoreApplication>

namespace printing::calculation::modCOE {

namespace {

using platform::Value;
using platform::report::Report;

RevReportLayouts& installedLayouts()
{
    static RevReportLayouts layouts;
    return layouts;
}

// The title lists are in upper case because the program name is upper-cased before the lookup, and
// the whole title has to match. This one serves twice: for the choice of layout and for the
// zero-factor test in mPrintRevReport.
const QStringList SingleTrackTitles{
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING EHS/SBC - SINGLE TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING UNIFIED - SINGLE TRACK ADJUSTMENT"),
    QStringLiteral("CHARTER SCHOOL BLOCK GRANT FUNDING COE - SINGLE TRACK ADJUSTMENT")};
const QStringList TrackPenaltyTitles{
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - BLOCK GRANT EHS/SBC"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - BLOCK GRANT UNIFIED"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - REVENUE LIMIT"),
    QStringLiteral("CHARTER SCHOOL DAYS OF OPERATION ADJUSTMENT FACTOR - BLOCK GRANT COE")};
const QStringList AdaTrackTitles{QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - BLOCK GRANT - EHS/SBC"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - BLOCK GRANT UNIFED"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - REVENUE LIMIT"),
    QStringLiteral("ADA ADJUSTMENT WORKSHEET - TRACK - BLOCK GRANT COE")};

// Track titles are decided by program name before the key is looked at, so installed layouts never
// replace them. A null result makes mPrintRevReport return an empty text.
std::unique_ptr<Report> layoutFor(const QString& program, const QString& key)
{
    const QString upper = program.toUpper();
    if (SingleTrackTitles.contains(upper))
        return createRptSingleTrackAdj();
    if (TrackPenaltyTitles.contains(upper))
        return createRptTrackPenalty();
    if (AdaTrackTitles.contains(upper))
        return createRptADATrack();
    if (installedLayouts())
        return installedLayouts()(key);
    return app::modMain::GetReport(key);
}

const QString NoRecords = QStringLiteral("No Records to Print");

} // namespace

// To undo a replacement, pass the returned value back in; an empty function restores the report
// table.
RevReportLayouts setRevReportLayouts(RevReportLayouts layouts)
{
    RevReportLayouts before = installedLayouts();
    installedLayouts() = std::move(layouts);
    return before;
}

QString mPrintRevReport(qint32 lngYear, qint32 lngPeriod, qint32 lngCountyID, const QString& strCountyName,
    qint32 lngDistrictID, const QString& strDistrictName, qint32 lngSchoolID, const QString& strProgramName,
    const QString& strReportTitle, const QString& strKey, bool& bPreview, const QString& strFiscalYearText,
    qint16 intLeaType)
{
    QString result;
    platform::errors::trap(QStringLiteral("modCOE"), QStringLiteral("mPrintRevReport"), [&] {
        result.clear();
        std::unique_ptr<Report> report = layoutFor(strProgramName, strKey);
        if (!report)
            return;
        // Built after the layout, because the layout's name is part of what revReportQuery is
        // given.
        RevReportRun run{strKey, lngYear, lngPeriod, lngCountyID, lngDistrictID, lngSchoolID, intLeaType, report->name()};
        const std::optional<RevReportQuery> query = revReportQuery(core::gAdoUtils->Conn(), run);
        if (!query) {
            result = NoRecords;
            return;
        }
        // Loaded only when the query asks for it; otherwise fillRevReportHeader is given null.
        std::unique_ptr<platform::db::Recordset> charterRow;
        if (query->charterRow) {
            charterRow = core::gAdoUtils->getNewRecordSet(
                QStringLiteral("SELECT * FROM kiv_leas WHERE fiscal_year = ? AND school_id = ? AND charter_id = 'Y' "
                               "AND stat_type = 'OPEN'"),
                {Value(lngYear), Value(lngSchoolID)});
        }
        std::unique_ptr<platform::db::Recordset> rows = core::gAdoUtils->getNewRecordSet(query->sql, query->params);
        if (rows->recordCount() < 1) {
            result = NoRecords;
            return;
        }
        rows->moveFirst();
        if (SingleTrackTitles.contains(strProgramName.toUpper())) {
            // Only a factor that is present and equal to 0 stops the report: 0 returns No Records
            // to Print, while 0.95 or a null goes on.
            const Value factor = rows->value(QStringLiteral("SinglePenaltyFactor"));
            if (!factor.isEmptyOrNull() && factor.toDouble() == 0) {
                result = NoRecords;
                return;
            }
        }
        // Holds only a pointer to rows, so rows has to live as long as it does; declared after
        // rows, it is destroyed first.
        platform::report::GroupedRecordset grouped;
        if (query->groupColumns.isEmpty()) {
            report->setDataSource(*rows);
        } else {
            grouped.rows = rows.get();
            grouped.levels = {{QStringLiteral("Command1"), query->groupColumns}};
            report->setDataSource(grouped);
        }
        // The totals have a trap of their own inside the outer one, so an error in them is caught
        // apart from the rest of the work.
        platform::errors::trap(QStringLiteral("modCOE"), QStringLiteral("mPrintRevReport"),
            [&] { fillRevReportTotals(*report, *rows, run); });
        RevReportHeaderTexts texts{strProgramName, strReportTitle, strCountyName, strDistrictName, strFiscalYearText};
        fillRevReportHeader(*report, *rows, run, texts, charterRow.get());
        QCoreApplication::processEvents();

        const QString upper = strKey.toUpper();
        const bool landscape = upper == u"BASICAIDSUPPLEMENTCALCULATION" || upper == u"BASICAIDCHOICECALCULATION"
            || upper == u"COVPTCALC";
        report->setOrientation(landscape ? 2 : 1);
        if (bPreview) {
            // The pointer may have been switched off for the run; it has to work before the window
            // opens.
            core::Utilities::ScreenMouseEnabled(true);
            printing::modMain::proposeLeaPdf(
                *report, strKey, lngCountyID, lngDistrictID, lngSchoolID, app::modMain::periodText(lngPeriod));
            printing::modMain::showReportWindow(*report);
            core::gReportShown = true;
        } else {
            report->printReport();
            // Keeps events moving until the print job has finished; leaving earlier would destroy
            // the report, owned here, while it is still printing.
            while (report->asyncCount() > 0)
                QCoreApplication::processEvents();
        }
        // Also the answer after a preview.
        result = QStringLiteral("Report Printed");
    });
    return result;
}

} // namespace printing::calculation::modCOE
