// Linked into every test executable of the program's library: each test
// starts with every global of core/Globals.h at its start value, whatever
// the tests before it in the same process left there, so that the tests
// pass run one by one, all in one process, and in any order.
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {

class GlobalsAtStartOfEachTest final : public ::testing::EmptyTestEventListener {
    // Runs before the test's fixture is made.
    void OnTestStart(const ::testing::TestInfo&) override { core::resetGlobals(); }
};

const bool listenerInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalsAtStartOfEachTest);
    return true;
}();

} // namespace
