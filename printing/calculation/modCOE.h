#pragma once

#include <QString>

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform::report {
class Report;
}

namespace printing::calculation::modCOE {

// Prints one calculation report (the calculation table `strKey` with its
// Data IDs) for one LEA, or shows it in its window when bPreview is true
// (then sets gReportShown). The three charter track titles (in any letter
// case) print through their own layouts, every other program through the
// report of the key. Returns "Report Printed", "No Records to Print" (no
// rows, a table the database lacks, a single-track report whose first row
// has a zero factor) or an empty text when there is no layout. An intLeaType
// of 4 is a charter run for the school lngSchoolID. Failures go to the
// central error handler (module "modCOE", procedure "mPrintRevReport").
QString mPrintRevReport(qint32 lngYear, qint32 lngPeriod, qint32 lngCountyID, const QString& strCountyName,
    qint32 lngDistrictID, const QString& strDistrictName, qint32 lngSchoolID, const QString& strProgramName,
    const QString& strReportTitle, const QString& strKey, bool& bPreview, const QString& strFiscalYearText,
    qint16 intLeaType);

// Where the reports of calculation keys come from (the report table by
// default); tests put fixture layouts in its place. Returns the one before.
using RevReportLayouts = std::function<std::unique_ptr<platform::report::Report>(const QString& key)>;
RevReportLayouts setRevReportLayouts(RevReportLayouts layouts);

} // namespace printing::calculation::modCOE
