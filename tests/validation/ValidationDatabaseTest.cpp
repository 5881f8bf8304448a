// The one connection the steps of a validation share.
#include "RuleTestSupport.h"

#include "validation/engine/CurrentDatabase.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace ruleforge::testing {
namespace {

using platform::db::Connection;
using SharedConnection = InstallationFixture;

TEST_F(SharedConnection, StepsOfOneValidationShareItsConnectionAndOthersOpenTheirOwn)
{
    // Two connections, both still closed, play the part of two steps that each bring their own.
    Connection first;
    Connection second;
    {
        ValidationDatabase validation;
        Connection& shared = ValidationDatabase::currentOr(first);
        // Whichever connection a step offers, it gets the same object back while the validation
        // lives.
        EXPECT_EQ(&ValidationDatabase::currentOr(second), &shared);
        EXPECT_NE(&shared, &first);
        // The offered connection stays closed as long as a shared one takes its place.
        EXPECT_FALSE(first.isOpen());
        EXPECT_EQ(shared.scalar(QStringLiteral("SELECT COUNT(*) FROM OZR_MULV_FORMS WHERE FORM_NAME = 'NSS'")).toLong(), 1);
        {
            ValidationDatabase inner;
            EXPECT_NE(&ValidationDatabase::currentOr(first), &shared) << "the innermost validation's";
        }
        EXPECT_EQ(&ValidationDatabase::currentOr(first), &shared) << "the enclosing one's again";
    }
    // With no validation left, currentOr opens the connection it was given and returns that one.
    Connection& own = ValidationDatabase::currentOr(first);
    EXPECT_EQ(&own, &first);
    EXPECT_TRUE(first.isOpen());
}

} // namespace
} // namespace ruleforge::testing
