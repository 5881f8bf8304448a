/*
 * Supplies the checks that charter rule sets are put together from: rules on the main record,
 * totals over detail rows, and rules on each track or allocation row. runCharterRules creates a
 * frame inside a trapped run and hands it to the phases, which fetch detail rows by the main
 * record's key and pass them to the checks. Failures go to the writer of that run, so rows appear
 * in the order in which the phases call the checks. Exceptions thrown here end the rule set with
 * an unexpected-error row.
 */
#include "validation/rules/CharterFrame.h"

#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/RuleRunner.h"

#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"

#include <stdexcept>

namespace ruleforge {

using platform::Value;
using platform::db::Connection;
using platform::db::Recordset;

namespace {

// The order matters: it matches the placeholders in rowsOf, and charterType picks its key values
// by index.
const char* const keyColumns[] = {"Fiscal_Year", "Period_ID", "County_ID", "School_District_ID", "School_ID"};

RuleText labelled(RuleText text, const QString& label)
{
    // With the label "Track B", a caption "Total ADA" becomes "Track B - Total ADA". An empty
    // label still leaves the " - " in front.
    const QString prefix = label + QStringLiteral(" - ");
    text.caption.prepend(prefix);
    text.message.prepend(prefix);
    return text;
}

} // namespace

CharterFrame::CharterFrame(const Recordset& currentValues, FailureWriter& writer)
    : m_record(currentValues)
    , m_writer(&writer)
{
}

void CharterFrame::checkRecord(const RecordRules& rules)
{
    applyRules(rules, m_record, *m_writer);
}

Connection& CharterFrame::connection()
{
    // The frame's own connection is a fallback that stays open for later queries of the same
    // frame.
    return ValidationDatabase::currentOr(m_connection);
}

std::vector<Value> CharterFrame::keyValues() const
{
    std::vector<Value> values;
    for (const char* column : keyColumns) {
        const Value value = m_record.value(QLatin1String(column));
        // A key with a missing part would match no rows and look like an absence of data, so it
        // stops the rule set instead.
        if (value.isEmptyOrNull())
            throw std::runtime_error("Invalid use of Null");
        values.push_back(value);
    }
    return values;
}

std::unique_ptr<Recordset> CharterFrame::rowsOf(const QString& table)
{
    const std::vector<Value> key = keyValues();
    // A table name cannot be bound as a parameter, so it is quoted as an identifier while the key
    // values are bound. Ordering by rowid gives the checks a fixed row order.
    return connection().query(QStringLiteral("SELECT * FROM %1 WHERE Fiscal_Year = ? AND Period_ID = ? AND "
                                             "County_ID = ? AND School_District_ID = ? AND School_ID = ? "
                                             "ORDER BY rowid")
                                  .arg(platform::db::quoteIdentifier(table)),
        key);
}

void CharterFrame::checkTotals(Recordset& rows, const TotalRules& rules)
{
    for (const TotalRule& rule : rules) {
        // Rows of 10 and 5 against a record figure of 15 write nothing; against 14 they write a
        // failure. If either side is unknown the comparison is not true and no row is written.
        if ((columnSum(rows, rule.rowColumn) != m_record.amount(rule.recordColumn)).isTrue())
            m_writer->write(rule.text);
    }
}

void CharterFrame::checkTracks(Recordset& tracks, const RecordRules& rules, TrackKeys keys)
{
    if (tracks.recordCount() == 0)
        return;
    const Record track(tracks);
    // This second writer adds to the same failure rows but takes its keys from the track row
    // instead of the main record.
    FailureWriter trackWriter(m_writer->failures(), tracks, Residence::NotCarried);
    tracks.moveFirst();
    // Tracks beyond the first CheckedTracks rows are not looked at, whatever their track number.
    for (int checked = 0; checked < CheckedTracks && !tracks.eof(); ++checked, tracks.moveNext()) {
        const QString label = trackLabel(track.value(QStringLiteral("TrackNumber")));
        for (const RecordRule& rule : rules) {
            if (!rule.firesWhen(track).isTrue())
                continue;
            const RuleText text = labelled(rule.text, label);
            // The labelled message also serves as the where text of a row keyed by its track.
            if (keys == TrackKeys::TrackRow)
                trackWriter.write(text, text.message);
            else
                m_writer->write(text);
        }
    }
}

void CharterFrame::checkAllocations(
    Recordset& allocations, const AllocationRules& rules, const ResidenceNameColumns& names)
{
    if (allocations.recordCount() == 0)
        return;
    const Record allocation(allocations);
    for (allocations.moveFirst(); !allocations.eof(); allocations.moveNext()) {
        for (const AllocationRule& rule : rules) {
            if (!rule.rule.firesWhen(allocation).isTrue())
                continue;
            // For a county "North" and a district "Hill" the label is " for North - Hill",
            // followed by the rule's own afterLabel. It is built just for rules that fire.
            const QString label = QStringLiteral(" for ") + allocation.text(names.county) + QStringLiteral(" - ")
                + allocation.text(names.district);
            // The text is copied because the same rule is applied again to the next allocation and
            // must not collect labels.
            RuleText text = rule.rule.text;
            (rule.labelAt == LabelAt::Message ? text.message : text.caption).append(label + rule.afterLabel);
            m_writer->write(text);
        }
    }
}

Value CharterFrame::charterType()
{
    const std::vector<Value> key = keyValues();
    const auto directory
        = connection().query(QStringLiteral("SELECT CHARTER_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                                            "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
            {key[0], key[2], key[3], key[4]});
    if (directory->eof())
        throw std::runtime_error("No directory row for the charter school");
    return directory->value(QStringLiteral("CHARTER_TYPE"));
}

Amount columnSum(Recordset& rows, const QString& column)
{
    // This is checked before the row count, so a misnamed column is reported even when there are
    // no rows.
    if (!rows.hasField(column))
        throw std::runtime_error(("no such column: " + column).toStdString());
    Amount sum;
    if (rows.recordCount() == 0)
        return sum;
    const Record row(rows);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const Amount value = row.amount(column);
        // Unknown amounts are skipped, unlike in Record::sum: Null, 2 and 3 add up to 5 here. The
        // walk leaves the recordset past its last row, so later readers must move it first.
        if (value.isKnown())
            sum = sum.isKnown() ? sum + value : value;
    }
    return sum;
}

QString trackLabel(const Value& trackNumber)
{
    static const char* const labels[] = {"Track A", "Track B", "Track C", "Track D", "Track E"};
    if (trackNumber.isEmptyOrNull() || !trackNumber.isNumeric())
        return QString();
    const double number = trackNumber.toDouble();
    for (int i = 0; i < 5; ++i) {
        // The comparison is exact: 2 gives "Track B", while 2.5 or 6 matches nothing and gives an
        // empty label.
        if (number == i + 1)
            return QLatin1String(labels[i]);
    }
    return QString();
}

bool isCharterType(const Value& charterType, std::initializer_list<int> types)
{
    // A missing or non-numeric type belongs to no list, so the caller gets false and not an error.
    if (charterType.isEmptyOrNull() || !charterType.isNumeric())
        return false;
    const double type = charterType.toDouble();
    for (int candidate : types) {
        if (type == candidate)
            return true;
    }
    return false;
}

std::shared_ptr<Recordset> runCharterRules(const QString& formCode, const QString& trapLetter, Recordset& currentValues,
    const std::function<void(CharterFrame&)>& phases)
{
    return runRuleSet(ErrorPolicy::trapped(trapLetter, QStringLiteral("1"), QString(), formCode), currentValues,
        Residence::NotCarried, [&](FailureWriter& writer) {
            CharterFrame frame(currentValues, writer);
            phases(frame);
        });
}

} // namespace ruleforge
