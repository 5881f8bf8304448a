/*
 * Works out which parts of the small school page open, from the facts alone, without touching a
 * control or the database. It starts with everything shut and opens by school type and period.
 */
#include "screens/district/NSS/SmallSchoolGate.h"

namespace screens::district {

SmallSchoolOpening decideSmallSchoolOpening(const SmallSchoolFacts& facts)
{
    SmallSchoolOpening opening;
    // An opening with nothing set is the answer here, so an empty, "NO" or lower-case "yes" reply
    // shuts the whole page.
    if (!facts.schoolType || facts.fundAsNSS != QLatin1String("YES"))
        return opening;
    const QString& type = *facts.schoolType;
    // "K-12" makes both flags true, so such a school gets the elementary and the high school half.
    const bool elementary = type == QLatin1String("ELEMENTARY") || type == QLatin1String("K-12");
    const bool highSchool = type == QLatin1String("HIGH SCHOOL") || type == QLatin1String("K-12");

    if (facts.annual) {
        // At Annual no basis is chosen and no prior-year figure is given; a
        // district without migrant certification reports only extended-year ADA.
        const CurrentYearOpening current =
            facts.migrantCertification == 1 ? CurrentYearOpening::All : CurrentYearOpening::ExtendedYearOnly;
        opening.currentElementary = elementary ? current : CurrentYearOpening::None;
        opening.currentHighSchool = highSchool ? current : CurrentYearOpening::None;
        return opening;
    }
    opening.elementaryOptions = elementary;
    opening.highSchoolOptions = highSchool;
    opening.currentElementary = elementary ? CurrentYearOpening::All : CurrentYearOpening::None;
    opening.currentHighSchool = highSchool ? CurrentYearOpening::All : CurrentYearOpening::None;
    // The prior-year lines need both the matching school type and a school whose prior-year lines
    // are not kept closed.
    opening.priorElementary = elementary && !facts.priorYearClosed;
    opening.priorHighSchool = highSchool && !facts.priorYearClosed;
    return opening;
}

} // namespace screens::district
