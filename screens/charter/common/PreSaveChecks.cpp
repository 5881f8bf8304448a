/*
 * Expresses the pre-save checks as a table of rules, each pairing a condition with a message, and
 * runs such a table until one fails. The rules hold functions, not values, so the page is read
 * when a rule is tried and not when the table is built. Because the run stops at the first
 * failure, the order of a table decides which message the user sees.
 */
#include "screens/charter/common/PreSaveChecks.h"

#include <QDate>
#include <QRegularExpression>

namespace screens::charter {

namespace {

// The date of a "MM/DD/YYYY" text; invalid for any other text or an
// impossible day.
QDate monthFirstDate(const QString& text)
{
    // Both slashes and all leading zeros are required, so "7/1/2024" or a half-filled mask gives
    // an invalid date.
    static const QRegularExpression shape(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // The groups arrive as month, day, year, while QDate takes year, month, day. An impossible day
    // such as 02/30/2024 matches the shape but yields an invalid QDate.
    return QDate(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

std::optional<QString> firstFailure(const std::vector<PreSaveRule>& rules, qint32 period)
{
    for (const PreSaveRule& rule : rules) {
        // A period other than 1, 2 or 3 matches no rule, so nothing is reported for it.
        const bool applies = (period == 1 && rule.p1) || (period == 2 && rule.p2) || (period == 3 && rule.annual);
        if (applies && rule.fails())
            return rule.message;
    }
    return std::nullopt;
}

std::vector<PreSaveRule> commenceDateRules(
    std::function<bool()> firstYear, std::function<QString()> dateText, std::function<qint32()> fiscalYear)
{
    // The functions are captured by value because the returned rules outlive this call's
    // parameters.
    const auto invalid = [firstYear, dateText] { return firstYear() && !monthFirstDate(dateText()).isValid(); };
    const auto outside = [firstYear, dateText, fiscalYear] {
        if (!firstYear())
            return false;
        const QDate date = monthFirstDate(dateText());
        const qint32 year = fiscalYear();
        // An unreadable date passes here, since the rule before it reports that case. For fiscal
        // year 2023, 07/01/2023 and 06/30/2024 pass and 07/01/2024 fails.
        return date.isValid() && (date < QDate(year, 7, 1) || date > QDate(year + 1, 6, 30));
    };
    return {{true, true, true, invalid, InvalidDate}, {true, true, true, outside, DateOutsideYear}};
}

std::vector<PreSaveRule> trackAndDaysRules(const TrackAndDaysAnswers& answers)
{
    // Local copies let the [=] lambdas own the functions, so the rules stay valid after `answers`
    // is gone.
    const auto SM = answers.multiTrack;
    const auto DY = answers.ceasedYes;
    const auto ST = answers.singleDays;
    const auto MT = answers.trackDays;
    const auto TT = answers.chosenTrack;
    const auto statusCeasedMulti = answers.statusCeasedMultiTrack;
    const QString yes = QStringLiteral("YES");
    const QString no = QStringLiteral("NO");
    // With no multiple-tracks answer and 180 single-track days, P-2 stops at the first rule with
    // TrackMissing. P-1 skips that rule and reaches SingleTrackBeforeDays instead.
    return {
        {false, true, true, [=] { return SM().isEmpty(); }, TrackMissing},
        {false, true, true, [=] { return SM() == yes && TT().isEmpty(); }, TrackMissing},
        {true, true, false, [=] { return statusCeasedMulti() && TT().isEmpty(); }, TrackMissing},
        {true, true, false, [=] { return ST() == 0 && SM() == no && DY(); }, SingleTrackZeroCeased},
        {true, true, false, [=] { return MT() == 0 && SM() == yes && DY(); }, MultiTrackZeroCeased},
        {false, false, true, [=] { return ST() == 0 && SM() == no; }, ZeroSchoolDays},
        {false, false, true, [=] { return MT() == 0 && SM() == yes; }, ZeroSchoolDays},
        {true, true, true, [=] { return ST() > 365; }, TooManySchoolDays},
        {true, true, true, [=] { return MT() > 365; }, TooManySchoolDays},
        {true, true, true, [=] { return ST() > 0 && SM().isEmpty(); }, SingleTrackBeforeDays},
        {true, true, true, [=] { return MT() > 0 && SM().isEmpty(); }, MultiTrackBeforeDays},
    };
}

} // namespace screens::charter
