/*
 * Checks the foster youth page against a small school directory in a test database. Codes written
 * to the page are looked up there, and the county, district and name are shown only for a school
 * that qualifies, while the school code itself stays. The other tests cover the closed total, the
 * walk through the entry lines with Return, and which writes raise a change signal. The directory
 * rows must exist before a page looks up a code.
 */
#include "screens/county/FOSTERYOUTHNSHS/ctlFosterYouthNSHS_1.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/PageTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::county::ctlFosterYouthNSHS_1;
using screens_test::focusedName;
using screens_test::PageHost;

// A fresh installation with two foster youth schools of the directory (one
// a charter), a plain school and a closed county office.
class FosterYouthPage : public entry_test::EntryTestDatabase {
protected:
    // The base class has to set up the database before the rows can be inserted. Each row differs
    // in what should matter: Harbor is flagged but closed and of an earlier year, Ridge is flagged
    // but a charter, and Plain has no flag.
    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        execute(QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, LEA_TYPE, "
            "STAT_TYPE, CHARTER_ID, IsFosterYouthSchool) VALUES "
            "(2016, 6, 10066, 600123, 'Harbor Foster High', 4, 'CLOSED', 'N', -1), "
            "(2017, 7, 10074, 7000001, 'Ridge Charter Foster', 4, 'OPEN', 'Y', -1), "
            "(2017, 8, 10082, 8000002, 'Plain High', 4, 'OPEN', 'N', 0)"));
    }
};

} // namespace

TEST_F(FosterYouthPage, TheIdentificationShowsOnlyWhatAFosterYouthSchoolOfTheDirectoryCarries)
{
    // One page serves all cases, so Harbor's county and name must also disappear when the next
    // code does not qualify.
    ctlFosterYouthNSHS_1 page;
    QSignalSpy changes(&page, &entry::FieldGridControl::PropChanged);
    // The first four fields are written, the last four expected. For Harbor, county 6 becomes 06
    // and school 600123 becomes 0600123, while district 10066 already has its full width.
    const struct {
        const char* county;
        const char* district;
        const char* school;
        const char* name;
        const char* countyShown;
        const char* districtShown;
        const char* schoolShown;
        const char* nameShown;
    } cases[] = {
        // Any year and status count; codes are padded.
        {"6", "10066", "600123", "Harbor Foster High", "06", "10066", "0600123", "Harbor Foster High"},
        // A charter school is no foster youth school here.
        {"7", "10074", "7000001", "Ridge Charter Foster", "", "", "7000001", ""},
        {"8", "10082", "8000002", "Plain High", "", "", "8000002", ""},
        {"", "", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.school);
        page.setCOUNTY_ID(QString::fromLatin1(c.county));
        page.setSCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        page.setSCHOOL_ID(QString::fromLatin1(c.school));
        // Checked before the name is written, so the name can only have come from the lookup by
        // school code.
        EXPECT_EQ(page.SCHOOL_NAME(), QString::fromLatin1(c.nameShown)) << "the school code names its school";
        // For Ridge and Plain this offers the true name of the school, and the page must still
        // show none.
        page.setSCHOOL_NAME(QString::fromLatin1(c.name));
        EXPECT_EQ(page.COUNTY_ID(), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.SCHOOL_DISTRICT_ID(), QString::fromLatin1(c.districtShown));
        EXPECT_EQ(page.SCHOOL_ID(), QString::fromLatin1(c.schoolShown));
        EXPECT_EQ(page.SCHOOL_NAME(), QString::fromLatin1(c.nameShown));
    }
    // A qualifying code comes first so that there is a name to lose. The QString written next is
    // null, not merely empty.
    page.setSCHOOL_ID(QStringLiteral("600123"));
    page.setSCHOOL_ID(QString());
    EXPECT_EQ(page.SCHOOL_NAME(), u"") << "an empty school code empties the name too";
    // Nothing above was typed by a user, so even the values filled in by the lookup may not count
    // as edits.
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(FosterYouthPage, TheTotalIsClosedForEveryLevelAndTabWalksTheFourTypedLines)
{
    // Long, short and lower case spellings and an empty type are tried, as the result may not
    // depend on any of them.
    for (const char* type : {"ELEMENTARY", "ELEM", "HIGH", "high", "UNIFIED", ""}) {
        SCOPED_TRACE(type);
        PageHost<ctlFosterYouthNSHS_1> host;
        core::clsGlobalParam GParam;
        GParam.DistrictType = QString::fromLatin1(type);
        host.page->SetLEAType(GParam);
        // The second call shows that applying the rule again does not undo or toggle it.
        host.page->SetLEAType(GParam);
        ASSERT_TRUE(host.show());
        EXPECT_FALSE(host.box(QStringLiteral("ADATotal"))->isEnabled());
        QStringList visited;
        // The limit of ten ends the loop if Return never leaves the page; four steps are expected.
        // The name is noted before the key, so the last line is included.
        for (int step = 0; step < 10 && host.reachEndCount == 0; ++step) {
            visited << focusedName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // The closed total cannot take the focus, so it is missing from the walk.
        EXPECT_EQ(visited,
            (QStringList{"txtNumberOfFTEEmployees", "txtCountyGroupHomeInstitutionPupils", "txtJuvenileHallsHomesCamps",
                "txtProbation"}));
    }
}

TEST_F(FosterYouthPage, EmployeesShowWholeAndTypingRaisesOneChangeACodeWriteNone)
{
    PageHost<ctlFosterYouthNSHS_1> host;
    ASSERT_TRUE(host.show());
    QSignalSpy changes(host.page, &entry::FieldGridControl::PropChanged);
    // Both writes come from code and stay silent. The boxes format differently: 12.0 shows as 12,
    // while the total keeps the decimals of 3.75.
    host.page->setValue(QStringLiteral("NumberOfFTEEmployees"), 12.0);
    host.page->setValue(QStringLiteral("ADATotal"), 3.75);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(host.box(QStringLiteral("NumberOfFTEEmployees"))->text(), u"12");
    EXPECT_EQ(host.box(QStringLiteral("ADATotal"))->text(), u"3.75");
    host.box(QStringLiteral("Probation"))->setFocus();
    // A single key is sent, so exactly one change is expected.
    QTest::keyClicks(host.box(QStringLiteral("Probation")), QStringLiteral("2"));
    EXPECT_EQ(changes.count(), 1);
}
