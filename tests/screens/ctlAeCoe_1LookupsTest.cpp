// The adult education page's residence heading, with the names of the
// working year's LEA directory.
#include "screens/county/AECOE/ctlAeCoe_1.h"

#include "tests/app/ProgramFixture.h"

#include <QLabel>

#include <utility>

namespace {

using screens::county::ctlAeCoe_1;

class ctlAeCoe_1Lookups : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The fixture must be set up before anyone can log on. The logon is repeated for each
        // test, so no test depends on another's session.
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Dana Whitfield"));
    }
};

} // namespace

// One page takes all the cases, and the empty one comes last: it passes only if the captions of
// the cases before are cleared.
TEST_F(ctlAeCoe_1Lookups, ShowsTheResidenceIdsBesideTheirNames)
{
    const struct {
        const char* county;
        const char* district;
        const char* countyShown;
        const char* countyName;
        const char* districtName;
    } cases[] = {
        {"51", "61010", "51", "Marrowmere", "Alder Creek Elementary School District"},
        {"99", "61060", "99", "", ""}, // no open district: the ids without names
        {"", "", "", "", ""},
    };
    ctlAeCoe_1 page;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.district);
        page.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.caption(QStringLiteral("lblCountyName")), QString::fromLatin1(c.countyName));
        // The district id is compared with the input itself, as it is shown unchanged even when no
        // name is found.
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictID")), QString::fromLatin1(c.district));
        EXPECT_EQ(page.caption(QStringLiteral("lblDistrictName")), QString::fromLatin1(c.districtName));
        for (const auto& [id, name] : {std::pair{"lblCountyID", "lblCountyName"}, {"lblDistrictID", "lblDistrictName"}}) {
            const auto* idLabel = page.findChild<QLabel*>(QString::fromLatin1(id));
            const auto* nameLabel = page.findChild<QLabel*>(QString::fromLatin1(name));
            // Both pointers are used right below, so a missing label has to end the test here.
            ASSERT_TRUE(idLabel && nameLabel);
            // The id label must end before the name label begins and be at least as wide as its
            // text, so that neither covers or cuts the other.
            EXPECT_LE(idLabel->x() + idLabel->width(), nameLabel->x()) << id;
            EXPECT_GE(idLabel->width(), idLabel->fontMetrics().horizontalAdvance(idLabel->text())) << id;
        }
    }
}
