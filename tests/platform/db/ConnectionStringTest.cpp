#include "platform/db/ConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, DataSourceIsFoundWhereverItStands)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a/b/DIDEZI.db;Persist Security Info=False", "/a/b/DIDEZI.db"},
        {"Data Source= /a/b c/x.db ;", "/a/b c/x.db"},
        {"data source=/x.db", "/x.db"},
        {"Provider=Other", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::db::dataSourceOf(c.text), QString(c.expected)) << c.text;
}

} // namespace
