#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

#include <vector>

namespace entry {

// The names of the four labels of a residence heading that show the county
// and district of residence: id and name of each.
struct ResidenceLabelNames {
    QString countyId = QStringLiteral("LBLRESCOUNTYID");
    QString countyName = QStringLiteral("LBLRESCOUNTYNAME");
    QString districtId = QStringLiteral("LBLRESSCHOOLDISTID");
    QString districtName = QStringLiteral("LBLRESSCHOOLDISTNAME");
};

// Which rows of the LEA directory name a residence: the open school
// districts, or the open county offices and school districts (a county
// office may be its own residence), or the open school districts for the
// county and the open county offices and school districts for the district
// (a county with only its office shows no county name).
enum class ResidenceLookup { SchoolDistricts, DistrictsAndCountyOffices, CountyByDistrictsDistrictByBoth };

// Whether the residence writes also publish the ids in gResCountyID /
// gResSchoolDistrictID.
enum class ResidencePublishing { Shared, PageOnly };

// A page keyed by district of residence: a field grid with a heading at the
// top of its canvas that shows the county and district of residence of the
// record on screen, each as id and name, in the page's labels of `names`. The
// screen hands the page the residence through the two writes; each also
// publishes the id in the shared gResCountyID / gResSchoolDistrictID (the
// reads of FieldGridControl return those) unless the page is PageOnly. A write never fails and reports
// nothing: an id that is no number leaves the shared value as it was, and a
// lookup that fails keeps the name shown.
class ResidencePage : public FieldGridControl {
    Q_OBJECT

public:
    explicit ResidencePage(const PageDescription& description, QWidget* parent = nullptr,
        ResidenceLabelNames names = {}, ResidenceLookup lookup = ResidenceLookup::SchoolDistricts,
        ResidencePublishing publishing = ResidencePublishing::Shared);

    // The county of residence: the county id label shows it with at least
    // two digits, the county name label the county's name (the open school
    // district rows, LEA_TYPE 3: the working fiscal year's, else those of any
    // year). Empty text empties both labels.
    void setRES_COUNTY_ID(const QString& id);
    // The district of residence: the district id label shows it as written,
    // the district name label the district's name (the same rows; with
    // DistrictsAndCountyOffices only rows of SCHOOL_ID 0).
    void setRES_SCHOOL_DISTRICT_ID(const QString& id);

    // The six labels of the heading: the captions "County of Residence"
    // (array index countyIndex) and "District of Residence" (districtIndex)
    // of lblFields, and the four value labels of `names`, which size
    // themselves to their text. The county row stands at countyTop, the
    // district row at districtTop.
    static std::vector<LabelDescription> headingLabels(int countyTop, int countyIndex, int districtIndex,
        int districtTop = 480, const ResidenceLabelNames& names = {});

private:
    ResidenceLabelNames m_names;
    ResidenceLookup m_lookup;
    ResidencePublishing m_publishing;
};

} // namespace entry
