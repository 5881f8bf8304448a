/*
 * Turns a text list of form numbers into a query on the forms catalogue and returns the matching
 * rows as text. The numbers are parsed to integers first and then handed over as query parameters,
 * so the list text itself does not enter the SQL.
 */
#include "exchange/ExportPrograms.h"

#include "exchange/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>

namespace exchange {

QList<qint32> formNumbersOf(const QString& strFormNumbers)
{
    QList<qint32> numbers;
    QString list = strFormNumbers.trimmed();
    if (list.startsWith(QLatin1Char('(')))
        list.remove(0, 1);
    if (list.endsWith(QLatin1Char(')')))
        list.chop(1);
    // Empty parts are skipped and parts that fail toInt are dropped, so "(21,,x, 22)" gives 21 and
    // 22. Either bracket may be missing.
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 number = part.trimmed().toInt(&ok);
        if (ok)
            numbers << number;
    }
    return numbers;
}

TextRows GetSelectedProgramALL(platform::db::Connection& connection, const QString& strFormNumbers,
                               qint16& mintProgramCount)
{
    std::vector<platform::Value> numbers;
    for (const qint32 number : formNumbersOf(strFormNumbers))
        numbers.emplace_back(number);
    const SqlCondition chosen = SqlCondition::isOneOf(QStringLiteral("FORM_NO"), numbers);
    auto rows = connection.query(QStringLiteral("SELECT FORM_DISPLAY_NAME, FORM_NO, FORM_NAME, program_type "
                                                "FROM OZR_MULV_FORMS WHERE ")
                                     + chosen.sql + QStringLiteral(" ORDER BY OrderNo"),
                                 chosen.params);
    TextRows programs;
    for (rows->recordCount() > 0 ? rows->moveFirst() : void(); rows->recordCount() > 0 && !rows->eof(); rows->moveNext()) {
        programs << QStringList{rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString(),
                                QStringLiteral("No"), rows->value(3).toString()};
        // The count is added to, not reset, so the caller sets its starting value.
        ++mintProgramCount;
    }
    // The placeholder entry has no columns and is not counted: a result of size one may mean no
    // program, and only the count tells the difference.
    if (programs.isEmpty())
        programs << QStringList{};
    return programs;
}

} // namespace exchange
