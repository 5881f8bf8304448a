/*
 * Checks that line breaking and text placement give the same result however often a text comes
 * back. Both tests run through variants of one text in three rounds, so a variant returns only
 * after the others have been asked for. A kept result found by too few of its properties would
 * then show up as the lines or positions of another variant.
 */
#include "platform/report/PlacedText.h"
#include "platform/report/TextMeasure.h"

#include <gtest/gtest.h>

namespace platform::report::test {

namespace {

const QString sentence = QStringLiteral("Full-Time Traditional Independent Study ADA, pursuant to EC 51747");

struct Measure {
    const char* what;
    ReportFont font;
    int width;
    bool wordWrap;
};

// Texts are kept once they come a second time: whatever differs in how a
// text is measured or drawn (font, size, style, width, wrapping,
// alignment) must still give its own result, before and after it is kept.
TEST(KeptTexts, ATextMeasuredAgainInAnotherWayIsMeasuredAfresh)
{
    const std::vector<Measure> measures{
        {"narrow", {QStringLiteral("Courier New"), 9}, 1500, true},
        {"wide", {QStringLiteral("Courier New"), 9}, 6000, true},
        {"unwrapped", {QStringLiteral("Courier New"), 9}, 1500, false},
        {"larger", {QStringLiteral("Courier New"), 14}, 1500, true},
        {"bold", {QStringLiteral("Courier New"), 9, true}, 1500, true},
        {"sans", {QStringLiteral("Arial"), 9}, 1500, true},
    };
    std::vector<TextLines> first;
    for (const Measure& m : measures)
        first.push_back(breakLines(sentence, m.font, m.width, m.wordWrap));
    // The indexes follow the order of measures: narrow, wide, unwrapped, larger. These checks show
    // that the variants really differ, since a mix-up between equal results would go unseen below.
    EXPECT_GT(first[0].lines.size(), first[1].lines.size());
    EXPECT_EQ(first[2].lines.size(), 1);
    EXPECT_GT(first[3].lineHeight, first[0].lineHeight);
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < measures.size(); ++i) {
            SCOPED_TRACE(measures[i].what);
            const TextLines again = breakLines(sentence, measures[i].font, measures[i].width, measures[i].wordWrap);
            EXPECT_EQ(again.lines, first[i].lines);
            EXPECT_EQ(again.lineHeight, first[i].lineHeight);
        }
    }
}

TEST(KeptTexts, ATextDrawnAgainInAnotherBoxIsPlacedAfresh)
{
    const ReportFont courier{QStringLiteral("Courier New"), 9};
    const auto firstX = [&](QSize box, int flags) {
        const PlacedText& placed = placeText(QStringLiteral("100.25"), courier, box, flags);
        // None of the checks below accepts -1, so a text placed without any glyph run fails them.
        return placed.runs.empty() ? -1.0 : placed.runs.front().positions().front().x();
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_DOUBLE_EQ(firstX({3000, 240}, int(Qt::AlignLeft)), 0);
        const double right = firstX({3000, 240}, int(Qt::AlignRight));
        EXPECT_GT(right, 2000);
        // The left edge of right-aligned text equals the free width of the box: 1000 more width
        // moves it by 1000, and centring leaves half of it on the left.
        EXPECT_NEAR(firstX({4000, 240}, int(Qt::AlignRight)), right + 1000, 0.01);
        EXPECT_NEAR(firstX({3000, 240}, int(Qt::AlignHCenter)), right / 2, 0.01);
    }
}

} // namespace

} // namespace platform::report::test
