#pragma once

#include "platform/value/Value.h"

#include <QString>

namespace core {
class clsGlobalParam;
}

namespace platform::db {
class Recordset;
}

namespace screens::charter {

class CharterQuestionPage;

// The school's charter status answers for the year and period, as its
// CharterStatus row holds them; a school without the row answers No to
// everything, with no date, no days and no site type.
struct CharterAnswers {
    bool ceased = false;
    bool firstYear = false;
    platform::Value commenceDate;
    bool multiTrack = false;
    double days = 0.0;
    // "Site-based", "Independent Study" or "Combination", else "".
    QString siteType;

    // "YES" or "NO", as the page's multiple-tracks list spells them.
    QString multiTrackAnswer() const;

    static CharterAnswers read(const core::clsGlobalParam& GParam);
    // The answers of the current row of a table with the charter status
    // answer columns (CeaseOperationYN, FirstYearOfOperationYN,
    // InstructionCommenceDate, IsMulti, NumberOfSchDayST, SiteType).
    static CharterAnswers fromRow(const platform::db::Recordset& row);
};

inline const QString MultiTrackYes = QStringLiteral("YES");
inline const QString MultiTrackNo = QStringLiteral("NO");

// Puts the answers on a charter single-track page, as clicks would (so the
// page raises its answer events), in this order: ceased, first year, the
// date (the empty mask "__/__/____" when there is none), multiple tracks,
// days, site type.
void showCharterAnswers(CharterQuestionPage& page, const CharterAnswers& answers);

} // namespace screens::charter
