#include "validation/modAttendanceCharter.h"

#include "validation/engine/CurrentDatabase.h"
#include "validation/engine/RecordPosition.h"
#include "validation/engine/RuleRunner.h"
#include "validation/rules/CharterFrame.h"
#include "validation/rules/CharterRuleFamilies.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <stdexcept>

namespace ruleforge::modAttendanceCharter {

using platform::KeyedCollection;
using platform::Value;
using platform::db::Recordset;

namespace {

// Lines of a district of residence, as the charter reported them
// for itself on its attendance screen.
const std::vector<CharterProgram>& programs() { return charterAttendancePrograms(); }

// A line and span of the records whose sum may not exceed the charter's own figure.
struct ChargedLine {
    RuleText text;
    QString column;
};

std::vector<ChargedLine> makeChargedLines()
{
    std::vector<ChargedLine> lines;
    for (std::size_t i = 0; i < programs().size(); ++i) {
        const CharterProgram& program = programs()[i];
        for (const bool classroomBased : {false, true}) {
            const int number = int(2 * i + 1) + classroomBased;
            const QString line = lineName(QStringLiteral("A"), number);
            for (const GradeSpan& span : gradeSpans()) {
                const QString column = program.column(span, classroomBased ? QStringLiteral("_CB") : QString());
                lines.push_back(
                    {errorText(QStringLiteral("A"), QString::number(number), column,
                         classroomBased ? classroomBasedCaption(lineName("A", int(2 * i + 1))) : program.caption,
                         QStringLiteral("The sum of line %1 (%2) must be less than or equal to line %1 "
                                        "(%2) in Attendance Charter School")
                             .arg(line, span.columnWord)),
                        column});
            }
        }
    }
    return lines;
}

// The charter's own rows of its attendance screen for the key of `first`.
std::unique_ptr<Recordset> charterAttendance(platform::db::Connection& connection, const Record& first)
{
    std::vector<Value> key;
    for (const char* column : {"Fiscal_Year", "Period_ID", "County_ID", "School_District_ID", "School_ID"}) {
        key.push_back(first.value(QLatin1String(column)));
        if (key.back().isEmptyOrNull())
            throw std::runtime_error("Invalid use of Null");
    }
    return connection.query(QStringLiteral("SELECT * FROM AttCs WHERE Fiscal_Year = ? AND Period_ID = ? AND "
                                           "County_ID = ? AND School_District_ID = ? AND School_ID = ?"),
        key);
}

// Puts the records back where the caller had them, also when a rule fails.
class PositionGuard {
public:
    explicit PositionGuard(Recordset& records)
        : m_position(records)
    {
    }
    ~PositionGuard()
    {
        try {
            m_position.restore();
        } catch (...) {
            // The rule set's own error is the one to report.
        }
    }

private:
    RecordPosition m_position;
};

} // namespace

std::shared_ptr<Recordset> RulesCS_BA(Recordset& CurrentValues, KeyedCollection*)
{
    static const RecordRules recordRules = classroomBasedLines(programs(), QStringLiteral("A"), 1, QString());
    static const std::vector<ChargedLine> chargedLines = makeChargedLines();
    const ErrorPolicy policy
        = ErrorPolicy::trapped(QStringLiteral("A"), QStringLiteral("1"), QString(), QStringLiteral("CS_BA"));
    return runRuleSet(policy, CurrentValues, Residence::Carried, [&](FailureWriter& residenceWriter) {
        const PositionGuard position(CurrentValues);
        const Record record(CurrentValues);
        // Exact sums from 0; an empty value leaves its sum unknown for the rest of the run.
        std::vector<Amount> sums(chargedLines.size(), Amount(0.0));
        forEachRecord(CurrentValues, [&] {
            applyRules(recordRules, record, residenceWriter);
            for (std::size_t i = 0; i < chargedLines.size(); ++i)
                sums[i] += record.amount(chargedLines[i].column);
        });
        CurrentValues.moveFirst();
        platform::db::Connection own;
        platform::db::Connection& connection = ValidationDatabase::currentOr(own);
        const auto charter = charterAttendance(connection, record);
        FailureWriter writer(residenceWriter.failures(), CurrentValues, Residence::NotCarried);
        for (std::size_t i = 0; i < chargedLines.size(); ++i) {
            const Amount figure = columnSum(*charter, chargedLines[i].column);
            if (!figure.isKnown() || (figure < sums[i]).isTrue())
                writer.write(chargedLines[i].text);
        }
    });
}

} // namespace ruleforge::modAttendanceCharter
