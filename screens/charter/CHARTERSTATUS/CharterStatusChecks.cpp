/*
 * Decides whether the answers of the charter status page may be saved. Both checks are pure
 * functions of the answers and the year or period passed in; they keep no state and show nothing
 * themselves. Each stops at its first finding, so the order of the tests decides which message the
 * user sees.
 */
#include "screens/charter/CHARTERSTATUS/CharterStatusChecks.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>

namespace screens::charter {

namespace {

const QString Yes = QStringLiteral("YES");
const QString No = QStringLiteral("NO");
constexpr qint32 P1 = 1;
constexpr qint32 P2 = 2;
constexpr qint32 Annual = 3;
constexpr double DaysInAYear = 365.0;

CheckVerdict refused(const QString& message) { return {false, message}; }

// The three numbers of a "nn/nn/nnnn" text; none for a text with blanks or
// prompt characters left in it.
struct DateParts {
    int first;
    int second;
    int year;
};

// Blanks around the text are allowed, but each part must be digits: "07/01/2024" gives 7, 1 and
// 2024, while the empty mask "__/__/____" gives nothing.
std::optional<DateParts> partsOf(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return DateParts{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

// QDate rejects impossible days, such as February 30 or month 13.
bool isDate(int year, int month, int day) { return year >= 100 && QDate(year, month, day).isValid(); }

} // namespace

const QString DaysExceededMessage = QStringLiteral("Number of school days cannot exceed the number of days in a year");

// Exactly 365 days pass; anything above, even 365.5, does not.
bool daysExceeded(double NumberOfSchDayST) { return NumberOfSchDayST > DaysInAYear; }

CheckVerdict bCheckCommenceDate(const CharterStatusAnswers& answers, qint32 ReportYear)
{
    // Any answer other than "YES", a blank one included, passes here; bCheckAnswers is what
    // refuses the blank.
    if (answers.FirstYearYN != Yes)
        return {};
    const std::optional<DateParts> parts = partsOf(answers.InstructionCommenceDate);
    // A date read month first, or day first with the first two numbers swapped.
    if (!parts
        || (!isDate(parts->year, parts->first, parts->second) && !isDate(parts->year, parts->second, parts->first)))
        return refused(QStringLiteral("Please enter a date between July 1st and June 30th of the current fiscal year."));
    // The swapped reading let "13/05/2024" through the first test as 13 May; its leading 13 is
    // refused here as a month.
    const int month = answers.InstructionCommenceDate.trimmed().left(2).toInt();
    if (month < 1 || month > 12)
        return refused(QStringLiteral("Invalid Date!"));
    // The date is valid month first by now: with a first number of at most 12, a text that only
    // worked swapped would need a second number above 12, which is no month. For ReportYear 2024
    // the range runs from 07/01/2024 to 06/30/2025.
    const QDate date(parts->year, parts->first, parts->second);
    if (date >= QDate(ReportYear, 7, 1) && date <= QDate(ReportYear + 1, 6, 30))
        return {};
    return refused(QStringLiteral("Date Range must be between July 1st and June 30th of the current fiscal year."));
}

// Blank answers are refused first, in a fixed order, so the tests further down can compare with
// "YES" and "NO" without a third case.
CheckVerdict bCheckAnswers(const CharterStatusAnswers& a, qint32 ReportPeriod)
{
    if (a.CeaseYN.isEmpty())
        return refused(QStringLiteral(
            "Please respond to \"Did the charter school cease operation during the current fiscal year?\" question."));
    if (a.FirstYearYN.isEmpty())
        return refused(
            QStringLiteral("Please respond to \"Is this charter school in its first year of operation?\" question."));
    if (a.Single_Multi.isEmpty())
        return refused(QStringLiteral(
            "Please respond to \"Does this charter school operate multiple instructional tracks?\" question."));
    if (a.Site_IS_Combo.isEmpty())
        return refused(
            QStringLiteral("Please respond to \"What is the site type of the charter school?\" question."));
    const bool ceased = a.CeaseYN == Yes;
    // The question asks about multiple tracks, so "NO" means a single track.
    const bool singleTrack = a.Single_Multi == No;
    const bool noDays = a.NumberOfSchDayST == 0.0;
    // Stands before the reminders, because they let the save go on: a ceased single-track school
    // with zero days must get this refusal instead.
    if ((ReportPeriod == P1 || ReportPeriod == P2) && noDays && ceased && singleTrack)
        return refused(
            QStringLiteral("Single Track Days of Operation cannot be zero if the charter school ceased operation"));
    if (ReportPeriod == P1 && ceased)
        return {true, QStringLiteral("If the charter school has ceased operation then you must also submit data for "
                                     "the P-2 and Annual reporting periods. ")};
    if (ReportPeriod == P2 && ceased)
        return {true, QStringLiteral("If the charter school has ceased operation then you must also submit data for "
                                     "the Annual reporting period. ")};
    // At Annual the days are required of a single-track school whether or not it ceased operation.
    if (ReportPeriod == Annual && noDays && singleTrack)
        return refused(QStringLiteral("Single Track Days of Operation cannot equal zero "));
    if (daysExceeded(a.NumberOfSchDayST))
        return refused(DaysExceededMessage);
    return {};
}

} // namespace screens::charter
