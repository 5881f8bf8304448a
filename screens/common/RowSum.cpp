/*
 * Computes a figure by running one SUM query per term and adding up the results here. Each query
 * reuses the caller's condition and values, with a period test added where the term needs one.
 */
#include "screens/common/RowSum.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"

#include <QStringList>

namespace screens {

namespace {

using platform::Value;

// The PERIOD_ID of the rows a term adds up; 0 for the rows of every period.
qint32 periodOfRows(SummedRows rows, qint32 workingPeriod)
{
    // 0 means no period test, so a working period of 0 would also take in every period.
    switch (rows) {
    case SummedRows::OfWorkingPeriod:
        return workingPeriod;
    case SummedRows::OfP2:
        return 2;
    case SummedRows::OfAnnual:
        return 3;
    case SummedRows::OfFiscalYear:
        break;
    }
    return 0;
}

} // namespace

double sumOverRows(platform::db::Connection& db, const RowSum& sum, qint32 workingPeriod, const QString& condition,
    const std::vector<Value>& values)
{
    double figure = 0.0;
    for (const RowSumTerm& term : sum.terms) {
        QStringList columns;
        for (const char* column : term.columns)
            columns << platform::db::quoteIdentifier(QLatin1String(column));
        // The brackets keep an OR in the condition from bypassing the period test appended after
        // it.
        QString sql = QStringLiteral("SELECT SUM(%1) FROM %2 WHERE (%3)")
                          .arg(columns.join(QStringLiteral(" + ")),
                              platform::db::quoteIdentifier(QLatin1String(term.table)), condition);
        // A fresh copy per term keeps one term's period out of the next query.
        std::vector<Value> bound = values;
        if (const qint32 period = periodOfRows(term.rows, workingPeriod); period != 0) {
            sql += QStringLiteral(" AND PERIOD_ID = ?");
            bound.emplace_back(period);
        }
        // SUM gives Null when no row contributes.
        const Value total = db.scalar(sql, bound);
        figure += total.isNull() ? 0.0 : total.toDouble();
    }
    return figure;
}

} // namespace screens
