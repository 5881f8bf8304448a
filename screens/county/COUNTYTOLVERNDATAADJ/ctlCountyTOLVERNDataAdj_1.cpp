/*
 * Describes and builds the entry page for two whole-number counts, lines A-1 and A-2, below the
 * county and district of residence. The layout is plain data: makeDescription fills a
 * PageDescription, pageDescription keeps it, and the constructor hands it to ResidencePage
 * together with the names of the four residence labels. Nothing here reads or writes a record.
 */
#include "screens/county/COUNTYTOLVERNDATAADJ/ctlCountyTOLVERNDataAdj_1.h"

#include "screens/county/common/WholeCountField.h"

namespace screens::county {

namespace {

using entry::LabelDescription;
using entry::PageDescription;

// makeDescription creates the four residence labels under these names and the constructor passes
// the same set to ResidencePage. Keep both on this one constant, or the labels on the page and the
// names given to the base class can drift apart.
const entry::ResidenceLabelNames ResidenceLabels{QStringLiteral("lblCountyID"), QStringLiteral("lblCountyName"),
    QStringLiteral("lblDistrictID"), QStringLiteral("lblDistrictName")};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlCountyTOLVERNDataAdj_1");
    page.frame.viewport = {0, 0, 9675, 7140};
    page.frame.canvasSize = {8800, 6420};
    page.frame.endSentinelTabIndex = 19;
    // No box depends on the LEA's grade span or level.
    page.enablingUnchanged = true;
    // Each box starts where its line number ends, 6360 + 600 = 6960, and shares its top with that
    // line's text, 1875 for A-1 and 2565 for A-2. Move a box and its two labels together.
    page.fields = {
        wholeCountField("InformationDayEnrollment", 1, {6960, 1875, 1500, 300}),
        wholeCountField("UnduplicatedPupilEnrollment", 2, {6960, 2565, 1500, 300}),
    };

    constexpr bool bold = true;
    constexpr bool sizedToText = true;
    // A label name can occur twice, as lblFields does with 1003 and 0, so it takes the name and
    // the number after it to tell labels apart. The id boxes end at 2400 + 1100 = 3500, 100 before
    // the names at 3600.
    page.labels = {
        {QStringLiteral("lblFieldsHE"), 0, QStringLiteral("County of Residence"), {240, 360, 1785, 195}, bold,
            Qt::AlignLeft, QStringLiteral("County of Residence:")},
        // The ids stand right-aligned in a fixed box ending short of their
        // names, so that a long id never runs into its name.
        {ResidenceLabels.countyId, -1, QString(), {2400, 360, 1100, 195}, bold, Qt::AlignRight},
        {ResidenceLabels.countyName, -1, QString(), {3600, 360, 75, 195}, bold, Qt::AlignLeft, QString(),
            sizedToText},
        {QStringLiteral("lblFieldsHH"), 0, QStringLiteral("District of Residence"), {240, 720, 1800, 195}, bold,
            Qt::AlignLeft, QStringLiteral("District of Residence:")},
        {ResidenceLabels.districtId, -1, QString(), {2400, 720, 1100, 195}, bold, Qt::AlignRight},
        {ResidenceLabels.districtName, -1, QString(), {3600, 720, 75, 195}, bold, Qt::AlignLeft, QString(),
            sizedToText},
        {QStringLiteral("lblFieldsH"), 1501, QStringLiteral("TOLVERN Data Adjustments "), {120, 1440, 4380, 450},
            bold},
        {QStringLiteral("lblFields"), 1003,
            QStringLiteral("Enrollment as of Information Day (October 2, 2013) included in the County Office of "
                           "Zerirovad's TOLVERN enrollment for students that DO NOT MEET the eligibility criteria of "
                           "EC 2574(c)(4)(A) or (B)."),
            {120, 1875, 6060, 705}},
        {QStringLiteral("lblFields1"), 1501, QStringLiteral("A-1"), {6360, 1875, 600, 300}, bold, Qt::AlignHCenter},
        {QStringLiteral("lblFields"), 0,
            QStringLiteral("Of the enrollment reported in Line A-1, the number of students that meet the definition "
                           "of an Unduplicated Pupil pursuant to EC 2574(b)(2)."),
            {120, 2565, 6060, 450}},
        {QStringLiteral("lblFields1"), 1502, QStringLiteral("A-2"), {6360, 2565, 600, 300}, bold, Qt::AlignHCenter},
    };
    return page;
}

} // namespace

const PageDescription& ctlCountyTOLVERNDataAdj_1::pageDescription()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for any page made from it. A call from another file's static initialiser could come
    // before ResidenceLabels is constructed.
    static const PageDescription description = makeDescription();
    return description;
}

ctlCountyTOLVERNDataAdj_1::ctlCountyTOLVERNDataAdj_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent, ResidenceLabels, entry::ResidenceLookup::SchoolDistricts,
          entry::ResidencePublishing::PageOnly)
{
    setObjectName(QStringLiteral("ctlCountyTOLVERNDataAdj_1"));
}

} // namespace screens::county
