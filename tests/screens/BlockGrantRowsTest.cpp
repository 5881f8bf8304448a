/*
 * Checks the rules that decide from a line's day columns whether it has days at all and whether it
 * has track days, and the list of columns that the days reset covers. The day tests run on an
 * in-memory record with one row, which starts as Null throughout and gets just the values a case
 * names. That makes an unset column differ from a stored 0.
 */
#include "screens/charter/ATT_CS_BG_U/BlockGrantRows.h"

#include "platform/db/Recordset.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
namespace rows = screens::charter::BlockGrantRows;

// A line with the single-track days and the five tracks' days, all Null.
std::unique_ptr<Recordset> lineWithDays()
{
    // One single-track column plus one for each track letter, built from the letter as prefix: A
    // gives ANumberOfSchDayMT.
    std::vector<FieldDefinition> fields{{QStringLiteral("NumberOfSchDayST"), FieldType::Double}};
    for (const QString& letter : rows::trackLetters())
        fields.emplace_back(letter + QStringLiteral("NumberOfSchDayMT"), FieldType::Double);
    auto line = Recordset::createInMemory(fields);
    // The row is stored without values, which leaves its fields Null until a case sets them.
    line->addNew();
    line->update();
    return line;
}

} // namespace

// The day tests compare the stored values as they are: a Null is neither 0 nor above 0.
TEST(BlockGrantRows, DayTestsTakeANullForNeitherZeroNorAboveIt)
{
    // hasNoDays needs a stored 0 in all six columns: leaving out only track B turns it false.
    // hasTrackDays needs a track above 0, so 180 single-track days or -5 on track B don't count,
    // while 1 day on track E does.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, Value>> days;
        bool noDays;
        bool trackDays;
    } cases[] = {
        {"all Null", {}, false, false},
        {"all 0", {{"NumberOfSchDayST", 0.0}, {"ANumberOfSchDayMT", 0.0}, {"BNumberOfSchDayMT", 0.0},
                      {"CNumberOfSchDayMT", 0.0}, {"DNumberOfSchDayMT", 0.0}, {"ENumberOfSchDayMT", 0.0}},
            true, false},
        {"0 but a Null track", {{"NumberOfSchDayST", 0.0}, {"ANumberOfSchDayMT", 0.0}, {"CNumberOfSchDayMT", 0.0},
                                   {"DNumberOfSchDayMT", 0.0}, {"ENumberOfSchDayMT", 0.0}},
            false, false},
        {"single-track days only", {{"NumberOfSchDayST", 180.0}}, false, false},
        {"days on track E only", {{"ENumberOfSchDayMT", 1.0}}, false, true},
        {"negative track days", {{"BNumberOfSchDayMT", -5.0}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = lineWithDays();
        for (const auto& [column, value] : c.days)
            line->setValue(QString::fromLatin1(column), value);
        EXPECT_EQ(rows::hasNoDays(*line), c.noDays);
        EXPECT_EQ(rows::hasTrackDays(*line), c.trackDays);
    }
}

TEST(BlockGrantRows, TheDaysResetListsItsColumnsInOrder)
{
    const QStringList& columns = rows::daysOfOperationColumns();
    // Six day columns and two answers come first; the remaining 150 fit thirty for each of the
    // five tracks, from A to E.
    ASSERT_EQ(columns.size(), 158);
    EXPECT_EQ(columns.mid(0, 8), (QStringList{"NumberOfSchDayST", "ANumberOfSchDayMT", "BNumberOfSchDayMT",
                                     "CNumberOfSchDayMT", "DNumberOfSchDayMT", "ENumberOfSchDayMT", "ChkQ47",
                                     "OptionDay"}));
    EXPECT_EQ(columns.at(8), u"AKADA");
    EXPECT_EQ(columns.last(), u"EClassAda9to12NpsLciMulti");
    QStringList distinct = columns;
    // removeDuplicates changes the list and returns how many entries it took out, hence the copy
    // and the 0.
    EXPECT_EQ(distinct.removeDuplicates(), 0);
    EXPECT_EQ(rows::titleOf(2), u"");
    EXPECT_EQ(rows::titleOf(0), u"");
}
