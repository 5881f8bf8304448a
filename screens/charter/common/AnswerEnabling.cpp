/*
 * Turns the period and the answers on the single-track page into an ordered list of steps, then
 * carries them out on the two pages. enablingSteps() touches no page and depends on its arguments
 * alone, while applyAnswerRules() gathers the answers and sends each step to the page it concerns.
 */
#include "screens/charter/common/AnswerEnabling.h"

#include "core/clsGlobalParam.h"
#include "screens/charter/common/CharterAnswers.h"
#include "screens/charter/common/CharterQuestionPage.h"
#include "screens/charter/common/TrackEntryPage.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace screens::charter {

std::vector<EnablingStep> enablingSteps(qint32 period, const QString& multiTrack, bool ceasedYes, bool ceasedNo)
{
    using enum EnablingStep;
    std::vector<EnablingStep> steps;
    const auto add = [&steps](std::initializer_list<EnablingStep> more) { steps.insert(steps.end(), more); };
    if (period == 1 || period == 2) {
        // Every rule whose answers hold runs, in table order.
        struct Rule {
            QString multiTrack; // empty: any answer
            bool ceasedYes;
            std::optional<bool> ceasedNo; // none: any
            std::initializer_list<EnablingStep> steps;
        };
        // Rules can overlap. At P-1, YES with the "not ceased" option matches the fifth rule,
        // which opens the track lines, and also the last, which closes the track days box. With
        // both options set, or ceased without a multiple-tracks answer, no rule matches and the
        // pages stay as they are.
        const std::array<Rule, 7> rules{{
            {MultiTrackYes, false, false, {SingleDaysOff, TracksOff}},
            {MultiTrackNo, false, false, {SingleDaysOff, TracksOff}},
            {MultiTrackYes, true, false, {SingleDaysOff, TracksOn, TrackDaysOn}},
            {MultiTrackNo, true, false, {TracksOff, TrackDaysOff, SingleDaysOn}},
            {MultiTrackYes, false, true, {SingleDaysOff, TracksOn}},
            {MultiTrackNo, false, true, {TracksOff, SingleDaysOff, TrackDaysOff}},
            {QString(), false, std::nullopt, {SingleDaysOff, TrackDaysOff}},
        }};
        for (const Rule& rule : rules) {
            // The test on ceasedNo first asks whether the rule names a value at all; only then is
            // that value compared.
            if ((rule.multiTrack.isEmpty() || rule.multiTrack == multiTrack) && rule.ceasedYes == ceasedYes
                && (!rule.ceasedNo || *rule.ceasedNo == ceasedNo))
                add(rule.steps);
        }
    } else if (period == 3) {
        // The ceased options play no part here, and a blank answer adds no step.
        if (multiTrack == MultiTrackNo)
            add({TracksOff, TrackDaysOff, SingleDaysOn});
        if (multiTrack == MultiTrackYes)
            add({SingleDaysOff, TrackDaysOn, TracksOn});
    }
    return steps;
}

void applyAnswerRules(CharterQuestionPage& single, TrackEntryPage& tracks, core::clsGlobalParam& GParam)
{
    // The whole list is fixed before the first step runs, so nothing a step changes on a page can
    // alter the steps that follow.
    const std::vector<EnablingStep> steps
        = enablingSteps(GParam.ReportPeriod, single.Single_Multi(), single.optionDayYes(), single.optionDayNo());
    for (EnablingStep step : steps) {
        // There is no default case, so a compiler can warn when a new step is not handled here.
        switch (step) {
        case EnablingStep::SingleDaysOff: single.SetControlDisable(GParam); break;
        case EnablingStep::SingleDaysOn: single.SetControlEnable(GParam); break;
        case EnablingStep::TracksOff: tracks.SetControlDisable(GParam); break;
        case EnablingStep::TracksOn: tracks.SetControlEnable(GParam); break;
        case EnablingStep::TrackDaysOff: tracks.SetControlDaysDisable(GParam); break;
        case EnablingStep::TrackDaysOn: tracks.SetControlDaysEnable(GParam); break;
        }
    }
}

} // namespace screens::charter
