#pragma once

#include <QString>
#include <QStringList>

#include "platform/value/Value.h"

#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace printing::calculation {

// The run a calculation report's statement is built for.
struct RevReportRun {
    QString key; // the calculation table, as passed
    qint32 year = 0;
    qint32 period = 0;
    qint32 county = 0;
    qint32 district = 0;
    qint32 school = 0;
    qint16 leaType = 0;  // 4: a charter run
    QString layoutName; // the report layout's name, such as "rptADATrack"
};

// The statement of a report's rows: text and bound values; the columns whose
// values group the rows (the grouped keys; none for a flat report); whether
// the run reads the charter school's directory row for its header.
struct RevReportQuery {
    QString sql;
    std::vector<platform::Value> params;
    QStringList groupColumns;
    bool charterRow = false;
};

// The statement for the run, by the rules of the report keys. None when the
// table it reads is not a table of the database: the report has no rows.
// Identifiers are checked and quoted, values bound.
std::optional<RevReportQuery> revReportQuery(platform::db::Connection& connection, const RevReportRun& run);

} // namespace printing::calculation
