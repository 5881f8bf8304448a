#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace screens::charter {

// What the block-grant screen's save checks read of its two pages and of the
// program.
struct BlockGrantSaveState {
    // The first page's answers and the date instruction commenced as shown.
    bool firstYearYes = false;
    bool firstYearNo = false;
    bool ceasedYes = false;
    bool ceasedNo = false;
    QString Dater = QStringLiteral("__/__/____");
    // The days page's track option and days.
    bool singleTrack = false;
    bool multiTrack = false;
    double NumberOfSchDayST = 0.0;
    double NumberOfSchDayMT = 0.0;
    // The program's period (gGlobalParam) and the screen's own (GParam).
    qint32 programPeriod = 1;
    qint32 screenPeriod = 1;
    // The type of the line being saved (gBlockGrantType).
    qint16 rowType = 1;
    // The cease-operation answer as the screen keeps it (gCeaseOperationYes).
    bool ceaseOperationYes = false;
    // Whether the screen's second-period status row exists with a record
    // count; asked only at Annual for a multi-track school.
    std::function<bool()> secondPeriodCounted = [] { return true; };
};

// True when the text, "_" read as a blank, is a date whose month, day and
// year are the digits at characters 1-2, 4-5 and 7-10.
bool IsValidDateText(const QString& text);

// The message of the first save check that refuses, in order; nothing when
// the save may go on. The date's fiscal year is the program's (gGlobalParam).
std::optional<QString> blockGrantSaveRefusal(const BlockGrantSaveState& state);

} // namespace screens::charter
