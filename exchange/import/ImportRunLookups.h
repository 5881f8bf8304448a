#pragma once

#include "core/clsGlobalParam.h"
#include "exchange/import/RowWriter.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace exchange {

// What a certified import looks up again and again for its groups, read once
// per run: the schema of the file and of the local database (no table or
// column changes while the import runs), the programs' sort orders and form
// numbers of the catalogue, and the row writers of the tables written.
class ImportRunLookups {
public:
    // A table the import writes: a table (not a view) of both databases, its
    // local columns in their order and its local primary key.
    struct Table {
        QStringList columns;
        QStringList key;
    };

    ImportRunLookups(platform::db::Connection& local, platform::db::Connection& file, const core::clsGlobalParam& GParam);
    ~ImportRunLookups();
    ImportRunLookups(const ImportRunLookups&) = delete;
    ImportRunLookups& operator=(const ImportRunLookups&) = delete;

    // The table's shape when it is a table of both databases; null otherwise.
    const Table* writtenTable(const QString& table);
    // The field positions in `rows` of the names of a Table of writtenTable
    // (its columns or its key), -1 for a name `rows` lacks; `rows` are the
    // file's rows of that table, whose fields are the same for every group.
    const std::vector<int>& filePositions(const QStringList& names, const platform::db::Recordset& rows);
    // True when the forms catalogue lists the program code (letter case aside).
    bool isProgram(const QString& form);
    // True when the file holds a table or view of that name.
    bool fileHasTable(const QString& name);
    // app::modMain::GetSortOrder of a program code.
    const QString& sortOrder(const QString& form);
    // False when the file's MULV_FORM_NOTES holds no note of the program of
    // the LEA in that year and period, so that its group has no note to look
    // for; true when it may (also whenever the key columns hold anything but
    // whole numbers and a text).
    bool fileMayHaveNote(qint32 year, qint32 period, qint32 county, qint32 district, qint32 school, const QString& form);
    // entry::modCOE::getFormDetails of a program code (its FORM_NO).
    qint32 formNumber(const QString& form);
    // The writer of the table's rows by the key, setting those columns; kept
    // for the run, so its statements' texts are built once.
    KeyedRowWriter& writer(const QString& table, const QStringList& keyNames, const QStringList& setNames);
    // The same, kept in a numbered place for writers of a fixed shape that
    // are asked for again and again: each place always takes the same table,
    // key and columns, so they are not compared again.
    enum WriterPlace { NoteWriter, AnswerWriter, ContactWriter, StatusRowWriters, WriterPlaces = StatusRowWriters + 8 };
    KeyedRowWriter& writer(int place, const QString& table, const QStringList& keyNames, const QStringList& setNames);

private:
    platform::db::Connection& m_local;
    platform::db::Connection& m_file;
    const core::clsGlobalParam& m_GParam;
    // By upper-case name; null for a table not in both. Held by pointer: the
    // shapes handed out stay in place while further tables are looked up.
    QHash<QString, std::shared_ptr<const Table>> m_tables;
    QHash<QString, const Table*> m_tablesAsNamed; // the same by the name as asked for (found without folding its case)
    QHash<const QStringList*, std::vector<int>> m_filePositions; // by the names of a Table of m_tables
    QHash<QString, bool> m_fileTables;              // by upper-case name
    QHash<QString, bool> m_programs;                // by program code as given
    QHash<QString, QString> m_sortOrders;           // by program code as given
    QHash<QString, qint32> m_formNumbers;           // by program code as given
    // The keys of the file's notes, read at the first look-up (the program
    // code as it compares under any collation).
    struct NoteLea {
        qint64 year, period, county, district, school;
        QString form;
        bool operator==(const NoteLea&) const = default;
    };
    friend size_t qHash(const NoteLea& lea, size_t seed)
    {
        return qHashMulti(seed, lea.year, lea.period, lea.county, lea.district, lea.school, lea.form);
    }
    std::optional<QSet<NoteLea>> m_noteLeas;
    bool m_anyNoteMayMatch = false; // a value that is no whole number: no look-up skipped
    QHash<QString, std::shared_ptr<KeyedRowWriter>> m_writers;
    std::shared_ptr<KeyedRowWriter> m_placedWriters[WriterPlaces];
};

} // namespace exchange
