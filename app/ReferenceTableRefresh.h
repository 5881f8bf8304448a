#pragma once

#include "platform/db/Catalog.h"
#include "platform/value/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::db {
class Connection;
}

namespace app {

// Brings reference tables up to date from a reference-table file: sections
// of a heading line, data rows "<table>,<value>,<value>..." (one value per
// column, in column order) and a blank line, closed by the line "End,".
// Rows are merged by primary key: a stored row is updated, a new key added,
// nothing deleted; an empty field leaves its column as it is.
//
// Only reference tables (isReferenceTable) that exist in the database are
// written; table and column names come from the catalog, values are bound.
// Each section is checked fully (field counts, values its columns can take,
// keys) before anything of it is written, and written in one transaction, so
// a failing section leaves its table unchanged and the others go on.
class ReferenceTableRefresh {
public:
    // Works on `connection` (a connection of its own to the database); it
    // must outlive the object.
    explicit ReferenceTableRefresh(platform::db::Connection& connection);

    // The lines of a file, read as Windows-1252 text, without line ends.
    static QStringList readLines(const QString& path);

    // Checks the structure of the whole file before anything is written: every
    // non-blank line after the first holds a comma, there are at least two,
    // every first field but the last names a reference table of the database,
    // and the last is "End". Returns the detail of the first fault, or nothing.
    std::optional<QString> checkFile(const QStringList& lines) const;

    struct ImportResult {
        // One report line per section: "<table> Imported Successfully", or why it was not written.
        QStringList sectionLines;
        bool anySectionFailed = false;
    };

    // Imports every section of a file that has passed checkFile.
    ImportResult importFile(const QStringList& lines);

private:
    struct TableShape {
        QString name; // as the schema spells it
        std::vector<platform::db::ColumnInfo> columns;
        std::vector<int> keyColumns; // indexes into columns, in key order
    };
    // One gathered row: a value per column, empty optional for "leave as it is".
    using GatheredRow = std::vector<std::optional<platform::Value>>;

    const TableShape* shapeOf(const QString& table);
    void writeSection(const TableShape& shape, const std::vector<GatheredRow>& rows);

    platform::db::Connection& m_connection;
    platform::db::Catalog m_catalog;
    QHash<QString, TableShape> m_shapes; // by table name, case-folded
};

} // namespace app
