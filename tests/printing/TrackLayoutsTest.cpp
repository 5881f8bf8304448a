// The track adjustment layouts: a short rule beneath every amount, none
// under the school's id and name, no rule through a text; every text whole
// and each track's block on one page.
#include "printing/calculation/TrackLayouts.h"

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportLayout.h"
#include "tests/support/PrintedTextFits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace platform::report;

// Returns a reference into the layout itself, so the layout has to outlive it. A layout without a
// detail section throws, which gtest reports as a failure of the running test.
const SectionLayout& detailOf(const ReportLayout& layout)
{
    for (const SectionLayout& section : layout.sections) {
        if (section.kind == SectionKind::Detail)
            return section;
    }
    throw std::logic_error("no detail");
}

// The rule beneath a box: as wide as the box, from its left edge, within
// 60 twips below it.
const ControlLayout* ruleBeneath(const SectionLayout& detail, const ControlLayout& box)
{
    // This is the first position below the box: one at top 100 with height 240 gives 340, so rules
    // with a top from 340 to 400 count as beneath it.
    const int bottom = box.rect.top() + box.rect.height();
    for (const ControlLayout& control : detail.controls) {
        // Left edge and width must match exactly, so a rule that spans several boxes does not
        // count for any of them.
        if (control.kind == ControlKind::Line && control.rect.left() == box.rect.left()
            && control.rect.width() == box.rect.width() && control.rect.top() >= bottom
            && control.rect.top() <= bottom + 60)
            return &control;
    }
    return nullptr;
}

// The layout is held as a function pointer, so it is not asked for until a test body runs. The
// name must equal the layout's own name and also becomes the test's suffix.
struct TrackCase {
    const char* name;
    const ReportLayout& (*layout)();
    int amounts;
};

// gtest finds this by argument-dependent lookup, so it stays in the namespace of TrackCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }

class TrackLayoutRules : public ::testing::TestWithParam<TrackCase> {};

TEST_P(TrackLayoutRules, EveryAmountHasAShortRuleBeneathItThatCutsNoText)
{
    const ReportLayout& layout = GetParam().layout();
    ASSERT_EQ(layout.name, QLatin1String(GetParam().name));
    const SectionLayout& detail = detailOf(layout);
    int amounts = 0;
    for (const ControlLayout& box : detail.controls) {
        if (box.kind != ControlKind::Field)
            continue;
        const bool school = box.dataField == u"school_id" || box.dataField == u"school_name";
        // Comparing the two truth values checks both directions: an amount without a rule fails,
        // and so does a school field that has one.
        EXPECT_EQ(ruleBeneath(detail, box) != nullptr, !school) << box.name.toStdString();
        amounts += school ? 0 : 1;
    }
    // The count catches fields dropped from or added to the layout, and keeps the loop above from
    // passing on a detail section with no fields.
    EXPECT_EQ(amounts, GetParam().amounts);
    for (const ControlLayout& rule : detail.controls) {
        if (rule.kind != ControlKind::Line)
            continue;
        for (const ControlLayout& text : detail.controls) {
            if (text.kind == ControlKind::Label || text.kind == ControlKind::Field) {
                // The added unit of height gives a rule of height 0 a body to intersect with. A
                // rule that starts exactly at the top plus height of a text still does not touch
                // it, so a rule directly beneath its box passes.
                EXPECT_FALSE(text.rect.intersects(rule.rect.adjusted(0, 0, 0, 1)))
                    << rule.name.toStdString() << " through " << text.name.toStdString();
            }
        }
    }
}

// One row with a figure in every column the layout binds.
std::unique_ptr<platform::db::Recordset> rowOf(const ReportLayout& layout)
{
    std::vector<platform::db::FieldDefinition> fields;
    QStringList columns;
    // Fields are gathered from every section, not just the detail, so bound headers and footers
    // find their column too.
    for (const SectionLayout& section : layout.sections) {
        for (const ControlLayout& control : section.controls) {
            if (control.kind == ControlKind::Field) {
                columns << control.dataField;
                fields.emplace_back(control.dataField);
            }
        }
    }
    auto row = platform::db::Recordset::createInMemory(fields);
    row->addNew();
    // A negative figure with six digits and decimals makes a wide text, which puts the width of
    // each box to the test.
    for (const QString& column : columns)
        row->setValue(column, platform::Value(-123456.789));
    // The school columns are set after the loop, because the loop writes the figure into them as
    // well when the layout binds them.
    row->setValue(QStringLiteral("school_id"), platform::Value(1234));
    row->setValue(QStringLiteral("school_name"), platform::Value(QStringLiteral("Discovery Charter Academy")));
    row->update();
    return row;
}

TEST_P(TrackLayoutRules, ARowPrintsEveryTextWhole)
{
    Report report(GetParam().layout());
    const auto row = rowOf(GetParam().layout());
    report.setDataSource(*row);
    // Comparing with an empty list, not a count, makes a failure print the entries that were
    // returned.
    EXPECT_EQ(tests::cutPrintedTexts(report.layoutPages()), QStringList());
}

// The worksheet runs over two pages: no track's title is parted from its rows.
TEST(TrackLayouts, EachTrackOfTheAdaWorksheetStaysOnOnePage)
{
    Report report(printing::calculation::rptADATrackLayout());
    const auto row = rowOf(printing::calculation::rptADATrackLayout());
    report.setDataSource(*row);
    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 2);
    // Gives the first page, counted from 0, that holds an item of the named control, or -1 when no
    // page does.
    const auto pageOf = [&model](const QString& control) {
        for (int p = 0; p < model.pageCount(); ++p) {
            if (!model.pages[size_t(p)].itemsOf(control).empty())
                return p;
        }
        return -1;
    };
    // The fields of the first track have no suffix and those of the later tracks count from 1, so
    // track B pairs with "1" and track E with "4".
    const QStringList suffixes{QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4")};
    for (int t = 0; t < 5; ++t) {
        const QString track = QChar(u'A' + t);
        SCOPED_TRACE(track.toStdString());
        // Without this check, a title and fields that are all missing would compare equal at -1
        // below.
        EXPECT_GE(pageOf(QStringLiteral("lblTrack") + track), 0);
        EXPECT_EQ(pageOf(QStringLiteral("lblTrack") + track), pageOf(QStringLiteral("txtAKinderADA") + suffixes[t]));
        EXPECT_EQ(pageOf(QStringLiteral("lblTrack") + track), pageOf(QStringLiteral("txtGTot") + suffixes[t]));
    }
}

// The worksheet's product comes to 5 * 41 = 205 amounts; the school's id and name are not counted
// in these numbers.
INSTANTIATE_TEST_SUITE_P(Layouts, TrackLayoutRules,
    ::testing::Values(TrackCase{"rptTrackPenalty", printing::calculation::rptTrackPenaltyLayout, 24},
        // Five tracks of five grade rows of seven columns and a total row of six.
        TrackCase{"rptADATrack", printing::calculation::rptADATrackLayout, 5 * (5 * 7 + 6)},
        TrackCase{"rptSingleTrackAdj", printing::calculation::rptSingleTrackAdjLayout, 5}),
    [](const ::testing::TestParamInfo<TrackCase>& info) { return std::string(info.param.name); });

} // namespace
