/*
 * Exercises a DataCombo on a small in-memory Recordset: one column supplies the shown text,
 * another the bound value. A choice can be made from either side, with setText or setBoundText,
 * and is read back through text, boundText or the current row of the source. Signal spies count
 * how often textChanged reports a change.
 */
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Value;
using platform::db::FieldDefinition;
using platform::db::FieldType;
using platform::db::Recordset;
using platform::ui::DataCombo;

// Three counties, two of them sharing a name.
std::unique_ptr<Recordset> counties()
{
    auto rs = Recordset::createInMemory(
        {FieldDefinition("county_id", FieldType::Long), FieldDefinition("county", FieldType::Text, 50)});
    const struct {
        int id;
        // The rows are not in order of id, and the shared name belongs to 51 and 53.
        const char* name;
    } rows[] = {{52, "Fenwick"}, {51, "Marrowmere"}, {53, "Marrowmere"}};
    for (const auto& row : rows) {
        rs->addNew();
        rs->setValue(0, row.id);
        rs->setValue(1, row.name);
        rs->update();
    }
    return rs;
}

TEST(DataCombo, AShownTextChoosesItsFirstEntryAndYieldsTheBoundValue)
{
    DataCombo list;
    QSignalSpy changes(&list, &DataCombo::textChanged);
    list.setRowSource(counties(), "COUNTY", "COUNTY_ID"); // names matched without case
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.text(), "");
    EXPECT_TRUE(list.boundValue().isNull());
    EXPECT_EQ(changes.count(), 0);

    list.setText("Marrowmere");
    // Both 51 and 53 show this text; 51 comes first in the rows.
    EXPECT_EQ(list.boundText(), "51");
    ASSERT_TRUE(list.moveToChosenRow());
    EXPECT_EQ(list.rowSource()->value("county_id").toLong(), 51);
    list.setText("Marrowmere"); // the same text: no change
    EXPECT_EQ(changes.count(), 1);

    list.setText("marrowmere"); // a text that is not shown chooses nothing
    EXPECT_EQ(list.text(), "");
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(list.moveToChosenRow());

    // Choosing by bound value reaches the second entry of that name, which the text alone cannot.
    EXPECT_TRUE(list.setBoundText("53"));
    EXPECT_EQ(list.text(), "Marrowmere");
    EXPECT_FALSE(list.setBoundText("99"));
    // An unknown bound value is refused and leaves the earlier choice in place.
    EXPECT_EQ(list.boundValue().toLong(), 53);
}

TEST(DataCombo, ANewRowSourceDropsTheChoiceAndSaysSo)
{
    DataCombo list;
    list.setRowSource(counties(), "county", "county_id");
    list.setText("Fenwick");
    // Attached after the first choice, so that only the loss of it is counted.
    QSignalSpy changes(&list, &DataCombo::textChanged);
    list.setRowSource(nullptr, "county", "county_id");
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.rowSource(), nullptr);
    EXPECT_EQ(list.text(), "");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), "");
}

} // namespace
