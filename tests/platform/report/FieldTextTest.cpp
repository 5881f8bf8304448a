/*
 * Checks how a report turns values, column names and caption placeholders into printed text. The
 * parameterised cases each lay out a one-row report with a single field and compare the text it
 * prints with the expected one. Column lookup and placeholder expansion are then tested directly,
 * without a report. The last test sends placeholders through a two-page report, where the title is
 * set on the report and the print time is handed to the layout.
 */
#include "ReportFixture.h"

#include "platform/report/Placeholders.h"
#include "platform/report/Report.h"
#include "platform/report/ReportData.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace platform::report::test {

namespace {

// The label in what serves twice: PrintTo shows it in failure messages, and the name generator of
// the suite makes the test's name from it. Labels must therefore stay different once all but
// letters and digits have become underscores.
struct FormatCase {
    const char* what;
    Value value;
    QString format;
    QString printed;
};

// GoogleTest finds this overload through the namespace of FormatCase; without it a failing case
// would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.what; }

class FieldFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Returns the text of the first txtV item on page 1, or a null QString when the field printed no
// item. QString compares null and empty as equal, so the Null case passes whether the item is
// absent or blank.
QString printedField(const Value& value, const QString& fmt)
{
    auto rows = makeRows({QStringLiteral("V")}, {{value}});
    // The field asks for v while the column is V, so these cases also rely on a lookup that
    // ignores case.
    Report report(framedLayout({{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 300,
                                 .controls = {field(QStringLiteral("txtV"), {0, 0, 3000, 240}, QStringLiteral("v"), fmt)}}}));
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages(); // the items point into it
    const auto items = model.pages[0].itemsOf(QStringLiteral("txtV"));
    return items.empty() ? QString() : items[0]->text;
}

} // namespace

TEST_P(FieldFormatTest, PrintsTheValueThroughTheSharedFormat)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(printedField(c.value, c.format), c.printed);
}

// Negative values take the part after the semicolon, so -1234.5 prints as (1,234.50), while zero
// takes the first part and prints as 0.00.
const QString money = QStringLiteral("#,##0.00;(#,##0.00)");

INSTANTIATE_TEST_SUITE_P(
    Formats, FieldFormatTest,
    ::testing::Values(FormatCase{"negative in parentheses", Value(-1234.5), money, QStringLiteral("(1,234.50)")},
                      FormatCase{"rounded and grouped", Value(1234.567), money, QStringLiteral("1,234.57")},
                      FormatCase{"zero", Value(0.0), money, QStringLiteral("0.00")},
                      FormatCase{"null prints nothing", Value::null(), money, QString()},
                      FormatCase{"district id", Value(2345), QStringLiteral("00000"), QStringLiteral("02345")},
                      FormatCase{"county id", Value(1), QStringLiteral("00"), QStringLiteral("01")},
                      FormatCase{"school id", Value(67), QStringLiteral("0000000"), QStringLiteral("0000067")},
                      FormatCase{"date", Value(QDate(2018, 3, 9)), QStringLiteral("mmm-dd-yyyy"),
                                 QStringLiteral("Mar-09-2018")},
                      FormatCase{"time", Value(QDateTime(QDate(2018, 3, 9), QTime(14, 5, 7))),
                                 QStringLiteral("hh:mm:ss"), QStringLiteral("14:05:07")},
                      FormatCase{"no format: the value's text", Value(12.75), QString(), QStringLiteral("12.75")},
                      FormatCase{"text as stored", Value(QStringLiteral("E")), QString(), QStringLiteral("E")}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        QString name = QString::fromLatin1(info.param.what);
        // GoogleTest refuses test names with spaces or punctuation: "no format: the value's text"
        // becomes no_format__the_value_s_text.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

TEST(ReportDataTest, ColumnsAreFoundWithoutCaseAndThroughQualifiedNames)
{
    // The qualifier may be on either side: county_id is stored bare and asked for with a table
    // name, kiv_leas.school_id is stored with one and asked for bare.
    const ReportData data({QStringLiteral("Line_Name"), QStringLiteral("county_id"), QStringLiteral("kiv_leas.school_id"),
                           QStringLiteral("a.x"), QStringLiteral("b.x")},
                          {});
    struct Case {
        const char* name;
        int column;
    };
    // A qualifier that matches no stored name does not rule out a bare column: other.line_name
    // still finds Line_Name at 0.
    for (const Case& c : std::vector<Case>{{"LINE_NAME", 0},
                                           {"line_name", 0},
                                           {"kiv_leas.county_id", 1},
                                           {"KIV_LEAS.COUNTY_ID", 1},
                                           {"school_id", 2},
                                           {"kiv_leas.school_id", 2},
                                           {"x", -1}, // two tables have it: not one column
                                           {"b.x", 4},
                                           {"other.line_name", 0},
                                           {"missing", -1}}) {
        EXPECT_EQ(data.columnIndex(QString::fromLatin1(c.name)), c.column) << c.name;
    }
}

TEST(PlaceholderTest, CaptionsGetPageNumbersDateTimeAndTitle)
{
    // Hour 15 must print as 3 PM. Month, day and hour take no leading zero, but minute 4 and
    // second 9 do, giving 3:04:09.
    const PlaceholderValues values{3, 12, QDateTime(QDate(2018, 1, 5), QTime(15, 4, 9)), QStringLiteral("Certification")};
    struct Case {
        const char* caption;
        const char* printed;
    };
    // A doubled percent sign is no escape: in %%p the first sign stays as it is and the second
    // still begins %p, which gives %3.
    for (const Case& c : std::vector<Case>{{"Page %p of %P", "Page 3 of 12"},
                                           {"%d  %T", "1/5/2018  3:04:09 PM"},
                                           {"%i", "Certification"},
                                           {"100% sure %x %", "100% sure %x %"},
                                           {"%%p", "%3"},
                                           {"no placeholder", "no placeholder"}}) {
        EXPECT_EQ(expandPlaceholders(QString::fromLatin1(c.caption), values), QString::fromLatin1(c.printed)) << c.caption;
    }
    EXPECT_TRUE(hasPlaceholders(QStringLiteral("Page %p")));
    EXPECT_FALSE(hasPlaceholders(QStringLiteral("50% %")));
}

TEST(PlaceholderTest, TheReportFillsThemPerPageWithItsTitle)
{
    // A row a page: each prints its value at the top of a detail as high as the page body.
    ReportLayout layout = framedLayout(
        {{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 13400,
          .controls = {field(QStringLiteral("txtV"), {0, 0, 1000, 240}, QStringLiteral("V"))}}});
    // The fixture's page header is sections[0], ahead of the detail, so these two labels print at
    // the head of each page and not with the rows.
    layout.sections[0].controls.push_back(label(QStringLiteral("lblTitle"), {4000, 0, 4000, 240}, QStringLiteral("%i")));
    layout.sections[0].controls.push_back(label(QStringLiteral("lblWhen"), {8000, 0, 3000, 240}, QStringLiteral("%d  %T")));
    auto rows = makeRows({QStringLiteral("V")}, {{Value(1)}, {Value(2)}});
    Report report(layout);
    report.setTitle(QStringLiteral("Los Alamitos"));
    report.setDataSource(*rows);
    // A fixed time keeps the expected text independent of the clock.
    const PageModel model = report.layoutPages(QDateTime(QDate(2017, 12, 31), QTime(23, 59, 59)));
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("lblPage")), QStringList{QStringLiteral("Page 2 of 2")});
    EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("lblTitle")), QStringList{QStringLiteral("Los Alamitos")});
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("lblWhen")), QStringList{QStringLiteral("12/31/2017  11:59:59 PM")});
}

} // namespace platform::report::test
