// The residence shown on the two county TOLVERN pages, with its names from
// the working year's LEA directory.
#include "screens/county/COUNTYTOLVERNDATAADJ/ctlCountyTOLVERNDataAdj_1.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/ctlCountyTOLVERNDataAuditAdj_1.h"

#include "tests/app/ProgramFixture.h"

#include <QLabel>

#include <utility>

namespace {

using screens::county::ctlCountyTOLVERNDataAdj_1;
using screens::county::ctlCountyTOLVERNDataAuditAdj_1;

// The residence lookups read the demo's LEA directory.
class TolvernResidenceLookups : public tests::ProgramFixture {
protected:
    // Hides the base version, so that one is called explicitly, and first: the log-on needs the
    // program the base sets up.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
    }
};

TEST_F(TolvernResidenceLookups, EachPageShowsTheResidenceWithItsNamesFromTheWorkingYear)
{
    // Adds a district in a county with a one-digit id to the working year, which gives the first
    // case a residence outside county 51 and an id to pad.
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                           " SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES"
                           " (2017, 7, 70010, 0, 'Larkspur', 'Larkspur Valley School District', 3, 'OPEN')"));
    // Makes the two years differ in name. A lookup that ignored the year could show "Alder Creek
    // (last year)", where the second case expects the full name.
    execute(QStringLiteral("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = 'Alder Creek (last year)'"
                           " WHERE FISCAL_YEAR = 2016 AND SCHOOL_DISTRICT_ID = 61010"));
    const struct {
        const char* county;
        const char* district;
        // Two digits: 7 is shown as 07, while an empty id stays empty and does not become 00.
        const char* countyShown;
        const char* countyName;
        const char* districtName; // enrollment page
        const char* auditDistrictName; // county audit page
    } cases[] = {
        {"7", "70010", "07", "Larkspur", "Larkspur Valley School District", "Larkspur Valley School District"},
        {"51", "61010", "51", "Marrowmere", "Alder Creek Elementary School District",
            "Alder Creek Elementary School District"},
        // The county office: a residence of the audit page only.
        {"51", "10512", "51", "Marrowmere", "", "Marrowmere County Office of Zerirovad"},
        // No open row: the ids without names.
        {"99", "61060", "99", "", "", ""},
        {"", "", "", "", "", ""},
    };
    // Both pages live through all the cases, so names found for one residence must be cleared for
    // the next. The last two cases would otherwise still show a name from an earlier one.
    ctlCountyTOLVERNDataAdj_1 enrollment;
    ctlCountyTOLVERNDataAuditAdj_1 audit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        // The captions are read only after both ids are set, since until then the page holds the
        // new county beside the previous district.
        enrollment.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        enrollment.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        EXPECT_EQ(enrollment.caption(QStringLiteral("lblCountyID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(enrollment.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(c.countyName));
        EXPECT_EQ(enrollment.caption(QStringLiteral("lblDistrictID")), QString::fromLatin1(c.district));
        // The county's name doesn't depend on the district's: for 51 and 10512 this page shows
        // Marrowmere and leaves the district's name blank.
        EXPECT_EQ(enrollment.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(c.districtName));

        // An id and its name side by side, never one over the other.
        for (const auto& [id, name] : {std::pair{"lblCountyID", "lblCountyName"}, {"lblDistrictID", "lblDistrictName"}}) {
            // caption() gives only the text; the position and the width have to come from the
            // labels themselves.
            const auto* idLabel = enrollment.findChild<QLabel*>(QString::fromLatin1(id));
            const auto* nameLabel = enrollment.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(idLabel && nameLabel);
            // Measures where the id's text ends and not where its box ends, so the boxes may
            // overlap as long as the text stops before the name begins.
            EXPECT_LE(idLabel->x() + idLabel->fontMetrics().horizontalAdvance(idLabel->text()), nameLabel->x())
                << id;
            // The position cancels out on both sides: what is required is a box at least as wide
            // as its text, so that the id isn't cut.
            EXPECT_GE(idLabel->x() + idLabel->width(), idLabel->x() + idLabel->fontMetrics().horizontalAdvance(idLabel->text()));
        }

        // The same ids go to the audit page, whose labels have other names and which also finds a
        // name for the county office.
        audit.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        audit.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        EXPECT_EQ(audit.caption(QStringLiteral("lblRES_COUNTY_ID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(audit.caption(QStringLiteral("lblRES_COUNTY_NAME")), QString::fromLatin1(c.countyName));
        EXPECT_EQ(audit.caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_ID")), QString::fromLatin1(c.district));
        EXPECT_EQ(
            audit.caption(QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME")), QString::fromLatin1(c.auditDistrictName));
    }
}

} // namespace
