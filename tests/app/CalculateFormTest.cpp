/*
 * Tests CalculateForm, which has a calculation component fill in the computed columns of a
 * recordset. The tests run it with the fixture's component, with one that cannot be created and
 * with the installed one. They look at its answer, at the totals left in the records and at
 * whether the user was shown a message.
 */
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "platform/db/Recordset.h"
#include "tests/app/EditCheckFixture.h"

namespace {

using app::modValidationCalculation::CalculateForm;
using platform::Value;
using platform::db::FieldType;
using platform::db::Recordset;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class Calculation : public tests::EditCheckFixture {
protected:
    // Kept in memory with no table behind it; Total and Source are never set here, so a value in
    // them comes from the calculation.
    std::unique_ptr<Recordset> records = Recordset::createInMemory(
        {{"Part1", FieldType::Double}, {"Part2", FieldType::Double}, {"Total", FieldType::Double},
            {"Source", FieldType::Text}});

    void SetUp() override
    {
        EditCheckFixture::SetUp();
        // The totals to expect are 1.5 + 2.0 = 3.5 and 10.0 - 4.0 = 6.
        for (const auto& [a, b] : {std::pair{1.5, 2.0}, std::pair{10.0, -4.0}}) {
            records->addNew();
            records->setValue("Part1", a);
            records->setValue("Part2", b);
            records->update();
        }
    }

    QStringList totals()
    {
        // The walk leaves the recordset past its last row, so a test that reads a field afterwards
        // has to call moveFirst. An unset total gives an empty string.
        QStringList values;
        for (records->moveFirst(); !records->eof(); records->moveNext())
            values << records->value("Total").keyText();
        return values;
    }
};

TEST_F(Calculation, TheComponentFillsTheComputedColumnsInPlace)
{
    EXPECT_TRUE(CalculateForm(QStringLiteral("ATT_SD"), *records));
    EXPECT_EQ(totals(), (QStringList{"3.5", "6"}));
    records->moveFirst();
    // Shows that the calculation worked with the program's own connection string.
    EXPECT_EQ(records->value("Source").toString(), core::gAdoUtils->ConnectionString);
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Calculation, AFailingCalculationAnswersFalseWithoutAMessage)
{
    // Both failures have to stay silent: no prompt, no error report and no total written.
    EXPECT_FALSE(CalculateForm(QStringLiteral("REFUSES"), *records));
    EXPECT_FALSE(CalculateForm(QStringLiteral("THROWS"), *records));
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(totals(), (QStringList{"", ""}));
}

TEST_F(Calculation, WithoutTheComponentTheUserIsToldAndTheSaveGoesOn)
{
    // Names a component class that cannot be created, so the call fails before any calculation.
    configure(QStringLiteral("BridgeRules"), QStringLiteral("Nosums"), QStringLiteral(APP_TEST_COMPONENT_DIR), true);
    core::clsDataAccess access;
    auto saved = access.GetRecordset("SELECT * FROM ATT_SD WHERE FISCAL_YEAR = 2017", {}, core::gConnectionString,
        &core::gAdoUtils->Conn());
    saved->addNew();
    // The row needs its key columns; 12.5 is the entered amount that is followed to the database.
    for (const auto& [column, value] : std::vector<std::pair<const char*, Value>>{{"FISCAL_YEAR", 2017},
             {"PERIOD_ID", 2}, {"COUNTY_ID", 51}, {"SCHOOL_DISTRICT_ID", 61010}, {"SCHOOL_ID", 0},
             {"RegularADA_GradesTKTO3", 12.5}}) {
        saved->setValue(column, value);
    }
    saved->update();

    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(CalculateForm(QStringLiteral("ATT_SD"), *saved));
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, "Cannot create calculation object");
    EXPECT_EQ(prompter.prompts()[0].title, "TQ Gatherix");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Warning);

    // The save is made in spite of the false answer, and the amount has to arrive unchanged.
    access.SubmitRecordset(*saved, core::gConnectionString, &core::gAdoUtils->Conn());
    EXPECT_EQ(scalar("SELECT RegularADA_GradesTKTO3 FROM ATT_SD WHERE COUNTY_ID = 51").toDouble(), 12.5);
}

TEST_F(Calculation, TheInstalledSumforgeIsCreatedByItsClassNameForEveryCall)
{
    configure(QStringLiteral("Ruleforge"), QStringLiteral("Sumforge"), QStringLiteral(VENTRASOL_COMPONENT_DIR));
    // A form code without formulas passes; the all-charter-district screen
    // computes its own totals and is refused.
    EXPECT_TRUE(CalculateForm(QStringLiteral("NOSUCHSCREEN"), *records));
    EXPECT_FALSE(CalculateForm(QStringLiteral("AttCsACD"), *records));
    // Neither answer may touch the records: the form that passes has no formulas, and the refused
    // one stops before writing.
    EXPECT_EQ(totals(), (QStringList{"", ""}));
    EXPECT_TRUE(prompter.prompts().empty());
}

} // namespace
