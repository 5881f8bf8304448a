/*
 * Drives the charter status page on its own and checks how its answers open, close and reset the
 * days and date boxes. The page reads the reporting period from a global when an answer is
 * written, so the fixture saves and restores that global around each test. Answers arrive through
 * the setters or through the combo boxes, and results are read from the properties, the enabled
 * state of the boxes and the signals. Both boxes need known contents before an answer, because an
 * answer may overwrite them.
 */
#include "screens/charter/CHARTERSTATUS/ctlCharterStatus_1.h"

#include "core/Globals.h"
#include "platform/ui/GTMaskText.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using screens::charter::ctlCharterStatus_1;

// The date mask with no digit typed. An emptied date reads as this text, not as an empty string.
const QString Empty = QStringLiteral("__/__/____");

// The page on its own, at a period of the global working context, with 120
// days and a date in its boxes.
class ctlCharterStatus_1Test : public ::testing::Test {
protected:
    // The tests overwrite this global, so its value is kept here and put back in TearDown;
    // otherwise one test's period would leak into the next.
    void SetUp() override { periodBefore = core::gGlobalParam.ReportPeriod; }
    void TearDown() override { core::gGlobalParam.ReportPeriod = periodBefore; }

    QWidget* days() const { return page->control(QStringLiteral("NumberOfSchDayST")); }
    QWidget* date() const { return page->control(QStringLiteral("InstructionCommenceDate")); }

    // Neither value is one that a reaction leaves behind, so a reset to 0 or to the bare mask can
    // be told from an untouched box.
    void typeDaysAndDate()
    {
        page->setNumberOfSchDayST(120);
        page->setInstructionCommenceDate(QStringLiteral("08/15/2017"));
    }

    // Chooses an item in a list as the user does: by the keyboard in the list.
    static void userChooses(QComboBox* list, const QString& item)
    {
        // findText gives -1 for a text that is no item. The assertion then leaves this helper
        // only, not the calling test. Choosing the index already held would make the list emit no
        // index change.
        const int index = list->findText(item);
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
    }

    qint32 periodBefore = 0;
    core::clsGlobalParam GParam;
    std::unique_ptr<ctlCharterStatus_1> page = std::make_unique<ctlCharterStatus_1>();
};

// Each row runs an optional earlier answer, then the answer under test, then compares both boxes.
// Cease NO with a single track appears at two periods because it closes the days at 2 but leaves
// them open at 3.
TEST_F(ctlCharterStatus_1Test, EachAnswerOpensOrClosesTheDaysAndDateBoxesByPeriod)
{
    using Write = void (ctlCharterStatus_1::*)(const QString&);
    struct Case {
        const char* name;
        qint32 period;
        Write before; // an answer chosen first, or none
        // Read only when an earlier answer is set; the rows without one leave it empty.
        const char* beforeAnswer;
        Write write;
        const char* answer;
        bool daysOpen;
        double daysValue;
        bool dateOpen;
        const char* dateText;
    };
    const Write cease = &ctlCharterStatus_1::setCeaseYN;
    const Write first = &ctlCharterStatus_1::setFirstYearYN;
    const Write multi = &ctlCharterStatus_1::setSingle_Multi;
    const Write site = &ctlCharterStatus_1::setSite_IS_Combo;
    // Rows with an earlier answer start from what that answer did. In the Annual cease NO row the
    // single track answer has already turned the typed 120 into 0, so the expected 0 is a kept
    // value. In the first year YES row the earlier NO emptied the date, and YES opens the box
    // without bringing the date back.
    const Case cases[] = {
        {"cease NO outside Annual closes the days at 0", 1, nullptr, "", cease, "NO", false, 0, true, "08/15/2017"},
        {"cease NO at P-2 likewise", 2, multi, "NO", cease, "NO", false, 0, true, "08/15/2017"},
        {"cease NO at Annual, single track: days open, kept", 3, multi, "NO", cease, "NO", true, 0, true,
            "08/15/2017"},
        {"cease YES, single track: days opened, kept", 1, multi, "NO", cease, "YES", true, 0, true, "08/15/2017"},
        {"cease YES, no track answer: days untouched", 1, nullptr, "", cease, "YES", true, 120, true, "08/15/2017"},
        {"cease YES, multiple tracks: days untouched", 1, multi, "YES", cease, "YES", false, 0, true, "08/15/2017"},
        {"first year NO empties and closes the date", 2, nullptr, "", first, "NO", true, 120, false, "__/__/____"},
        {"first year YES opens an empty date", 2, first, "NO", first, "YES", true, 120, true, "__/__/____"},
        {"single track after cease YES: open at 0", 1, cease, "YES", multi, "NO", true, 0, true, "08/15/2017"},
        {"single track after cease NO at P-1: closed at 0", 1, cease, "NO", multi, "NO", false, 0, true,
            "08/15/2017"},
        {"single track at Annual: open at 0", 3, nullptr, "", multi, "NO", true, 0, true, "08/15/2017"},
        {"multiple tracks close the days at 0", 3, cease, "YES", multi, "YES", false, 0, true, "08/15/2017"},
        {"the site type changes no box", 1, nullptr, "", site, "Combination", true, 120, true, "08/15/2017"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each row, so no answer of the row before takes part in the reaction.
        page = std::make_unique<ctlCharterStatus_1>();
        // Set after the page is built, so a result that differs by period shows that the page
        // looks at the period when it reacts, not at construction.
        core::gGlobalParam.ReportPeriod = c.period;
        typeDaysAndDate();
        if (c.before)
            (page.get()->*c.before)(QString::fromLatin1(c.beforeAnswer));
        // Attached after the earlier answer, so that only signals of the answer under test are
        // counted.
        QSignalSpy changed(page.get(), &ctlCharterStatus_1::PropChanged);
        (page.get()->*c.write)(QString::fromLatin1(c.answer));
        EXPECT_EQ(days()->isEnabled(), c.daysOpen);
        EXPECT_EQ(page->NumberOfSchDayST(), c.daysValue);
        EXPECT_EQ(date()->isEnabled(), c.dateOpen);
        EXPECT_EQ(page->InstructionCommenceDate(), QString::fromLatin1(c.dateText));
        EXPECT_GE(changed.count(), 1); // every choice ends with PropChanged
    }
}

// Runs the reactions through the lists instead of the setters and records all three signals in one
// sequence.
TEST_F(ctlCharterStatus_1Test, AUserChoiceReactsAsAWriteDoesAndTheFirstYearRaisesItsOptionFirst)
{
    core::gGlobalParam.ReportPeriod = 1;
    typeDaysAndDate();
    // One shared vector keeps the order between different signals, which separate spies would not
    // show.
    std::vector<QString> events;
    QObject::connect(page.get(), &ctlCharterStatus_1::OptionYes, [&] { events.push_back(QStringLiteral("Yes")); });
    QObject::connect(page.get(), &ctlCharterStatus_1::OptionNo, [&] { events.push_back(QStringLiteral("No")); });
    QObject::connect(
        page.get(), &ctlCharterStatus_1::PropChanged, [&] { events.push_back(QStringLiteral("PropChanged")); });

    userChooses(page->findChild<QComboBox*>(QStringLiteral("cboFirstYearYN")), QStringLiteral("NO"));
    EXPECT_EQ(page->InstructionCommenceDate(), Empty);
    EXPECT_FALSE(date()->isEnabled());
    userChooses(page->findChild<QComboBox*>(QStringLiteral("cboCeaseYN")), QStringLiteral("NO"));
    EXPECT_FALSE(days()->isEnabled());
    EXPECT_EQ(page->NumberOfSchDayST(), 0.0);
    // The first year gives No and then PropChanged; the cease answer gives PropChanged alone,
    // since it has no option signal.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("No"), QStringLiteral("PropChanged"),
                          QStringLiteral("PropChanged")}));

    // Written again with the answer it holds, the choice still reacts.
    events.clear();
    // The first year NO closed the date box, so it is opened again before a new date goes in.
    // Neither step may add to the events, as the comparison below allows only those of the answer.
    page->SetControlEnableDate(GParam);
    page->setInstructionCommenceDate(QStringLiteral("09/01/2017"));
    // The list already holds NO, so its index does not change here. A reaction tied only to an
    // index change would be missed.
    page->setFirstYearYN(QStringLiteral("NO"));
    EXPECT_EQ(page->InstructionCommenceDate(), Empty);
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("No"), QStringLiteral("PropChanged")}));
}

// Items are matched whole and by case, so a near miss such as "yes" must neither clear the present
// answer nor start a reaction.
TEST_F(ctlCharterStatus_1Test, ATextThatIsNoItemChangesNothingAndRaisesNothing)
{
    page->setCeaseYN(QStringLiteral("YES"));
    QSignalSpy changed(page.get(), &ctlCharterStatus_1::PropChanged);
    for (const char* text : {"yes", "Yes ", "MAYBE", ""}) {
        page->setCeaseYN(QString::fromLatin1(text));
        page->setSite_IS_Combo(QString::fromLatin1(text));
    }
    // Differs from the item "Site-based" in the case of one letter only, which is enough to be
    // refused.
    page->setSite_IS_Combo(QStringLiteral("site-based"));
    EXPECT_EQ(page->CeaseYN(), u"YES");
    EXPECT_EQ(page->Site_IS_Combo(), u"");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ctlCharterStatus_1Test, ClearComboEmptiesTheAnswersAndLeavesTheBoxesAndRaisesNothing)
{
    // At Annual a single track leaves the days box open, which gives ClearCombo an open box to
    // leave alone.
    core::gGlobalParam.ReportPeriod = 3;
    page->setCeaseYN(QStringLiteral("YES"));
    page->setFirstYearYN(QStringLiteral("YES"));
    page->setSingle_Multi(QStringLiteral("NO"));
    page->setSite_IS_Combo(QStringLiteral("Independent Study"));
    // Written after the track answer, which would otherwise reset the days to 0.
    page->setNumberOfSchDayST(180);
    page->setInstructionCommenceDate(QStringLiteral("08/15/2017"));
    // Closes the box that first year YES had opened, so the box's state no longer matches the
    // answer. A clear that ran the reactions again would be seen.
    page->SetControlDisableDate(GParam);
    QSignalSpy changed(page.get(), &ctlCharterStatus_1::PropChanged);

    page->ClearCombo(GParam);

    for (const QString& answer : {page->CeaseYN(), page->FirstYearYN(), page->Single_Multi(), page->Site_IS_Combo()})
        EXPECT_EQ(answer, u"");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(page->NumberOfSchDayST(), 180.0);
    EXPECT_TRUE(days()->isEnabled());
    EXPECT_EQ(page->InstructionCommenceDate(), u"08/15/2017"); // kept by SetControlDisableDate too
    EXPECT_FALSE(date()->isEnabled());
    const auto* site = page->findChild<QComboBox*>(QStringLiteral("cboSiteType"));
    // Only the choice is cleared; the three items must stay in the list, in this order.
    ASSERT_EQ(site->count(), 3);
    EXPECT_EQ(site->itemText(0), u"Site-based");
    EXPECT_EQ(site->itemText(1), u"Independent Study");
    EXPECT_EQ(site->itemText(2), u"Combination");
}

TEST_F(ctlCharterStatus_1Test, SetLEATypeChangesNothingAndADateThatDoesNotFitTheMaskIsNotTaken)
{
    typeDaysAndDate();
    // The date starts closed and the days open, so a call that opened or closed everything would
    // fail one of the two checks.
    page->SetControlDisableDate(GParam);
    for (const char* type : {"Elem", "high", "UNIFIED"}) {
        GParam.DistrictType = QString::fromLatin1(type);
        GParam.ReportYear = 2017;
        page->SetLEAType(GParam);
        EXPECT_TRUE(days()->isEnabled());
        EXPECT_FALSE(date()->isEnabled());
        for (const char* list : {"cboCeaseYN", "cboFirstYearYN", "cboMulti", "cboSiteType"})
            EXPECT_TRUE(page->findChild<QComboBox*>(QString::fromLatin1(list))->isEnabled()) << list;
    }
    // The year comes first here, which the mask cannot hold, so the earlier date stays instead of
    // being emptied or half filled.
    page->setInstructionCommenceDate(QStringLiteral("2017-08-15"));
    EXPECT_EQ(page->InstructionCommenceDate(), u"08/15/2017");
    // Zero is taken as a value like any other and replaces the 120.
    page->setNumberOfSchDayST(0);
    EXPECT_EQ(page->NumberOfSchDayST(), 0.0);
}

} // namespace
