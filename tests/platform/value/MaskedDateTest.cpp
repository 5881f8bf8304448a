/*
 * Checks a table of typed dates against two functions at once: the text with its places closed up,
 * and whether nothing was filled in.
 */
#include "platform/value/MaskedDate.h"

#include <gtest/gtest.h>

namespace {

TEST(MaskedDate, UnfilledPlacesCloseUpPartByPart)
{
    // A lone digit in month or day gains a leading zero, but a short year keeps its gaps:
    // 1_/5_/2015 gives 01/05/2015, while 01/05/15__ stays.
    const struct {
        const char* text;
        const char* filled;
        bool blank;
    } cases[] = {
        {"07/01/2017", "07/01/2017", false},
        {"1_/5_/2015", "01/05/2015", false},
        {"_1/_5/2015", "01/05/2015", false},
        {"12/__/____", "12/__/____", false},
        {"__/__/____", "__/__/____", true},
        {"  /  /    ", "__/__/____", true},
        {"", "__/__/____", true},
        {"07012017", "07/01/2017", false},
        {"01/05/15__", "01/05/15__", false},
        {"123/456/20151", "12/45/2015", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::filledDateText(QString::fromLatin1(c.text)).toStdString(), c.filled);
        EXPECT_EQ(platform::isBlankDateText(QString::fromLatin1(c.text)), c.blank);
    }
}

} // namespace
