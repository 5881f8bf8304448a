#pragma once

#include "app/ReferenceFileReader.h"
#include "platform/db/Catalog.h"
#include "platform/value/Value.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
class DbError;
}

namespace app {

// Brings reference tables up to date from a reference-table file: sections
// of a heading line, data rows "<table>,<value>,<value>..." (one value per
// column, in column order) and a blank line, closed by the line "End,".
// Rows are merged by primary key: a stored row is updated, a new key added,
// nothing deleted; an empty field leaves its column as it is.
//
// The file is read twice, a block of lines at a time, so its size does not
// matter: the check reads it whole before anything is written, the import
// writes the file in one transaction as it reads it, each section after the
// first written in a savepoint of it. Batches of lines are split, converted
// and checked on worker threads while the calling thread reads the file and
// writes the checked rows in file order, with statements prepared once per
// section, so the result is the same as a run on one thread. A section that
// fails (a field count, a value its column cannot take, an empty key, a
// database failure) is rolled back whole and the others go on. Only
// reference tables (referenceTables) are written; a section of another table
// is refused. Table and column names come from the catalog, values are bound.
class ReferenceTableRefresh {
public:
    // Works on `connection` (a connection of its own to the database); it
    // must outlive the object.
    explicit ReferenceTableRefresh(platform::db::Connection& connection);

    // Told the lines of the file checked, then imported, of all its lines,
    // every so often. The progress may throw to end the run (RunStopped):
    // nothing of the file is then written.
    enum class Phase { Checking, Importing };
    using Progress = std::function<void(Phase phase, qint64 done, qint64 total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The threads the run may take, the writing one among them: 0 (the
    // default) for one per core, 1 for everything on the calling thread. Two
    // worker threads at most check rows beside the writing one.
    void setThreads(int threads) { m_threads = threads; }

    struct CheckResult {
        bool firstLineBlank = false;     // an empty file counts as one with a blank first line
        std::optional<QString> fault;    // the detail of the first fault of the structure
        ReferenceFileEncoding encoding = ReferenceFileEncoding::Windows1252;
    };

    // Checks the structure of the whole file before anything is written: the
    // first line is not blank, every non-blank line after it holds a comma,
    // there are at least two, every first field but the last names a table of
    // the database, and the last is "End". Also finds the file's encoding.
    // Throws ReferenceFileError when the file cannot be read.
    CheckResult checkFile(const QString& path);

    struct ImportResult {
        // One report line per section: "<table> Imported Successfully", or why it was not written.
        QStringList sectionLines;
        bool anySectionFailed = false;
        qint64 rowsWritten = 0;
        // Set when the file could not be read to its end: the import stopped
        // there; the sections before stay written, the one being read is not.
        std::optional<ReferenceFileError> readFailure;
    };

    // Imports every section of a file that has passed checkFile, reading it
    // in the encoding the check found. When the database cannot begin the
    // file's transaction (locked), each section tries on its own.
    ImportResult importFile(const QString& path, ReferenceFileEncoding encoding);

private:
    struct TableShape {
        QString name; // as the schema spells it
        std::vector<platform::db::ColumnInfo> columns;
        std::vector<int> keyColumns; // indexes into columns, in key order
        // For each column, the most characters the whole part of its amounts
        // takes (core::amountWholeCharacters); 0 for a column of no amounts.
        std::vector<int> amountBounds;
    };
    class SectionWriter;
    struct ParsedRow;
    struct SectionImport;
    struct FileTransaction;

    bool isTable(const QString& name);
    // The shape of a reference table; nothing for any other name.
    const TableShape* shapeOf(const QString& table);
    void report(Phase phase, qint64 done);
    qint64 totalLines(const QString& path);
    void importSections(const QString& path, ReferenceFileEncoding encoding, ImportResult& result,
        FileTransaction& file);
    // Turns the report lines of the sections of a lost transaction into the database's failure.
    static void forgetWritten(ImportResult& result, std::vector<SectionImport>& written,
        const platform::db::DbError& error);

    platform::db::Connection& m_connection;
    platform::db::Catalog m_catalog;
    QSet<QString> m_referenceTables;  // case-folded
    QHash<QString, bool> m_knownTables; // by name as written, whether the database has it
    QHash<QString, TableShape> m_shapes; // by table name, case-folded
    Progress m_progress;
    int m_threads = 0;
    QString m_countedPath; // the file whose lines were counted, and their number
    qint64 m_countedLines = 0;
};

} // namespace app
