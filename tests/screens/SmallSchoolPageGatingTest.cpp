/*
 * Checks which controls of the small-school page stand open after its gate has run for a given
 * school, funding answer and period. The bulk of the cases come from a table: the test writes the
 * certification row and prior-year flag a case asks for, runs the gate from opposite starting
 * states and compares openControls() with the case's named sets. The single tests cover what the
 * table can't express, such as facts that change between runs, a missing table and the computed
 * boxes. Facts must be written before the gate run that reads them.
 */
#include "platform/ui/ControlEnabling.h"

#include "tests/screens/SmallSchoolPageFixture.h"

#include <QMap>

#include <gtest/gtest.h>

#include <optional>

namespace {

using screens_test::SmallSchoolPage;

// The sets the gate opens, by the names the cases use.
const QMap<QString, QStringList>& sets()
{
    static const QMap<QString, QStringList> named{
        {"NSES", {"optCYFundingNSES", "optPYFundingNSES"}},
        {"NSHS", {"optCYFundingNSHS", "optPYFundingNSHS"}},
        {"CYElemExt", {"txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6", "txtExtYearSpEd_Grades7TO8"}},
        {"CYElem",
            {"txtNumberOfFTTeachers", "txtRegularADA_GradesTKTO3", "txtRegularADA_Grades4TO6",
                "txtRegularADA_Grades7TO8", "txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6",
                "txtExtYearSpEd_Grades7TO8"}},
        {"CYHighExt", {"txtExtYearSpEd_Grades9TO12"}},
        {"CYHigh", {"txtNumberOfFTEEmployees", "txtRegularADA_Grades9TO12", "txtExtYearSpEd_Grades9TO12"}},
        {"PYElem",
            {"txtPY_NumberofFTTeachers", "txtPY_RegularADA_GradesTKTO3", "txtPY_RegularADA_Grades4TO6",
                "txtPY_RegularADA_Grades7TO8", "txtPY_ExtYearSpEd_GradesTKTO3", "txtPY_ExtYearSpEd_Grades4TO6",
                "txtPY_ExtYearSpEd_Grades7TO8"}},
        {"PYHigh", {"txtPY_NumberOfFTEEmployees", "txtPY_RegularADA_Grades9TO12", "txtPY_ExtYearSpEd_Grades9TO12"}},
    };
    return named;
}

// The optional keeps a missing row apart from a row holding 0: {} writes no certification row,
// while 0, 1 and 2 are values written into one.
struct GateCase {
    const char* name;
    qint32 school;
    const char* fund;
    int period;
    std::optional<int> migrant; // the district's certification row, if any
    bool flagged;               // the school's prior-year flag
    QStringList open;           // names of sets()
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class Gating : public SmallSchoolPage, public ::testing::WithParamInterface<GateCase> {
protected:
    // Turns the case's set names into the list openControls() should return. Sets can overlap, so
    // a name is taken once. The result follows the order of governedControls(), because
    // QStringList equality depends on order.
    QStringList expected() const
    {
        QStringList names;
        // QMap::value() gives an empty list for an unknown key, so the names in open must match
        // the keys of sets() exactly.
        for (const QString& set : GetParam().open)
            for (const QString& name : sets().value(set))
                if (!names.contains(name))
                    names << name;
        QStringList ordered;
        for (const QString& name : governedControls())
            if (names.contains(name))
                ordered << name;
        return ordered;
    }
};

TEST_P(Gating, OpensWhatTheFiveFactsAllowWhateverThePageShowedBefore)
{
    const GateCase& c = GetParam();
    if (c.migrant)
        certifyMigrant(c.period, *c.migrant);
    if (c.flagged)
        flagPriorYear(c.school);

    // From a page with everything open, and from one with everything shut.
    page()->EnableFundAsNSSControl();
    // Opened by hand, so the gate has to shut what the case doesn't allow. From a shut page, a
    // missing disable step would go unseen.
    for (const QString& name : governedControls())
        core::Utilities::EnableControl(page()->findChild<QWidget*>(name));
    gate(c.school, QString::fromLatin1(c.fund), c.period);
    EXPECT_EQ(openControls(), expected()) << "after everything open";

    // Puts a K12 run between the case's own runs, then shuts the controls by hand, so this time
    // the gate has to open what the case allows.
    gate(SmallSchoolPage::K12, "YES", 2);
    for (const QString& name : governedControls())
        core::Utilities::DisableControl(page()->findChild<QWidget*>(name));
    gate(c.school, QString::fromLatin1(c.fund), c.period);
    EXPECT_EQ(openControls(), expected()) << "after everything shut";

    gate(c.school, QString::fromLatin1(c.fund), c.period);
    EXPECT_EQ(openControls(), expected()) << "run again";
    EXPECT_TRUE(list("cboFundAsNSSYN")->isEnabled()) << "the gate leaves the funding choice alone";
}

// In periods 1 and 2 the prior-year flag keeps the PY sets shut. In period 3 the NSES, NSHS and PY
// sets stay shut and the certification row decides: 1 opens the full CY sets, while 0, 2 or no row
// opens only the Ext sets. So K12 with 2 in period 3 gets CYElemExt and CYHighExt, four boxes in
// all. The funding answer counts only as exactly YES. The lambda's names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Facts, Gating,
    ::testing::Values(
        GateCase{"p2_elementary", SmallSchoolPage::Elementary, "YES", 2, {}, false, {"NSES", "CYElem", "PYElem"}},
        GateCase{"p1_elementary_flagged", SmallSchoolPage::Elementary, "YES", 1, {}, true, {"NSES", "CYElem"}},
        GateCase{"p1_high_school", SmallSchoolPage::HighSchool, "YES", 1, {}, false, {"NSHS", "CYHigh", "PYHigh"}},
        GateCase{"p2_high_school_flagged", SmallSchoolPage::HighSchool, "YES", 2, {}, true, {"NSHS", "CYHigh"}},
        GateCase{"p2_k12", SmallSchoolPage::K12, "YES", 2, {}, false,
            {"NSES", "NSHS", "CYElem", "CYHigh", "PYElem", "PYHigh"}},
        GateCase{"p2_k12_flagged", SmallSchoolPage::K12, "YES", 2, {}, true, {"NSES", "NSHS", "CYElem", "CYHigh"}},
        GateCase{"p2_k12_migrant_row_not_read", SmallSchoolPage::K12, "YES", 2, 0, false,
            {"NSES", "NSHS", "CYElem", "CYHigh", "PYElem", "PYHigh"}},
        GateCase{"annual_elementary_certified", SmallSchoolPage::Elementary, "YES", 3, 1, false, {"CYElem"}},
        GateCase{"annual_high_school_certified", SmallSchoolPage::HighSchool, "YES", 3, 1, false, {"CYHigh"}},
        GateCase{"annual_k12_certified_flag_not_read", SmallSchoolPage::K12, "YES", 3, 1, true, {"CYElem", "CYHigh"}},
        GateCase{"annual_elementary_not_certified", SmallSchoolPage::Elementary, "YES", 3, 0, false, {"CYElemExt"}},
        GateCase{"annual_high_school_no_row", SmallSchoolPage::HighSchool, "YES", 3, {}, false, {"CYHighExt"}},
        GateCase{"annual_k12_other_value", SmallSchoolPage::K12, "YES", 3, 2, false, {"CYElemExt", "CYHighExt"}},
        GateCase{"annual_k12_no_row_unflagged", SmallSchoolPage::K12, "YES", 3, {}, false, {"CYElemExt", "CYHighExt"}},
        GateCase{"p2_elementary_no", SmallSchoolPage::Elementary, "NO", 2, {}, false, {}},
        GateCase{"p1_k12_no", SmallSchoolPage::K12, "NO", 1, {}, false, {}},
        GateCase{"annual_k12_no_certified", SmallSchoolPage::K12, "NO", 3, 1, false, {}},
        GateCase{"annual_high_school_no_not_certified", SmallSchoolPage::HighSchool, "NO", 3, 0, false, {}},
        GateCase{"p2_k12_not_chosen", SmallSchoolPage::K12, "", 2, {}, false, {}},
        GateCase{"annual_k12_not_chosen", SmallSchoolPage::K12, "", 3, {}, false, {}},
        GateCase{"p2_k12_yes_in_small_letters", SmallSchoolPage::K12, "yes", 2, {}, false, {}},
        GateCase{"p1_high_school_yes_capitalised", SmallSchoolPage::HighSchool, "Yes", 1, {}, false, {}},
        GateCase{"p2_type_in_small_letters", SmallSchoolPage::SmallLetters, "YES", 2, {}, false, {}},
        GateCase{"annual_type_in_small_letters", SmallSchoolPage::SmallLetters, "YES", 3, 1, false, {}},
        GateCase{"p2_no_type", SmallSchoolPage::Untyped, "YES", 2, {}, false, {}},
        GateCase{"annual_no_type", SmallSchoolPage::Untyped, "YES", 3, 0, false, {}},
        GateCase{"p2_no_directory_row", 1909999, "YES", 2, {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallSchoolPage, APeriodTextOtherThanExactlyAnnualGatesAsP1OrP2)
{
    // With a certified row for period 3 in place, a gate that took the text as annual would open
    // the CY set but leave both controls checked below shut.
    certifyMigrant(3, 1);
    core::clsGlobalParam working = context(3);
    working.PeriodText = QStringLiteral("ANNUAL");
    page()->SetLEAType(working, Elementary, "YES");
    EXPECT_TRUE(option("optCYFundingNSES")->isEnabled());
    EXPECT_TRUE(page()->box("PY_NumberofFTTeachers")->isEnabled());
}

TEST_F(SmallSchoolPage, TheGateReadsTheContextItIsGivenAndTheDirectoryAfresh)
{
    // The global context points at another district: the given one counts.
    core::clsGlobalParam working = context(2);
    // The working context was filled before this change and keeps its own district, so only a gate
    // reading the global one would look under district 1.
    core::gGlobalParam.DistrictID = 1;
    page()->SetLEAType(working, Elementary, "YES");
    EXPECT_TRUE(page()->box("PY_RegularADA_GradesTKTO3")->isEnabled());

    // Only the database changes between these runs, so a directory row kept from the earlier run
    // would leave the box open.
    flagPriorYear(Elementary);
    page()->SetLEAType(working, Elementary, "YES");
    EXPECT_FALSE(page()->box("PY_RegularADA_GradesTKTO3")->isEnabled()) << "the new flag shows at the next run";

    execute("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_ID = ?", {platform::Value(Elementary)});
    page()->SetLEAType(working, Elementary, "YES");
    EXPECT_EQ(openControls(), QStringList()) << "a closed school has no small-school row";
}

TEST_F(SmallSchoolPage, ALookupThatCannotRunCountsAsOneThatFoundNoRow)
{
    execute("DROP TABLE MigrantCert");
    // Without the table, a high school in period 3 gets the same single box as
    // annual_high_school_no_row, and the failed query leaves no error report.
    gate(HighSchool, "YES", 3);
    EXPECT_EQ(openControls(), QStringList({"txtExtYearSpEd_Grades9TO12"}));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(SmallSchoolPage, ComputedBoxesAreShutByEveryRunAndOpenedByNothing)
{
    QStringList computed;
    for (const entry::FieldDescription& field : page()->description().fields)
        if (field.tag == "disabled")
            computed << field.name;
    // Guards the loop at the end: with no field tagged, the list would be empty and the test would
    // pass without checking a box.
    ASSERT_EQ(computed.size(), 14);
    EXPECT_EQ(page()->box("ADATotal_Total")->backColor(), QColor(224, 224, 224)) << "the design colour";

    gate(K12, "YES", 2);
    page()->EnableFTEControlsElem();
    page()->EnableFTEControlsHigh();
    page()->EnableRegADAControlsElem();
    page()->EnableRegADAControlsHigh();
    page()->EnableExtADAControlsElem();
    page()->EnableExtADAControlsHigh();
    page()->EnablePYFTEControlsElem();
    page()->EnablePYFTEControlsHigh();
    page()->EnablePYRegADAControlsElem();
    page()->EnablePYRegADAControlsHigh();
    page()->EnablePYExtADAControlsElem();
    page()->EnablePYExtADAControlsHigh();
    for (const QString& field : computed) {
        EXPECT_FALSE(page()->box(field)->isEnabled()) << field.toStdString();
        EXPECT_EQ(page()->box(field)->backColor(), platform::ui::disabledBackColor()) << field.toStdString();
    }
}

} // namespace
