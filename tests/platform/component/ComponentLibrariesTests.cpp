// The two components of the program, loaded as the program loads them: from
// the default component folder beside the executable.
#include "platform/component/ComponentFactory.h"
#include "platform/component/clsCalculate.h"
#include "platform/component/clsValidate.h"

#include <gtest/gtest.h>

using platform::component::clsCalculate;
using platform::component::clsValidate;
using platform::component::createObject;

namespace {

TEST(ComponentLibraries, ObjectsOfOneComponentShareItsConnectionStrings)
{
    // Both setters run on temporaries, so the values read further down come from state kept by
    // each library, not by an object.
    createObject<clsValidate>(QStringLiteral("Ruleforge.clsValidate"))
        ->setConnectionString(QStringLiteral("validation current"));
    createObject<clsCalculate>(QStringLiteral("Sumforge.clsCalculate"))
        ->setConnectionString(QStringLiteral("calculation current"));

    std::unique_ptr<clsValidate> validate = createObject<clsValidate>(QStringLiteral("Ruleforge.clsValidate"));
    std::unique_ptr<clsCalculate> calculate = createObject<clsCalculate>(QStringLiteral("Sumforge.clsCalculate"));
    ASSERT_NE(validate, nullptr);
    ASSERT_NE(calculate, nullptr);
    EXPECT_EQ(validate->ConnectionString(), QStringLiteral("validation current"));
    EXPECT_EQ(calculate->ConnectionString(), QStringLiteral("calculation current"));

    validate->setPYConnectionString(QStringLiteral("validation prior"));
    // A new object sees what was set through validate, while the current string stays as it was:
    // the two strings are separate.
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("Ruleforge.clsValidate"))->PYConnectionString(),
        QStringLiteral("validation prior"));
    EXPECT_EQ(validate->ConnectionString(), QStringLiteral("validation current"));
    // Nothing here sets the prior string of Sumforge, so it must be empty. A test that sets it
    // earlier in the same process would break this check.
    EXPECT_EQ(calculate->PYConnectionString(), QString());
}

TEST(ComponentLibraries, EachOffersOnlyItsOwnClassAndInterface)
{
    // The first two calls name an existing class but ask for the wrong interface; the third asks
    // for a class under the other component's library name.
    EXPECT_EQ(createObject<clsCalculate>(QStringLiteral("Ruleforge.clsValidate")), nullptr);
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("Sumforge.clsCalculate")), nullptr);
    EXPECT_EQ(createObject<clsValidate>(QStringLiteral("Ruleforge.clsCalculate")), nullptr);
}

} // namespace
