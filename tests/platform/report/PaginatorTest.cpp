#include "ReportFixture.h"

#include "platform/report/Report.h"
#include "platform/report/TextMeasure.h"
#include "tests/support/PrintedTextFits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::report::test {

namespace {

std::unique_ptr<db::Recordset> numberedRows(int count)
{
    std::vector<std::vector<Value>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({Value(i), Value(QStringLiteral("row %1").arg(i))});
    return makeRows({QStringLiteral("No"), QStringLiteral("Name")}, rows);
}

SectionLayout detailOf(int height, std::vector<ControlLayout> controls, bool keepTogether = false)
{
    return {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = height,
            .keepTogether = keepTogether, .controls = std::move(controls)};
}

// Every text item lies inside the page body, or is the page header or footer.
void expectBodyItemsWithinBody(const PageModel& model)
{
    for (const Page& page : model.pages) {
        for (const PageItem& item : page.items) {
            if (item.section == u"Section1") {
                EXPECT_GE(item.rect.top(), bodyTop) << item.control.toStdString();
                EXPECT_LE(item.rect.top() + item.rect.height(), bodyBottom) << item.control.toStdString();
            }
        }
    }
}

// The page of a control's first and last printed piece (0-based), -1 when absent.
std::pair<int, int> pagesOf(const PageModel& model, const QString& control)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < model.pageCount(); ++i) {
        if (!model.pages[size_t(i)].itemsOf(control).empty()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

PageModel oneRowLayout(SectionLayout detail)
{
    Report report(framedLayout({std::move(detail)}));
    auto rows = numberedRows(1);
    report.setDataSource(*rows);
    return report.layoutPages();
}

QString linesText(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("text line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

TEST(PaginatorTest, AKeptStretchMovesWholeToTheNextPageWhereItFitsAndIsDividedWhereItCannot)
{
    // A body holds 13400 twips. The stretch [12000, 13800] cannot end on page 1.
    struct Case {
        const char* name;
        std::vector<KeepTogetherSpan> spans;
        int groupTopPage;
    };
    const std::vector<Case> cases{
        {"not kept: divided where the page ends", {}, 0},
        {"kept: moves whole", {{12000, 13800}}, 1},
        {"kept but taller than a page: divided", {{500, 13800 + 500}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionLayout detail = detailOf(20000, {label(QStringLiteral("lblFirst"), {0, 0, 3000, 240}, QStringLiteral("first")),
                                                label(QStringLiteral("lblGroupTop"), {0, 12000, 3000, 240}, QStringLiteral("top")),
                                                label(QStringLiteral("lblTotal"), {0, 13560, 3000, 240}, QStringLiteral("total"))});
        detail.keepTogetherSpans = c.spans;
        const PageModel model = oneRowLayout(detail);
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblFirst")).first, 0);
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblGroupTop")).first, c.groupTopPage);
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblTotal")).first, 1);
        expectBodyItemsWithinBody(model);
    }
}

TEST(PaginatorTest, AKeptStretchGrowsWithTheTextInsideIt)
{
    // The stretch [10800, 11600] as designed fits on page 1; its twelve-line
    // caption pushes the total below the end of the page, and the stretch
    // with it. Kept or not, the caption moves whole to page 2; kept, the
    // heading above it goes with it.
    const ControlLayout caption = label(QStringLiteral("lblCaption"), {0, 11000, 3000, 240}, linesText(12));
    SectionLayout detail = detailOf(12000, {label(QStringLiteral("lblHeading"), {0, 10800, 3000, 200},
                                                  QStringLiteral("heading")),
                                            caption, label(QStringLiteral("lblTotal"), {0, 11300, 3000, 240},
                                                            QStringLiteral("total"))});
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "free");
        detail.keepTogetherSpans = kept ? std::vector<KeepTogetherSpan>{{10800, 11600}} : std::vector<KeepTogetherSpan>{};
        const PageModel model = oneRowLayout(detail);
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblHeading")), (std::pair{kept ? 1 : 0, kept ? 1 : 0}));
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblCaption")), (std::pair{1, 1}));
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblTotal")).first, 1);
        EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("lblCaption")),
                  QStringList{linesText(12).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))});
    }
}

TEST(PaginatorTest, APageEndsInBlankSpaceAboveEveryControlItWouldCutWhichMovesWholeWithItsRow)
{
    // Ten lines from 12400 cross the end of the body at 13400, beside a
    // one-line figure of their row; so do a blank box and a one-line value at
    // 13300. The page ends at the row's top: the text, its figure and the
    // value move whole to page 2, where they stand as far apart as before.
    SectionLayout detail = detailOf(16000, {
        label(QStringLiteral("lblFirst"), {0, 0, 3000, 240}, QStringLiteral("first")),
        label(QStringLiteral("lblBlank"), {6000, 5000, 3000, 9000}, QString()),
        label(QStringLiteral("lblText"), {0, 12400, 3000, 2400}, linesText(10)),
        label(QStringLiteral("lblFigure"), {8000, 12400, 1000, 240}, QStringLiteral("1,234")),
        field(QStringLiteral("txtValue"), {4000, 13300, 1000, 240}, QStringLiteral("Name")),
    });
    const PageModel model = oneRowLayout(detail);
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("lblFirst")), QStringList{QStringLiteral("first")});
    for (const char* control : {"lblText", "lblFigure", "txtValue"})
        EXPECT_EQ(pagesOf(model, QLatin1String(control)), (std::pair{1, 1})) << control;
    EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("lblText")),
              QStringList{linesText(10).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))});
    for (const auto& [control, top] : {std::pair{"lblText", bodyTop}, std::pair{"lblFigure", bodyTop},
             std::pair{"txtValue", bodyTop + 900}}) {
        const auto items = model.pages[1].itemsOf(QLatin1String(control));
        ASSERT_EQ(items.size(), 1u) << control;
        EXPECT_EQ(items[0]->rect.top(), top) << control;
    }
    expectBodyItemsWithinBody(model);
}

TEST(PaginatorTest, DetailsFlowOverPagesUnderRepeatedHeadersAndFooters)
{
    // Ten bands of 1340 twips fill a body of 13400; 30 rows take three pages.
    auto rows = numberedRows(30);
    Report report(framedLayout({detailOf(1340, {field(QStringLiteral("txtNo"), {0, 0, 1000, 240}, QStringLiteral("No")),
                                                field(QStringLiteral("txtName"), {1200, 0, 3000, 240},
                                                      QStringLiteral("Name"))})}));
    report.setDataSource(*rows);

    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 3);
    QStringList all;
    for (int i = 0; i < 3; ++i) {
        const Page& page = model.pages[size_t(i)];
        EXPECT_EQ(textsOf(page, QStringLiteral("lblHead")), QStringList{QStringLiteral("Head")});
        EXPECT_EQ(textsOf(page, QStringLiteral("lblPage")), QStringList{QStringLiteral("Page %1 of 3").arg(i + 1)});
        EXPECT_EQ(page.itemsOf(QStringLiteral("lblHead")).front()->rect.top(), 720);
        EXPECT_EQ(page.itemsOf(QStringLiteral("lblPage")).front()->rect.top(), bodyBottom + 100);
        all << textsOf(page, QStringLiteral("txtNo"));
    }
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("txtNo")).size(), 10);
    EXPECT_EQ(textsOf(model.pages[2], QStringLiteral("txtNo")).size(), 10);
    QStringList expected;
    for (int i = 1; i <= 30; ++i)
        expected << QString::number(i);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(model.pages[1].itemsOf(QStringLiteral("txtName")).front()->text, u"row 11");
    EXPECT_EQ(model.pages[1].itemsOf(QStringLiteral("txtName")).front()->rect.topLeft(), QPoint(720 + 1200, bodyTop));
    expectBodyItemsWithinBody(model);
}

TEST(PaginatorTest, AnEmptyDataSourcePrintsTheFrameOnOnePage)
{
    auto rows = numberedRows(0);
    Report report(framedLayout({detailOf(1000, {field(QStringLiteral("txtNo"), {0, 0, 1000, 240}, QStringLiteral("No"))})}));
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.pages[0].texts(), (QStringList{QStringLiteral("Head"), QStringLiteral("Page 1 of 1")}));
}

TEST(PaginatorTest, WithoutDataSourceTheDetailPrintsOnceAsABlankForm)
{
    Report report(framedLayout({detailOf(1000, {label(QStringLiteral("lblLine"), {0, 0, 3000, 240}, QStringLiteral("A-1")),
                                                field(QStringLiteral("txtNo"), {3000, 0, 1000, 240},
                                                      QStringLiteral("No"))})}));
    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("lblLine")), QStringList{QStringLiteral("A-1")});
    EXPECT_TRUE(model.pages[0].itemsOf(QStringLiteral("txtNo")).empty());
}

TEST(PaginatorTest, ADetailTallerThanAPageContinuesOnTheNextPagesWithoutCuttingAControl)
{
    // 40 labels 750 twips apart in a 30000-twip band; a body holds 13400.
    std::vector<ControlLayout> controls;
    for (int i = 0; i < 40; ++i)
        controls.push_back(label(QStringLiteral("lbl%1").arg(i), {0, 10 + i * 750, 4000, 300},
                                 QStringLiteral("line %1").arg(i)));
    controls.push_back({.kind = ControlKind::Line, .name = QStringLiteral("rule"), .rect = {0, 29990, 4000, 0}});
    Report report(framedLayout({detailOf(30000, controls)}));
    auto rows = numberedRows(1);
    report.setDataSource(*rows);

    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 3);
    QStringList seen;
    for (const Page& page : model.pages) {
        EXPECT_EQ(textsOf(page, QStringLiteral("lblHead")).size(), 1);
        EXPECT_EQ(textsOf(page, QStringLiteral("lblPage")).size(), 1);
        for (const QString& text : page.texts()) {
            if (text.startsWith(u"line "))
                seen << text;
        }
    }
    QStringList expected;
    for (int i = 0; i < 40; ++i)
        expected << QStringLiteral("line %1").arg(i);
    EXPECT_EQ(seen, expected);
    // Page 1 holds the band's first 13400 twips (labels 0 to 17); the band goes
    // on at the top of the next body from there, so label 18 (at 13510) stands 110 down.
    const PageItem* firstOnPage2 = nullptr;
    for (const PageItem& item : model.pages[1].items) {
        if (item.section == u"Section1" && (!firstOnPage2 || item.rect.top() < firstOnPage2->rect.top()))
            firstOnPage2 = &item;
    }
    ASSERT_NE(firstOnPage2, nullptr);
    EXPECT_EQ(firstOnPage2->control, u"lbl18");
    EXPECT_EQ(firstOnPage2->rect.top(), bodyTop + 110);
    expectBodyItemsWithinBody(model);
}

// A two-line text whose box leaves less than a line below the page's end:
// it prints whole at the top of the next page, clear of what follows it.
TEST(PaginatorTest, ATextCrossingThePageEndPrintsWholeOnTheNextPage)
{
    const QString text = linesText(2);
    const TextLines lines = breakLines(text, courier9, 3000, true);
    const int lineHeight = lines.lineHeight;
    const int top = bodyBottom - bodyTop - lineHeight - lineHeight / 2;
    SectionLayout detail = detailOf(top + lines.heightOf(2) + 300, {
        label(QStringLiteral("lblText"), {0, top, 3000, lines.heightOf(2)}, text),
        label(QStringLiteral("lblAfter"), {0, top + lines.heightOf(2) + 60, 3000, 240}, QStringLiteral("after")),
    });
    const PageModel model = oneRowLayout(detail);
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_TRUE(model.pages[0].itemsOf(QStringLiteral("lblText")).empty());
    EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("lblText")),
              QStringList{QStringLiteral("text line 1\ntext line 2")});
    EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
    const auto whole = model.pages[1].itemsOf(QStringLiteral("lblText"));
    const auto after = model.pages[1].itemsOf(QStringLiteral("lblAfter"));
    ASSERT_EQ(whole.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(whole[0]->rect.top(), bodyTop);
    EXPECT_FALSE(whole[0]->rect.intersects(after[0]->rect));
}

// A text that crosses the page's end and whose lines divide keeps on the
// page the lines that fit above its end, and prints the others at the top of
// the next page, each once and whole; the row below it follows them. Without
// the switch, or when not even its first line fits, it moves whole.
TEST(PaginatorTest, ATextWhoseLinesDivideKeepsTheLinesThatFitOnItsPage)
{
    const QString text = linesText(5);
    const TextLines lines = breakLines(text, courier9, 3000, true);
    const int step = lines.heightOf(2) - lines.heightOf(1);
    const int room = bodyBottom - bodyTop;
    struct Case {
        const char* name;
        bool linesDivide;
        int top;     // the text's top in the band
        int onPage1; // its lines that print on page 1
    };
    const std::vector<Case> cases{
        {"two lines and a half fit", true, room - lines.heightOf(2) - step / 2, 2},
        {"half a line fits", true, room - step / 2, 0},
        {"not divided", false, room - lines.heightOf(2) - step / 2, 0},
    };
    const QStringList all = text.split(QStringLiteral("\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlLayout divided = label(QStringLiteral("lblText"), {0, c.top, 3000, lines.heightOf(2)}, text);
        divided.linesDivide = c.linesDivide;
        const int afterTop = c.top + lines.heightOf(2) + 60;
        SectionLayout detail = detailOf(afterTop + 300, {
            label(QStringLiteral("lblFirst"), {0, 0, 3000, 240}, QStringLiteral("first")),
            divided,
            label(QStringLiteral("lblAfter"), {0, afterTop, 3000, 240}, QStringLiteral("after")),
        });
        const PageModel model = oneRowLayout(detail);
        ASSERT_EQ(model.pageCount(), 2);
        const QStringList head = textsOf(model.pages[0], QStringLiteral("lblText"));
        const QStringList tail = textsOf(model.pages[1], QStringLiteral("lblText"));
        EXPECT_EQ(head, c.onPage1 > 0 ? QStringList{all.mid(0, c.onPage1).join(u'\n')} : QStringList());
        EXPECT_EQ(tail, QStringList{all.mid(c.onPage1).join(u'\n')});
        EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
        const auto rest = model.pages[1].itemsOf(QStringLiteral("lblText"));
        const auto after = model.pages[1].itemsOf(QStringLiteral("lblAfter"));
        ASSERT_EQ(rest.size(), 1u);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(rest[0]->rect.top(), bodyTop);
        EXPECT_GE(after[0]->rect.top(), bodyTop + lines.heightOf(5 - c.onPage1));
        expectBodyItemsWithinBody(model);
    }
}

// Blank lines at the end of a text whose lines divide take no room: its box
// grows only down to its last line holding more than spaces or tabs, so a
// text whose written lines end at the page's end stays on its page, and no
// page holds nothing but its blank lines. The box of a text whose lines do
// not divide grows to every line, blank ones too, and moves whole.
TEST(PaginatorTest, BlankLinesEndingATextWhoseLinesDivideTakeNoRoom)
{
    const QString text = linesText(5);
    const TextLines lines = breakLines(text, courier9, 3000, true);
    const int room = bodyBottom - bodyTop;
    struct Case {
        const char* name;
        QString ending;
        bool linesDivide;
        int pages;
        int boxLines; // the height of the text's box, in lines
    };
    const std::vector<Case> cases{
        {"two line breaks", QStringLiteral("\r\n\r\n"), true, 1, 5},
        {"lines of spaces and tabs", QStringLiteral("\n  \n\t \t"), true, 1, 5},
        {"spaces and tabs after its last line", QStringLiteral(" \t").repeated(150), true, 1, 5},
        {"lines that do not divide", QStringLiteral("\r\n\r\n"), false, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlLayout ending = label(QStringLiteral("lblText"), {0, room - lines.heightOf(5), 3000, lines.heightOf(1)},
            text + c.ending);
        ending.linesDivide = c.linesDivide;
        const PageModel model = oneRowLayout(
            detailOf(room, {label(QStringLiteral("lblFirst"), {0, 0, 3000, 240}, QStringLiteral("first")), ending}));
        ASSERT_EQ(model.pageCount(), c.pages);
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblText")), std::make_pair(c.pages - 1, c.pages - 1));
        const auto printed = model.pages.back().itemsOf(QStringLiteral("lblText"));
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0]->rect.height(), lines.heightOf(c.boxLines));
        EXPECT_TRUE(printed[0]->text.startsWith(normalizedText(text)));
        expectBodyItemsWithinBody(model);
    }
}

// A text whose box reaches below the page's end but whose lines all end
// above it stays where it is: the page ends in the blank part of its box.
TEST(PaginatorTest, ATextWhoseLinesEndAboveThePageEndStaysOnThePage)
{
    const int top = bodyBottom - bodyTop - 600;
    SectionLayout detail = detailOf(top + 1500, {
        label(QStringLiteral("lblText"), {0, top, 3000, 1200}, QStringLiteral("one line")),
        label(QStringLiteral("lblAfter"), {0, top + 1260, 3000, 240}, QStringLiteral("after")),
    });
    const PageModel model = oneRowLayout(detail);
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(pagesOf(model, QStringLiteral("lblText")), (std::pair{0, 0}));
    EXPECT_EQ(pagesOf(model, QStringLiteral("lblAfter")), (std::pair{1, 1}));
}

// The lines of a record list are records: where the list does not fit, the
// page ends between them, and the list's first record stays with its
// headings, which move with it to the next page when it does not fit below them.
TEST(PaginatorTest, ARecordListIsDividedBetweenItsRecordsKeepingItsFirstWithItsHeadings)
{
    const TextLines one = breakLines(QStringLiteral("x"), courier9, 3000, true);
    const int step = one.lineHeight + one.leading;
    struct Case {
        const char* name;
        QString list;  // the list's text
        int listTop;   // the list's headings stand 500 above it
        int onPage1;   // records of the list on page 1 (-1: the list and its headings move to page 2)
    };
    auto records = [](int from, int count, bool blankFirst) {
        QStringList lines;
        if (blankFirst)
            lines << QString();
        for (int i = from; i < from + count; ++i)
            lines << QStringLiteral("record %1").arg(i);
        return lines.join(QStringLiteral("\r\n"));
    };
    const int room = bodyBottom - bodyTop;
    const std::vector<Case> cases{
        {"the first records fit below the headings", records(1, 20, false), room - 5 * step - step / 2, 5},
        {"a blank line, then the records", records(1, 20, true), room - 5 * step - step / 2, 4},
        {"not even the first record fits", records(1, 20, false), room - step / 2, -1},
        {"the blank line fits, the first record does not", records(1, 20, true), room - step - step / 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlLayout list = label(QStringLiteral("lblList"), {0, c.listTop, 3000, 240}, c.list);
        list.recordList = RecordList{.headingsTop = c.listTop - 500};
        SectionLayout detail = detailOf(c.listTop + 300, {
            label(QStringLiteral("lblFirst"), {0, 0, 3000, 240}, QStringLiteral("first")),
            label(QStringLiteral("lblTitle"), {0, c.listTop - 500, 3000, 240}, QStringLiteral("title")),
            label(QStringLiteral("lblHeading"), {0, c.listTop - 250, 3000, 240}, QStringLiteral("heading")),
            list,
        });
        const PageModel model = oneRowLayout(detail);
        ASSERT_EQ(model.pageCount(), 2);
        const int headingsPage = c.onPage1 < 0 ? 1 : 0;
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblTitle")).first, headingsPage);
        EXPECT_EQ(pagesOf(model, QStringLiteral("lblHeading")).first, headingsPage);
        QStringList printed;
        for (const Page& page : model.pages)
            printed << textsOf(page, QStringLiteral("lblList"));
        EXPECT_EQ(printed.join(u'\n'), QString(c.list).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        if (c.onPage1 >= 0) {
            const QStringList first = textsOf(model.pages[0], QStringLiteral("lblList"));
            ASSERT_EQ(first.size(), 1);
            EXPECT_EQ(first[0].split(u'\n').filter(QStringLiteral("record")).size(), c.onPage1);
        } else {
            EXPECT_TRUE(model.pages[0].itemsOf(QStringLiteral("lblList")).empty());
        }
        expectBodyItemsWithinBody(model);
    }
}

TEST(PaginatorTest, ATextTallerThanAPageIsDividedByLines)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("text line %1").arg(i);
    const ControlLayout tall = label(QStringLiteral("lblTall"), {0, 0, 6000, 240}, lines.join(QStringLiteral("\r\n")));
    Report report(framedLayout({detailOf(240, {tall})}));
    auto rows = numberedRows(1);
    report.setDataSource(*rows);

    const PageModel model = report.layoutPages();
    ASSERT_GE(model.pageCount(), 2);
    QStringList printed;
    for (const Page& page : model.pages) {
        for (const QString& text : textsOf(page, QStringLiteral("lblTall")))
            printed << text.split(u'\n');
    }
    EXPECT_EQ(printed, lines);
    expectBodyItemsWithinBody(model);
}

TEST(PaginatorTest, ABandKeptTogetherMovesWholeToTheNextPage)
{
    // Bands of 3000 with two lines 2000 apart: four fit (12000), the fifth would be cut.
    auto rows = numberedRows(5);
    auto controls = [] {
        return std::vector<ControlLayout>{field(QStringLiteral("txtTop"), {0, 0, 1000, 240}, QStringLiteral("No")),
                                          field(QStringLiteral("txtBottom"), {0, 2000, 3000, 240},
                                                QStringLiteral("Name"))};
    };
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept together" : "free");
        Report report(framedLayout({detailOf(3000, controls(), keep)}));
        report.setDataSource(*rows);
        const PageModel model = report.layoutPages();
        ASSERT_EQ(model.pageCount(), 2);
        const QStringList tops = textsOf(model.pages[0], QStringLiteral("txtTop"));
        const QStringList bottoms = textsOf(model.pages[1], QStringLiteral("txtBottom"));
        if (keep) {
            EXPECT_EQ(tops.size(), 4);
            EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("txtTop")), QStringList{QStringLiteral("5")});
        } else {
            // The fifth band's first line fits below the fourth; its second goes over.
            EXPECT_EQ(tops.size(), 5);
            EXPECT_EQ(bottoms, QStringList{QStringLiteral("row 5")});
        }
        expectBodyItemsWithinBody(model);
    }
}

TEST(PaginatorTest, PageBreakAfterAGroupStartsEachGroupOnANewPageWithoutAnEmptyLastPage)
{
    auto rows = makeRows({QStringLiteral("County"), QStringLiteral("Amount")},
                         {{Value(1), Value(1.0)}, {Value(2), Value(2.0)}, {Value(3), Value(3.0)}});
    Report report(framedLayout({
        {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 300,
         .groupOn = {QStringLiteral("County")},
         .controls = {field(QStringLiteral("txtCounty"), {0, 0, 1000, 240}, QStringLiteral("County"))}},
        detailOf(300, {field(QStringLiteral("txtAmount"), {0, 0, 1000, 240}, QStringLiteral("Amount"))}),
        {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 300,
         .pageBreak = PageBreak::After},
    }));
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(textsOf(model.pages[size_t(i)], QStringLiteral("txtCounty")), QStringList{QString::number(i + 1)});
}

// A detail that breaks after itself, followed by a group footer of no
// height: each group on its own page, and no empty page after the last.
TEST(PaginatorTest, EmptyFootersAfterABreakingDetailAddNoPage)
{
    auto rows = makeRows({QStringLiteral("County"), QStringLiteral("Amount")},
                         {{Value(1), Value(1.0)}, {Value(2), Value(2.0)}});
    SectionLayout detail = detailOf(300, {field(QStringLiteral("txtAmount"), {0, 0, 1000, 240}, QStringLiteral("Amount"))});
    detail.pageBreak = PageBreak::After;
    Report report(framedLayout({
        {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 0,
         .groupOn = {QStringLiteral("County")}},
        detail,
        {.name = QStringLiteral("Section5"), .kind = SectionKind::GroupFooter, .height = 0},
    }));
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages();
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(textsOf(model.pages[1], QStringLiteral("txtAmount")).size(), 1);
}

TEST(PaginatorTest, AGrowingLabelPushesTheControlsBelowItDown)
{
    const ControlLayout caption = label(QStringLiteral("lblCaption"), {0, 0, 1200, 240},
                                  QStringLiteral("a caption far too long for one line of this box"));
    Report report(framedLayout({detailOf(600, {caption,
                                               label(QStringLiteral("lblBeside"), {2000, 0, 1000, 240}, QStringLiteral("x")),
                                               label(QStringLiteral("lblBelow"), {0, 300, 1000, 240}, QStringLiteral("y"))})}));
    auto rows = numberedRows(2);
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages();
    const auto captions = model.pages[0].itemsOf(QStringLiteral("lblCaption"));
    const auto beside = model.pages[0].itemsOf(QStringLiteral("lblBeside"));
    const auto below = model.pages[0].itemsOf(QStringLiteral("lblBelow"));
    ASSERT_EQ(captions.size(), 2);
    const int grownBy = captions[0]->rect.height() - 240;
    EXPECT_GT(grownBy, 240);
    EXPECT_EQ(beside[0]->rect.top(), bodyTop);
    EXPECT_EQ(below[0]->rect.top(), bodyTop + 300 + grownBy);
    // The section grew as much: the second row starts that much lower.
    EXPECT_EQ(captions[1]->rect.top(), bodyTop + 600 + grownBy);
}

// A band's blank foot takes no room past the end of the page: a band whose
// printed part fits stays, the page ending in its foot, and blank space left
// over (of a band, or a blank report footer) starts no page.
TEST(PaginatorTest, BlankSpaceEndingABandStartsNoPage)
{
    const std::vector<ControlLayout> topAndBottom{
        field(QStringLiteral("txtTop"), {0, 0, 1000, 240}, QStringLiteral("No")),
        field(QStringLiteral("txtBottom"), {0, 6000, 3000, 240}, QStringLiteral("Name"))};
    const std::vector<ControlLayout> topOnly{field(QStringLiteral("txtTop"), {0, 0, 1000, 240}, QStringLiteral("No"))};
    struct Case {
        const char* name;
        SectionLayout detail;
        int rows;
        int reportFooterHeight;
        std::vector<int> rowPages; // the page each row's txtTop prints on
    };
    const std::vector<Case> cases{
        // The second band's 6240 printed twips fit the 6400 left; its 7000 do not.
        {"a kept band whose foot runs past the page end", detailOf(7000, topAndBottom, true), 3, 0, {0, 0, 1}},
        {"a band taller than the page, then a blank report footer", detailOf(14000, topOnly), 1, 2, {0}},
        {"bands filling the page, then a blank report footer", detailOf(13400, topOnly), 2, 300, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportLayout layout = framedLayout({c.detail});
        layout.sections.push_back(
            {.name = QStringLiteral("Section4"), .kind = SectionKind::ReportFooter, .height = c.reportFooterHeight});
        Report report(layout);
        auto rows = numberedRows(c.rows);
        report.setDataSource(*rows);
        const PageModel model = report.layoutPages();
        std::vector<int> rowPages;
        for (int p = 0; p < model.pageCount(); ++p) {
            const QStringList tops = textsOf(model.pages[size_t(p)], QStringLiteral("txtTop"));
            EXPECT_FALSE(tops.isEmpty()) << "page " << p + 1 << " holds only its page header and footer";
            rowPages.insert(rowPages.end(), size_t(tops.size()), p);
        }
        EXPECT_EQ(rowPages, c.rowPages);
        expectBodyItemsWithinBody(model);
    }
}

// A page header line that wraps moves the header's rows below it down, into
// the blank space the header leaves below its last control first: the body
// starts lower only where the header's controls reach below its height.
TEST(PaginatorTest, AWrappedPageHeaderLineTakesTheHeadersBlankFootFirst)
{
    const QString wrapping = QStringLiteral("a page header line far too long for its box");
    for (const int headerHeight : {900, 500}) {
        SCOPED_TRACE("page header of " + std::to_string(headerHeight));
        ReportLayout layout = framedLayout({detailOf(300, {label(QStringLiteral("lblBody"), {0, 0, 1000, 240},
                                                                 QStringLiteral("body"))})});
        SectionLayout& header = layout.sections.front();
        header.height = headerHeight;
        header.controls = {label(QStringLiteral("lblHead"), {0, 0, 3000, 240}, wrapping),
                           {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape1"),
                            .rect = {0, 300, 3000, 45}}};
        const Report report(layout);
        const Page page = report.layoutPages().pages.front();
        const int growth = page.itemsOf(QStringLiteral("lblHead")).front()->rect.height() - 240;
        ASSERT_GT(growth, 0);
        const int ruleBottom = 720 + 300 + growth + 45;
        const auto rule = std::find_if(page.items.begin(), page.items.end(),
                                       [](const PageItem& item) { return item.control == u"Shape1"; });
        ASSERT_NE(rule, page.items.end());
        EXPECT_EQ(rule->rect.top() + rule->rect.height(), ruleBottom);
        const int bodyStart = std::max(720 + headerHeight, ruleBottom);
        EXPECT_EQ(page.itemsOf(QStringLiteral("lblBody")).front()->rect.top(), bodyStart);
    }
}

namespace {

// The height of `lines` lines of a text in the fixture's font.
int linesHigh(int lines)
{
    return breakLines(QStringLiteral("x"), courier9, 1000, false).heightOf(lines);
}

// Where the topmost printed piece of a control (a text or a rule) is on a
// page; an empty rectangle when it has none.
QRect placeOf(const Page& page, const QString& control)
{
    QRect place;
    for (const PageItem& item : page.items) {
        if (item.control == control && (place.isNull() || item.rect.top() < place.top()))
            place = item.rect;
    }
    return place;
}

int topOf(const Page& page, const QString& control) { return placeOf(page, control).top(); }

int bottomOf(const Page& page, const QString& control)
{
    const QRect place = placeOf(page, control);
    return place.top() + place.height();
}

} // namespace

// A page header whose title ends in a blank line (as a title given a blank
// second line does) and whose name line below it wraps: the wrapped line
// takes the room of the title's blank line before the header takes more of
// the page, the rows below the title moving up over its blank line. Without
// a wrap the header prints as the blank line alone makes it; a wrap of more
// than the blank line takes the header down by the rest.
TEST(PaginatorTest, AWrappedPageHeaderLineSharesTheRoomOfTheTitlesBlankLine)
{
    // In boxes of 240 a line high, 27 characters wide.
    const QString oneLine = QStringLiteral("District: Alder Creek");
    const QString twoLines = QStringLiteral("District: Lower Saltmarsh Unified");
    const QString threeLines = QStringLiteral("District: Marrowmere and Fenwick Counties Joint Unified District");
    const int twoLinesGrowth = linesHigh(2) - 240;
    const int threeLinesGrowth = linesHigh(3) - 240;
    struct Case {
        const char* name;
        QString title;
        QString line;
        int grownBy; // how far the header's rows below the title move down
    };
    const Case cases[] = {
        {"a title of one line over a line of two", QStringLiteral("Title"), twoLines, twoLinesGrowth},
        {"a title with a blank line over a line of one", QStringLiteral("Title\r\n "), oneLine, twoLinesGrowth},
        {"a title with a blank line over a line of two", QStringLiteral("Title\r\n "), twoLines, twoLinesGrowth},
        {"a title with a blank line over a line of three", QStringLiteral("Title\r\n "), threeLines,
            threeLinesGrowth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportLayout layout = framedLayout({detailOf(300, {label(QStringLiteral("lblBody"), {0, 0, 1000, 240},
                                                                 QStringLiteral("body"))})});
        SectionLayout& header = layout.sections.front();
        header.height = 800;
        header.controls = {label(QStringLiteral("lblTitle"), {0, 0, 3000, 240}, c.title),
            {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape1"), .rect = {0, 288, 3000, 45}},
            label(QStringLiteral("lblLine"), {0, 432, 3000, 240}, c.line),
            {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape2"), .rect = {0, 720, 3000, 45}}};
        const Report report(layout);
        const Page page = report.layoutPages().pages.front();
        // The header's last row ends 35 above its height: the body starts below the row.
        EXPECT_EQ(bottomOf(page, QStringLiteral("Shape2")), 720 + 765 + c.grownBy);
        EXPECT_EQ(topOf(page, QStringLiteral("lblBody")), 720 + 765 + c.grownBy);
        // Every row keeps clear of the printed lines above it.
        EXPECT_GE(topOf(page, QStringLiteral("Shape1")), 720 + linesHigh(1));
        EXPECT_GE(topOf(page, QStringLiteral("lblLine")), bottomOf(page, QStringLiteral("Shape1")));
        EXPECT_GE(topOf(page, QStringLiteral("Shape2")), bottomOf(page, QStringLiteral("lblLine")));
        EXPECT_EQ(tests::cutPrintedTexts(report.layoutPages()), QStringList());
    }
}

// A band kept together on one page in which a name wraps takes the blank
// space between its rows before it prints past its section's height: each
// row moves only as far as keeps it clear of the rows above it, then as far
// as the height allows. Where the blank space cannot take the growth, and
// in a band not kept together, the rows below the name move down by all of
// it, as they always do.
TEST(PaginatorTest, AKeptBandTakesTheBlankSpaceBetweenItsRowsBeforeItPrintsPastItsHeight)
{
    const std::vector<ControlLayout> controls{field(QStringLiteral("txtName"), {0, 0, 3000, 240}, QStringLiteral("Name")),
        {.kind = ControlKind::FilledRect, .name = QStringLiteral("Shape1"), .rect = {0, 300, 5000, 45}},
        label(QStringLiteral("lblHeading"), {0, 600, 3000, 240}, QStringLiteral("Heading")),
        label(QStringLiteral("lblLast"), {0, 1500, 3000, 240}, QStringLiteral("Last"))};
    const QString wrapsOnce = QStringLiteral("Lower Saltmarsh Joint Unified School District");
    const QString wrapsFourTimes = wrapsOnce + u' ' + wrapsOnce + u' ' + wrapsOnce + u' ' + wrapsOnce;
    struct Case {
        const char* name;
        bool kept;
        QString name_;
        bool withinHeight; // the band prints within its section's height of 1800
    };
    const Case cases[] = {
        {"a kept band", true, wrapsOnce, true},
        {"a kept band whose blank space is too little", true, wrapsFourTimes, false},
        {"a band not kept", false, wrapsOnce, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report(framedLayout({detailOf(1800, controls, c.kept)}));
        auto rows = makeRows({QStringLiteral("Name")}, {{Value(c.name_)}, {Value(QStringLiteral("second"))}});
        report.setDataSource(*rows);
        const PageModel model = report.layoutPages();
        const Page& page = model.pages.front();
        const int growth = page.itemsOf(QStringLiteral("txtName")).front()->rect.height() - 240;
        ASSERT_GT(growth, 0);
        const int lastBottom = bottomOf(page, QStringLiteral("lblLast"));
        if (c.withinHeight) {
            EXPECT_LE(lastBottom, bodyTop + 1800);
        } else {
            EXPECT_EQ(topOf(page, QStringLiteral("Shape1")), bodyTop + 300 + growth);
            EXPECT_EQ(topOf(page, QStringLiteral("lblHeading")), bodyTop + 600 + growth);
            EXPECT_EQ(lastBottom, bodyTop + 1740 + growth);
        }
        EXPECT_GE(topOf(page, QStringLiteral("Shape1")), bottomOf(page, QStringLiteral("txtName")));
        EXPECT_GE(topOf(page, QStringLiteral("lblHeading")), bottomOf(page, QStringLiteral("Shape1")));
        // The next band starts below all of this one.
        EXPECT_GE(page.itemsOf(QStringLiteral("txtName"))[1]->rect.top(), lastBottom);
        EXPECT_EQ(tests::cutPrintedTexts(model), QStringList());
    }
}

} // namespace platform::report::test
