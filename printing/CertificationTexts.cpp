/*
 * Builds the short texts that the certification printouts and logs have in common, and decides
 * from a status row whether an LEA's data counts as certified. The functions keep no state;
 * productLine and versionLine also read program-wide settings.
 */
#include "printing/CertificationTexts.h"

#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "printing/ReportHeader.h"

#include <QLocale>

namespace printing::certification {

namespace {

// The width is a minimum: 23 in five digits gives "00023", while a longer number is kept whole.
QString padded(qint64 value, int digits) { return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')); }

} // namespace

QString cdsCode(qint32 countyId, qint32 districtId, qint32 schoolId)
{
    QString code = padded(countyId, 2) + QLatin1Char('-') + padded(districtId, 5);
    if (schoolId > 0)
        code += QLatin1Char('-') + padded(schoolId, 7);
    return code;
}

QString leaName(const QString& districtName, const QString& schoolName, qint32 schoolId)
{
    return schoolId > 0 ? districtName + QStringLiteral(" : ") + schoolName : districtName;
}

QString certificateText(qint32 certificate)
{
    // Base 16 formatting yields lower-case letters, hence toUpper: 255 becomes "000000FF".
    return QStringLiteral("%1").arg(quint32(certificate), 8, 16, QLatin1Char('0')).toUpper();
}

QString contactPhone(const QString& digits)
{
    // mid gives an empty string past the end, so short input needs no check. "55512345670089"
    // becomes "(555)123-4567 * 0089".
    return QLatin1Char('(') + digits.mid(0, 3) + QLatin1Char(')') + digits.mid(3, 3) + QLatin1Char('-')
        + digits.mid(6, 4) + QStringLiteral(" * ") + digits.mid(10, 4);
}

QString runTimeStamp(const QDateTime& when)
{
    // A fixed locale keeps the month names English whatever the system's language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(when, QStringLiteral("MMM-dd-yyyy hh:mm:ss"));
}

QString fiscalYearLabel(const QString& fiscalYearText)
{
    return QStringLiteral("Fiscal Year: ") + fiscalYearText.mid(2);
}

QString productLine()
{
    QString line = QStringLiteral("Allotrix Gatherix");
    if (correctionsChosen())
        line += QStringLiteral(" - Corrections");
    return line;
}

QString versionLine(qint32 reportYear)
{
    return QString::number(reportYear) + QLatin1Char('-') + core::gAppVersion;
}

bool certifiedStatus(const platform::db::Recordset& status)
{
    const auto value = [&status](const char* column) { return status.value(QLatin1String(column)); };
    for (const char* column :
        {"NUM_RECORD", "NUM_ERROR", "LAST_MODIFIED_DATE", "LAST_EDIT_CHECK_DATE", "LAST_EXPORT_DATE"}) {
        // Rejects nulls first, so the comparisons below work on filled columns.
        if (value(column).isEmptyOrNull())
            return false;
    }
    const QDateTime modified = value("LAST_MODIFIED_DATE").toDateTime();
    const QDateTime checked = value("LAST_EDIT_CHECK_DATE").toDateTime();
    const QDateTime exported = value("LAST_EXPORT_DATE").toDateTime();
    // Equal times pass: changed and checked at 10:00, exported at 10:05 qualifies; a change at
    // 10:01 does not.
    if (value("NUM_RECORD").toLong() <= 0 || value("NUM_ERROR").toLong() != 0 || checked < modified
        || exported < checked)
        return false;
    // The import date is optional; when null it sets no condition.
    const platform::Value imported = value("LAST_IMPORT_DATE");
    return imported.isEmptyOrNull() || exported >= imported.toDateTime();
}

} // namespace printing::certification
