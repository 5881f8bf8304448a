#pragma once

#include "platform/report/Aggregator.h"
#include "platform/report/Band.h"
#include "platform/report/ReportFont.h"

#include <QHash>
#include <QString>

#include <vector>

namespace platform::report {

class ReportControl;
class ReportData;
class ReportSection;

// Where a band stands in the data, as positions in print order:
//   current      - the row its fields show (-1: none, fields print empty);
//   rangeBegin/End - the rows of its section (the group, the report, the row);
//   groupBegin   - the first row of the enclosing group, for running totals;
//   runningEnd   - one past the last row a running total counts.
struct RowContext {
    int current = -1;
    int rangeBegin = 0;
    int rangeEnd = 0;
    int groupBegin = 0;
    int runningEnd = 0;
};

// Makes the printed instance of a section for one place in the data: fields
// formatted, functions computed, growing controls grown. Controls that are
// not visible are left out.
class BandBuilder {
public:
    // `data` null: no data source (fields and functions print nothing).
    BandBuilder(const ReportData* data, const std::vector<int>& order, ReportFont defaultFont, QString reportName);

    Band build(const ReportSection& section, const RowContext& row);

private:
    int columnOf(const ReportControl& control); // throws ReportNameError for an unknown column
    QString fieldText(const ReportControl& control, const RowContext& row);
    QString functionText(const ReportControl& control, const RowContext& row);

    const ReportData& m_data;
    bool m_hasData;
    const std::vector<int>& m_order;
    ReportFont m_defaultFont;
    QString m_reportName;
    Aggregator m_aggregator;
    QHash<const ReportControl*, int> m_columns;
    int m_bandCount = 0; // bands built so far: the serial number of the next
};

} // namespace platform::report
