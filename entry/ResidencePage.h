#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

#include <vector>

namespace entry {

// A page keyed by district of residence: a field grid with a heading at the
// top of its canvas that shows the county and district of residence of the
// record on screen, each as id and name. The screen hands the page the
// residence through the two writes; each also publishes the id in the shared
// gResCountyID / gResSchoolDistrictID (the reads of FieldGridControl return
// those). A write never fails and reports nothing: an id that is no number
// leaves the shared value as it was, and a lookup that fails keeps the name
// shown.
class ResidencePage : public FieldGridControl {
    Q_OBJECT

public:
    explicit ResidencePage(const PageDescription& description, QWidget* parent = nullptr);

    // The county of residence: LBLRESCOUNTYID shows it with at least two
    // digits, LBLRESCOUNTYNAME the county's name (open LEAs of the working
    // fiscal year). Empty text empties both labels.
    void setRES_COUNTY_ID(const QString& id);
    // The district of residence: LBLRESSCHOOLDISTID shows it as written,
    // LBLRESSCHOOLDISTNAME the district's name.
    void setRES_SCHOOL_DISTRICT_ID(const QString& id);

    // The six labels of the heading: the captions "County of Residence"
    // (array index countyIndex) and "District of Residence" (districtIndex)
    // of lblFields, and the four value labels, which size themselves to their
    // text. The county row stands at countyTop, the district row at 480.
    static std::vector<LabelDescription> headingLabels(int countyTop, int countyIndex, int districtIndex);
};

} // namespace entry
