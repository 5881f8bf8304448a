// The marks a text data file's rows may hold are those their screens write:
// the import's list of mark columns is held here to the check boxes of the
// pages' field descriptions, so that a check box added to a page, or one
// taken away, cannot leave the import taking a value no box shows or
// refusing one a box writes.
#include "exchange/text_import/TextImportMarks.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "tests/support/FreshInstallation.h"
#include "tests/tables/BuiltScreenPages.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using exchange::MarkValues;

// The check box a screen stores under a column of another name: the block
// grant's emergency waiver.
QString storedColumn(const QString& table, const QString& field)
{
    if (table == QLatin1String("ATT_CS_BG_U") && field == QLatin1String("Q47"))
        return QStringLiteral("ChkQ47");
    return field;
}

QString keyOf(const QString& table, const QString& column)
{
    return platform::db::foldedIdentifier(table) + QLatin1Char('.') + platform::db::foldedIdentifier(column);
}

std::string sorted(const QSet<QString>& keys)
{
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

TEST(TextImportMarks, AreTheCheckBoxesOfThePagesAndTheTwoMarksWrittenOneOnly)
{
    tests::FreshInstallation installation{tests::DemoData::Excluded};
    ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
    platform::db::Connection db;
    db.open(installation.databasePath());
    const platform::db::Catalog catalog(db);

    QSet<QString> checkBoxes;
    for (const tests::BuiltScreenPage& page : tests::builtScreenPages()) {
        for (const entry::FieldDescription& field : page.description.fields) {
            if (field.kind != entry::FieldKind::CheckBox)
                continue;
            for (const QString& column : page.columnsOf(storedColumn(page.table, field.name))) {
                EXPECT_TRUE(catalog.column(page.table, column)) << page.table.toStdString() << "." << column.toStdString();
                checkBoxes.insert(keyOf(page.table, column));
            }
        }
    }
    QSet<QString> listed;
    QSet<QString> oneOnly;
    for (const exchange::MarkColumn& mark : exchange::markColumns()) {
        const QString key = keyOf(QLatin1String(mark.table), QLatin1String(mark.column));
        EXPECT_TRUE(catalog.column(QLatin1String(mark.table), QLatin1String(mark.column))) << key.toStdString();
        EXPECT_EQ(exchange::markValuesOf(QString::fromLatin1(mark.table).toUpper(), QString::fromLatin1(mark.column).toLower()),
            mark.values);
        listed.insert(key);
        if (mark.values == MarkValues::One)
            oneOnly.insert(key);
    }
    // The county offices a district chooses for its transfers are no check box of a page.
    EXPECT_EQ(sorted(listed), sorted(checkBoxes + QSet<QString>{keyOf("ADATransfer", "SelectedCOE")}));
    EXPECT_EQ(sorted(oneOnly), sorted({keyOf("ADATransfer", "SelectedCOE"), keyOf("ATT_SD_BAOE", "OptYes")}));
}

} // namespace
