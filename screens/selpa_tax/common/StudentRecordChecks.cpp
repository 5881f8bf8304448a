/*
 * Holds the checks made before a student record is saved: masked date text is turned into a real
 * date, loaded rows are searched for a student id, and the current LEA's county is read as a
 * number. None of them shows a message; the result tells the caller.
 */
#include "screens/selpa_tax/common/StudentRecordChecks.h"

#include "platform/db/Recordset.h"
#include "screens/dialogs/CurrentLeaRow.h"

#include <QDate>

namespace screens::selpa_tax {

namespace {

// A part of the date: digits with blanks around them; -1 when it is none.
int partNumber(const QString& part)
{
    const QString digits = part.trimmed();
    if (digits.isEmpty())
        return -1;
    // Refuses signs and inner blanks, so "+5" and "1 2" both give -1.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    return digits.toInt();
}

} // namespace

std::optional<QString> IsValidDate(const QString& text)
{
    QString date = text;
    date.replace(u'_', u' ');
    // The size is tested first so that positions 2 and 5 exist.
    if (date.size() != 10 || date[2] != u'/' || date[5] != u'/')
        return std::nullopt;
    const int month = partNumber(date.mid(0, 2));
    const int day = partNumber(date.mid(3, 2));
    const QString yearPart = date.mid(6, 4);
    const int year = partNumber(yearPart);
    // The length test refuses a year such as "201_", which would otherwise read as 201.
    if (month < 0 || day < 0 || year < 0 || yearPart.trimmed().size() != 4)
        return std::nullopt;
    // QDate applies the calendar: 02/30 is refused, and 02/29 passes in leap years only.
    const QDate real(year, month, day);
    if (!real.isValid())
        return std::nullopt;
    return real.toString(QStringLiteral("MM/dd/yyyy"));
}

bool studentIdTaken(const platform::db::Recordset& rows, const QString& column, const QString& studentId,
    int ownPosition)
{
    const int index = rows.fieldIndex(column);
    // An unknown column counts as no duplicate.
    if (index < 0)
        return false;
    // Positions count from 1, so an `ownPosition` of 0 skips no row.
    for (int position = 1; position <= rows.recordCount(); ++position) {
        if (position == ownPosition)
            continue;
        const platform::Value stored = rows.valueAt(position, index);
        if (!stored.isNull() && stored.toString().compare(studentId, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<qint32> currentSelpaLocation()
{
    bool number = false;
    const qint32 county = dialogs::currentLeaText(QStringLiteral("SELPA_COUNTY")).trimmed().toInt(&number);
    if (!number)
        return std::nullopt;
    return county;
}

} // namespace screens::selpa_tax
