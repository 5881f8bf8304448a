#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace screens::charter {

// One check a charter screen runs before it saves: in the periods it names
// (P-1, P-2, Annual), the check fails when `fails` answers true, with its
// message.
struct PreSaveRule {
    bool p1 = true;
    bool p2 = true;
    bool annual = true;
    std::function<bool()> fails;
    QString message;
};

// The message of the first rule that fails in the period (1 P-1, 2 P-2,
// 3 Annual), in table order; nothing when every rule passes.
std::optional<QString> firstFailure(const std::vector<PreSaveRule>& rules, qint32 period);

// The two date rules of a first-year charter school: the date instruction
// commenced, as the masked box shows it ("MM/DD/YYYY"), read month first
// whatever the locale, must be a real date and lie from July 1 of the fiscal
// year to June 30 of the next, both inclusive. They apply only while
// `firstYear` answers true.
std::vector<PreSaveRule> commenceDateRules(
    std::function<bool()> firstYear, std::function<QString()> dateText, std::function<qint32()> fiscalYear);

// What the track and days rules of a charter screen read: the page's
// multiple-tracks answer ("YES", "NO", ""), its ceased "Yes", the
// single-track and the track days, the track last chosen on the track page
// ("" for none), and whether the charter status row says the school ceased
// operation and runs multiple tracks.
struct TrackAndDaysAnswers {
    std::function<QString()> multiTrack;
    std::function<bool()> ceasedYes;
    std::function<double()> singleDays;
    std::function<double()> trackDays;
    std::function<QString()> chosenTrack;
    std::function<bool()> statusCeasedMultiTrack;
};

// The eleven track and days rules, in the order they are tried.
std::vector<PreSaveRule> trackAndDaysRules(const TrackAndDaysAnswers& answers);

inline const QString InvalidDate = QStringLiteral("Invalid Date!");
inline const QString DateOutsideYear
    = QStringLiteral("Date Range must be between July 1st and June 30th of the current fiscal year.");
inline const QString TrackMissing = QStringLiteral("Track must be selected");
inline const QString SingleTrackZeroCeased = QStringLiteral("Single Track cannot be zero if ceased operation");
inline const QString MultiTrackZeroCeased = QStringLiteral("Multi Track cannot be zero if ceased operation");
// The final blank is the message's own.
inline const QString ZeroSchoolDays = QStringLiteral("Number of school days cannot equal zero ");
inline const QString TooManySchoolDays
    = QStringLiteral("Number of school days cannot exceed the number of days in a year");
inline const QString SingleTrackBeforeDays
    = QStringLiteral("Single Track should be selected before entering days of operation");
inline const QString MultiTrackBeforeDays
    = QStringLiteral("Multi Track should be selected before entering days of operation");

} // namespace screens::charter
