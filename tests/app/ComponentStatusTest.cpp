/*
 * Tests the check that decides whether a fiscal year and period have usable validation and
 * calculation components. ComponentStatus looks up the configured names in the database, and
 * ValidateClassName and CalculateClassName give the class names left by that call, so they are
 * read after it. The tests arrange the configuration rows first, then compare the result, the
 * message box and the names. A class name is kept even when its component is reported as not
 * present.
 */
#include "app/modValidationCalculation.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"

#include <functional>

namespace {

using app::modValidationCalculation::CalculateClassName;
using app::modValidationCalculation::ComponentStatus;
using app::modValidationCalculation::ValidateClassName;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;

class ComponentStatusCheck : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        startToLogon();
    }

    void nameComponent(const char* typeName, qint32 period, const QString& name)
    {
        // Only an existing row is renamed: for a period without configuration this changes
        // nothing. The year is fixed at 2017.
        execute("UPDATE ComponentConfiguration SET ComponentName = ? WHERE Fiscal_Year = 2017 AND Period_ID = ? "
                "AND ComponentTypeID = (SELECT ComponentTypeID FROM ComponentType WHERE ComponentTypeName = ?)",
            {name, period, QString::fromLatin1(typeName)});
    }
};

TEST_F(ComponentStatusCheck, KeepsTheTrimmedNamesOfCreatableComponents)
{
    nameComponent("Validate", 1, "  Ruleforge ");
    EXPECT_TRUE(ComponentStatus(2017, 1));
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(ValidateClassName(), "Ruleforge.clsValidate");
    EXPECT_EQ(CalculateClassName(), "Sumforge.clsCalculate");
}

TEST_F(ComponentStatusCheck, ListsEveryProblemInOneWarning)
{
    // Period 9 has nothing configured, so both names come out empty. In the message a name appears
    // as stored, with its leading blank, while the class name is trimmed. Ruleforge passes for
    // validation but not for calculation, so naming it there counts as not present.
    const struct {
        const char* name;
        std::function<void()> arrange;
        qint32 period;
        const char* message;
        const char* validateClass;
        const char* calculateClass;
    } cases[] = {
        {"nothing configured", [] {}, 9,
            "No Validation Component defined in database\rNo Calculation Component defined in database\r", "", ""},
        {"validation not installed", [this] { nameComponent("Validate", 1, " Nopeforge"); }, 1,
            " Nopeforge not present\r", "Nopeforge.clsValidate", "Sumforge.clsCalculate"},
        {"both not installed",
            [this] {
                nameComponent("Validate", 3, "Gone");
                nameComponent("Calculate", 3, "Lost");
            },
            3, "Gone not present\rLost not present\r", "Gone.clsValidate", "Lost.clsCalculate"},
        {"a class of the other kind", [this] { nameComponent("Calculate", 2, "Ruleforge"); }, 2,
            "Ruleforge not present\r", "Ruleforge.clsValidate", "Ruleforge.clsCalculate"},
        {"no calculation row",
            [this] {
                // This case has to stay last: the reset at the top of the loop renames rows but
                // cannot bring back a deleted one, and an earlier case needs period 1 complete.
                execute("DELETE FROM ComponentConfiguration WHERE Period_ID = 1 AND ComponentTypeID = 2");
            },
            1, "No Calculation Component defined in database\r", "Ruleforge.clsValidate", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("UPDATE ComponentConfiguration SET ComponentName = "
                "CASE ComponentTypeID WHEN 1 THEN 'Ruleforge' ELSE 'Sumforge' END");
        c.arrange();
        // A prompter of its own for each case keeps the count of one free of earlier warnings.
        platform::ui::ScriptedPrompter prompts;
        prompts.expect(PromptKind::Message);
        EXPECT_FALSE(ComponentStatus(2017, c.period));
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].title, "TQ Gatherix");
        EXPECT_EQ(prompts.prompts()[0].text, c.message);
        EXPECT_EQ(prompts.prompts()[0].icon, PromptIcon::Warning);
        EXPECT_EQ(ValidateClassName(), c.validateClass);
        EXPECT_EQ(CalculateClassName(), c.calculateClass);
    }
}

TEST_F(ComponentStatusCheck, AnUnexpectedFailureIsShownNotRaised)
{
    // With the table gone the query itself fails; the failure must end in a message box and a
    // false result, with nothing in the error reports.
    execute("DROP TABLE ComponentConfiguration");
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(ComponentStatus(2017, 1));
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_TRUE(prompter.prompts()[0].text.startsWith("Unknown Error in ComponentStatus - "))
        << prompter.prompts()[0].text.toStdString();
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(ValidateClassName().isEmpty());
}

} // namespace
