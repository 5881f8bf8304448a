/*
 * Checks that the data source can be read out of a connection string, and that a path written as a
 * value is read back unchanged.
 */
#include "platform/db/ConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, DataSourceIsFoundWhereverItStands)
{
    // Blanks outside the quotes are dropped and those inside kept, a doubled quote stands for one,
    // and a string without the key gives an empty text.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a/b/DIDEZI.db;Persist Security Info=False", "/a/b/DIDEZI.db"},
        {"Data Source= /a/b c/x.db ;", "/a/b c/x.db"},
        {"data source=/x.db", "/x.db"},
        {"Provider=Other", ""},
        {"Provider=x;Data Source=\"/a;b/x.db\";Persist Security Info=False", "/a;b/x.db"},
        {"Data Source= ' /a b;c/x.db ' ;Mode=1", " /a b;c/x.db "},
        {"Data Source=\"/it\"\"s;x.db\"", "/it\"s;x.db"},
        {"Mode;Data Source=/x.db", "/x.db"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::db::dataSourceOf(c.text), QString(c.expected)) << c.text;
}

TEST(ConnectionString, AnyPathReadsBackWhole)
{
    // Unquoted, a semicolon would end the value and outer blanks would be trimmed; the last path
    // holds a key of its own, which must not replace the real one.
    for (const char* path : {"/a/b/DIDEZI.db", "/home/u/FY;2017/Data/DIDEZI.db", "/q\"u'o;te/x.db", " /blank.db ",
             "/x=y;Data Source=/other.db"}) {
        const QString text = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + platform::db::connectionStringValue(path)
            + ";Persist Security Info=False";
        EXPECT_EQ(platform::db::dataSourceOf(text), QString(path)) << text.toStdString();
    }
    // A value that needs no quotes is written as it is.
    EXPECT_EQ(platform::db::connectionStringValue("/a/b c/x.db"), "/a/b c/x.db");
}

} // namespace
