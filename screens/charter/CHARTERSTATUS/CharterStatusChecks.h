#pragma once

#include <QString>

#include <QtGlobal>

namespace screens::charter {

// The answers of the charter status page as the checks read them.
struct CharterStatusAnswers {
    QString CeaseYN;      // "YES", "NO" or "" (unanswered)
    QString FirstYearYN;
    QString Single_Multi;
    QString Site_IS_Combo;
    double NumberOfSchDayST = 0.0;
    QString InstructionCommenceDate; // the date box's text, "__/__/____" when empty
};

// The verdict of a check: whether the save may go on, and the one message to
// show first (a refusal, or a reminder after which the save goes on); an
// empty message shows nothing.
struct CheckVerdict {
    bool passes = true;
    QString message;
};

// The date instruction commenced, checked only for a school in its first
// year: it must be a date, read month/day/year whatever the locale, within
// July 1 of ReportYear and June 30 of the next year, both included.
CheckVerdict bCheckCommenceDate(const CharterStatusAnswers& answers, qint32 ReportYear);

// The four questions must be answered, and the single-track days must fit
// the answers and the period (1 P-1, 2 P-2, 3 Annual): a ceased school is
// reminded of its later periods, and more than 365 days are refused.
CheckVerdict bCheckAnswers(const CharterStatusAnswers& answers, qint32 ReportPeriod);

// The day limit that Save and a saving close test before the checks.
bool daysExceeded(double NumberOfSchDayST);
extern const QString DaysExceededMessage;

} // namespace screens::charter
