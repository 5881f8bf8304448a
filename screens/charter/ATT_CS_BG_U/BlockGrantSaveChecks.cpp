/*
 * Decides whether a block-grant save may go on, from a snapshot of the screen's answers. The rules
 * form an ordered list, and firstFailure picks the message, so moving a rule changes which message
 * the user sees first. The date rules build on each other: IsValidDateText tests the value, and
 * later rules test how it was typed.
 */
#include "screens/charter/ATT_CS_BG_U/BlockGrantSaveChecks.h"

#include "core/Utilities.h"
#include "platform/value/Value.h"
#include "screens/charter/common/PreSaveChecks.h"

#include <QDateTime>

#include <vector>

namespace screens::charter {

namespace {

const QString selectTrack = QStringLiteral("Please select a track");
const QString invalidDate = QStringLiteral("Invalid date provided");

} // namespace

bool IsValidDateText(const QString& text)
{
    QString spaced = text;
    spaced.replace(u'_', u' ');
    // Ten characters are required because the month, day and year are cut out below by fixed
    // position.
    if (spaced.size() != 10)
        return false;
    const QDateTime date = platform::Value(spaced).toDateTime();
    if (!date.isValid())
        return false;
    // The typed digits must agree with the converted date. If "13/05/2020" were converted to 13
    // May, its month 5 would differ from the typed 13 and the text would be refused.
    bool month = false;
    bool day = false;
    bool year = false;
    const int m = spaced.mid(0, 2).trimmed().toInt(&month);
    const int d = spaced.mid(3, 2).trimmed().toInt(&day);
    const int y = spaced.mid(6, 4).trimmed().toInt(&year);
    return month && day && year && date.date().month() == m && date.date().day() == d && date.date().year() == y;
}

std::optional<QString> blockGrantSaveRefusal(const BlockGrantSaveState& s)
{
    // The rules capture this flag and the state by reference, so they must run before the function
    // returns. "_" and blanks have rules of their own because IsValidDateText trims them:
    // "_5/01/2020" is compared as month 5. The second-period question comes last and is asked only
    // once the period and multi-track tests hold.
    const bool noTrack = !s.singleTrack && !s.multiTrack;
    // Each check runs in every period; those of one period say so themselves.
    const std::vector<PreSaveRule> rules{
        {true, true, true, [&] { return s.programPeriod == 3 && s.rowType != 2 && noTrack; }, selectTrack},
        {true, true, true, [&] { return s.ceaseOperationYes && noTrack; }, selectTrack},
        {true, true, true,
            [&] { return s.ceaseOperationYes && s.NumberOfSchDayST == 0.0 && s.NumberOfSchDayMT == 0.0; },
            QStringLiteral("Days of Operation must be reported")},
        {true, true, true, [&] { return s.firstYearYes && !IsValidDateText(s.Dater); }, invalidDate},
        {true, true, true, [&] { return s.firstYearYes && !core::Utilities::IsDateInFiscalYear(s.Dater); },
            DateOutsideYear},
        {true, true, true, [&] { return s.firstYearYes && s.Dater.contains(u'_'); }, invalidDate},
        {true, true, true, [&] { return s.firstYearYes && s.Dater.contains(u' '); },
            QStringLiteral("Date must be in the format MM/DD/YYYY")},
        {true, true, true, [&] { return !s.firstYearNo && !s.firstYearYes; },
            QStringLiteral("Please respond to the question: Is this Charter School in its First Year of Operation?")},
        {true, true, true, [&] { return s.programPeriod != 3 && !s.ceasedNo && !s.ceasedYes; },
            QStringLiteral("Please answer the question Did the charter school cease operation during the fiscal year?")},
        {true, true, true, [&] { return s.screenPeriod == 3 && s.multiTrack && !s.secondPeriodCounted(); },
            QStringLiteral("Data not available for second period. No data should be reported in the tracks.\r\n"
                           "Cannot Save Record(s) now.")},
    };
    return firstFailure(rules, s.programPeriod);
}

} // namespace screens::charter
