// The figure columns whose entry boxes take whole numbers only (no decimal
// places) are those the import holds to whole numbers: derived here from
// the pages' field descriptions and from the boxes of the screens that build
// their own, so that a box given decimal places, or a new box without them,
// cannot leave the import taking a fraction that a box would show rounded,
// or refusing one that a box takes.

#include "core/AmountBounds.h"
#include "core/WholeNumberColumns.h"
#include "tests/tables/BuiltScreenPages.h"

#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "tests/support/FreshInstallation.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using platform::db::Catalog;
using platform::db::TableKind;

QString keyOf(const QString& table, const QString& column)
{
    return platform::db::foldedIdentifier(table) + QLatin1Char('.') + platform::db::foldedIdentifier(column);
}

TEST(WholeNumberColumns, AreTheFiguresEveryBoxOfWhichHasNoDecimalPlaces)
{
    tests::FreshInstallation installation{tests::DemoData::Excluded};
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    platform::db::Connection db;
    db.open(installation.databasePath());
    QSet<QString> wholeBoxes;
    for (const auto& [table, column] : tests::wholeNumberBoxColumns())
        wholeBoxes.insert(keyOf(table, column));
    const Catalog catalog(db);
    QStringList wrong;
    for (const platform::db::TableInfo& table : catalog.tables()) {
        if (table.kind != TableKind::Table)
            continue;
        for (const platform::db::ColumnInfo& column : catalog.columns(table.name)) {
            if (!core::isAmountColumn(column))
                continue;
            const bool expected = wholeBoxes.contains(keyOf(table.name, column.name));
            if (core::isWholeNumberColumn(table.name, column.name) != expected)
                wrong << QStringLiteral("{\"%1\", \"%2\"}: %3").arg(table.name, column.name, expected ? "whole" : "not whole");
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    // A box of a screen that builds its own is read only where the
    // derivation knows the column it stores in.
    for (const tests::OwnBuiltBox& box : tests::ownBuiltBoxes())
        EXPECT_FALSE(box.column.isEmpty()) << box.table.toStdString() << " box " << box.box.toStdString();
}

} // namespace
