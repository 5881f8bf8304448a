// The section switcher in the Tab order of the screens that show their pages
// under it, as each screen's demo contact meets it: Tab from Clos&e, the last
// button of the bar, goes round to the switcher, which hands the focus
// straight to the page on show, so the page's first open box takes it.

#include "entry/EntryForm.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QPushButton>

#include <ostream>

namespace {

struct SwitcherCase {
    const char* name;
    const char* contact;
    const char* formCode;
    tests::Lea lea;
    qint32 period;
    const char* firstOpenBox;
};

void PrintTo(const SwitcherCase& c, std::ostream* out) { *out << c.name; }

class SwitcherTabOrder : public tests::ProgramFixture, public ::testing::WithParamInterface<SwitcherCase> {};

TEST_P(SwitcherTabOrder, TabFromCloseLandsOnThePagesFirstOpenBox)
{
    const SwitcherCase& c = GetParam();
    logOnAs(QString::fromLatin1(c.contact));
    setPeriod(c.period);
    selectScreen(QString::fromLatin1(c.formCode), c.lea);
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    screen->cmdClose->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tests::focusAfterEachTab(1), QStringList{QString::fromLatin1(c.firstOpenBox)});
    EXPECT_TRUE(prompter.scriptDone());
}

INSTANTIATE_TEST_SUITE_P(Screens, SwitcherTabOrder,
    ::testing::Values(
        SwitcherCase{"DistrictAttendance", "Marcus Ocampo", "ATT_SD", {51, 61040, 0}, 2, "txtRegularADA_GradesTKTO3"},
        SwitcherCase{"CountyOfficeAttendance", "Dana Whitfield", "ATTCOE", {51, 10512, 0}, 2,
            "txtCountyGroupHomeInstitutionPupilsElementary"},
        SwitcherCase{"CharterStatus", "Priya Raman", "CHARTERSTATUS", {51, 61040, 5130031}, 2, "cboCeaseYN"},
        // A charter school of type 4: the bar's "&ADA Allocation" is hidden.
        SwitcherCase{"CharterAttendance", "Priya Raman", "ATTCS", {51, 61040, 5130031}, 2, "OpDayNo"},
        // A charter school of type 5: "&ADA Allocation" leads the bar.
        SwitcherCase{"CharterAttendanceWithAllocation", "Marcus Ocampo", "ATTCS", {51, 61010, 5130041}, 2, "OpDayNo"}),
    [](const ::testing::TestParamInfo<SwitcherCase>& info) { return std::string(info.param.name); });

} // namespace
