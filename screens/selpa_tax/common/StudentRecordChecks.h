#pragma once

#include <QString>

#include <optional>

namespace platform::db {
class Recordset;
}

namespace screens::selpa_tax {

// The checks the SELPA screens keeping one record per student share before
// they save one.

// A date box's masked text ("MM/DD/YYYY", "_" in unfilled places) as a
// complete, real date read month first: each part a number (a blank beside a
// digit allowed), the year of four digits. The date as "MM/DD/YYYY" with its
// places filled ("1_/5_/2015" gives "01/05/2015"); nothing for an empty
// mask, an impossible day or month, or a short year.
std::optional<QString> IsValidDate(const QString& text);

// Whether another row of `rows` than the one at `ownPosition` (0: none, for
// a new record) holds `studentId` in `column`, letters compared without
// case. The current row of `rows` stays where it was.
bool studentIdTaken(const platform::db::Recordset& rows, const QString& column, const QString& studentId,
    int ownPosition);

// The SELPA county of the LEA the main window works on (its list's
// SELPA_COUNTY) as a number; nothing when the list shows none or no number.
std::optional<qint32> currentSelpaLocation();

inline const QString InvalidDateMessage = QStringLiteral("Invalid date provided");
inline const QString MissingStudentIdMessage = QStringLiteral("Must enter a PELDRIN Student ID");
inline const QString StudentIdTakenMessage = QStringLiteral("PELDRIN Student ID already exists");
inline const QString NoSelpaLocationMessage
    = QStringLiteral("The SELPA county of this SELPA is not known: the record cannot be saved");

} // namespace screens::selpa_tax
