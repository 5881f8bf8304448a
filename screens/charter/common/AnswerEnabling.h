#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace core {
class clsGlobalParam;
}

namespace screens::charter {

class CharterQuestionPage;
class TrackEntryPage;

// Which days and track boxes of a charter screen are open follows the
// answers on its single-track page and the period. One step closes or opens
// the single-track days box, the track lines and list, or the track days box.
enum class EnablingStep { SingleDaysOff, SingleDaysOn, TracksOff, TracksOn, TrackDaysOff, TrackDaysOn };

// The steps for a period (1 P-1, 2 P-2, 3 Annual), the multiple-tracks
// answer ("YES", "NO" or "") and the two ceased-operation options, in the
// order they run. At P-1 and P-2 the track lines open only for a
// multi-track school that answered the ceased question, its days box only
// when it ceased; at Annual the multiple-tracks answer alone decides.
std::vector<EnablingStep> enablingSteps(qint32 period, const QString& multiTrack, bool ceasedYes, bool ceasedNo);

// Runs the steps for the pages' present answers and the context's period.
void applyAnswerRules(CharterQuestionPage& single, TrackEntryPage& tracks, core::clsGlobalParam& GParam);

} // namespace screens::charter
