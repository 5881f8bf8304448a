/*
 * Checks how the small school page opens and shuts its controls, takes the funding answer and
 * handles a withdrawal. A table of cases runs each enabling method alone; the later tests follow
 * the user's path from the YES or NO answer to a funding basis, then to the code list that the
 * basis enables. The fixtures build on each other: Funding adds a gated elementary school, and
 * Withdrawal adds a filled-in record answered NO. Signal spies count the page's events throughout,
 * since a user's pick has to raise one and a refill or clearing must not.
 */
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/Prompter.h"

#include "tests/screens/SmallSchoolPageFixture.h"
#include "tests/support/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::ctlNSS_1;
using screens_test::SmallSchoolPage;

// --- the groups --------------------------------------------------------------------------

struct GroupCase {
    // Names the test case and is what a failure prints, so it has to be unique and made of
    // letters, digits or underscores.
    const char* name;
    void (ctlNSS_1::*method)();
    // The controls the method is expected to switch, in the order everyControl lists them, because
    // the final comparison is of ordered lists.
    QStringList controls;
    // The enabled state the method leaves behind; the test starts every control in the opposite
    // state.
    bool on;
    // True where the method changes the enabled flag but leaves the background colour as it was.
    bool flagOnly;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }

class Groups : public SmallSchoolPage, public ::testing::WithParamInterface<GroupCase> {};

// Every control a group could touch: the governed ones, the lists.
QStringList everyControl(const ctlNSS_1& page)
{
    // The lists and options are named by hand; the number boxes follow in the order of the page's
    // field description, leaving out fields that have no box.
    QStringList names{"cboFundAsNSSYN", "cboNSESEdCodesCY", "cboNSESEdCodesPY", "cboNSHSEdCodesCY",
        "cboNSHSEdCodesPY", "optCYFundingNSES", "optPYFundingNSES", "optCYFundingNSHS", "optPYFundingNSHS"};
    for (const entry::FieldDescription& field : page.description().fields)
        if (page.box(field.name))
            names << QStringLiteral("txt") + field.name;
    return names;
}

// Puts every control into the opposite state with a marker colour, runs the method, then sorts the
// controls by whether their state changed. This catches a method that touches too much as well as
// one that touches too little.
TEST_P(Groups, SwitchExactlyTheirControls)
{
    const GroupCase& c = GetParam();
    // A colour that no enabling code is expected to paint, so finding it afterwards means the
    // background was left alone.
    const QColor marker(1, 2, 3);
    const QStringList all = everyControl(*page());
    for (const QString& name : all) {
        QWidget* control = page()->findChild<QWidget*>(name);
        control->setEnabled(!c.on);
        platform::ui::setBackColor(control, marker);
    }
    (page()->*c.method)();
    (page()->*c.method)(); // twice is once

    QStringList switched;
    for (const QString& name : all) {
        QWidget* control = page()->findChild<QWidget*>(name);
        if (control->isEnabled() == c.on)
            switched << name;
        // A control keeps the marker if it was not switched or if the method is flag-only;
        // otherwise it takes the window or the disabled colour. After DisableFTEControls, for
        // example, txtNumberOfFTTeachers has the disabled colour while txtRegularADA_Grades9TO12
        // still has the marker.
        const QColor expected =
            !switched.contains(name) || c.flagOnly
                ? marker
                : (c.on ? platform::ui::windowBackColor() : platform::ui::disabledBackColor());
        // The Active group is named explicitly because a disabled widget's palette otherwise
        // answers from its Disabled group, which need not hold the colour that was set.
        EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::Base), expected) << name.toStdString();
    }
    EXPECT_EQ(switched, c.controls);
}

// Each of these lists serves twice: alone for the elementary enabling method, and with the grades
// 9 to 12 box added for the method that disables the whole line.
const QStringList regularElementary{"txtRegularADA_GradesTKTO3", "txtRegularADA_Grades4TO6", "txtRegularADA_Grades7TO8"};
const QStringList extendedElementary{
    "txtExtYearSpEd_GradesTKTO3", "txtExtYearSpEd_Grades4TO6", "txtExtYearSpEd_Grades7TO8"};
const QStringList priorRegularElementary{
    "txtPY_RegularADA_GradesTKTO3", "txtPY_RegularADA_Grades4TO6", "txtPY_RegularADA_Grades7TO8"};
const QStringList priorExtendedElementary{
    "txtPY_ExtYearSpEd_GradesTKTO3", "txtPY_ExtYearSpEd_Grades4TO6", "txtPY_ExtYearSpEd_Grades7TO8"};

// Most disabling methods shut both school levels at once, while enabling is split into Elem and
// High. DisableRegADAControls thus expects four boxes, its Elem counterpart three and its High
// counterpart one. The basis options are split by level in both directions and change flags only;
// the funding answer is painted when disabled but not when enabled.
INSTANTIATE_TEST_SUITE_P(All, Groups,
    ::testing::Values(
        GroupCase{"DisableFundAsNSSControl", &ctlNSS_1::DisableFundAsNSSControl, {"cboFundAsNSSYN"}, false, false},
        GroupCase{"EnableFundAsNSSControl", &ctlNSS_1::EnableFundAsNSSControl, {"cboFundAsNSSYN"}, true, true},
        GroupCase{"DisableCYPYFundingNSESControl", &ctlNSS_1::DisableCYPYFundingNSESControl,
            {"optCYFundingNSES", "optPYFundingNSES"}, false, true},
        GroupCase{"EnableCYPYFundingNSESControl", &ctlNSS_1::EnableCYPYFundingNSESControl,
            {"optCYFundingNSES", "optPYFundingNSES"}, true, true},
        GroupCase{"DisableCYPYFundingNSHSControl", &ctlNSS_1::DisableCYPYFundingNSHSControl,
            {"optCYFundingNSHS", "optPYFundingNSHS"}, false, true},
        GroupCase{"EnableCYPYFundingNSHSControl", &ctlNSS_1::EnableCYPYFundingNSHSControl,
            {"optCYFundingNSHS", "optPYFundingNSHS"}, true, true},
        GroupCase{"DisableFTEControls", &ctlNSS_1::DisableFTEControls,
            {"txtNumberOfFTTeachers", "txtNumberOfFTEEmployees"}, false, false},
        GroupCase{"EnableFTEControlsElem", &ctlNSS_1::EnableFTEControlsElem, {"txtNumberOfFTTeachers"}, true, false},
        GroupCase{"EnableFTEControlsHigh", &ctlNSS_1::EnableFTEControlsHigh, {"txtNumberOfFTEEmployees"}, true, false},
        GroupCase{"DisableRegADAControls", &ctlNSS_1::DisableRegADAControls,
            regularElementary + QStringList{"txtRegularADA_Grades9TO12"}, false, false},
        GroupCase{"EnableRegADAControlsElem", &ctlNSS_1::EnableRegADAControlsElem, regularElementary, true, false},
        GroupCase{
            "EnableRegADAControlsHigh", &ctlNSS_1::EnableRegADAControlsHigh, {"txtRegularADA_Grades9TO12"}, true, false},
        GroupCase{"DisableExtADAControls", &ctlNSS_1::DisableExtADAControls,
            extendedElementary + QStringList{"txtExtYearSpEd_Grades9TO12"}, false, false},
        GroupCase{"EnableExtADAControlsElem", &ctlNSS_1::EnableExtADAControlsElem, extendedElementary, true, false},
        GroupCase{"EnableExtADAControlsHigh", &ctlNSS_1::EnableExtADAControlsHigh, {"txtExtYearSpEd_Grades9TO12"}, true,
            false},
        GroupCase{"DisablePYFTEControls", &ctlNSS_1::DisablePYFTEControls,
            {"txtPY_NumberofFTTeachers", "txtPY_NumberOfFTEEmployees"}, false, false},
        GroupCase{
            "EnablePYFTEControlsElem", &ctlNSS_1::EnablePYFTEControlsElem, {"txtPY_NumberofFTTeachers"}, true, false},
        GroupCase{
            "EnablePYFTEControlsHigh", &ctlNSS_1::EnablePYFTEControlsHigh, {"txtPY_NumberOfFTEEmployees"}, true, false},
        GroupCase{"DisablePYRegADAControls", &ctlNSS_1::DisablePYRegADAControls,
            priorRegularElementary + QStringList{"txtPY_RegularADA_Grades9TO12"}, false, false},
        GroupCase{
            "EnablePYRegADAControlsElem", &ctlNSS_1::EnablePYRegADAControlsElem, priorRegularElementary, true, false},
        GroupCase{"EnablePYRegADAControlsHigh", &ctlNSS_1::EnablePYRegADAControlsHigh, {"txtPY_RegularADA_Grades9TO12"},
            true, false},
        GroupCase{"DisablePYExtADAControls", &ctlNSS_1::DisablePYExtADAControls,
            priorExtendedElementary + QStringList{"txtPY_ExtYearSpEd_Grades9TO12"}, false, false},
        GroupCase{
            "EnablePYExtADAControlsElem", &ctlNSS_1::EnablePYExtADAControlsElem, priorExtendedElementary, true, false},
        GroupCase{"EnablePYExtADAControlsHigh", &ctlNSS_1::EnablePYExtADAControlsHigh,
            {"txtPY_ExtYearSpEd_Grades9TO12"}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt keeps a widget's own enabled flag apart from its parent's. A box enabled while the page is
// off remembers that and opens once the page is switched on again, whereas a box disabled on its
// own stays shut.
TEST_F(SmallSchoolPage, TheWholePageSwitchOverridesTheControlsOwnFlags)
{
    page()->DisableFTEControls();
    page()->ctlNSS_11_Disable();
    page()->EnableFTEControlsElem();
    QWidget* teachers = page()->box("NumberOfFTTeachers");
    // isEnabledTo leaves the page's own state out of account, which isEnabled below includes.
    EXPECT_TRUE(teachers->isEnabledTo(page())) << "its own flag is on";
    EXPECT_EQ(teachers->palette().color(QPalette::Active, QPalette::Base), platform::ui::windowBackColor());
    EXPECT_FALSE(teachers->isEnabled()) << "but the page takes no input";
    EXPECT_EQ(teachers->palette().color(QPalette::Base), platform::ui::disabledBackColor()) << "so it is drawn closed";
    page()->ctlNSS_11_Enable();
    EXPECT_TRUE(teachers->isEnabled());
    EXPECT_FALSE(page()->box("NumberOfFTEEmployees")->isEnabled()) << "the switch leaves the controls' flags alone";
}

// --- funding choice --------------------------------------------------------------------

class Funding : public SmallSchoolPage {
protected:
    // The school is set before the gate runs, and the empty answer leaves the list without a
    // current entry, so a later pick of YES is a real change of index.
    void SetUp() override
    {
        SmallSchoolPage::SetUp();
        page()->setSCHOOL_ID(platform::Value(Elementary));
        // As the host's layout pass leaves the page for a school without an answer.
        gate(Elementary, "", 2);
    }
};

TEST_F(Funding, PickingYesOpensWhatTheSchoolAllowsAndNoChangesNothing)
{
    QSignalSpy propChanged(page(), &ctlNSS_1::PropChanged);
    list("cboFundAsNSSYN")->setCurrentIndex(0); // the user picks "YES"
    EXPECT_EQ(page()->FundAsNSSYN(), "YES");
    EXPECT_EQ(propChanged.count(), 1);
    EXPECT_TRUE(option("optCYFundingNSES")->isEnabled());
    EXPECT_FALSE(option("optCYFundingNSHS")->isEnabled()) << "narrowed to the elementary side";
    EXPECT_TRUE(page()->box("PY_NumberofFTTeachers")->isEnabled()) << "the gate opened the prior-year teachers";
    EXPECT_FALSE(page()->box("NumberOfFTEEmployees")->isEnabled());

    // Picking NO raises the event but leaves the open controls as they are; shutting them is left
    // to NssMsg, which the withdrawal tests call.
    const QStringList before = openControls();
    list("cboFundAsNSSYN")->setCurrentIndex(1); // "NO"
    EXPECT_EQ(propChanged.count(), 2);
    EXPECT_EQ(openControls(), before) << "nothing changes until a save is asked for";
}

TEST_F(Funding, TheAnswerIsWrittenOnlyAsOneOfItsEntries)
{
    QSignalSpy propChanged(page(), &ctlNSS_1::PropChanged);
    // The match is exact and case-sensitive: "yes" and "Yes" are refused although "YES" is an
    // entry.
    for (const char* other : {"", "yes", "Yes", "MAYBE"}) {
        page()->setFundAsNSSYN(QString::fromLatin1(other));
        EXPECT_EQ(page()->FundAsNSSYN(), "") << other;
    }
    EXPECT_EQ(propChanged.count(), 0);

    page()->setFundAsNSSYN("YES");
    EXPECT_EQ(propChanged.count(), 1) << "a written answer counts as the user's pick";
    EXPECT_TRUE(page()->box("NumberOfFTTeachers")->isEnabled());
    page()->setFundAsNSSYN("");
    EXPECT_EQ(page()->FundAsNSSYN(), "YES") << "the empty text leaves the answer";

    page()->ClearFundAsNSSCombo(page()->GParam);
    EXPECT_EQ(page()->FundAsNSSYN(), "");
    EXPECT_EQ(entries(*list("cboFundAsNSSYN")), QStringList({"YES", "NO"}));
    EXPECT_EQ(propChanged.count(), 1) << "emptying is no pick";
}

// Works on a K-12 school because both the elementary and the high-school options have to be open
// to show that they are independent.
TEST_F(Funding, ABasisOptionEnablesItsCodeListAndLeavesTheOtherSideAlone)
{
    gate(K12, "YES", 2);
    // The spies are created after the gate, so they count only what the clicks and calls below
    // raise.
    QSignalSpy cyNses(page(), &ctlNSS_1::PropChangedCYNSES);
    QSignalSpy pyNses(page(), &ctlNSS_1::PropChangedPYNSES);
    QSignalSpy pyNshs(page(), &ctlNSS_1::PropChangedPYNSHS);
    QSignalSpy propChanged(page(), &ctlNSS_1::PropChanged);
    ASSERT_TRUE(host->show());

    // The high-school basis is chosen first, so that the elementary clicks that follow would
    // reveal any effect on it.
    QTest::mouseClick(option("optPYFundingNSHS"), Qt::LeftButton);
    QTest::mouseClick(option("optCYFundingNSES"), Qt::LeftButton);
    EXPECT_EQ(cyNses.count(), 1);
    EXPECT_TRUE(list("cboNSESEdCodesCY")->isEnabled());
    EXPECT_FALSE(list("cboNSESEdCodesPY")->isEnabled());

    QTest::mouseClick(option("optPYFundingNSES"), Qt::LeftButton);
    EXPECT_EQ(pyNses.count(), 1);
    EXPECT_FALSE(option("optCYFundingNSES")->isChecked());
    EXPECT_FALSE(list("cboNSESEdCodesCY")->isEnabled());
    EXPECT_TRUE(list("cboNSESEdCodesPY")->isEnabled());
    EXPECT_TRUE(option("optPYFundingNSHS")->isChecked()) << "the high-school side is independent";
    EXPECT_EQ(pyNshs.count(), 1);
    EXPECT_EQ(propChanged.count(), 0) << "a basis raises its own event only";

    QTest::mouseClick(option("optPYFundingNSES"), Qt::LeftButton);
    EXPECT_EQ(pyNses.count(), 1) << "clicking the chosen basis again chooses nothing new";
    page()->PYClickNSES(page()->GParam);
    EXPECT_EQ(pyNses.count(), 1) << "nor does choosing it by code";
    // The current-year basis was clicked once before, so this choice by code brings its count to
    // two.
    page()->CYClickNSES(page()->GParam);
    EXPECT_EQ(cyNses.count(), 2) << "choosing the other one by code runs the click handling";
    EXPECT_TRUE(option("optCYFundingNSES")->isChecked());

    // Clicking can only move the choice from one basis to the other; this call is what returns the
    // side to no basis, and it shuts both code lists too.
    page()->ClearCYPYClickNSESCombo(page()->GParam);
    EXPECT_FALSE(option("optCYFundingNSES")->isChecked());
    EXPECT_FALSE(option("optPYFundingNSES")->isChecked());
    EXPECT_FALSE(list("cboNSESEdCodesCY")->isEnabled());
    EXPECT_FALSE(list("cboNSESEdCodesPY")->isEnabled());
    // Two current-year choices and one prior-year choice make three, the same as before the
    // clearing.
    EXPECT_EQ(cyNses.count() + pyNses.count(), 3) << "no basis raises nothing";
    QTest::mouseClick(option("optCYFundingNSES"), Qt::LeftButton);
    EXPECT_EQ(cyNses.count(), 3) << "the user can choose the basis again";
}

TEST_F(Funding, CodeListsHoldTheirTablesRowsAndTheChosenBasisCode)
{
    ctlNSS_1& p = *page();
    // The Clear methods also fill: each one reloads its list from its code table and leaves no
    // entry selected.
    p.ClearNSESEdCodeComboCY(p.GParam);
    p.ClearNSESEdCodeComboPY(p.GParam);
    p.ClearNSHSEdCodeComboCY(p.GParam);
    p.ClearNSHSEdCodeComboPY(p.GParam);
    EXPECT_EQ(entries(*list("cboNSESEdCodesCY")), QStringList({"42283", "42280"})) << "in the order read";
    EXPECT_EQ(entries(*list("cboNSESEdCodesPY")), QStringList()) << "an empty table, an empty list";
    EXPECT_EQ(entries(*list("cboNSHSEdCodesPY")), QStringList({"42285(a)", "42285(b)"}));

    // A single blank means that no basis is chosen, while the empty string further down means that
    // a basis is chosen but its list has no entry selected.
    EXPECT_EQ(p.EdCodeNSES(), " ") << "no basis chosen";
    p.setEdCodeNSES("42280");
    EXPECT_EQ(list("cboNSESEdCodesCY")->currentIndex(), -1) << "dropped without a basis";

    QSignalSpy cyNses(&p, &ctlNSS_1::CYNSES);
    QSignalSpy pyNshs(&p, &ctlNSS_1::PYNSHS);
    // With a basis chosen, the same code that was dropped above now reaches the current-year list.
    // CYNSES reports the pick of a code, unlike PropChangedCYNSES, which reports the choice of the
    // basis.
    p.CYClickNSES(p.GParam);
    p.setEdCodeNSES("42280");
    EXPECT_EQ(p.EdCodeNSES(), "42280");
    EXPECT_EQ(cyNses.count(), 1);
    p.setEdCodeNSES("99999");
    EXPECT_EQ(p.EdCodeNSES(), "42280") << "a code its list does not hold changes nothing";
    p.ClearNSESEdCodeComboCY(p.GParam);
    EXPECT_EQ(p.EdCodeNSES(), "") << "a refill shows no entry";
    EXPECT_EQ(cyNses.count(), 1) << "and is no pick";

    p.PYClickNSHS(p.GParam);
    list("cboNSHSEdCodesPY")->setCurrentIndex(1); // the user's pick
    EXPECT_EQ(pyNshs.count(), 1);
    EXPECT_EQ(p.EdCodeNSHS(), "42285(b)");
    // Empty rather than a blank, because the current-year elementary basis is still chosen and
    // only its code was cleared by the refill.
    EXPECT_EQ(p.EdCodeNSES(), "") << "the sides are independent";
}

// Goes through an answer, a basis on each side, a code pick and a number entry, so the sum of zero
// covers the page's main kinds of edit.
TEST_F(Funding, TheNeverRaisedEventsStaySilent)
{
    QSignalSpy change(page(), &ctlNSS_1::Change);
    QSignalSpy cyNss(page(), &ctlNSS_1::CYNSS);
    QSignalSpy pyNss(page(), &ctlNSS_1::PYNSS);
    page()->setFundAsNSSYN("YES");
    page()->CYClickNSES(page()->GParam);
    page()->PYClickNSHS(page()->GParam);
    page()->ClearNSHSEdCodeComboPY(page()->GParam);
    list("cboNSHSEdCodesPY")->setCurrentIndex(0);
    page()->box("NumberOfFTTeachers")->setValue(3);
    EXPECT_EQ(change.count() + cyNss.count() + pyNss.count(), 0);
}

// --- withdrawal question ------------------------------------------------------------------

class Withdrawal : public Funding {
protected:
    // The order matters: a code is dropped without a basis and ignored unless its list holds it,
    // so the basis and the filled list come before the code. NO comes last and leaves the entries
    // in place, giving a record with 4 teachers and code 42283 that is answered NO.
    void SetUp() override
    {
        Funding::SetUp();
        ctlNSS_1& p = *page();
        p.setFundAsNSSYN("YES");
        p.CYClickNSES(p.GParam);
        p.ClearNSESEdCodeComboCY(p.GParam);
        p.setEdCodeNSES("42283");
        p.setValue("NumberOfFTTeachers", 4);
        p.setFundAsNSSYN("NO");
    }

    platform::ui::ScriptedPrompter prompter;
};

// Each call meets just one of the two conditions: first an unchanged record answered NO, then a
// changed one answered YES. Neither asks, and SaveMyRecord keeps the value set beforehand.
TEST_F(Withdrawal, AsksOnlyForAChangedRecordAnsweredNo)
{
    page()->SaveMyRecord = true;
    bool clean = false;
    page()->NssMsg(clean);
    page()->setFundAsNSSYN("YES");
    bool dirty = true;
    page()->NssMsg(dirty);
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_TRUE(page()->SaveMyRecord) << "left at its last value";
}

TEST_F(Withdrawal, YesClearsTheBasesZeroesTheTeachersAndShutsTheLines)
{
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    // Created after SetUp, so the events raised while the record was filled in are not counted.
    QSignalSpy propChanged(page(), &ctlNSS_1::PropChanged);
    bool dirty = true;
    page()->NssMsg(dirty);

    // An assertion that ends the test, because the next line reads the first prompt and needs one
    // to exist.
    ASSERT_EQ(prompter.prompts().size(), 1u);
    const platform::ui::Prompt& asked = prompter.prompts()[0];
    EXPECT_EQ(asked.text,
        "Saving or Check/Saving data while Line A-1 is set to 'No' will zero out all other NSS data fields for the "
        "selected record. Submitting this data will withdraw the school from NSS Funding. Do you wish to continue?");
    EXPECT_EQ(asked.title, "TQ Gatherix");
    EXPECT_EQ(asked.icon, platform::ui::PromptIcon::Question);

    EXPECT_TRUE(page()->SaveMyRecord);
    EXPECT_EQ(page()->value("NumberOfFTTeachers"), 0.0);
    EXPECT_EQ(propChanged.count(), 1) << "the zero counts as an edit";
    // The blank shows that the basis itself was cleared, not just the code. The list is refilled
    // with both codes but has none selected.
    EXPECT_EQ(page()->EdCodeNSES(), " ");
    EXPECT_EQ(list("cboNSESEdCodesCY")->currentIndex(), -1);
    EXPECT_EQ(entries(*list("cboNSESEdCodesCY")), QStringList({"42283", "42280"}));
    // The prior-year teachers were opened by the gate in SetUp. The funding answer does not appear
    // here, since openControls looks only at the basis options and number boxes.
    EXPECT_EQ(openControls(), QStringList({"txtPY_NumberofFTTeachers"}))
        << "every line shut but the prior-year teachers, which keep their state";
}

TEST_F(Withdrawal, NoChoosesYesAgainWithWhatTheSchoolAllows)
{
    prompter.expect(PromptKind::YesNo, Answer::No);
    // Set to true first, so that finding false afterwards proves the refusal was written and was
    // not a leftover.
    page()->SaveMyRecord = true;
    QSignalSpy propChanged(page(), &ctlNSS_1::PropChanged);
    bool dirty = true;
    page()->NssMsg(dirty);

    EXPECT_FALSE(page()->SaveMyRecord);
    EXPECT_EQ(page()->FundAsNSSYN(), "YES");
    EXPECT_EQ(propChanged.count(), 1) << "from the choice's click handling";
    // Refusing leaves the entries untouched: the 4 teachers and code 42283 from SetUp are still
    // there, and only the answer goes back to YES.
    EXPECT_EQ(page()->value("NumberOfFTTeachers"), 4.0);
    EXPECT_EQ(page()->EdCodeNSES(), "42283");
    EXPECT_FALSE(page()->box("NumberOfFTEEmployees")->isEnabled()) << "an elementary school's high-school boxes stay shut";
    EXPECT_FALSE(option("optCYFundingNSHS")->isEnabled());
    EXPECT_TRUE(page()->box("RegularADA_GradesTKTO3")->isEnabled());
}

} // namespace
