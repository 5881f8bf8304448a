// The run-time component, created by class name from the component folder as
// the program creates it.

#include "CalculationRecords.h"

#include "platform/component/ComponentFactory.h"
#include "platform/component/clsCalculate.h"

#include <gtest/gtest.h>

namespace calculation_tests {
namespace {

using platform::component::clsCalculate;
using platform::component::createObject;

class ComponentBridge : public ::testing::Test {
protected:
    // Runs before each test, because createObject needs the folder to be set before it is asked
    // for a class.
    void SetUp() override { platform::component::setComponentFolder(VENTRASOL_COMPONENT_DIR); }
};

TEST_F(ComponentBridge, CalculatesThroughTheClassName)
{
    std::unique_ptr<clsCalculate> calculate = createObject<clsCalculate>("Sumforge.clsCalculate");
    // A fatal check, since the pointer is dereferenced below.
    ASSERT_NE(calculate, nullptr);

    auto records = recordsetWith(columnsOf(formulasFor("ATT_SD")));
    addRecord(*records, {{"RegularADA_GradesTKTO3", 10.0}, {"RegularADA_Grades4TO6", 20.0},
                         {"RegularADA_Grades7TO8", 30.0}, {"RegularADA_Grades9TO12", 40.0}});
    // Only one span is filled here, so totals carried over from the first record would show up in
    // the second.
    addRecord(*records, {{"CommDaySchool_Grades9TO12", 2.5}});
    records->moveFirst();
    QString formCode = "att_sd";
    // One call calculates both records, whichever is current, and leaves the position at 1. The
    // spans of the first add up to 10 + 20 + 30 + 40 = 100; the second has 2.5 alone.
    EXPECT_TRUE(calculate->Calculate(formCode, *records, nullptr));
    EXPECT_EQ(records->absolutePosition(), 1);
    expectFields(*records, {{"RegularADA_Total", 100.0}, {"ADATotal_Total", 100.0}}, "first record");
    records->moveNext();
    expectFields(*records, {{"CommDaySchool_Total", 2.5}, {"ADATotal_Grades9TO12", 2.5}}, "second record");

    QString allCharter = "ATTCSACD";
    EXPECT_FALSE(calculate->Calculate(allCharter, *records, nullptr));
}

TEST_F(ComponentBridge, ObjectsShareTheComponentsConnectionStrings)
{
    // This object is a temporary and is gone at the end of the statement. The string that the
    // later object returns must therefore be held outside any single object.
    createObject<clsCalculate>("Sumforge.clsCalculate")->setConnectionString("Data Source=/tmp/bridge.db");
    std::unique_ptr<clsCalculate> later = createObject<clsCalculate>("Sumforge.clsCalculate");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->ConnectionString(), "Data Source=/tmp/bridge.db");
    // Setting one connection string must not set the other.
    EXPECT_EQ(later->PYConnectionString(), QString());
}

} // namespace
} // namespace calculation_tests
