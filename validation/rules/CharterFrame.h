#pragma once

#include "validation/engine/FailureWriter.h"
#include "validation/engine/Record.h"
#include "validation/engine/RecordRule.h"
#include "validation/engine/RuleText.h"

#include "platform/db/Connection.h"
#include "platform/value/Value.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform::db {
class Recordset;
}

namespace ruleforge {

// A figure of the record that must equal the sum of a column over rows of
// another table (the tracks or the districts of residence of the record).
struct TotalRule {
    RuleText text;
    QString rowColumn;
    QString recordColumn;
};
using TotalRules = std::vector<TotalRule>;

// Where a rule over an allocation row puts the row's district of residence.
enum class LabelAt { Message, Caption };

struct AllocationRule {
    RecordRule rule;
    LabelAt labelAt = LabelAt::Message;
    QString afterLabel; // what follows the label ("." after a message's label)
};
using AllocationRules = std::vector<AllocationRule>;

// The columns of an allocation table that name the district of residence.
struct ResidenceNameColumns {
    QString county;
    QString district;
};

// The phases that the charter screens' rule sets share. It reads the record
// current in CurrentValues, and the rows of the record's other tables that
// share its whole key (fiscal year, period, county, district, school). The
// database is opened on the first query and stays open for the call.
class CharterFrame {
public:
    static constexpr int CheckedTracks = 5;

    CharterFrame(const platform::db::Recordset& currentValues, FailureWriter& writer);

    const Record& record() const { return m_record; }

    void checkRecord(const RecordRules& rules);
    // The record's rows of `table`, in the order they were stored. A Null key
    // value of the record is a run-time error: bound, it would match nothing.
    std::unique_ptr<platform::db::Recordset> rowsOf(const QString& table);
    // Each rule's column summed over all rows as the database's SUM does
    // (empty values left out, no value when no row has one), compared with
    // the record; a rule fails when both are known and differ.
    void checkTotals(platform::db::Recordset& rows, const TotalRules& rules);
    // Whose key a per-track failure row carries. With TrackKeys::TrackRow the
    // row also repeats its message in Where_Clause, so the error log points
    // at the track row.
    enum class TrackKeys { Record, TrackRow };
    // The rules on each of the first five track rows; each failure's caption
    // and message begin with the row's track label and " - ".
    void checkTracks(platform::db::Recordset& tracks, const RecordRules& rules, TrackKeys keys = TrackKeys::Record);
    // The rules on every allocation row; each failure names the row's
    // district of residence after its message or its caption.
    void checkAllocations(
        platform::db::Recordset& allocations, const AllocationRules& rules, const ResidenceNameColumns& names);
    // CHARTER_TYPE of the school's directory row of the record's fiscal year;
    // no row is a run-time error.
    platform::Value charterType();

private:
    platform::db::Connection& connection();
    std::vector<platform::Value> keyValues() const;

    Record m_record;
    FailureWriter* m_writer;
    platform::db::Connection m_connection;
};

// A column summed over the rows as the database's SUM does: empty values left
// out, no value when no row has one. A column the rows lack is an error even
// when there is no row, as it is for the query.
Amount columnSum(platform::db::Recordset& rows, const QString& column);

// "Track A" to "Track E" for track numbers 1 to 5; empty for any other value.
QString trackLabel(const platform::Value& trackNumber);

// True when the directory's charter type is one of `types` (an empty type is none).
bool isCharterType(const platform::Value& charterType, std::initializer_list<int> types);

// Runs a charter screen's rule set: no rows for an empty CurrentValues, and a
// run-time error ends it with the unexpected-error row of line `trapLetter`-1,
// field name `formCode`.
std::shared_ptr<platform::db::Recordset> runCharterRules(const QString& formCode, const QString& trapLetter,
    platform::db::Recordset& currentValues, const std::function<void(CharterFrame&)>& phases);

} // namespace ruleforge
