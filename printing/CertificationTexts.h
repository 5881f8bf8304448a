#pragma once

#include <QDateTime>
#include <QString>

#include <QtGlobal>

namespace platform::db {
class Recordset;
}

// The text forms the certification printouts and their run logs share.
namespace printing::certification {

// "01-00023" for a district or county office, "01-00023-0000045" for a
// school (school id above 0).
QString cdsCode(qint32 countyId, qint32 districtId, qint32 schoolId);

// The district name, and for a school (school id above 0) " : " and the
// school name.
QString leaName(const QString& districtName, const QString& schoolName, qint32 schoolId);

// A certificate number as eight upper-case hexadecimal digits; a negative
// number gives its two's complement ("FFFFFFFF" for -1).
QString certificateText(qint32 certificate);

// The contact phone from its digits: "(", digits 1-3, ")", 4-6, "-", 7-10,
// " * ", 11-14; missing digits give empty pieces.
QString contactPhone(const QString& digits);

// The run's time stamp: "Dec-19-2026 08:44:42".
QString runTimeStamp(const QDateTime& when);

// "Fiscal Year: " and the fiscal-year text from its third character on.
QString fiscalYearLabel(const QString& fiscalYearText);

// The product line of the page footers: "Allotrix Gatherix", with
// " - Corrections" while a corrected period is chosen in the main window.
QString productLine();

// The version line of the page footers: the fiscal start year, "-" and the
// program's version.
QString versionLine(qint32 reportYear);

// Whether an LEA's status row shows data that passed the edit check without
// errors and was exported after that check and after its last import: at
// least one record, no error, none of the counts and the modified, checked
// and exported dates null, checked at or after the last change, exported at
// or after the check, and not imported after the export.
bool certifiedStatus(const platform::db::Recordset& status);

} // namespace printing::certification
