/*
 * Closes controls whose tag contains "disabled" or the level word that the district type rules
 * out, and opens none.
 */
#include "entry/LevelWordRule.h"

#include "core/Utilities.h"
#include "core/clsGlobalParam.h"

#include <QWidget>

namespace entry {

void applyLevelWordRule(const ControlCollection& controls, const core::clsGlobalParam& GParam)
{
    QString closedLevel;
    if (GParam.DistrictType == QLatin1String("Elem"))
        closedLevel = QStringLiteral("high");
    else if (GParam.DistrictType == QLatin1String("high"))
        closedLevel = QStringLiteral("elem");
    for (QWidget* control : controls) {
        if (!control)
            continue;
        const QString tag = control->property("tag").toString();
        // The emptiness test is needed because every string contains the empty string, so without
        // it other district types would have all their controls closed.
        if (tag.contains(QLatin1String("disabled")) || (!closedLevel.isEmpty() && tag.contains(closedLevel)))
            core::Utilities::DisableControl(control);
    }
}

} // namespace entry
