// The infant funding reports' layouts: where the entitlement worksheet's
// blocks stand, and the orientation the four reports print in.
#include "screens/county/ATTCOE/rptAttCoe.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocation.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingAllocationData.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingJustification.h"
#include "screens/county/INFANTFUNDING/rptInfantFundingTransfer.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/NSS/rptNSS.h"

#include "platform/db/Recordset.h"
#include "platform/report/TextMeasure.h"
#include "tests/support/PrintedTextFits.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

using namespace platform::report;

namespace {

const SectionLayout& worksheetDetail()
{
    for (const SectionLayout& section : screens::county::rptInfantFundingAllocationLayout().sections) {
        if (section.name == u"Section3")
            return section;
    }
    throw std::logic_error("no detail");
}

// The visible labels of the worksheet's detail that print `caption`.
std::vector<const ControlLayout*> labelsOf(const QString& caption)
{
    std::vector<const ControlLayout*> found;
    for (const ControlLayout& control : worksheetDetail().controls) {
        if (control.kind == ControlKind::Label && control.visible && control.caption == caption)
            found.push_back(&control);
    }
    return found;
}

const ReportFont& fontOf(const ControlLayout& control)
{
    static const ReportFont reportFont = screens::county::rptInfantFundingAllocationLayout().defaultFont;
    return control.font ? *control.font : reportFont;
}

struct Place {
    const char* caption; // a block's heading or a line's code
    int top;
};

} // namespace

// Each block of the worksheet opens, and its first and last lines stand, where
// the layout's design puts them, so that its pages break where the design's do.
TEST(rptInfantFundingAllocationTest, TheWorksheetsBlocksStandAtTheirPlaces)
{
    const Place places[] = {
        {"[E.C. 56432]", 111},
        {"Comparison of Units Allocated to Units Operated for all settings", 951},
        {"Data ID", 1140},
        {"P-1", 1239},
        {"A-1", 1614},
        {"A-6", 3414},
        {"P-2", 3969},
        {"A-7", 4350},
        {"A-12", 6150},
        {"Average Units (For funding, take the lesser units of each column, (P-1 + P-2 Allocated) / 2 vs. "
         "(P-1 + P-2 Operated) / 2)",
            6768},
        {"A-13", 7662},
        {"A-18", 9462},
        {"A-20", 10686},
        {"Rates & Ratios", 12033},
        {"B-1", 12414},
        {"B-16", 19914},
        {"Calculation of Funding for Instructional Personnel Service Units", 20391},
        {"C-1", 21126},
        {"C-19", 34128},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.caption);
        const auto labels = labelsOf(QString::fromLatin1(place.caption));
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->rect.top(), place.top);
    }
    // "Allocated" and "Operated" over the P-1 and P-2 lines, and below the
    // average block's heading; the rates block's are hidden.
    for (const char* heading : {"Allocated", "Operated"}) {
        std::vector<int> tops;
        for (const ControlLayout* label : labelsOf(QString::fromLatin1(heading)))
            tops.push_back(label->rect.top());
        EXPECT_EQ(tops, (std::vector<int>{1239, 3969, 7296})) << heading;
    }
    EXPECT_EQ(worksheetDetail().height, 34875);
}

TEST(rptInfantFundingAllocationTest, TheRulesStandBetweenTheBlocksTheOneBeforeTheRatesHidden)
{
    std::vector<std::pair<int, bool>> rules; // top, visible
    for (const ControlLayout& control : worksheetDetail().controls) {
        if (control.kind == ControlKind::FilledRect && control.rect.width() == 9930) {
            EXPECT_EQ(control.rect.left(), 144);
            EXPECT_EQ(control.rect.height(), 45);
            rules.emplace_back(control.rect.top(), control.visible);
        }
    }
    EXPECT_EQ(rules, (std::vector<std::pair<int, bool>>{
                         {3888, true}, {6624, true}, {11088, false}, {20304, true}, {34704, true}}));
}

// Every caption holds its text in its own box, so that nothing grows and moves
// the lines below it, and no caption runs into the next.
TEST(rptInfantFundingAllocationTest, EveryCaptionFitsItsBoxAboveTheNext)
{
    std::vector<const ControlLayout*> captions;
    for (const ControlLayout& control : worksheetDetail().controls) {
        if (control.kind != ControlKind::Label || !control.visible)
            continue;
        SCOPED_TRACE(control.caption.toStdString());
        EXPECT_LE(textHeight(control.caption, fontOf(control), control.rect.width(), control.wordWrap),
            control.rect.height());
        if (control.rect.left() <= 180)
            captions.push_back(&control);
    }
    std::sort(captions.begin(), captions.end(),
        [](const ControlLayout* a, const ControlLayout* b) { return a->rect.top() < b->rect.top(); });
    for (size_t i = 1; i < captions.size(); ++i)
        EXPECT_LE(captions[i - 1]->rect.bottom(), captions[i]->rect.top()) << captions[i]->caption.toStdString();
}

// The four infant funding reports set no orientation of their own: they print
// in the printer's, which their print runs set to portrait. The other forms
// that share the printer-error handler keep their landscape.
TEST(rptInfantFundingTest, OnlyTheInfantFundingReportsFollowThePrinter)
{
    using Factory = std::unique_ptr<Report> (*)();
    const std::pair<Factory, int> reports[] = {
        {&screens::county::createRptInfantFundingAllocation, 0},
        {&screens::county::createRptInfantFundingTransfer, 0},
        {&screens::county::createRptInfantFundingJustification, 0},
        {&screens::county::createRptInfantFundingAllocationData, 0},
        {&screens::county::createRptAttCoe, 2},
        {&screens::district::createRptATT_SD, 2},
        {&screens::district::createRptNSS, 2},
    };
    for (const auto& [create, orientation] : reports) {
        const auto report = create();
        EXPECT_EQ(report->orientation(), orientation) << report->name().toStdString();
    }
}

// A worksheet with every figure at its widest prints nothing cut, on pages of
// the printer's portrait, each detail line between the page header and footer.
TEST(rptInfantFundingAllocationTest, AWorksheetOfTheWidestFiguresPrintsWhole)
{
    using platform::Value;
    // Units and dollars at their widest, a proration factor below one, a Data ID of four digits.
    const std::pair<const char*, Value> widest[] = {
        {"#,##0.00;(#,##0.00)", Value(-99999.99)},
        {"#,##0;(#,##0)", Value(-99999999.0)},
        {"#,##0.0000;(#,##0.0000)", Value(-99.9999)},
        {"#,##0.000000000;(#,##0.000000000)", Value(0.987654321)},
        {"00", Value(58)},
    };
    std::vector<platform::db::FieldDefinition> fields;
    std::vector<std::pair<QString, Value>> values;
    for (const ControlLayout& control : worksheetDetail().controls) {
        if (control.kind != ControlKind::Field)
            continue;
        Value value(control.dataField.startsWith(u"LineItem") ? QStringLiteral("9955") : QString());
        if (control.dataField == u"SchoolDistrictName")
            value = Value(QStringLiteral("Brightwater Joint Union Elementary School District"));
        else if (control.dataField == u"SelpaAuDist")
            value = Value(6104099);
        for (const auto& [format, number] : widest) {
            if (control.format == QLatin1String(format))
                value = number;
        }
        fields.emplace_back(control.dataField,
            value.isNumberType() ? platform::db::FieldType::Double : platform::db::FieldType::Text);
        values.emplace_back(control.dataField, value);
    }
    auto row = platform::db::Recordset::createInMemory(fields);
    row->addNew();
    for (const auto& [column, value] : values)
        row->setValue(column, value);
    row->update();
    const auto report = screens::county::createRptInfantFundingAllocation();
    report->setDataSource(*row);
    const PageModel model = report->layoutPages();
    EXPECT_EQ(model.paperSize, QSize(12240, 15840));
    EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
    ASSERT_GE(model.pageCount(), 3);
    // Where the detail runs on, no caption is divided between two pages and
    // no page ends with a heading.
    QHash<QString, int> pageOf;
    for (int i = 0; i < model.pageCount(); ++i) {
        const PageItem* last = nullptr;
        for (const PageItem& item : model.pages[size_t(i)].items) {
            if (item.section != u"Section3")
                continue;
            EXPECT_GE(item.rect.top(), 720 + 2265) << item.control.toStdString();
            EXPECT_LE(item.rect.bottom(), 15840 - 720 - 1029) << item.control.toStdString();
            EXPECT_LE(item.rect.right(), 720 + 10080) << item.control.toStdString();
            EXPECT_EQ(pageOf.value(item.control, i), i) << item.control.toStdString();
            pageOf.insert(item.control, i);
            if (item.kind == PageItemKind::Text && (!last || item.rect.top() > last->rect.top()))
                last = &item;
        }
        ASSERT_TRUE(last);
        EXPECT_FALSE(last->control.startsWith(u"lblHeading")) << last->text.toStdString();
    }
}
